#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine::io {
class HttpRequest;
}

/// The player's country from the geo-IP endpoint ("/mycountry", JSON with "country_code"), cached
/// in the preferences for the rest of the local calendar day of the last valid fetch. Network
/// failures fall back to the cached code. Main thread only; the routines run on the consent host.
class RegionCode {
public:
    static constexpr std::string_view PrefKey = "CMP_region_code";                ///< Cached code.
    static constexpr std::string_view PrefsKeyDate = "CMP_date_country_fetched";  ///< Its local date.
    static constexpr int RequestTimeoutSeconds = 7;
    static constexpr std::size_t LogBodyPreviewChars = 300;

    /// A code, or none when nothing is known.
    using Result = std::shared_ptr<std::optional<std::string>>;

    /// The geo-IP address: the configured host followed by "/mycountry".
    static std::string GeoIpUrl();
    /// Writes the country into `result`: the day's cache, else a fresh fetch (a valid code is
    /// cached with today's date; an invalid or missing one is passed on uncached).
    static engine::Routine Get(Result result);
    /// One request to the geo-IP endpoint with its fallbacks; the code trimmed and lower case.
    static engine::Routine GetInternal(Result result);
    /// Exactly two ASCII letters (the code is trimmed and lower case by then).
    static bool IsValid(const std::optional<std::string>& code);
    /// "<empty>" for an empty text; else line breaks become blanks, control characters and
    /// invalid UTF-8 are escaped, and more than 300 bytes are cut to 300 followed by "...".
    static std::string Preview(std::string_view text);
    /// Logs one failure line with the request's address (host masked), status, error and body preview.
    static void LogGeoIpFailure(std::string_view reason, const engine::io::HttpRequest* request);
    /// Deletes the cached code.
    static void ClearCache();

private:
    static std::optional<std::string> CachedCode();
};
