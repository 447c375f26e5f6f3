#include "engine/io/PrefsText.h"

#include <cstdint>
#include <limits>
#include <new>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/JsonNesting.h"
#include "engine/io/JsonNumbers.h"
#include "engine/io/Utf8.h"

namespace engine::io::detail {
namespace {

using Json = nlohmann::json;

// Tagged so a float 1.0 stays a float.
constexpr const char* kTypeTags[] = {"int", "float", "string"};

// The value of one entry, or why it is not one.
std::variant<PrefsValue, std::string> ParseEntry(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::string("not an object with one type tag");
    const auto first = entry.begin();
    const std::string& tag = first.key();
    const Json& value = first.value();
    if (tag == "int") {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::string("int past 32 bits");
            return PrefsValue(static_cast<int>(value.get<std::uint64_t>()));
        }
        if (!value.is_number_integer()) return std::string("int tag without a whole number");
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::string("int past 32 bits");
        return PrefsValue(static_cast<int>(n));
    }
    if (tag == "float") {
        if (auto f = FloatFromJson(value)) return PrefsValue(*f);
        return std::string("float tag without a number");
    }
    if (tag == "string") {
        if (value.is_string()) return PrefsValue(value.get<std::string>());
        return std::string("string tag without a text");
    }
    return "unknown type tag \"" + tag + "\"";
}

// The keys (as the mended text reads them) of the top-level members whose bytes are not all
// UTF-8. Members are found by a scan that skips strings, as the nesting guard does.
std::set<std::string, std::less<>> KeysOfBrokenEntries(std::string_view text) {
    std::set<std::string, std::less<>> keys;
    auto check = [&](std::size_t start, std::size_t end) {
        const std::string_view member = text.substr(start, end - start);
        if (SanitizeUtf8(member) == member) return;
        // The member starts with its key: a JSON string, read as the parser reads the mended one.
        std::size_t close = 1;
        for (; close < member.size() && member[close] != '"'; ++close)
            if (member[close] == '\\') ++close;
        const Json key = Json::parse(SanitizeUtf8(member.substr(0, close + 1)), nullptr, false);
        if (key.is_string()) keys.insert(key.get<std::string>());
    };
    int depth = 0;
    std::size_t memberStart = std::string_view::npos;
    ScanJsonStructure(text, [&](std::size_t i, char c) {
        const bool ends = depth == 1 && memberStart != std::string_view::npos && (c == ',' || c == '}' || c == ']');
        if (ends) {
            check(memberStart, i);
            memberStart = std::string_view::npos;
        }
        if (c == '"' && depth == 1 && memberStart == std::string_view::npos) {
            memberStart = i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
        return true;
    });
    return keys;
}

}  // namespace

PrefsText ParsePrefsText(std::string_view text) {
    PrefsText out;
    if (std::string refused = JsonLimitsError(text, {kMaxPrefsBytes, kMaxPrefsDepth}); !refused.empty()) {
        out.error = std::move(refused);
        return out;
    }
    // A byte that is not UTF-8 costs only the entry it is in: the parser reads the mended text,
    // and the entries that needed mending are dropped by key.
    std::string mended = SanitizeUtf8(text);
    std::set<std::string, std::less<>> brokenKeys;
    if (mended != text) brokenKeys = KeysOfBrokenEntries(text);
    Json root;
    try {
        root = Json::parse(mended, nullptr, false);
    } catch (const std::bad_alloc&) {
        out.error = "not enough memory to read it";
        return out;
    }
    if (root.is_discarded()) {
        out.error = "not valid JSON";
        return out;
    }
    if (!root.is_object()) {
        out.error = "not a JSON object";
        return out;
    }
    for (const auto& [key, entry] : root.items()) {
        if (brokenKeys.contains(key)) {
            out.badEntries.push_back("entry \"" + key + "\": not valid UTF-8");
            continue;
        }
        auto value = ParseEntry(entry);
        if (auto* why = std::get_if<std::string>(&value)) {
            out.badEntries.push_back("entry \"" + key + "\": " + *why);
        } else {
            out.values.emplace(key, std::move(std::get<PrefsValue>(value)));
        }
    }
    return out;
}

std::string WritePrefsText(const PrefsValues& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        const char* tag = kTypeTags[value.index()];
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    entry[tag] = FloatToJson(v);
                } else {
                    entry[tag] = v;
                }
            },
            value);
        root[key] = std::move(entry);
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than failing.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace engine::io::detail
