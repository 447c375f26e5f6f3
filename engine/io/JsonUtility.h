#pragma once
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Result.h"
#include "engine/io/JsonNesting.h"
#include "engine/io/Record.h"
#include "engine/io/Storage.h"

namespace engine::io {

/// Free JSON with members kept in insertion order ("curve_json", "skarrow_json", answers of web
/// endpoints). Callers use nlohmann's API on it directly; ParseJson and DumpJson are the
/// exception-free ways in and out.
using OrderedJson = nlohmann::ordered_json;

/// Parses any JSON text. Fails on malformed text and on nesting deeper than 256 levels (found
/// before parsing); with `uniqueKeys`, also on an object naming a key twice (the error names it
/// and where), which the parser would otherwise settle silently by keeping the last. Malformed
/// text and a key named twice are ErrorCode::Damaged.
Result<OrderedJson> ParseJson(std::string_view text, bool uniqueKeys = false);
/// The same for outside bytes (a file, a server's answer): text past `limits` is refused by the
/// byte scan before the parser sees it ("JSON larger than 1 MiB", "JSON nested deeper than ...":
/// ErrorCode::TooLarge).
Result<OrderedJson> ParseJson(std::string_view text, JsonLimits limits, bool uniqueKeys = false);
/// Compact text (or indented by four spaces); text that is not valid UTF-8 gets U+FFFD.
std::string DumpJson(const OrderedJson& value, bool prettyPrint = false);

/// How records map to JSON.
struct JsonOptions {
    bool prettyPrint = false;  ///< Indented by four spaces.
    /// Off (the game's plain-record JSON): public members only; dictionaries and the ArrayList
    /// are neither written nor read; a null text is written "", a null list [], a null nested
    /// record {} (it reads back as a default record). On (the save inspector): every member,
    /// private ones too, with nulls as null and a dictionary as an object keyed by its integers.
    bool allMembers = false;
    /// Reading only (the save inspector): a member the record does not have, a key twice in an
    /// object and a number past its type's range (a float beyond 3.4e38) are errors naming the
    /// member, instead of being ignored, settled by the last or read as an infinity.
    bool strict = false;
};

/// Plain records (described once in Record.h) to and from JSON: members in declared order,
/// enums as their integers, nested records as objects, lists and arrays as arrays. Reading
/// fills the members the text names, ignores unknown ones (unless strict), leaves absent ones as
/// they were, and reports malformed text and values of the wrong JSON type as errors
/// (ErrorCode::Damaged; ParseJson's codes for the text). Nothing throws.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record, JsonOptions options = {}) {
        return DumpJson(ToJsonValue(RecordTypeOf<T>(), &record, options), options.prettyPrint);
    }

    /// A default T filled from the text.
    template <class T>
    static Result<T> FromJson(std::string_view text, JsonOptions options = {}) {
        T record{};
        if (Result<void> r = FromJsonOverwrite(text, record, options); !r) return std::move(r).error();
        return record;
    }

    /// Fills `record` from the text; on an error the record is left unchanged.
    template <class T>
    static Result<void> FromJsonOverwrite(std::string_view text, T& record, JsonOptions options = {}) {
        auto json = ParseJson(text, options.strict);
        if (!json) return std::move(json).error();
        T filled = record;
        Result<void> r = FromJsonValue(*json, RecordTypeOf<T>(), &filled, options);
        if (r) record = std::move(filled);
        return r;
    }

    /// A copy made by writing the plain-record JSON and reading it into a default T: public
    /// members, nested records and lists survive; dictionaries and private members come back
    /// as T's constructor makes them, nulls as empty values.
    template <class T>
    static T DeepCopy(const T& record) {
        T copy{};
        // Cannot fail: the JSON was just written from a record of the same type.
        (void)FromJsonValue(ToJsonValue(RecordTypeOf<T>(), &record, {}), RecordTypeOf<T>(), &copy, {});
        return copy;
    }

    /// The record at `record` (of `type`) as a JSON object.
    static OrderedJson ToJsonValue(const RecordType& type, const void* record, const JsonOptions& options);
    /// Fills the record at `record` (of `type`) from a JSON object; may leave it half filled on
    /// an error (the templates above copy first).
    static Result<void> FromJsonValue(const OrderedJson& json, const RecordType& type, void* record,
                                      const JsonOptions& options);
};

}  // namespace engine::io
