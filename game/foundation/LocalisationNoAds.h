#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpRequest.h"
#include "engine/base/Result.h"
#include "engine/io/Record.h"

/// The game's interface texts in seven languages, keyed by text id, loaded from the text resource
/// "json/LocalisationNoAds" (a JSON array of rows) and kept class-wide. Also holds the developer
/// importer that turns the shared spreadsheet into that file; the game never runs it.
class LocalisationNoAds : public engine::Component {
public:
    /// One text id with its texts; a member missing from the file stays empty.
    class LocalisationConfigRow {
    public:
        engine::io::NullableString ID = std::string();
        engine::io::NullableString eng = std::string();  ///< English; also every language without a column.
        engine::io::NullableString rus = std::string();
        engine::io::NullableString german = std::string();
        engine::io::NullableString spanish = std::string();
        engine::io::NullableString portuguese = std::string();  ///< Portugal.
        engine::io::NullableString french = std::string();
        engine::io::NullableString portuguese_brazil = std::string();

        /// The text of language `code` ("ru-ru", "pt-br", ...; exact match), English for any other.
        [[nodiscard]] const std::string& TextFor(std::string_view code) const;

        static void Describe(engine::io::RecordInfo<LocalisationConfigRow>& r);
    };
    /// The whole table, rows in file order.
    class LocalisationConfig {
    public:
        std::optional<engine::io::List<LocalisationConfigRow>> localisationConfigRow;
        /// The first row whose ID is `id` exactly, or null.
        [[nodiscard]] const LocalisationConfigRow* Find(std::string_view id) const;
        static void Describe(engine::io::RecordInfo<LocalisationConfig>& r);
    };
    /// The importer's spreadsheet address and target file.
    struct RecordInfo {
        std::string Url;
        std::string Asset;
        static void Bind(engine::ClassInfo<RecordInfo>& c);
    };

    static inline engine::Ref<LocalisationNoAds> Instanse;  ///< The latest created instance.
    /// The loaded table; none until an instance has loaded it (or when the resource is unreadable).
    static inline std::shared_ptr<LocalisationConfig> LocalisationConfigNoAds;

    RecordInfo infoLocalisationConfig;                     ///< Set in the scene.
    std::shared_ptr<engine::io::HttpRequest> _csvRequest;  ///< The importer's download while it runs.

    void Awake() override;

    /// Drops the table, then loads it from "json/LocalisationNoAds".
    static void LocalisationLoadJson();

    /// The developer importer: downloads the spreadsheet at `rec_Url` as CSV and writes it as the
    /// table's JSON to the file `rec_Asset`. Failures are logged ("Updated error ..."), and a
    /// result that is not valid JSON is never written.
    void GetConfig(const std::string& rec_Url, const std::string& rec_Asset);

    // ----- the importer's steps -----
    /// Every "?" removed, then "/edit#" replaced by "/export?format=csv&".
    static std::string ExportAddress(std::string_view url);
    /// Inside every double-quoted section each line break becomes the two characters "\" "n".
    static std::string JoinMultilineCells(std::string_view csv);
    /// The CSV as the table's JSON array: line 1 names the members, line 2 gives each column's
    /// wrapper ("", two double quotes, "[]", "{}" or "IGNORE"), every further line is one object.
    /// Quoted values are escaped for JSON; a "\n" in them stays a line break. A table that does
    /// not have that shape is ErrorCode::Damaged.
    static engine::Result<std::string> CsvToJson(std::string_view csv);

    static void Bind(engine::ClassInfo<LocalisationNoAds>& c);
};
