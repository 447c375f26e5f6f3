#pragma once
#include <string>

/// The geo-IP endpoint's answer; other members of the JSON object are ignored.
struct GeoIpResponse {
    std::string country_code;  ///< ISO 3166 alpha-2 code in any case, perhaps padded.
};
