#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"
#include "game/consent/UserConsentLanguage.h"

/// The GDPR window's texts asset ("UserConsentLocalization"): one record per language and the
/// language in use, settled from the device locale when the consent manager loads it. The code it
/// settles on is also the game's language ("system_language").
class UserConsentLocalization : public engine::DataAsset {
public:
    static constexpr std::string_view EnglishIso = "en-US";  ///< The fallback language.
    /// Labels this long (characters) or longer are broken at their last blank.
    static constexpr std::size_t LongLabelChars = 18;

    std::vector<UserConsentLanguage> localizations;  ///< The texts per language.
    std::string currentLanguage;   ///< The language code in use (lower case unless it fell back to "en-US").
    int currentLanguageIndex = 0;  ///< Position of the record in use.

    /// Settles the language from the device locale (once per load; the consent manager calls it).
    void OnLoaded();
    /// The record in use: exact code (lower case) first, then the same language part; none when
    /// neither exists.
    const UserConsentLanguage* GetLocalization() const;
    /// Switches to the record found for `iso` and takes its own code; the index stays.
    void SetLanguage(std::string_view iso);
    /// The device locale as "language-country" in lower case ("pt-br"); empty when unreadable.
    std::string GetLanguageIso() const;
    std::string GetCurrentLanguage() const { return GetLanguageIso(); }
    /// The platform's API level from the operating-system description's "API-nn" piece; 0 when absent.
    int AndroidApiVersion() const;

    std::string GetGDPRHeaderLocalized(bool fromSettings) const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool fromSettings) const;
    std::string GetGDPRTermsButtonTextLocalized(bool fromSettings) const;
    std::string GetGDPRPrivacyButtonTextLocalized(bool fromSettings) const;
    std::string GetAcceptText(bool fromSettings) const;
    bool GetIsHindi() const;
    bool GetIsThai() const;
    bool GetIsArabic() const;
    bool IsOverflowRequired() const;

    /// The long-label rule: 18 characters or more get their last blank turned into a line feed.
    static std::string BreakLongLabel(const std::string& label);

    static void Bind(engine::ClassInfo<UserConsentLocalization>& c);

private:
    std::optional<std::size_t> Find(std::string_view iso) const;
    /// The record in use; throws std::runtime_error naming the language when there is none.
    const UserConsentLanguage& Current() const;
};
