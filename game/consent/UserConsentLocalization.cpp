/*
 * Picks the language record that fits the device and hands out its texts. When the records are
 * loaded, the device locale is reduced to a lower-case code and looked up, with English as the
 * next choice. The text getters go through one accessor that repeats the lookup from the current
 * language on each call, then add the line breaking or trimming their label needs.
 */
#include "game/consent/UserConsentLocalization.h"

#include <stdexcept>

#include "engine/io/LogEscape.h"
#include "engine/core/Log.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/ConsentText.h"
#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(UserConsentLocalization)

namespace {
// These lines carry the library prefix in their own text and go straight to the engine log.
std::string Prefixed(std::string_view text) { return std::string(UserConsentManager::LogPrefix) + std::string(text); }
}  // namespace

// The exact pass covers all records before the language-only pass starts, so "pt-br" finds "pt-BR"
// even when "pt-PT" comes first, while "en-gb" settles for "en-US" if that is the first English
// record. Only the records' codes are lowered here, so `iso` must already be lower case to match
// exactly.
std::optional<std::size_t> UserConsentLocalization::Find(std::string_view iso) const {
    for (std::size_t i = 0; i < localizations.size(); ++i)
        if (consent_text::ToLower(localizations[i].languageIso) == iso) return i;
    for (std::size_t i = 0; i < localizations.size(); ++i)
        if (localizations[i].FallbackIso(iso)) return i;
    return std::nullopt;
}

// The pointer leads into the `localizations` vector and is good only until that vector changes.
const UserConsentLanguage* UserConsentLocalization::GetLocalization() const {
    const std::optional<std::size_t> i = Find(currentLanguage);
    return i ? &localizations[*i] : nullptr;
}

// Unlike GetLocalization, this throws when no record fits, and so do the text getters and language
// checks built on it.
const UserConsentLanguage& UserConsentLocalization::Current() const {
    const UserConsentLanguage* record = GetLocalization();
    if (!record)
        throw std::runtime_error(
            Prefixed("Can't find language with iso " + engine::io::EscapeForLog(currentLanguage) + "!"));
    return *record;
}

void UserConsentLocalization::OnLoaded() {
    currentLanguage = GetLanguageIso();
    std::optional<std::size_t> index = Find(currentLanguage);
    if (!index) {
        engine::Log::Error(Prefixed("Can't find language with iso " + engine::io::EscapeForLog(currentLanguage) + "!"));
        // The device's code is overwritten here, so later lookups work with English and not with
        // the language that failed.
        currentLanguage = std::string(EnglishIso);
        index = Find(currentLanguage);
        if (!index) {
            // An asset without an English record: the window shows the first record there is.
            engine::Log::Error(
                Prefixed("Can't find language with iso " + engine::io::EscapeForLog(currentLanguage) + "!"));
            index = 0;
        }
    }
    currentLanguageIndex = static_cast<int>(*index);
}

// An unknown code is only logged and the current language stays in force.
void UserConsentLocalization::SetLanguage(std::string_view iso) {
    if (const std::optional<std::size_t> i = Find(consent_text::ToLower(iso)))
        currentLanguage = localizations[*i].languageIso;
    else
        engine::Log::Error(Prefixed("Can't find language with iso " + engine::io::EscapeForLog(iso) + "!"));
}

// Looks for the first word that starts with "api-" in any case and has a digit after it: "Android
// OS 13 / API-33" gives 33. The result is 0 when there is none.
int UserConsentLocalization::AndroidApiVersion() const {
    for (const std::string& piece : consent_text::Split(ConsentPlatform::OperatingSystem(), ' ')) {
        const std::string lower = consent_text::ToLower(piece);
        if (lower.rfind("api-", 0) != 0) continue;
        int level = 0;
        std::size_t k = 4;
        // The bound on `level` stops the loop after a value of six digits at most, so a long run
        // of digits can't overflow the int.
        for (; k < lower.size() && lower[k] >= '0' && lower[k] <= '9' && level < 100000; ++k)
            level = level * 10 + (lower[k] - '0');
        if (k == 4) continue;
        engine::Log::Info(Prefixed("Android system ver: " + std::to_string(level)));
        return level;
    }
    return 0;
}

std::string UserConsentLocalization::GetLanguageIso() const {
    (void)AndroidApiVersion();  // the locale source differs by API level on the phone; logged for support
    std::string locale = ConsentPlatform::DeviceLocale();
    if (locale.empty()) {
        engine::Log::Info(Prefixed("locale null"));
        // An empty code matches no record that names a language, so OnLoaded moves on to English.
        return {};
    }
    // Underscores have to go before the split below, which knows only "-".
    for (char& c : locale)
        if (c == '_') c = '-';
    engine::Log::Info(Prefixed("Android lang: " + engine::io::EscapeForLog(locale)));
    std::vector<std::string> parts = consent_text::Split(locale, '-');
    // A locale of three or more parts keeps its first two: "zh_Hans_CN" ends up as "zh-hans".
    if (parts.size() >= 3) locale = parts[0] + "-" + parts[1];
    std::string code = consent_text::ToLower(locale);
    engine::Log::Info(Prefixed("Lang ISO " + engine::io::EscapeForLog(code)));
    return code;
}

// A long label is broken at its last blank, so "Terms of Service" becomes "Terms of" above
// "Service" once it reaches LongLabelChars characters. A long label without a blank is returned
// unchanged, not even trimmed.
std::string UserConsentLocalization::BreakLongLabel(const std::string& label) {
    if (consent_text::CharCount(label) < LongLabelChars) return consent_text::Trim(label);
    const std::size_t blank = label.rfind(' ');
    if (blank == std::string::npos) return label;
    std::string broken = label;
    broken[blank] = '\n';
    return consent_text::Trim(broken);
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool fromSettings) const {
    return Current().Header(fromSettings);
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) const {
    return Current().Description(companyName, false);
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool fromSettings) const {
    return BreakLongLabel(Current().Terms(fromSettings));
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool fromSettings) const {
    return BreakLongLabel(Current().Privacy(fromSettings));
}

std::string UserConsentLocalization::GetAcceptText(bool fromSettings) const {
    return consent_text::Trim(Current().Accept(fromSettings));
}

bool UserConsentLocalization::GetIsHindi() const { return Current().IsHindi(); }
bool UserConsentLocalization::GetIsThai() const { return Current().IsThai(); }
bool UserConsentLocalization::GetIsArabic() const { return Current().IsArabic(); }

// Repeats the test in the record's GoesOverflow; a further right-to-left language has to be added
// in both places.
bool UserConsentLocalization::IsOverflowRequired() const {
    const UserConsentLanguage& record = Current();
    return record.IsArabic() || record.IsHebrew();
}

// Only the records are registered as a field; the current language and its index are worked out in
// OnLoaded.
void UserConsentLocalization::Bind(engine::ClassInfo<UserConsentLocalization>& c) {
    c.Field("localizations", &UserConsentLocalization::localizations);
}
