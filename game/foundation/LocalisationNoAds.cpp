#include "game/foundation/LocalisationNoAds.h"

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "engine/core/World.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Storage.h"

ENGINE_REGISTER_CLASS(LocalisationNoAds)

namespace {

[[maybe_unused]] const engine::HookId localisationReset = engine::World::AddResetHook([] {
    LocalisationNoAds::Instanse.reset();
    LocalisationNoAds::LocalisationConfigNoAds.reset();
});

constexpr std::string_view kResource = "json/LocalisationNoAds";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Fields at commas outside double quotes, each trimmed; a quoted field loses its quotes and
// its doubled quotes become single.
std::vector<std::string> SplitLine(std::string_view line, std::vector<std::string>* raw = nullptr) {
    std::vector<std::string> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (i < line.size() && (line[i] != ',' || quoted)) continue;
        const std::string_view field = Trim(line.substr(start, i - start));
        if (raw) raw->emplace_back(field);
        std::string value(field);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
            ReplaceAll(value, "\"\"", "\"");
        }
        fields.push_back(std::move(value));
        start = i + 1;
    }
    return fields;
}

// A text value inside JSON quotes. A backslash before "n" is kept: it is the line break the
// multi-line join writes (and that text authors type); every other backslash is doubled.
std::string EscapeForJsonString(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += (i + 1 < value.size() && value[i + 1] == 'n') ? "\\" : "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\t')
            out += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else
            out += c;
    }
    return out;
}

}  // namespace

const std::string& LocalisationNoAds::LocalisationConfigRow::TextFor(std::string_view code) const {
    static const std::string none;
    const engine::io::NullableString* column = &eng;
    if (code == "ru-ru")
        column = &rus;
    else if (code == "de-de")
        column = &german;
    else if (code == "es-es")
        column = &spanish;
    else if (code == "pt-pt")
        column = &portuguese;
    else if (code == "fr-fr")
        column = &french;
    else if (code == "pt-br")
        column = &portuguese_brazil;
    return column->has_value() ? **column : none;
}

void LocalisationNoAds::LocalisationConfigRow::Describe(engine::io::RecordInfo<LocalisationConfigRow>& r) {
    r.Name("LocalisationNoAds+LocalisationConfigRow");
    r.Member("ID", &LocalisationConfigRow::ID);
    r.Member("eng", &LocalisationConfigRow::eng);
    r.Member("rus", &LocalisationConfigRow::rus);
    r.Member("german", &LocalisationConfigRow::german);
    r.Member("spanish", &LocalisationConfigRow::spanish);
    r.Member("portuguese", &LocalisationConfigRow::portuguese);
    r.Member("french", &LocalisationConfigRow::french);
    r.Member("portuguese_brazil", &LocalisationConfigRow::portuguese_brazil);
}

const LocalisationNoAds::LocalisationConfigRow* LocalisationNoAds::LocalisationConfig::Find(std::string_view id) const {
    if (!localisationConfigRow) return nullptr;
    for (const LocalisationConfigRow& row : *localisationConfigRow)
        if (row.ID && *row.ID == id) return &row;
    return nullptr;
}

void LocalisationNoAds::LocalisationConfig::Describe(engine::io::RecordInfo<LocalisationConfig>& r) {
    r.Name("LocalisationNoAds+LocalisationConfig");
    r.Member("localisationConfigRow", &LocalisationConfig::localisationConfigRow);
}

void LocalisationNoAds::RecordInfo::Bind(engine::ClassInfo<RecordInfo>& c) {
    c.Field("Url", &RecordInfo::Url);
    c.Field("Asset", &RecordInfo::Asset);
}

void LocalisationNoAds::Awake() {
    Instanse = this;
    LocalisationLoadJson();
}

void LocalisationNoAds::LocalisationLoadJson() {
    LocalisationConfigNoAds.reset();
    const auto text = engine::Resources::Load<engine::TextAsset>(kResource);
    if (!text) {
        engine::Log::Error("the text table \"" + std::string(kResource) +
                           "\" is missing; texts keep their designed wording");
        return;
    }
    auto table = engine::io::JsonUtility::FromJson<LocalisationConfig>(
        "{\"localisationConfigRow\":" + std::string(text->text()) + "}");
    if (!table) {
        engine::Log::Error("the text table \"" + std::string(kResource) + "\" cannot be read: " + table.message());
        return;
    }
    LocalisationConfigNoAds = std::make_shared<LocalisationConfig>(std::move(*table));
}

std::string LocalisationNoAds::ExportAddress(std::string_view url) {
    std::string out(url);
    std::erase(out, '?');
    ReplaceAll(out, "/edit#", "/export?format=csv&");
    return out;
}

std::string LocalisationNoAds::JoinMultilineCells(std::string_view csv) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (c == '"') quoted = !quoted;
        if (quoted && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

engine::Result<std::string> LocalisationNoAds::CsvToJson(std::string_view csv) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> rawWrappers;
    std::size_t fieldCount = 0;
    for (std::size_t start = 0; start <= csv.size();) {
        std::size_t end = csv.find('\n', start);
        if (end == std::string_view::npos) end = csv.size();
        const std::string_view line = Trim(csv.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        std::vector<std::string> raw;
        auto fields = SplitLine(line, lines.size() == 1 ? &raw : nullptr);
        if (lines.empty()) fieldCount = fields.size();
        if (fields.size() != fieldCount) {
            engine::Log::Warning("Invalid csv line, skipping.");
            continue;
        }
        if (lines.size() == 1) rawWrappers = std::move(raw);
        lines.push_back(std::move(fields));
    }
    if (lines.size() < 2)
        return engine::Fail(
            engine::ErrorCode::Damaged,
            "Invalid header data: first line should contains field names, second line - pair of wrapping chars.");

    struct Column {
        std::string name, open, close;
        bool ignored = false;
    };
    std::vector<Column> columns;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        // The wrapper of two double quotes is read as written, before CSV unquoting.
        std::string wrapper = rawWrappers[i] == "\"\"" ? rawWrappers[i] : lines[1][i];
        std::string upper = wrapper;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        Column column{lines[0][i], "", ""};
        if (upper == "IGNORE")
            column.ignored = true;
        else if (wrapper == "\"\"" || wrapper == "[]" || wrapper == "{}")
            column.open = wrapper.substr(0, 1), column.close = wrapper.substr(1, 1);
        else if (!wrapper.empty())
            return engine::Fail(engine::ErrorCode::Damaged, "Invalid wrapper data for \"" + column.name + "\" field.");
        columns.push_back(std::move(column));
    }

    std::string json = "[";
    for (std::size_t l = 2; l < lines.size(); ++l) {
        if (l > 2) json += ",";
        json += "{";
        bool first = true;
        for (std::size_t i = 0; i < fieldCount; ++i) {
            const Column& column = columns[i];
            if (column.ignored) continue;
            if (!first) json += ",";
            first = false;
            const bool text = column.open == "\"";
            json += "\"" + EscapeForJsonString(column.name) + "\":" + column.open +
                    (text ? EscapeForJsonString(lines[l][i]) : lines[l][i]) + column.close;
        }
        json += "}";
    }
    json += "]";
    // Unquoted columns carry JSON of their own: a value that is not would make the file unreadable.
    if (!nlohmann::json::accept(json))
        return engine::Fail(engine::ErrorCode::Damaged,
                            "the converted table is not valid JSON; check the unquoted columns");
    return json;
}

void LocalisationNoAds::GetConfig(const std::string& rec_Url, const std::string& rec_Asset) {
    if (rec_Url.empty() || rec_Asset.empty()) return;
    const std::string address = ExportAddress(rec_Url);
    const bool logResult = rec_Asset == infoLocalisationConfig.Asset;
    _csvRequest = engine::io::HttpRequest::Get(address);
    _csvRequest->OnCompleted([address, rec_Asset, logResult](const engine::io::HttpRequest& r) {
        if (r.result() != engine::io::HttpResult::Success) {
            engine::Log::Error("Updated error \"" + address + "\": " + r.error());
            return;
        }
        auto json = CsvToJson(JoinMultilineCells(r.text()));
        if (!json) {
            engine::Log::Error("Updated error " + json.message());
            return;
        }
        // Storage's atomic write: a crash or a full disk leaves the old table whole.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(json->data());
        if (auto written = engine::io::Storage::WriteAt(rec_Asset, {bytes, json->size()}); !written) {
            engine::Log::Error("Updated error " + written.message());
            return;
        }
        if (logResult) engine::Log::Info("JSON LOCAL:" + *json);
    });
}

void LocalisationNoAds::Bind(engine::ClassInfo<LocalisationNoAds>& c) {
    c.Field("infoLocalisationConfig", &LocalisationNoAds::infoLocalisationConfig);
}
