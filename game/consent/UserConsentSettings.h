#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/consent/ConsentVersion.h"

class BaseStep;
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;

/// The consent library's settings asset ("UserConsentSettings"): links, company, window template,
/// the steps of the flow, and the list of countries whose players get the consent form (built in,
/// replaced by the day's download or the cached one).
class UserConsentSettings : public engine::DataAsset {
public:
    static constexpr std::string_view PrefsKeyCodes = "CMP_CountryCodes";     ///< Cached country list.
    static constexpr std::string_view PrefsKeyDate = "CMP_CountryCodesDate";  ///< Its local date "yyyy-MM-dd".
    static constexpr int RequestTimeoutSeconds = 7;

    UserConsentSettings();

    std::string termsLink;                        ///< Opened by the window's terms button.
    std::string privacyLink;                      ///< Opened by the privacy button.
    std::string companyName;                      ///< Put in place of "<companyname>" and into the Hindi block.
    engine::Ref<engine::Sprite> companyLogo;      ///< Header logo; none hides the header.
    engine::Ref<engine::Sprite> sharkLogo;        ///< Top picture beside a small logo; none makes the logo big.
    ConsentVersion TermsPrivacyVersion{1, 0};     ///< The window is shown again when the accepted version differs.
    engine::Ref<engine::GameObject> popupPrefab;  ///< The GDPR window template (GDPRWindowController).
    engine::Ref<InitStep> initStep;               ///< Started first, awaited last.
    engine::Ref<PrewarmedAttStep> prewarmedAttQuillonStep;  ///< Run only by ShowAtt.
    engine::Ref<SettingsCmpStep> settingsCmpStep;           ///< Run by ShowCmpFromSettings.
    std::vector<engine::Ref<BaseStep>> steps;               ///< The main steps, in order: GDPR, CMP, ATT.

    /// The country-list address: the configured host followed by "/cmpregions".
    static std::string UrlCmpCountriesList();
    /// The countries whose players get the consent form, lower-case two-letter codes.
    const std::vector<std::string>& CmpCountryCodes() const { return _cmpCountryCodes; }
    /// The 34 built-in codes.
    static const std::vector<std::string>& BuiltInCmpCountryCodes();

    /// Throws std::runtime_error with the message of the first rule the step list breaks.
    void CheckSteps() const;
    /// Refreshes the country list: the day's cache, else a download with fallbacks (routine).
    engine::Routine UpdateCountries();
    /// Takes the cached list when there is a usable one, else keeps the current list.
    void UseCachedCmpCountriesList();
    /// The code is an entry of the country list (exact comparison).
    bool IsCmpRequiredForCountry(std::string_view code) const;
    /// The code is one of the GDPR-region countries (the built-in list without br).
    bool IsCountryInGdprRegion(std::string_view code) const;

    /// The entries of a country-list text trimmed and in lower case, empty entries dropped; none
    /// when the text holds no entry or an entry that is not two letters (an error page, a typo).
    static std::optional<std::vector<std::string>> ParseCountryList(std::string_view text);

    static void Bind(engine::ClassInfo<UserConsentSettings>& c);

private:
    std::vector<std::string> _cmpCountryCodes;
    std::vector<std::string> _gdprRegionCountryCodes;
};
