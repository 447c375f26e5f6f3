/*
 * Turns one language record into the strings the window draws. The header and button labels share
 * one path, which picks Arabic shaping, Hebrew reordering or plain trimming from the record's
 * language code. The description has its own path for each case, because the company name has to
 * be filled in and, for Arabic, the lines have to be broken and reordered after shaping.
 */
#include "game/consent/UserConsentLanguage.h"

#include <vector>

#include "game/consent/ArabicFixer.h"
#include "game/consent/ConsentText.h"
#include "game/consent/TextRtlConverter.h"

namespace {
// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. An empty `from` would match at each position and never finish, hence the early
// return.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Inserts a line feed before code-unit position `at` when that is inside the text (a position
// before the start or past the end is no line break).
void BreakAt(std::u32string& text, std::ptrdiff_t at) {
    if (at <= 0 || at > static_cast<std::ptrdiff_t>(text.size())) return;
    text.insert(text.begin() + at, U'\n');
}

// The shaped Arabic description in display lines: before the company name, after a long company
// name, and before the first unjoined Tah; the lines then go bottom-up for the renderer.
std::string BreakArabicLines(const std::string& shaped, const std::string& companyName) {
    // Work is done in UTF-32 so that an index is a whole code point and a break can't split a
    // UTF-8 sequence.
    std::u32string text = consent_text::ToUtf32(shaped);
    const std::u32string name = consent_text::ToUtf32(companyName);
    if (!name.empty()) {
        const std::size_t first = text.find(name.front());
        if (first != std::u32string::npos) BreakAt(text, static_cast<std::ptrdiff_t>(first) - 1);
        // Names of 12 or more code points also get a break behind them. The search runs on the
        // text as already broken, so `last` allows for a line feed inserted above.
        if (name.size() >= 12) {
            const std::size_t last = text.rfind(name.back());
            if (last != std::u32string::npos) BreakAt(text, static_cast<std::ptrdiff_t>(last) + 1);
        }
    }
    // Searched only now, since the earlier breaks shift the positions. A Tah at index 9 puts the
    // line feed before index 8; at index 0 or 1 BreakAt does nothing.
    const std::size_t tah = text.find(U'\u0637');
    if (tah != std::u32string::npos) BreakAt(text, static_cast<std::ptrdiff_t>(tah) - 1);
    std::string joined =
        ReplaceAll(consent_text::FromUtf32(text), UserConsentLanguage::PlaceholderCompany, companyName);
    std::vector<std::string> lines = consent_text::Split(joined, '\n');
    std::string out;
    // Lines "a", "b" come out as "b\na\n": the order is reversed and the last line also ends in a
    // line feed.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) out += *it + "\n";
    return out;
}
}  // namespace

std::string UserConsentLanguage::Directed(const std::string& text) const {
    if (IsArabic()) return ArabicFixer::Fix(text, false, true);
    if (IsHebrew()) return TextRtlConverter::SwitchRTL(text);
    return consent_text::Trim(text);
}

std::string UserConsentLanguage::Header(bool) const { return Directed(GDPRHeader); }
std::string UserConsentLanguage::Terms(bool) const { return Directed(GDPRTermsButton); }
std::string UserConsentLanguage::Privacy(bool) const { return Directed(GDPRPrivacyButton); }
std::string UserConsentLanguage::Accept(bool) const { return Directed(GDPRAcceptButton); }

std::string UserConsentLanguage::Description(const std::string& companyName, bool) const {
    if (IsArabic()) {
        // The name goes in before shaping, so the fixer sees the complete sentence.
        const std::string shaped = ArabicFixer::Fix(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName), true);
        return BreakArabicLines(shaped, companyName);
    }
    if (IsHebrew()) {
        // The record's own text is not used: this one is stored in visual order already.
        static constexpr std::string_view visual =
            "\u05D9\u05E0\u05D0 ,\u05D5\u05D6 \u05D4\u05D9\u05E6\u05E7\u05D9\u05DC\u05E4\u05D0\u05D1 "
            "\u05E9\u05D5\u05DE\u05D9\u05E9 \u05D9\u05D3\u05D9 \u05DC\u05E2\n"
            "\u05E9\u05D5\u05DE\u05D9\u05E9\u05D4 \u05D9\u05D0\u05E0\u05EA\u05DC \u05D9\u05EA\u05DE\u05DB\u05E1\u05D4 "
            "\u05EA\u05D0 \u05E2\u05D9\u05D1\u05DE\n"
            "\u05E8\u05E9\u05D0\u05DE\u05D5 Brenlow \u05DC\u05E9\n"
            ".\u05EA\u05D5\u05D9\u05D8\u05E8\u05E4\u05D4 \u05EA\u05D5\u05D9\u05E0\u05D9\u05D3\u05DE \u05EA\u05D0 "
            "\u05D9\u05EA\u05D0\u05E8\u05E7\u05E9";
        // "Brenlow" serves as the placeholder inside the text above; the two spellings must stay
        // equal or the literal would reach the screen.
        return ReplaceAll(std::string(visual), "Brenlow", companyName);
    }
    return consent_text::Trim(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName));
}

// For a record "pt-BR", both "pt" and "pt-pt" match, since a code without "-" is taken whole. The
// comparison is case-sensitive, so "PT" does not match.
bool UserConsentLanguage::FallbackIso(std::string_view iso) const {
    const std::string_view own = std::string_view(languageIso).substr(0, languageIso.find('-'));
    return iso.substr(0, iso.find('-')) == own;
}

void UserConsentLanguage::Bind(engine::ClassInfo<UserConsentLanguage>& c) {
    c.Field("languageIso", &UserConsentLanguage::languageIso);
    c.Field("GDPRHeader", &UserConsentLanguage::GDPRHeader);
    c.Field("GDPRDescription", &UserConsentLanguage::GDPRDescription);
    c.Field("GDPRTermsButton", &UserConsentLanguage::GDPRTermsButton);
    c.Field("GDPRPrivacyButton", &UserConsentLanguage::GDPRPrivacyButton);
    c.Field("GDPRAcceptButton", &UserConsentLanguage::GDPRAcceptButton);
}
