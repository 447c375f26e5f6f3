/*
 * Runs a node script around the reference TC string library and compares its output with the
 * IABTCF_* keys the game stored. Callers ask Missing before decoding, and Required says whether a
 * missing decoder counts as a failure. Snapshot copies the keys at the moment of an answer, Decode
 * later returns one JSON value for each string in the same order, and Mismatches lists in words
 * where the two disagree, with an empty list for full agreement. A failed run travels as objects
 * with an "error" field, which Mismatches reports like any other difference.
 */
#include "tests/platform/consent/TcfDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

// Both folders come from macros that the build has to define.
const std::filesystem::path kDecoderDir = SNIPER_TCF_DECODER_DIR;
const std::filesystem::path kScript = std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/platform/consent/decode-tc.js";

std::string Quoted(const std::string& s) {
    std::string out = "'";
    // Inside single quotes the shell expands nothing, so only the quote itself needs care: it
    // closes the text, adds an escaped quote and opens it again. it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A file that cannot be opened reads as empty text, so output that was never written counts as
// zero lines in Decode.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<int> KeyInt(const TcfKeys& keys, std::string_view key) {
    const auto it = keys.find(key);
    // A missing key and one holding another type both give nullopt. That never equals a number, so
    // the comparisons in Mismatches report it without a check of their own.
    if (it == keys.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> KeyString(const TcfKeys& keys, std::string_view key) {
    const auto it = keys.find(key);
    if (it == keys.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

// The ids an IABTCF_* bit key marks: position n is id n + 1. None when a character is not 0 or 1.
std::optional<std::vector<int>> IdsOfBits(const std::string& bits) {
    // "1011" gives 1, 3 and 4. The empty string gives an empty list, which is a valid answer and
    // differs from nullopt.
    std::vector<int> ids;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] != '0' && bits[i] != '1') return std::nullopt;
        if (bits[i] == '1') ids.push_back(static_cast<int>(i) + 1);
    }
    return ids;
}

std::string Text(const std::vector<int>& ids) { return nlohmann::json(ids).dump(); }

}  // namespace

std::string TcfDecoder::Missing() {
    // Node is checked first, then the library's package file. An empty result means that the
    // decoder can be run.
    if (std::string_view(SNIPER_NODE).empty())
        return "node is not installed (scripts/deps installs nodejs and npm), so TC strings cannot be decoded";
    if (!std::filesystem::exists(kDecoderDir / "node_modules/@iabtechlabtcf/core/package.json"))
        return "the reference TC string decoder is not installed in " + kDecoderDir.string() +
               ": configure again where the npm registry is reachable";
    return {};
}

bool TcfDecoder::Required() {
    const char* ci = std::getenv("CI");
    // Unset, empty, "false" and "0" all mean no CI; any other value, such as "true" or "1", makes
    // the decoder required.
    return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}

std::vector<nlohmann::json> TcfDecoder::Decode(const std::vector<std::string>& tcStrings,
                                               const std::filesystem::path& scratch) {
    // The names are fixed, so another call with the same folder overwrites the files of the one
    // before.
    const std::filesystem::path in = scratch / "tc-strings.txt", out = scratch / "tc-decoded.jsonl",
                                err = scratch / "tc-decoder.err";
    {
        // The inner block closes the file, so that all strings are on disk before the shell opens
        // it.
        std::ofstream file(in, std::ios::binary);
        for (const std::string& s : tcStrings) file << s << '\n';
    }
    // Results and error text go to separate files, so a warning from node cannot end up among the
    // JSON lines.
    const std::string command = Quoted(SNIPER_NODE) + " " + Quoted(kScript.string()) + " " +
                                Quoted(kDecoderDir.string()) + " < " + Quoted(in.string()) + " > " +
                                Quoted(out.string()) + " 2> " + Quoted(err.string());
    const int status = std::system(command.c_str());
    std::vector<nlohmann::json> decoded;
    std::istringstream lines(ReadAll(out));
    // A line that is not JSON becomes a discarded value instead of an exception. It still counts
    // as a line, and Mismatches reports it as no object.
    for (std::string line; std::getline(lines, line);) decoded.push_back(nlohmann::json::parse(line, nullptr, false));
    // The count is checked beside the exit status because a run that ends with 0 may still have
    // printed too few lines, and the rest would then be paired with the wrong strings.
    if (status != 0 || decoded.size() != tcStrings.size()) {
        const std::string why = "the decoder run failed (status " + std::to_string(status) + "): " + ReadAll(err);
        // Partial results are thrown away and each string gets the same error, so the list is as
        // long as the input and callers may index it by string.
        decoded.assign(tcStrings.size(), nlohmann::json{{"error", why}});
    }
    return decoded;
}

TcfKeys TcfDecoder::Snapshot(platform::SharedPreferences& prefs) {
    TcfKeys keys;
    for (const auto& [key, value] : prefs.All())
        if (key.rfind("IABTCF_", 0) == 0) keys.emplace(key, value);
    return keys;
}

std::vector<std::string> TcfDecoder::Mismatches(const TcfKeys& keys, const nlohmann::json& d) {
    std::vector<std::string> out;
    // Both early returns matter, since the checks below read fields that a failed decode does not
    // have.
    if (!d.is_object()) return {"the decoder printed no JSON object"};
    if (d.contains("error")) return {"the reference decoder refused the string: " + d["error"].get<std::string>()};
    // An absent field comes back as null. ids turns that into an empty list, but get<>() for a
    // string, number or bool throws on null, so those fields must be present.
    const auto field = [&](const char* name) { return d.value(name, nlohmann::json()); };
    const auto ids = [&](const char* name) {
        return field(name).is_array() ? field(name).get<std::vector<int>>() : std::vector<int>{};
    };
    const std::vector<std::string> segments = field("segments").get<std::vector<std::string>>();
    const auto has = [&](std::string_view segment) {
        return std::find(segments.begin(), segments.end(), segment) != segments.end();
    };

    if (KeyString(keys, "IABTCF_TCString") != field("tcString").get<std::string>())
        out.push_back("IABTCF_TCString is not the decoded string");
    if (field("version") != 2) out.push_back("version " + field("version").dump() + ", not 2");
    if (segments.empty() || segments[0] != "core") out.push_back("the first segment is not the core segment");
    if (KeyInt(keys, "IABTCF_gdprApplies") != 1) out.push_back("IABTCF_gdprApplies is not 1 beside a TC string");

    for (auto [key, name] : {std::pair{"IABTCF_CmpSdkID", "cmpId"}, std::pair{"IABTCF_CmpSdkVersion", "cmpVersion"},
                             std::pair{"IABTCF_PolicyVersion", "policyVersion"}}) {
        if (KeyInt(keys, key) != field(name).get<int>())
            out.push_back(std::string(key) + " is not the string's " + name + " " + field(name).dump());
    }
    for (auto [key, name] : {std::pair{"IABTCF_PurposeOneTreatment", "purposeOneTreatment"},
                             std::pair{"IABTCF_UseNonStandardTexts", "useNonStandardTexts"}}) {
        // The preferences hold flags as the numbers 1 and 0, while the decoder prints true and
        // false.
        if (KeyInt(keys, key) != (field(name).get<bool>() ? 1 : 0))
            out.push_back(std::string(key) + " is not the string's " + name + " " + field(name).dump());
    }
    if (KeyString(keys, "IABTCF_PublisherCC") != field("publisherCountryCode").get<std::string>())
        out.push_back("IABTCF_PublisherCC is not the string's " + field("publisherCountryCode").dump());

    const auto bitKey = [&](const char* key, const char* name) {
        const std::optional<std::string> bits = KeyString(keys, key);
        // The key has to exist even when the string marks no ids at all.
        if (!bits)
            return out.push_back(std::string(key) + " is missing; the string has " + name + " " + Text(ids(name)));
        const std::optional<std::vector<int>> marked = IdsOfBits(*bits);
        // Comparing ids and not text makes trailing zeros irrelevant: "101" and "10100" both mark
        // 1 and 3. A key with any other character gives nullopt and never matches.
        if (marked != ids(name))
            out.push_back(std::string(key) + " \"" + *bits + "\" is not the string's " + name + " " + Text(ids(name)));
    };
    bitKey("IABTCF_PurposeConsents", "purposeConsents");
    bitKey("IABTCF_PurposeLegitimateInterests", "purposeLegitimateInterests");
    bitKey("IABTCF_SpecialFeaturesOptIns", "specialFeatureOptins");
    bitKey("IABTCF_VendorConsents", "vendorConsents");
    bitKey("IABTCF_VendorLegitimateInterests", "vendorLegitimateInterests");

    const std::pair<const char*, const char*> publisher[] = {
        {"IABTCF_PublisherConsent", "publisherConsents"},
        {"IABTCF_PublisherLegitimateInterests", "publisherLegitimateInterests"},
        {"IABTCF_PublisherCustomPurposesConsents", "publisherCustomConsents"},
        {"IABTCF_PublisherCustomPurposesLegitimateInterests", "publisherCustomLegitimateInterests"}};
    // It is all or nothing: with the segment all four keys must be present and agree, without it
    // none may be left over from an earlier answer.
    if (has("publisherTC")) {
        for (auto [key, name] : publisher) bitKey(key, name);
        const int custom = field("numCustomPurposes").get<int>();
        // bitKey ignores trailing zeros, so the number of custom purposes is checked here by the
        // length of the key. A missing key counts as length 0.
        if (KeyString(keys, "IABTCF_PublisherCustomPurposesConsents").value_or("").size() !=
            static_cast<std::size_t>(custom))
            out.push_back("IABTCF_PublisherCustomPurposesConsents does not have the string's " +
                          std::to_string(custom) + " custom purposes");
    } else {
        for (auto [key, name] : publisher)
            if (keys.find(std::string_view(key)) != keys.end())
                out.push_back(std::string(key) + " is set but the string has no publisher TC segment");
    }
    // Only presence is compared: some restriction key must exist exactly when the string has at
    // least one restriction. What the restrictions say is not looked at.
    const bool restrictionKeys = std::any_of(keys.begin(), keys.end(), [](const auto& entry) {
        return entry.first.rfind("IABTCF_PublisherRestrictions", 0) == 0;
    });
    if (restrictionKeys != (field("publisherRestrictions").get<int>() > 0))
        out.push_back("IABTCF_PublisherRestrictions keys and the string's " + field("publisherRestrictions").dump() +
                      " restrictions disagree");

    // The framework's own rules, whatever the keys say.
    for (const char* name : {"purposeLegitimateInterests", "publisherLegitimateInterests"}) {
        for (int purpose : ids(name))
            if (purpose == 1 || (purpose >= 3 && purpose <= 6))
                out.push_back(std::string(name) + " covers purpose " + std::to_string(purpose) +
                              ", which policy version 4 and later forbid");
    }
    constexpr std::int64_t kDayMs = 86'400'000;
    const std::int64_t created = field("created").get<std::int64_t>();
    // A whole number of days leaves no remainder; a string created one second after midnight
    // leaves 1000 and is reported.
    if (created % kDayMs != 0) out.push_back("created " + std::to_string(created) + " ms is not at 00:00 UTC");
    if (field("lastUpdated").get<std::int64_t>() != created) out.push_back("lastUpdated is not created");
    if (!field("languageKnown").get<bool>())
        out.push_back("consent language " + field("consentLanguage").dump() + " is not one the framework knows");
    // Strings with policy version 4 may lack this segment, so the rule starts at 5.
    if (field("policyVersion").get<int>() >= 5 && !has("vendorsDisclosed"))
        out.push_back("a policy version 5 string without the disclosed-vendors segment");
    return out;
}
