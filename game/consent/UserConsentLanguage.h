#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"

/// The GDPR window's texts in one language, a record of the texts asset. Arabic and Hebrew texts
/// come out prepared for a left-to-right renderer.
struct UserConsentLanguage {
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view PlaceholderCompany = "<companyname>";

    std::string languageIso;        ///< "en-US", "pt-BR", "ar": language, optionally "-" and country.
    std::string GDPRHeader;         ///< Window header.
    std::string GDPRDescription;    ///< Main text; "<companyname>" stands for the company name.
    std::string GDPRTermsButton;    ///< Terms button label.
    std::string GDPRPrivacyButton;  ///< Privacy button label.
    std::string GDPRAcceptButton;   ///< Accept button label.

    [[nodiscard]] bool IsArabic() const { return languageIso == ArabicIso; }
    [[nodiscard]] bool IsHebrew() const { return languageIso == HebrewIso; }
    [[nodiscard]] bool IsHindi() const { return languageIso == HindiIso; }
    [[nodiscard]] bool IsThai() const { return languageIso == ThaiIso; }
    [[nodiscard]] bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

    [[nodiscard]] std::string Header(bool fromSettings) const;
    [[nodiscard]] std::string Terms(bool fromSettings) const;
    [[nodiscard]] std::string Privacy(bool fromSettings) const;
    [[nodiscard]] std::string Accept(bool fromSettings) const;
    /// The main text with the company name, shaped and broken into lines for Arabic, the built-in
    /// visual-order text for Hebrew.
    [[nodiscard]] std::string Description(const std::string& companyName, bool fromSettings) const;
    /// The language part of `iso` (before the first "-") equals this record's.
    [[nodiscard]] bool FallbackIso(std::string_view iso) const;

    static void Bind(engine::ClassInfo<UserConsentLanguage>& c);

private:
    [[nodiscard]] std::string Directed(const std::string& text) const;
};
