#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/DateTime.h"

namespace platform {

/// The choices one consent-form answer records.
struct TcfChoices {
    std::vector<bool> purposes = std::vector<bool>(11, false);  ///< Purposes 1..11 consented.
    std::vector<int> vendors;                                   ///< Vendor ids consented.
    bool specialFeatures = false;                               ///< Special features 1 and 2 opted in.
    engine::DateTime when;                                      ///< Created and last updated (UTC).
    int cmpId = 300;                                            ///< The consent platform's registered id.
    int cmpVersion = 2;
    int vendorListVersion = 60;
    int policyVersion = 4;
    std::string language = "EN";          ///< Two letters.
    std::string publisherCountry = "AA";  ///< Two letters; AA: unknown.
};

/// Writes the core segment of an IAB TCF v2 consent string: the fields in the framework's order
/// and bit widths (version 2, created and updated in deciseconds since 1970, CMP id and version,
/// screen, language, vendor-list and policy versions, flags, special features, 24 purpose bits
/// for consent and for legitimate interest, purpose-one treatment, publisher country, vendor
/// consents and legitimate interests as bit fields, no publisher restrictions), in unpadded
/// URL-safe Base64.
class TcfString {
public:
    static std::string Encode(const TcfChoices& choices);
    /// The purpose-consent bits of a string Encode wrote ("1" / "0" per purpose 1..24), or empty
    /// when it is not a version-2 core string.
    static std::string PurposeBits(const std::string& tcString);
};

}  // namespace platform
