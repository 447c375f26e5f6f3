/*
 * Turns one consent answer into a TCF consent string and reads the purpose-consent bits back out
 * of such a string. ForAnswer fills a TcfChoices from the answer, its day and the device language;
 * Encode writes those fields in order into one Bits buffer per segment and joins the Base64 texts
 * with dots. The order and widths in Encode are the format itself, and PurposeBits depends on them
 * through a fixed offset. Nothing is kept between calls.
 */
#include "platform/consent/TcfString.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The languages the framework's purpose translations exist in, by their primary subtag.
constexpr std::array<std::string_view, 49> kConsentLanguages = {
    "AR", "BG", "BS", "CA", "CS", "CY", "DA", "DE", "EL", "EN", "ES", "ET", "EU", "FI", "FR", "GL", "HE",
    "HI", "HR", "HU", "ID", "IS", "IT", "JA", "KA", "KO", "LT", "LV", "MK", "MS", "MT", "NL", "NO", "PL",
    "PT", "RO", "RU", "SK", "SL", "SQ", "SR", "SV", "SW", "TH", "TL", "TR", "UK", "VI", "ZH"};

// Codes a phone may still report for a known language (older Java locales, Norwegian variants).
struct Alias {
    std::string_view code, language;
};
constexpr Alias kAliases[] = {{"IW", "HE"}, {"IN", "ID"}, {"NB", "NO"}, {"NN", "NO"}, {"FIL", "TL"}};

// Purposes no legitimate interest may cover from policy version 4 on.
constexpr int kNoLegitimateInterest[] = {1, 3, 4, 5, 6};
constexpr int kPolicyVersion = 4;
constexpr int kPolicyVersion23 = 5;

struct Bits {
    std::vector<bool> bits;
    // Appends the lowest width bits, highest first, so Put(2, 6) adds 000010. Higher bits of a
    // value too large for its field are dropped.
    void Put(std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) bits.push_back(((value >> i) & 1u) != 0);
    }
    // Appends exactly width bits: flags missing from a short list become 0 and surplus ones are
    // left out, so later fields keep their offsets.
    void Flags(const std::vector<bool>& flags, int width) {
        for (int i = 0; i < width; ++i)
            Put(i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)], 1);
    }
    // A letter is stored as its distance from A: EN gives 4 and 13, or 000100 001101. A missing or
    // other character counts as A.
    void Letters(const std::string& two) {
        for (std::size_t i = 0; i < 2; ++i) {
            const char c = i < two.size() ? two[i] : 'A';
            Put(c >= 'A' && c <= 'Z' ? static_cast<std::uint64_t>(c - 'A') : 0, 6);
        }
    }
    // A bit field of the ids 1..max id, not ranges.
    void Vendors(const std::vector<int>& ids) {
        const int maxId = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
        Put(static_cast<std::uint64_t>(maxId), 16);
        Put(0, 1);
        // For the ids 5 and 2 this writes 01001; order and duplicates in the list make no
        // difference.
        for (int id = 1; id <= maxId; ++id) Put(std::find(ids.begin(), ids.end(), id) != ids.end(), 1);
    }
    // Zero bits up to whole bytes and whole Base64 characters (24 bits), as the reference encoder pads.
    [[nodiscard]] std::string Base64Url() const {
        std::vector<bool> padded = bits;
        // Rounds up to a multiple of 24: a core segment without vendors has 259 bits and becomes
        // 264, or 44 characters. The loop below reads six bits at a time and relies on this.
        padded.resize((padded.size() + 23) / 24 * 24, false);
        std::string out;
        for (std::size_t i = 0; i < padded.size(); i += 6) {
            int v = 0;
            for (std::size_t j = 0; j < 6; ++j) v = v * 2 + (padded[i + j] ? 1 : 0);
            out += kAlphabet[v];
        }
        return out;
    }
};

}  // namespace

engine::DateTime TcfString::Tcf23Start() {
    return *engine::DateTime::FromParts(2026, 2, 28, 0, 0, 0, 0, engine::DateTimeKind::Utc);
}

std::string TcfString::ConsentLanguage(std::string_view deviceLanguage) {
    std::string code(deviceLanguage.substr(0, deviceLanguage.find_first_of("-_")));
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return "EN";
    }
    // Aliases come first, since codes such as IW or FIL are not in the main list and would end as
    // EN.
    for (const Alias& a : kAliases)
        if (code == a.code) return std::string(a.language);
    if (std::find(kConsentLanguages.begin(), kConsentLanguages.end(), code) != kConsentLanguages.end()) return code;
    return "EN";
}

TcfChoices TcfString::ForAnswer(bool granted, const std::vector<int>& vendors, engine::DateTime when,
                                std::string_view deviceLanguage) {
    constexpr int kPurposes = 11;
    TcfChoices c;
    // Dropping the time of day gives answers of one day the same timestamp.
    c.created = when.Date();
    const bool tcf23 = c.created >= Tcf23Start();
    c.policyVersion = tcf23 ? kPolicyVersion23 : kPolicyVersion;
    c.language = ConsentLanguage(deviceLanguage);
    c.purposeConsents.assign(kPurposes, granted);
    c.purposeLegitimateInterests.assign(kPurposes, granted);
    // Purpose n sits at index n - 1. A granted answer keeps 01000011111, that is purposes 2 and 7
    // to 11.
    for (int purpose : kNoLegitimateInterest)
        c.purposeLegitimateInterests[static_cast<std::size_t>(purpose - 1)] = false;
    c.specialFeatureOptIns.assign(2, granted);
    // After a refusal both vendor lists stay empty, while the disclosed list below is filled for
    // either answer.
    if (granted) c.vendorConsents = c.vendorLegitimateInterests = vendors;
    if (tcf23) {
        c.disclosedVendorsSegment = true;
        c.disclosedVendors = vendors;
        c.publisherSegment = true;
        c.publisherConsents = c.purposeConsents;
        c.publisherLegitimateInterests = c.purposeLegitimateInterests;
    }
    return c;
}

std::string TcfString::Encode(const TcfChoices& c) {
    Bits b;
    // A decisecond is 1,000,000 ticks, so one day after the epoch gives 864,000. Times before 1970
    // become 0, because a negative number would turn into a huge unsigned one in the cast.
    const std::int64_t deciseconds =
        std::max<std::int64_t>(0, (c.created.ticks() - engine::DateTime::UnixEpochTicks) / 1'000'000);
    b.Put(2, 6);
    b.Put(static_cast<std::uint64_t>(deciseconds), 36);
    b.Put(static_cast<std::uint64_t>(deciseconds), 36);
    b.Put(static_cast<std::uint64_t>(c.cmpId), 12);
    b.Put(static_cast<std::uint64_t>(c.cmpVersion), 12);
    b.Put(static_cast<std::uint64_t>(c.consentScreen), 6);
    b.Letters(c.language);
    b.Put(static_cast<std::uint64_t>(c.vendorListVersion), 12);
    b.Put(static_cast<std::uint64_t>(c.policyVersion), 6);
    b.Put(c.serviceSpecific, 1);
    b.Put(c.nonStandardTexts, 1);
    b.Flags(c.specialFeatureOptIns, 12);
    b.Flags(c.purposeConsents, 24);
    b.Flags(c.purposeLegitimateInterests, 24);
    b.Put(c.purposeOneTreatment, 1);
    b.Letters(c.publisherCountry);
    b.Vendors(c.vendorConsents);
    b.Vendors(c.vendorLegitimateInterests);
    b.Put(0, 12);  // publisher restrictions
    std::string out = b.Base64Url();

    if (c.disclosedVendorsSegment) {
        Bits d;
        d.Put(1, 3);
        d.Vendors(c.disclosedVendors);
        out += "." + d.Base64Url();
    }
    if (c.publisherSegment) {
        Bits p;
        p.Put(3, 3);
        p.Flags(c.publisherConsents, 24);
        p.Flags(c.publisherLegitimateInterests, 24);
        p.Put(0, 6);  // custom purposes
        out += "." + p.Base64Url();
    }
    return out;
}

std::string TcfString::PurposeBits(const std::string& s) {
    std::vector<bool> bits;
    for (char ch : s.substr(0, s.find('.'))) {
        const char* at = std::find(kAlphabet, kAlphabet + 64, ch);
        if (at == kAlphabet + 64) return {};
        const int v = static_cast<int>(at - kAlphabet);
        for (int i = 5; i >= 0; --i) bits.push_back(((v >> i) & 1) != 0);
    }
    // Version, created, updated, cmp id and version, screen, language, list and policy versions,
    // two flags, special features: 6+36+36+12+12+6+12+12+6+1+1+12 = 152 bits before the purposes.
    constexpr std::size_t kPurposes = 152;
    // The purposes end at bit 176, so the core segment needs at least 30 characters; an empty
    // string stops here too.
    if (bits.size() < kPurposes + 24) return {};
    int version = 0;
    // The first character alone holds the version: C has index 2, or 000010.
    for (int i = 0; i < 6; ++i) version = version * 2 + (bits[static_cast<std::size_t>(i)] ? 1 : 0);
    if (version != 2) return {};
    std::string out;
    for (std::size_t i = 0; i < 24; ++i) out += bits[kPurposes + i] ? '1' : '0';
    return out;
}

}  // namespace platform
