/*
 * Decides for which countries the consent form is required and checks the order of the flow's
 * steps. The country list starts as the built-in one and is refreshed from a list stored today,
 * else from a download, else from a stored list of whatever age. Downloaded and stored text both
 * pass through ParseCountryList, which accepts a whole list or nothing, so bad text leaves the
 * list in memory as it was. The GDPR region list is separate and is not touched by a refresh.
 */
#include "game/consent/UserConsentSettings.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/io/HttpRequest.h"
#include "engine/io/LogEscape.h"
#include "engine/io/Prefs.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/ConsentText.h"
#include "game/consent/Steps/AttStep.h"
#include "game/consent/Steps/CmpStep.h"
#include "game/consent/Steps/GdprStep.h"
#include "game/consent/Steps/InitStep.h"
#include "game/consent/Steps/PrewarmedAttStep.h"
#include "game/consent/Steps/SettingsCmpStep.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(UserConsentSettings)

using engine::io::HttpResult;
using engine::io::Prefs;

namespace {
// The result can be read back by ParseCountryList: {"at", "be"} becomes "at,be", with no comma at
// either end.
std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& c : codes) text += (text.empty() ? "" : ",") + c;
    return text;
}
}  // namespace

// Both lists start from the same codes, except that "br" is taken out of the region list. Before
// any refresh, Brazil therefore requires the form but does not count as GDPR region.
UserConsentSettings::UserConsentSettings() : _cmpCountryCodes(BuiltInCmpCountryCodes()) {
    _gdprRegionCountryCodes = BuiltInCmpCountryCodes();
    std::erase(_gdprRegionCountryCodes, "br");
}

const std::vector<std::string>& UserConsentSettings::BuiltInCmpCountryCodes() {
    // Lookups compare exact text, so the United Kingdom is listed under both "uk" and "gb".
    static const std::vector<std::string> codes = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv", "lt",
        "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li", "is", "br", "ch"};
    return codes;
}

std::string UserConsentSettings::UrlCmpCountriesList() { return ConsentPlatform::CmpRegionsHost() + "/cmpregions"; }

// The codes are kept in lower case and compared as they stand, so the caller must pass "de"; "DE"
// is not found.
bool UserConsentSettings::IsCmpRequiredForCountry(std::string_view code) const {
    return std::find(_cmpCountryCodes.begin(), _cmpCountryCodes.end(), code) != _cmpCountryCodes.end();
}

bool UserConsentSettings::IsCountryInGdprRegion(std::string_view code) const {
    return std::find(_gdprRegionCountryCodes.begin(), _gdprRegionCountryCodes.end(), code) !=
           _gdprRegionCountryCodes.end();
}

// " DE, fr," gives {"de", "fr"}, while "de,fra" gives nothing at all. One bad piece rejects the
// whole text, so an error page is not mistaken for a list. Duplicates are kept.
std::optional<std::vector<std::string>> UserConsentSettings::ParseCountryList(std::string_view text) {
    std::vector<std::string> codes;
    for (const std::string& piece : consent_text::Split(text, ',')) {
        std::string code = consent_text::ToLower(consent_text::Trim(piece));
        if (code.empty()) continue;
        // The length is tested first, so both characters exist when they are read.
        if (code.size() != 2 || code[0] < 'a' || code[0] > 'z' || code[1] < 'a' || code[1] > 'z') return std::nullopt;
        codes.push_back(std::move(code));
    }
    // An empty list would mean that no country requires the form, so it is treated as no list.
    if (codes.empty()) return std::nullopt;
    return codes;
}

void UserConsentSettings::CheckSteps() const {
    // `tag` is a null pointer that just carries the step type and is not dereferenced. The cast
    // also accepts classes derived from that type, and an empty entry matches nothing.
    auto is = [](const engine::Ref<BaseStep>& step, auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return step && dynamic_cast<T*>(step.get()) != nullptr;
    };
    // Empty entries still take up a position: with one at index 0, a GDPR step at index 1 fails
    // the "should be first" check.
    auto firstOf = [&](auto* tag) -> int {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (is(steps[i], tag)) return static_cast<int>(i);
        return -1;
    };
    auto anyAfter = [&](auto* tag, int position) {
        for (std::size_t i = static_cast<std::size_t>(position) + 1; i < steps.size(); ++i)
            if (is(steps[i], tag)) return true;
        return false;
    };
    const std::string prefix(UserConsentManager::LogPrefix);
    const int gdpr = firstOf(static_cast<GdprStep*>(nullptr));
    if (gdpr < 0) throw std::runtime_error(prefix + "GDPR step is required!");
    if (gdpr != 0) throw std::runtime_error(prefix + "GDPR step should be first!");
    const int cmp = firstOf(static_cast<CmpStep*>(nullptr));
    if (cmp < 0) throw std::runtime_error(prefix + "CMP step is required!");
    // The GDPR step is known to be at 0 here, so the search starts at index 1.
    if (!anyAfter(static_cast<CmpStep*>(nullptr), 0))
        throw std::runtime_error(prefix + "CMP step should be after GDPR step!");
    const int att = firstOf(static_cast<AttStep*>(nullptr));
    if (att < 0) throw std::runtime_error(prefix + "ATT step is required for IOS 14.5+!");
    // It is enough that one ATT step follows the first CMP step. GDPR, CMP, ATT passes; GDPR, ATT,
    // CMP throws, because nothing follows the CMP step at index 2; GDPR, ATT, CMP, ATT passes.
    if (!anyAfter(static_cast<AttStep*>(nullptr), cmp))
        throw std::runtime_error(prefix + "ATT step should be after CMP step!");
}

// The stored date is not looked at, as an old list is preferred when no new one can be had. If the
// stored text is missing or unusable, nothing is assigned and the list in memory stays.
void UserConsentSettings::UseCachedCmpCountriesList() {
    if (Prefs::HasKey(PrefsKeyCodes)) {
        const std::string cached = Prefs::GetString(PrefsKeyCodes, "");
        if (auto codes = ParseCountryList(cached)) {
            _cmpCountryCodes = std::move(*codes);
            UserConsentManager::Log("Using cached CMP countries list from PlayerPrefs: " + JoinCodes(_cmpCountryCodes));
            return;
        }
        UserConsentManager::LogWarning("Cached CMP countries list is not usable: " +
                                       engine::io::EscapeForLog(cached, 300));
    }
    UserConsentManager::Log("Using built-in CMP countries list");
}

engine::Routine UserConsentSettings::UpdateCountries() {
    UserConsentManager::Log("Try update CMP countries list.");
    // Limits the download to once a day; a development build skips this and asks the server each
    // time. If today's stored text does not parse, control falls through to the download.
    if (!ConsentPlatform::IsDevelopmentBuild() && Prefs::HasKey(PrefsKeyCodes) && Prefs::HasKey(PrefsKeyDate) &&
        consent_text::IsToday(Prefs::GetString(PrefsKeyDate, ""))) {
        if (auto codes = ParseCountryList(Prefs::GetString(PrefsKeyCodes, ""))) {
            _cmpCountryCodes = std::move(*codes);
            UserConsentManager::Log("Using cached CMP countries list, since last update was today");
            co_return;
        }
    }
    if (!ConsentPlatform::HasNetwork()) {
        UserConsentManager::Log("Can't download CMP countries list, no internet connection, using cached one");
        UseCachedCmpCountriesList();
        co_return;
    }
    auto request = ConsentPlatform::GetEndpoint(UrlCmpCountriesList(), RequestTimeoutSeconds);
    auto timedOut = std::make_shared<bool>(false);
    co_await ConsentPlatform::AwaitRequest(request, RequestTimeoutSeconds, timedOut);
    // Tested before the result, so a timeout is logged as one and the request is not read any
    // further.
    if (*timedOut) {
        UserConsentManager::Log("UpdateCountries: manual timeout");
        UseCachedCmpCountriesList();
        co_return;
    }
    if (request->result() != HttpResult::Success) {
        UserConsentManager::Log("Failed to download CMP countries list: " +
                                ConsentPlatform::RequestTextForLog(request->error(), request->url()));
        UseCachedCmpCountriesList();
        co_return;
    }
    // Trimmed before the test, so an answer made of blanks counts as empty.
    const std::string text = consent_text::Trim(request->text());
    if (text.empty()) {
        UserConsentManager::LogWarning("Downloaded CMP countries list is empty");
        UseCachedCmpCountriesList();
        co_return;
    }
    std::optional<std::vector<std::string>> codes = ParseCountryList(text);
    if (!codes) {
        UserConsentManager::LogWarning("Downloaded CMP countries list is not a list of country codes: " +
                                       engine::io::EscapeForLog(text, 300));
        UseCachedCmpCountriesList();
        co_return;
    }
    _cmpCountryCodes = std::move(*codes);
    // The parsed codes are stored, not the raw answer, so "DE, FR" is saved as "de,fr". The date
    // goes with them: without it the check at the top could not tell that the list is from today.
    const std::string stored = JoinCodes(_cmpCountryCodes);
    UserConsentManager::Log("Using downloaded country list: " + stored);
    Prefs::SetString(PrefsKeyCodes, stored);
    Prefs::SetString(PrefsKeyDate, consent_text::TodayText());
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    UserConsentManager::Log("CMP countries list updated and saved to PlayerPrefs");
}

// The two country lists are not bound here, so their values come from the constructor and from
// UpdateCountries.
void UserConsentSettings::Bind(engine::ClassInfo<UserConsentSettings>& c) {
    c.Field("termsLink", &UserConsentSettings::termsLink);
    c.Field("privacyLink", &UserConsentSettings::privacyLink);
    c.Field("companyName", &UserConsentSettings::companyName);
    c.Field("companyLogo", &UserConsentSettings::companyLogo);
    c.Field("sharkLogo", &UserConsentSettings::sharkLogo);
    c.Field("TermsPrivacyVersion", &UserConsentSettings::TermsPrivacyVersion);
    c.Field("popupPrefab", &UserConsentSettings::popupPrefab);
    c.Field("initStep", &UserConsentSettings::initStep);
    c.Field("prewarmedAttQuillonStep", &UserConsentSettings::prewarmedAttQuillonStep);
    c.Field("settingsCmpStep", &UserConsentSettings::settingsCmpStep);
    c.Field("steps", &UserConsentSettings::steps);
}
