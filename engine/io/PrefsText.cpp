#include "engine/io/PrefsText.h"

#include <cstdint>
#include <limits>
#include <new>

#include <nlohmann/json.hpp>

#include "engine/io/JsonNesting.h"
#include "engine/io/JsonNumbers.h"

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

}  // namespace

PrefsText ParsePrefsText(std::string_view text) {
    PrefsText out;
    if (text.size() > kMaxPrefsBytes) {
        out.error = "larger than " + std::to_string(kMaxPrefsBytes >> 20) + " MiB";
        return out;
    }
    if (!JsonNestingWithin(text, kMaxPrefsDepth)) {
        out.error = "nested deeper than " + std::to_string(kMaxPrefsDepth) + " levels";
        return out;
    }
    Json root;
    try {
        root = Json::parse(text, nullptr, false);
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
