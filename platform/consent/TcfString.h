#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/DateTime.h"

namespace platform {

/// What one TC string carries, field by field (purpose, feature and vendor ids count from 1).
struct TcfChoices {
    std::vector<bool> purposeConsents = std::vector<bool>(11, false);  ///< Purposes 1..24; missing ones are 0.
    std::vector<bool> purposeLegitimateInterests = std::vector<bool>(11, false);  ///< Purposes 1..24.
    std::vector<bool> specialFeatureOptIns = std::vector<bool>(2, false);         ///< Special features 1..12.
    std::vector<int> vendorConsents;                                              ///< Vendor ids consented.
    std::vector<int> vendorLegitimateInterests;  ///< Vendor ids whose legitimate interest stands.
    engine::DateTime created;                    ///< Created and last updated (UTC), written as given.
    int cmpId = 300;                             ///< The consent platform's registered id.
    int cmpVersion = 2;
    int consentScreen = 1;
    int vendorListVersion = 60;
    int policyVersion = 4;
    std::string language = "EN";          ///< Two letters A-Z.
    std::string publisherCountry = "AA";  ///< Two letters; AA: unknown.
    bool serviceSpecific = true;          ///< Stored for this app only, not shared globally.
    bool purposeOneTreatment = false;
    bool nonStandardTexts = false;
    /// The disclosed-vendors segment (type 1): written when true (mandatory from TCF 2.3 on).
    bool disclosedVendorsSegment = false;
    std::vector<int> disclosedVendors;  ///< Vendor ids the form disclosed to the player.
    /// The publisher TC segment (type 3): written when true; no custom purposes.
    bool publisherSegment = false;
    std::vector<bool> publisherConsents;             ///< Purposes 1..24 consented to the publisher.
    std::vector<bool> publisherLegitimateInterests;  ///< Purposes 1..24.
};

/// Writes IAB TCF v2 consent strings: the core segment (version 2, created and updated in
/// deciseconds since 1970, CMP id and version, screen, language, vendor-list and policy versions,
/// flags, special features, 24 purpose bits for consent and for legitimate interest, purpose-one
/// treatment, publisher country, vendor consents and legitimate interests as bit fields, no
/// publisher restrictions), then the optional segments, joined by "."; each segment is padded with
/// zero bits to whole bytes and written in unpadded URL-safe Base64.
class TcfString {
public:
    /// Answers created on or after this day (2026-02-28 00:00 UTC) follow TCF 2.3: policy version
    /// 5 and the disclosed-vendors segment.
    static engine::DateTime Tcf23Start();

    /// The choices one form answer records: every purpose, special feature and vendor consented
    /// (`granted`) or every one refused; `vendors` are the ones the form disclosed. Created is the
    /// answer's day at 00:00 UTC. Legitimate interest never covers purposes 1 and 3 to 6 (policy
    /// 4 and later forbid it). From `Tcf23Start` on: policy version 5, the disclosed-vendors
    /// segment and the publisher TC segment; before it policy version 4 and the core segment only.
    static TcfChoices ForAnswer(bool granted, const std::vector<int>& vendors, engine::DateTime when,
                                std::string_view deviceLanguage);

    /// The consent language for a device language ("pt", "pt-BR", "iw"): its two upper-case
    /// letters when the framework's translations know it, else "EN".
    static std::string ConsentLanguage(std::string_view deviceLanguage);

    static std::string Encode(const TcfChoices& choices);

    /// The purpose-consent bits of a string's core segment ("1" / "0" per purpose 1..24), or
    /// empty when it is not a version-2 string.
    static std::string PurposeBits(const std::string& tcString);
};

}  // namespace platform
