#include "platform/consent/TcfString.h"

#include <algorithm>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

struct Bits {
    std::vector<bool> bits;
    void Put(std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) bits.push_back(((value >> i) & 1u) != 0);
    }
    void Letters(const std::string& two) {
        for (std::size_t i = 0; i < 2; ++i) {
            const char c = i < two.size() ? two[i] : 'A';
            Put(c >= 'A' && c <= 'Z' ? static_cast<std::uint64_t>(c - 'A') : 0, 6);
        }
    }
    std::string Base64Url() const {
        std::string out;
        for (std::size_t i = 0; i < bits.size(); i += 6) {
            int v = 0;
            for (std::size_t j = 0; j < 6; ++j) v = v * 2 + (i + j < bits.size() && bits[i + j] ? 1 : 0);
            out += kAlphabet[v];
        }
        return out;
    }
};

void VendorSection(Bits& b, const std::vector<int>& vendors) {
    const int maxId = vendors.empty() ? 0 : *std::max_element(vendors.begin(), vendors.end());
    b.Put(static_cast<std::uint64_t>(maxId), 16);
    b.Put(0, 1);  // a bit field, not ranges
    for (int id = 1; id <= maxId; ++id) b.Put(std::find(vendors.begin(), vendors.end(), id) != vendors.end(), 1);
}

}  // namespace

std::string TcfString::Encode(const TcfChoices& c) {
    Bits b;
    const std::int64_t deciseconds =
        std::max<std::int64_t>(0, (c.when.ticks() - engine::DateTime::UnixEpochTicks) / 1'000'000);
    b.Put(2, 6);
    b.Put(static_cast<std::uint64_t>(deciseconds), 36);
    b.Put(static_cast<std::uint64_t>(deciseconds), 36);
    b.Put(static_cast<std::uint64_t>(c.cmpId), 12);
    b.Put(static_cast<std::uint64_t>(c.cmpVersion), 12);
    b.Put(1, 6);  // consent screen
    b.Letters(c.language);
    b.Put(static_cast<std::uint64_t>(c.vendorListVersion), 12);
    b.Put(static_cast<std::uint64_t>(c.policyVersion), 6);
    b.Put(1, 1);  // service-specific
    b.Put(0, 1);  // standard texts
    for (int i = 0; i < 12; ++i) b.Put(i < 2 && c.specialFeatures, 1);
    for (int i = 0; i < 24; ++i)
        b.Put(i < static_cast<int>(c.purposes.size()) && c.purposes[static_cast<std::size_t>(i)], 1);
    // Legitimate interest never covers purpose 1; it follows the answer for the others.
    for (int i = 0; i < 24; ++i)
        b.Put(i > 0 && i < static_cast<int>(c.purposes.size()) && c.purposes[static_cast<std::size_t>(i)], 1);
    b.Put(0, 1);  // purpose-one treatment
    b.Letters(c.publisherCountry);
    VendorSection(b, c.vendors);
    VendorSection(b, c.vendors);
    b.Put(0, 12);  // publisher restrictions
    return b.Base64Url();
}

std::string TcfString::PurposeBits(const std::string& s) {
    std::vector<bool> bits;
    for (char ch : s) {
        const char* at = std::find(kAlphabet, kAlphabet + 64, ch);
        if (at == kAlphabet + 64) return {};
        const int v = static_cast<int>(at - kAlphabet);
        for (int i = 5; i >= 0; --i) bits.push_back(((v >> i) & 1) != 0);
    }
    // Version, created, updated, cmp id and version, screen, language, list and policy versions,
    // two flags, special features: 6+36+36+12+12+6+12+12+6+1+1+12 = 152 bits before the purposes.
    constexpr std::size_t kPurposes = 152;
    if (bits.size() < kPurposes + 24) return {};
    int version = 0;
    for (int i = 0; i < 6; ++i) version = version * 2 + (bits[static_cast<std::size_t>(i)] ? 1 : 0);
    if (version != 2) return {};
    std::string out;
    for (std::size_t i = 0; i < 24; ++i) out += bits[kPurposes + i] ? '1' : '0';
    return out;
}

}  // namespace platform
