/*
 * Reads, writes and overrides the platform settings from one table of Field entries. Fields()
 * builds the table once; an entry carries the functions that move a single setting between
 * PlatformSettings and JSON or a command-line text, and the reading ones answer an empty string
 * for success or the words that follow the setting's name in an error. LoadOrCreate, LoadFile and
 * Read bring JSON in through ReadRoot, which works on a copy and commits it only when no value was
 * refused. ApplyOption changes the object directly, one option at a time, and Write and
 * OptionsHelp walk the table in its order.
 */
#include "platform/PlatformSettings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Storage.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// One setting: where it sits in the file, its command-line option, and how it is read and written.
struct Field {
    Field(std::string p, std::string o, std::string h, bool s = false)
        : path(std::move(p)), option(std::move(o)), help(std::move(h)), secret(s) {}
    std::string path;    ///< "section.key"
    std::string option;  ///< "--..."; empty when the setting has no option
    std::string help;
    bool secret = false;
    // Any of the three may be left empty: an entry without `read` is unknown to the file, one
    // without `write` is not saved, and one without `parse` is passed over by ApplyOption. Code
    // that goes through Fields() has to test the function before calling it, since calling an
    // empty std::function throws.
    std::function<std::string(PlatformSettings&, const Json&)> read;
    std::function<Json(const PlatformSettings&)> write;
    std::function<std::string(PlatformSettings&, std::string_view)> parse;
};

std::optional<double> NumberFrom(std::string_view text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number, so "5s" and "" are refused. from_chars also accepts "inf"
    // and "nan"; they are turned away here because NaN would pass a range test made of `<` and
    // `>`.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The words are matched exactly, so "True" is not a flag.
std::optional<bool> FlagFrom(std::string_view text) {
    if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
    if (text == "false" || text == "no" || text == "off" || text == "0") return false;
    return std::nullopt;
}

// `get` returns a reference to the member, so its type decides the conversion: an integral member
// takes whole numbers only, a floating one also fractions. The bounds `lo` and `hi` are both
// allowed.
template <class Get>
Field Number(std::string path, std::string option, std::string help, Get get, double lo, double hi) {
    auto check = [lo, hi](double v) -> std::string {
        if (v < lo || v > hi) {
            std::ostringstream s;
            s << "takes a number from " << lo << " to " << hi;
            return s.str();
        }
        return {};
    };
    Field f{std::move(path), std::move(option), std::move(help)};
    f.read = [get, check](PlatformSettings& s, const Json& j) -> std::string {
        if (!j.is_number()) return "takes a number";
        const double v = j.get<double>();
        // The range is tested before the cast, because converting a double that does not fit an
        // integer type is undefined. With bounds 0 and 99, 120 is refused for its range; 2.5
        // passes that test, then fails as not whole on an integral member.
        if (auto e = check(v); !e.empty()) return e;
        using T = std::remove_reference_t<decltype(get(s))>;
        if (std::is_integral_v<T> && v != std::floor(v)) return "takes a whole number";
        get(s) = static_cast<T>(v);
        return {};
    };
    // `get` takes a non-const reference, so the const is cast away; the member is only read here.
    f.write = [get](const PlatformSettings& s) { return Json(get(const_cast<PlatformSettings&>(s))); };
    f.parse = [get, check](PlatformSettings& s, std::string_view t) -> std::string {
        const auto v = NumberFrom(t);
        if (!v) return "takes a number";
        if (auto e = check(*v); !e.empty()) return e;
        using T = std::remove_reference_t<decltype(get(s))>;
        if (std::is_integral_v<T> && *v != std::floor(*v)) return "takes a whole number";
        get(s) = static_cast<T>(*v);
        return {};
    };
    return f;
}

template <class Get>
Field Flag(std::string path, std::string option, std::string help, Get get) {
    Field f{std::move(path), std::move(option), std::move(help)};
    f.read = [get](PlatformSettings& s, const Json& j) -> std::string {
        // The file takes a JSON true or false only; words such as "yes" or "on" work just on the
        // command line, through FlagFrom.
        if (!j.is_boolean()) return "takes true or false";
        get(s) = j.get<bool>();
        return {};
    };
    f.write = [get](const PlatformSettings& s) { return Json(get(const_cast<PlatformSettings&>(s))); };
    f.parse = [get](PlatformSettings& s, std::string_view t) -> std::string {
        const auto v = FlagFrom(t);
        if (!v) return "takes true or false";
        get(s) = *v;
        return {};
    };
    return f;
}

// A text, limited to `choices` when there are any.
template <class Get>
Field Text(std::string path, std::string option, std::string help, Get get,
           const std::vector<std::string>& choices = {}, bool secret = false) {
    // `choices` is captured by value, since the list passed to Text can be a temporary that is
    // gone when `read` or `parse` runs.
    auto check = [choices](std::string_view t) -> std::string {
        if (choices.empty()) return {};
        std::string list;
        for (const auto& c : choices) {
            if (t == c) return {};
            // The list grows during the search, so a text that matches nothing ends with all
            // choices named: "takes one of eea, other".
            list += (list.empty() ? "" : ", ") + c;
        }
        return "takes one of " + list;
    };
    Field f{std::move(path), std::move(option), std::move(help), secret};
    f.read = [get, check](PlatformSettings& s, const Json& j) -> std::string {
        if (!j.is_string()) return "takes a text";
        if (auto e = check(j.get<std::string>()); !e.empty()) return e;
        get(s) = j.get<std::string>();
        return {};
    };
    f.write = [get](const PlatformSettings& s) { return Json(get(const_cast<PlatformSettings&>(s))); };
    f.parse = [get, check](PlatformSettings& s, std::string_view t) -> std::string {
        if (auto e = check(t); !e.empty()) return e;
        get(s) = std::string(t);
        return {};
    };
    return f;
}

// "always", "never" or a rate from 0 to 1.
Field Fill() {
    Field f{"ads.fill", "--ads-fill", "always, never or a fill rate from 0 to 1"};
    // Shared by the JSON reader and the command line, so a string in the file follows the same
    // rules: "never" stores 0, "0.25" stores 0.25, and "1.5" is refused with the stored rate
    // untouched.
    auto fromText = [](PlatformSettings& s, std::string_view t) -> std::string {
        if (t == "always")
            s.ads.fill = 1;
        else if (t == "never")
            s.ads.fill = 0;
        else if (auto v = NumberFrom(t); v && *v >= 0 && *v <= 1)
            s.ads.fill = *v;
        else
            return "takes always, never or a rate from 0 to 1";
        return {};
    };
    f.read = [fromText](PlatformSettings& s, const Json& j) -> std::string {
        if (j.is_string()) return fromText(s, j.get<std::string>());
        if (j.is_number() && j.get<double>() >= 0 && j.get<double>() <= 1) {
            s.ads.fill = j.get<double>();
            return {};
        }
        return "takes always, never or a rate from 0 to 1";
    };
    f.write = [](const PlatformSettings& s) -> Json {
        // The ends are saved as words, so a rate given as 1 is written as "always", which fromText
        // reads as 1 again.
        if (s.ads.fill >= 1) return "always";
        if (s.ads.fill <= 0) return "never";
        return s.ads.fill;
    };
    f.parse = fromText;
    return f;
}

// The remote values: an object of texts, numbers and flags; on the command line KEY=VALUE, repeatable.
Field RemoteValues() {
    Field f{"remoteConfig.values", "--remote-config", "KEY=VALUE: a remote-configuration value (repeatable)"};
    f.read = [](PlatformSettings& s, const Json& j) -> std::string {
        if (!j.is_object()) return "takes an object of key: value";
        for (const auto& [key, value] : j.items()) {
            // null counts as a primitive in nlohmann::json, so it needs a test of its own; arrays
            // and nested objects fail the first one.
            if (!value.is_primitive() || value.is_null())
                return "value of \"" + key + "\" must be a text, number or flag";
        }
        // Replaces the whole set, while the option below adds or overwrites one key and keeps the
        // rest.
        s.remoteConfig.values = j;
        return {};
    };
    f.write = [](const PlatformSettings& s) { return s.remoteConfig.values; };
    f.parse = [](PlatformSettings& s, std::string_view t) -> std::string {
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". "a=" is accepted and
        // stores an empty text; "=c" is refused for its empty key.
        const auto eq = t.find('=');
        if (eq == std::string_view::npos || eq == 0) return "takes KEY=VALUE";
        const std::string key(t.substr(0, eq));
        // The number test comes first, so "1" and "0" are stored as numbers, and only the exact
        // words true and false become flags; "yes" stays text.
        const std::string value(t.substr(eq + 1));
        // Numbers and flags keep their type; everything else is text.
        if (auto n = NumberFrom(value))
            s.remoteConfig.values[key] = *n;
        else if (value == "true" || value == "false")
            s.remoteConfig.values[key] = value == "true";
        else
            s.remoteConfig.values[key] = value;
        return {};
    };
    return f;
}

// A member name cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define AT(member) \
    [](PlatformSettings & s) -> auto& { return s.member; }
// NOLINTEND(bugprone-macro-parentheses)

const std::vector<Field>& Fields() {
    // The order of the entries is the order of the saved keys and of the help text. The vector is
    // never changed after it is built, so pointers to its entries, such as FindPath returns, stay
    // valid.
    static const std::vector<Field> fields = [] {
        const double kLong = 3600;
        std::vector<Field> v;
        v.push_back(Fill());
        // 9.0e15 lies just below 2^53 (about 9.007e15), up to which a double holds every whole
        // number exactly, so a seed is not rounded on its way through `double`.
        v.push_back(Number("ads.seed", "--ads-seed", "seed of the fill draws", AT(ads.seed), 0, 9.0e15));
        v.push_back(Number("ads.initLatency", "--ads-init-latency", "seconds until the SDK is ready",
                           AT(ads.initLatency), 0, kLong));
        v.push_back(Number("ads.loadLatency", "--ads-latency", "seconds a load takes", AT(ads.loadLatency), 0, kLong));
        v.push_back(Number("ads.showSeconds", "--ads-show-seconds", "seconds an ad is on screen", AT(ads.showSeconds),
                           0, kLong));
        // One setting with two spellings: the file holds the flag ads.closeEarly, which has no
        // option, and the command line has --ads-reward, which has no path. That second entry has
        // neither `read` nor `write`, so it is never taken from the file or saved to it.
        Field reward = Flag("ads.closeEarly", "", "", AT(ads.closeEarly));
        v.push_back(reward);
        Field rewardOption{"", "--ads-reward", "paid or closed: a shown rewarded ad pays out or is closed early"};
        rewardOption.parse = [](PlatformSettings& s, std::string_view t) -> std::string {
            if (t != "paid" && t != "closed") return "takes paid or closed";
            s.ads.closeEarly = t == "closed";
            return {};
        };
        v.push_back(rewardOption);
        v.push_back(Flag("ads.displayFails", "--ads-display-fails", "true: every shown ad fails to display",
                         AT(ads.displayFails)));
        v.push_back(Flag("ads.clicked", "--ads-clicked", "true: the player taps every ad", AT(ads.clicked)));
        v.push_back(Number("ads.revenue", "--ads-revenue", "US dollars per impression (below 0: unknown)",
                           AT(ads.revenue), -1, 1000));
        v.push_back(Text("ads.network", "--ads-network", "network name in the ad info", AT(ads.network)));
        v.push_back(
            Text("ads.countryCode", "--ads-country", "country code of the SDK configuration", AT(ads.countryCode)));
        v.push_back(
            Flag("ads.biddingFills", "--bidding-fills", "false: header-bidding requests fail", AT(ads.biddingFills)));
        v.push_back(
            Number("ads.biddingLatency", "--bidding-latency", "seconds a bid takes", AT(ads.biddingLatency), 0, kLong));
        v.push_back(RemoteValues());
        v.push_back(Number("remoteConfig.fetchLatency", "--remote-latency", "seconds a fetch takes",
                           AT(remoteConfig.fetchLatency), 0, kLong));
        v.push_back(
            Flag("remoteConfig.fetchFails", "--remote-fails", "true: every fetch fails", AT(remoteConfig.fetchFails)));
        v.push_back(Number("remoteConfig.activateLatency", "", "", AT(remoteConfig.activateLatency), 0, kLong));
        v.push_back(Text("consent.region", "--consent-region", "eea (form required) or other", AT(consent.region),
                         {"eea", "other"}));
        v.push_back(Text("consent.form", "--consent-form", "granted, denied, load-fails or show-fails",
                         AT(consent.form), {"granted", "denied", "load-fails", "show-fails"}));
        v.push_back(Flag("consent.updateFails", "--consent-update-fails", "true: the consent update answers an error",
                         AT(consent.updateFails)));
        v.push_back(Flag("consent.updateSilent", "--consent-update-silent", "true: the consent update never answers",
                         AT(consent.updateSilent)));
        v.push_back(Number("consent.updateLatency", "--consent-latency", "seconds the consent update takes",
                           AT(consent.updateLatency), 0, kLong));
        v.push_back(Number("consent.loadLatency", "--consent-form-latency", "seconds a form load takes",
                           AT(consent.loadLatency), 0, kLong));
        v.push_back(Number("consent.answerSeconds", "--consent-answer-seconds", "seconds the player spends in a form",
                           AT(consent.answerSeconds), 0, kLong));
        v.push_back(Text("notifications.permission", "--notification-permission", "granted, denied or unanswered",
                         AT(notifications.permission), {"granted", "denied", "unanswered"}));
        v.push_back(Number("notifications.answerSeconds", "--notification-answer-seconds",
                           "seconds the player takes to answer", AT(notifications.answerSeconds), 0, kLong));
        v.push_back(Text("device.language", "--language", "device locale, e.g. pt-BR", AT(device.language)));
        v.push_back(Text("device.osDescription", "--os", "operating-system text (empty: from the API level)",
                         AT(device.osDescription)));
        v.push_back(
            Number("device.apiLevel", "--api-level", "Android API level (0: unreadable)", AT(device.apiLevel), 0, 99));
        v.push_back(Text("device.network", "", "", AT(device.network), {"none", "carrier", "lan"}));
        v.push_back(Text("device.appId", "--app-id", "package name", AT(device.appId)));
        v.push_back(Text("device.appVersion", "--app-version", "application version text", AT(device.appVersion)));
        v.push_back(Number("device.buildCode", "--build-code", "build version code", AT(device.buildCode), 0, 2.0e9));
        v.push_back(Number("device.screenWidth", "--screen-width", "pixels", AT(device.screenWidth), 1, 100000));
        v.push_back(Number("device.screenHeight", "--screen-height", "pixels", AT(device.screenHeight), 1, 100000));
        v.push_back(Flag("device.developmentBuild", "--development-build", "true: a development build",
                         AT(device.developmentBuild)));
        v.push_back(Flag("device.hapticsFail", "", "", AT(device.hapticsFail)));
        v.push_back(Number("device.homeSeconds", "", "", AT(device.homeSeconds), -1, kLong));
        v.push_back(Text("tracking.dependencies", "--analytics-dependencies", "available or unavailable",
                         AT(tracking.dependencies), {"available", "unavailable"}));
        v.push_back(Number("tracking.dependencyLatency", "", "", AT(tracking.dependencyLatency), 0, kLong));
        v.push_back(Flag("tracking.socialInitFails", "--social-fails", "true: the social service fails to start",
                         AT(tracking.socialInitFails)));
        v.push_back(Number("tracking.socialInitLatency", "", "", AT(tracking.socialInitLatency), 0, kLong));
        // The entries from here on are marked secret: Write leaves one out while it still has its
        // default, and with no option they cannot be given on the command line.
        v.push_back(Text("keys.adSdkKey", "", "", AT(keys.adSdkKey), {}, true));
        v.push_back(Text("keys.biddingAppKey", "", "", AT(keys.biddingAppKey), {}, true));
        v.push_back(Text("keys.attributionDevKey", "", "", AT(keys.attributionDevKey), {}, true));
        v.push_back(Text("keys.attributionAppId", "", "", AT(keys.attributionAppId), {}, true));
        v.push_back(Text("keys.socialAppId", "", "", AT(keys.socialAppId), {}, true));
        v.push_back(Text("keys.geoIpHost", "", "", AT(keys.geoIpHost), {}, true));
        v.push_back(Text("keys.cmpRegionsHost", "", "", AT(keys.cmpRegionsHost), {}, true));
        v.push_back(Text("keys.privacyHost", "", "", AT(keys.privacyHost), {}, true));
        v.push_back(Text("keys.leagueKey", "", "", AT(keys.leagueKey), {}, true));
        return v;
    }();
    return fields;
}

#undef AT

const Field* FindPath(std::string_view path) {
    for (const Field& f : Fields())
        if (f.path == path && f.read) return &f;
    return nullptr;
}

bool IsSection(std::string_view name) {
    // The character after the name must be the dot: "ads" matches "ads.fill", but "ad" does not,
    // as the next character there is 's'.
    for (const Field& f : Fields())
        if (f.read && f.path.starts_with(name) && f.path.size() > name.size() && f.path[name.size()] == '.')
            return true;
    return false;
}

// A settings file is a few dozen values in sections of their own.
constexpr engine::io::JsonLimits kFileLimits{1u << 20, 8};

// Reads the settings over `into`; an error names the key that is wrong, and then nothing changed.
std::string ReadRoot(PlatformSettings& into, const Json& root) {
    if (!root.is_object()) return "not a JSON object";
    // Starts from the current values, so settings the JSON does not name keep what `into` already
    // had.
    PlatformSettings next = into;
    for (const auto& [section, values] : root.items()) {
        if (!IsSection(section)) {
            engine::Log::Warning("platform settings: unknown section \"" + section + "\" ignored");
            continue;
        }
        if (!values.is_object()) return "\"" + section + "\" must be an object";
        for (const auto& [key, value] : values.items()) {
            const std::string path = section + "." + key;
            const Field* field = FindPath(path);
            if (field == nullptr) {
                // An unknown name is only warned about, here and for sections above; a known name
                // with a bad value refuses the whole file.
                engine::Log::Warning("platform settings: unknown setting \"" + path + "\" ignored");
                continue;
            }
            if (auto error = field->read(next, value); !error.empty()) return "\"" + path + "\" " + error;
        }
    }
    into = std::move(next);
    return {};
}

// A key named twice is an error: which of the two was meant is not ours to guess.
std::string ParseError(const std::string& error) {
    return error.starts_with("malformed JSON") ? "not valid JSON (" + error + ")" : error;
}

}  // namespace

std::string PlatformSettings::Read(const std::string& jsonText) {
    auto root = engine::io::ParseJson(jsonText, kFileLimits, /*uniqueKeys=*/true);
    if (!root) return ParseError(root.message());
    return ReadRoot(*this, *root);
}

std::string PlatformSettings::Write() const {
    static const PlatformSettings defaults;
    Json root = Json::object();
    for (const Field& f : Fields()) {
        if (!f.write || f.path.empty()) continue;
        Json value = f.write(*this);
        // Such a value appears in the file only once it differs from the default; when the file is
        // read over the defaults, its absent key leaves the default in place.
        if (f.secret && value == f.write(defaults)) continue;
        // "ads.fill" splits at index 3 into section "ads" and key "fill"; operator[] creates the
        // section at its first key.
        const auto dot = f.path.find('.');
        root[f.path.substr(0, dot)][f.path.substr(dot + 1)] = std::move(value);
    }
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A file that reads well is returned without being rewritten, so settings it does not name are not
// added to it. Writing happens only for an absent file or one that was set aside, and a failed
// write is logged while the run goes on with the defaults.
PlatformSettings PlatformSettings::LoadOrCreate() {
    using engine::io::JsonFile;
    using engine::io::JsonFileState;
    PlatformSettings settings;
    const std::string name(kFileName);
    const engine::io::JsonFileRead file = JsonFile::Read(name, kFileLimits, /*uniqueKeys=*/true);
    std::string error = file.error;
    switch (file.state) {
        case JsonFileState::Missing:
            break;
        case JsonFileState::Unreadable:
            // Perhaps a passing fault: the file keeps what it holds, and this run the defaults.
            engine::Log::Warning("could not read the platform settings (" + file.error +
                                 "); the file is left as it is for this run, going on with the defaults");
            return settings;
        case JsonFileState::Read:
            // A file that parses can still hold a wrong value; it then goes the same way as a
            // damaged one, with ReadRoot's message as the reason.
            error = ReadRoot(settings, file.json);
            if (error.empty()) return settings;
            [[fallthrough]];
        case JsonFileState::Damaged:
            engine::Log::Warning("platform settings file is damaged (" + ParseError(error) + "); " +
                                 JsonFile::SetAside(name) + " and replaced by the defaults");
            settings = PlatformSettings();
            break;
    }
    // Without this return the defaults would be written over contents that SetAside failed to
    // keep.
    if (engine::io::Storage::IsProtected(name)) return settings;  // could not be moved aside
    if (auto written = engine::io::Storage::WriteText(name, settings.Write()); !written)
        engine::Log::Error("could not write the platform settings: " + written.message());
    return settings;
}

// Unlike LoadOrCreate, this never writes, moves or replaces the file: an error goes back to the
// caller as text, with `into` unchanged. An empty string means success.
std::string PlatformSettings::LoadFile(const std::string& path, PlatformSettings& into) {
    const engine::Result<std::vector<std::uint8_t>> file = engine::io::Storage::ReadAt(path, kFileLimits.maxBytes);
    if (file.code() == engine::ErrorCode::NotFound) return "cannot read the platform settings file " + path;
    if (file.code() == engine::ErrorCode::TooLarge)
        return path + ": larger than " + engine::io::ByteCountText(kFileLimits.maxBytes);
    if (!file) return "cannot read the platform settings file " + path + " (" + file.message() + ")";
    const std::string text(file->begin(), file->end());
    if (auto error = into.Read(text); !error.empty()) return path + ": " + error;
    return {};
}

std::string PlatformSettings::ApplyOption(std::string_view option, std::string_view value, bool& known) {
    // An empty result alone does not mean success: for an option no entry has, the answer is empty
    // too and `known` stays false. The caller has to look at both.
    known = false;
    for (const Field& f : Fields()) {
        if (f.option.empty() || f.option != option || !f.parse) continue;
        known = true;
        // Every `parse` checks before it stores, so a refused value changes nothing.
        if (auto error = f.parse(*this, value); !error.empty()) return std::string(option) + " " + error;
        return {};
    }
    return {};
}

std::string PlatformSettings::OptionsHelp() {
    std::string text;
    for (const Field& f : Fields()) {
        if (f.option.empty() || f.help.empty()) continue;
        text += "  " + f.option + " VALUE";
        // Lines the help texts up: --ads-fill has 10 characters and gets 18 spaces. An option of
        // 28 or more still gets one, which keeps it apart from its help.
        text.append(f.option.size() < 28 ? 28 - f.option.size() : 1, ' ');
        text += f.help + "\n";
    }
    return text;
}

}  // namespace platform
