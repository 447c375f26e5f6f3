#include "engine/io/JsonUtility.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <set>
#include <vector>

#include "engine/io/JsonNesting.h"
#include "engine/io/Utf8.h"
#include "engine/io/JsonNumbers.h"
#include "engine/math/JoinText.h"

namespace engine::io {
namespace {

constexpr int kMaxDepth = 256;

// How a nested error follows its place: ".Level: ..." or "[2].Level: ...".
std::string_view Joint(const std::string& e) { return e.front() == '.' || e.front() == '[' ? "" : ": "; }

using Json = OrderedJson;

// --- writing ----------------------------------------------------------------------------------

Json WriteRecord(const RecordType& type, const void* record, const JsonOptions& options);

template <class Container>
Json ArrayOf(const std::optional<Container>& list, bool keepNull) {
    if (!list) return keepNull ? Json(nullptr) : Json::array();
    Json out = Json::array();
    for (const auto& v : *list) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            out.push_back(FloatToJson(v));
        } else {
            out.push_back(static_cast<typename Container::value_type>(v));
        }
    }
    return out;
}

// Whether the plain-record JSON carries this member at all.
bool Carried(const MemberInfo& m, const JsonOptions& options) {
    if (options.allMembers) return true;
    return m.isPublic && m.kind != MemberKind::Int32BooleanDictionary && m.kind != MemberKind::StringArrayList;
}

Json WriteMember(const MemberInfo& m, const void* record, const JsonOptions& options) {
    const bool keepNull = options.allMembers;
    switch (m.kind) {
        case MemberKind::Int32:
            return m.Value<std::int32_t>(record);
        case MemberKind::Single:
            return FloatToJson(m.Value<float>(record));
        case MemberKind::Boolean:
            return m.Value<bool>(record);
        case MemberKind::String: {
            const auto& s = m.Value<NullableString>(record);
            if (!s) return keepNull ? Json(nullptr) : Json("");
            return *s;
        }
        case MemberKind::Enum:
            return m.GetEnum(record);
        case MemberKind::Record: {
            const void* nested = m.Get(record);
            if (!nested) return keepNull ? Json(nullptr) : Json::object();
            return WriteRecord(m.recordType(), nested, options);
        }
        case MemberKind::RecordList:
        case MemberKind::EnumList: {
            if (!m.HasValue(record)) return keepNull ? Json(nullptr) : Json::array();
            Json out = Json::array();
            const std::size_t n = m.ListSize(record);
            for (std::size_t i = 0; i < n; ++i) {
                if (m.kind == MemberKind::EnumList) {
                    out.push_back(m.GetEnumAt(record, i));
                } else {
                    out.push_back(WriteRecord(m.recordType(), m.ListAt(record, i), options));
                }
            }
            return out;
        }
        case MemberKind::Int32List:
            return ArrayOf(m.Value<std::optional<List<std::int32_t>>>(record), keepNull);
        case MemberKind::StringList:
            return ArrayOf(m.Value<std::optional<List<std::string>>>(record), keepNull);
        case MemberKind::BooleanArray:
            return ArrayOf(m.Value<std::optional<std::vector<bool>>>(record), keepNull);
        case MemberKind::Int32Array:
            return ArrayOf(m.Value<std::optional<std::vector<std::int32_t>>>(record), keepNull);
        case MemberKind::StringArrayList:
            return ArrayOf(m.Value<std::optional<ArrayList>>(record), keepNull);
        case MemberKind::Int32BooleanDictionary: {
            const auto& d = m.Value<std::optional<Dictionary<std::int32_t, bool>>>(record);
            if (!d) return keepNull ? Json(nullptr) : Json::object();
            Json out = Json::object();
            for (const auto& [key, value] : *d) out[std::to_string(key)] = value;
            return out;
        }
    }
    return nullptr;
}

Json WriteRecord(const RecordType& type, const void* record, const JsonOptions& options) {
    Json out = Json::object();
    for (const MemberInfo& m : type.Members()) {
        if (Carried(m, options)) out[std::string(m.name)] = WriteMember(m, record, options);
    }
    return out;
}

// --- reading ----------------------------------------------------------------------------------

std::string TypeName(const Json& j) {
    if (j.is_number_float()) return "a decimal number";
    if (j.is_number()) return "an integer";
    return std::string(j.is_object()    ? "an object"
                       : j.is_array()   ? "an array"
                       : j.is_string()  ? "a text"
                       : j.is_boolean() ? "a boolean"
                                        : "null");
}

std::string Mismatch(std::string_view expected, const Json& found) {
    return JoinText({"expected ", expected, ", found ", TypeName(found)});
}

std::optional<std::int32_t> ToInt32(const Json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (j.is_number_float()) {
        // A whole number written with a fraction ("3.0") is still that number.
        const double d = j.get<double>();
        if (std::trunc(d) == d && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(d);
        }
    }
    return std::nullopt;
}

// Each reader returns an error text naming the place below the member; empty when fine.
std::string ReadRecord(const Json& j, const RecordType& type, void* record, const JsonOptions& options, int depth);

std::string ReadInt(const Json& j, std::int32_t& out) {
    if (auto v = ToInt32(j)) {
        out = *v;
        return {};
    }
    const bool whole = j.is_number_integer() || (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>());
    return whole ? "number out of the 32-bit integer range" : Mismatch("an integer", j);
}

template <class T>
std::string ReadElement(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return ReadInt(j, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Mismatch("a text", j);
        out = j.get<std::string>();
        return {};
    } else {
        if (!j.is_boolean()) return Mismatch("a boolean", j);
        out = j.get<bool>();
        return {};
    }
}

template <class Container>
std::string ReadArray(const Json& j, std::optional<Container>& out) {
    if (j.is_null()) {
        out.reset();
        return {};
    }
    if (!j.is_array()) return Mismatch("an array", j);
    Container values;
    values.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        typename Container::value_type v{};
        if (std::string e = ReadElement(j[i], v); !e.empty()) return JoinText({"[", std::to_string(i), "]: ", e});
        values.push_back(v);
    }
    out = std::move(values);
    return {};
}

std::string ReadMember(const Json& j, const MemberInfo& m, void* record, const JsonOptions& options, int depth) {
    switch (m.kind) {
        case MemberKind::Int32:
            return ReadInt(j, m.Value<std::int32_t>(record));
        case MemberKind::Single: {
            const auto f = FloatFromJson(j);
            if (!f) return Mismatch("a number", j);
            if (options.strict && j.is_number() && std::isinf(*f)) return "number out of the float range";
            m.Value<float>(record) = *f;
            return {};
        }
        case MemberKind::Boolean:
            if (!j.is_boolean()) return Mismatch("a boolean", j);
            m.Value<bool>(record) = j.get<bool>();
            return {};
        case MemberKind::String:
            if (j.is_null()) {
                m.Value<NullableString>(record).reset();
                return {};
            }
            if (!j.is_string()) return Mismatch("a text", j);
            m.Value<NullableString>(record) = j.get<std::string>();
            return {};
        case MemberKind::Enum: {
            std::int32_t v = 0;
            if (std::string e = ReadInt(j, v); !e.empty()) return e;
            m.SetEnum(record, v);
            return {};
        }
        case MemberKind::Record: {
            if (j.is_null()) {
                m.SetNull(record);
                return {};
            }
            if (!j.is_object()) return Mismatch("an object", j);
            void* nested = m.Get(record);
            if (!nested) nested = m.Emplace(record);
            return ReadRecord(j, m.recordType(), nested, options, depth + 1);
        }
        case MemberKind::RecordList:
        case MemberKind::EnumList: {
            if (j.is_null()) {
                m.SetNull(record);
                return {};
            }
            if (!j.is_array()) return Mismatch("an array", j);
            m.Emplace(record);  // a fresh empty list
            m.ListResize(record, j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                std::string e;
                if (m.kind == MemberKind::EnumList) {
                    std::int32_t v = 0;
                    e = ReadInt(j[i], v);
                    if (e.empty()) m.SetEnumAt(record, i, v);
                } else if (!j[i].is_object()) {
                    e = Mismatch("an object", j[i]);
                } else {
                    e = ReadRecord(j[i], m.recordType(), m.ListAt(record, i), options, depth + 1);
                }
                if (!e.empty()) return JoinText({"[", std::to_string(i), "]", Joint(e), e});
            }
            return {};
        }
        case MemberKind::Int32List:
            return ReadArray(j, m.Value<std::optional<List<std::int32_t>>>(record));
        case MemberKind::StringList:
            return ReadArray(j, m.Value<std::optional<List<std::string>>>(record));
        case MemberKind::BooleanArray:
            return ReadArray(j, m.Value<std::optional<std::vector<bool>>>(record));
        case MemberKind::Int32Array:
            return ReadArray(j, m.Value<std::optional<std::vector<std::int32_t>>>(record));
        case MemberKind::StringArrayList:
            return ReadArray(j, m.Value<std::optional<ArrayList>>(record));
        case MemberKind::Int32BooleanDictionary: {
            auto& d = m.Value<std::optional<Dictionary<std::int32_t, bool>>>(record);
            if (j.is_null()) {
                d.reset();
                return {};
            }
            if (!j.is_object()) return Mismatch("an object", j);
            Dictionary<std::int32_t, bool> values;
            for (const auto& [key, value] : j.items()) {
                std::int32_t k = 0;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
                if (ec != std::errc() || end != key.data() + key.size())
                    return JoinText({"key \"", key, "\" is not an integer"});
                if (!value.is_boolean()) return JoinText({"[", key, "]: ", Mismatch("a boolean", value)});
                if (!values.Add(k, value.get<bool>())) return JoinText({"key ", key, " appears twice"});
            }
            d = std::move(values);
            return {};
        }
    }
    return "unknown member kind";
}

std::string ReadRecord(const Json& j, const RecordType& type, void* record, const JsonOptions& options, int depth) {
    if (depth > kMaxDepth) return "records nested too deeply";
    for (const auto& [key, value] : j.items()) {
        const MemberInfo* m = type.Find(key);
        if (!m || !Carried(*m, options)) {
            if (options.strict) return JoinText({".", key, ": not a member of ", type.Name()});
            continue;  // unknown members are ignored
        }
        if (std::string e = ReadMember(value, *m, record, options, depth); !e.empty()) {
            return JoinText({".", key, Joint(e), e});
        }
    }
    return {};
}

// Finds the first key named twice in an object while the parser runs; its place is written as
// the reading errors write theirs (".cards", "[2].Rewards").
class DuplicateKeys {
public:
    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start: {
                std::string place;
                if (!frames_.empty()) place = Place(frames_.back());
                Frame& frame = frames_.emplace_back();
                frame.array = event == Event::array_start;
                frame.place = std::move(place);
                break;
            }
            case Event::object_end:
            case Event::array_end:
                if (!frames_.empty()) frames_.pop_back();
                break;
            case Event::key: {
                Frame& top = frames_.back();
                top.lastKey = parsed.get<std::string>();
                if (!top.keys.insert(top.lastKey).second && error_.empty())
                    error_ =
                        JoinText({top.place, top.place.empty() ? "" : ": ", "key \"", top.lastKey, "\" appears twice"});
                break;
            }
            case Event::value:
                if (!frames_.empty() && frames_.back().array) ++frames_.back().next;
                break;
        }
        return true;
    }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct Frame {
        bool array = false;
        std::string place;
        std::size_t next = 0;
        std::string lastKey;
        std::set<std::string> keys;
    };
    static std::string Place(Frame& parent) {
        if (parent.array) return JoinText({parent.place, "[", std::to_string(parent.next++), "]"});
        return JoinText({parent.place, ".", parent.lastKey});
    }
    std::vector<Frame> frames_;
    std::string error_;
};

}  // namespace

Result<OrderedJson> ParseJson(std::string_view text, bool uniqueKeys) {
    return ParseJson(text, JsonLimits{Storage::kNoLimit, kMaxDepth}, uniqueKeys);
}

Result<OrderedJson> ParseJson(std::string_view text, JsonLimits limits, bool uniqueKeys) {
    if (std::string refused = JsonLimitsError(text, limits); !refused.empty())
        return Fail(ErrorCode::TooLarge, "JSON " + refused);
    try {
        if (!uniqueKeys) return Json::parse(text);
        DuplicateKeys duplicates;
        Json j = Json::parse(text, std::ref(duplicates));
        if (!duplicates.error().empty()) return Fail(ErrorCode::Damaged, duplicates.error());
        return j;
    } catch (const Json::exception& e) {
        // The parser quotes what it last read: outside bytes, mended before they reach a log.
        return Fail(ErrorCode::Damaged, "malformed JSON: " + SanitizeUtf8(e.what()));
    } catch (const std::bad_alloc&) {
        return Fail(ErrorCode::Failed, "not enough memory to read the JSON");
    }
}

std::string DumpJson(const OrderedJson& value, bool prettyPrint) {
    return value.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

OrderedJson JsonUtility::ToJsonValue(const RecordType& type, const void* record, const JsonOptions& options) {
    return WriteRecord(type, record, options);
}

Result<void> JsonUtility::FromJsonValue(const OrderedJson& json, const RecordType& type, void* record,
                                        const JsonOptions& options) {
    if (!json.is_object()) return Fail(ErrorCode::Damaged, JoinText({type.Name(), ": ", Mismatch("an object", json)}));
    if (std::string e = ReadRecord(json, type, record, options, 0); !e.empty()) {
        return Fail(ErrorCode::Damaged, JoinText({type.Name(), e}));
    }
    return Ok();
}

}  // namespace engine::io
