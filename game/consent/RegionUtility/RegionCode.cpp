/*
 * Finds the player's country code through a cached preference or a web request. Get decides
 * whether the stored code still counts for today; if not, it waits for GetInternal and stores a
 * valid outcome. GetInternal checks the answer in stages (timeout, transport, blank body, size
 * limits, JSON, blank code), and each failed stage logs its reason and returns the cached code.
 * Results travel through shared pointers, because the routines suspend while the request is
 * running.
 */
#include "game/consent/RegionUtility/RegionCode.h"

#include <nlohmann/json.hpp>

#include "engine/io/HttpRequest.h"
#include "engine/io/JsonNesting.h"
#include "engine/io/LogEscape.h"
#include "engine/io/Prefs.h"
#include "engine/io/Url.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/ConsentText.h"
#include "game/consent/RegionUtility/GeoIpResponse.h"
#include "game/consent/UserConsentManager.h"

using engine::io::HttpRequest;
using engine::io::HttpResult;
using engine::io::Prefs;

std::string RegionCode::GeoIpUrl() { return ConsentPlatform::GeoIpHost() + "/mycountry"; }

// Does not look at the stored date, so as a fallback it may return a code from an earlier day. A
// missing key gives no value rather than an empty code.
std::optional<std::string> RegionCode::CachedCode() {
    if (!Prefs::HasKey(PrefKey)) return std::nullopt;
    return Prefs::GetString(PrefKey, "");
}

bool RegionCode::IsValid(const std::optional<std::string>& code) {
    // Two ASCII letters: a byte count would let one two-byte character ("é") through.
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    // Presence and length are tested first, which keeps both index accesses valid. "de" passes;
    // "DE", "d1" and "deu" do not.
    return code && code->size() == 2 && letter((*code)[0]) && letter((*code)[1]);
}

void RegionCode::ClearCache() {
    // The stored date stays behind but has no effect alone, since Get looks for the code's key
    // first.
    Prefs::DeleteKey(PrefKey);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
}

std::string RegionCode::Preview(std::string_view text) {
    if (text.empty()) return "<empty>";
    std::string out(text);
    // Done before escaping, so line breaks show as blanks instead of escape sequences; "\r\n"
    // becomes two blanks.
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return engine::io::EscapeForLog(out, LogBodyPreviewChars);
}

// The request may be null: the line then shows the configured address, status 0, the error
// "unknown" and an empty body preview.
void RegionCode::LogGeoIpFailure(std::string_view reason, const HttpRequest* request) {
    const std::string url = request ? request->url() : GeoIpUrl();
    const long http = request ? request->responseCode() : 0;
    const std::string error =
        request && !request->error().empty() ? ConsentPlatform::RequestTextForLog(request->error(), url) : "unknown";
    const std::string body = request ? request->text() : std::string();
    UserConsentManager::Log("GeoIP failure. reason=" + std::string(reason) + " url=" + engine::io::UrlForLog(url) +
                            " http=" + std::to_string(http) + " error=" + error + " bodyPreview=" + Preview(body));
}

engine::Routine RegionCode::Get(Result result) {
    // Development builds skip the stored code and go on to a fetch. Elsewhere a missing date, or
    // one that is not today's, leads to the same fetch.
    if (Prefs::HasKey(PrefKey) && !ConsentPlatform::IsDevelopmentBuild()) {
        if (Prefs::HasKey(PrefsKeyDate)) {
            if (consent_text::IsToday(Prefs::GetString(PrefsKeyDate, ""))) {
                UserConsentManager::Log("Not fetching geoip, since last successful fetch was less than 1 day ago.");
                *result = CachedCode();
                co_return;
            }
        } else {
            UserConsentManager::Log("No date saved for last successful geoip fetch.");
        }
    }
    auto fetched = std::make_shared<std::optional<std::string>>();
    co_await GetInternal(fetched);
    // An invalid code such as "xyz" still reaches the caller, but leaves the stored code and date
    // as they were.
    if (IsValid(*fetched)) {
        Prefs::SetString(PrefKey, **fetched);
        Prefs::SetString(PrefsKeyDate, consent_text::TodayText());
        (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    }
    *result = *fetched;
}

engine::Routine RegionCode::GetInternal(Result result) {
    const std::string url = GeoIpUrl();
    std::shared_ptr<HttpRequest> request = ConsentPlatform::GetEndpoint(url, RequestTimeoutSeconds);
    auto timedOut = std::make_shared<bool>(false);
    co_await ConsentPlatform::AwaitRequest(request, RequestTimeoutSeconds, timedOut);
    // Tested before the request's result, so that a timeout is logged under its own reason and not
    // as a failed request.
    if (*timedOut) {
        LogGeoIpFailure("timeout", request.get());
        *result = CachedCode();
        co_return;
    }
    if (request->result() != HttpResult::Success) {
        LogGeoIpFailure("request_failed", request.get());
        *result = CachedCode();
        co_return;
    }
    const std::string& body = request->text();
    if (consent_text::IsBlank(body)) {
        LogGeoIpFailure("empty_body", request.get());
        *result = CachedCode();
        co_return;
    }
    // One small object is all the answer holds: more is refused before a parser builds anything.
    constexpr engine::io::JsonLimits kAnswerLimits{64u << 10, 8};
    // An empty text means the body is within the limits, the first of which is 64 << 10 = 65536;
    // otherwise the text is the reason and goes into the log line.
    if (const std::string refused = engine::io::JsonLimitsError(body, kAnswerLimits); !refused.empty()) {
        LogGeoIpFailure("body " + refused, request.get());
        *result = CachedCode();
        co_return;
    }
    GeoIpResponse answer;
    // Malformed JSON throws in parse, and a country_code that is not a string, such as 49, throws
    // in get; both end in the handler below.
    try {
        const nlohmann::json json = nlohmann::json::parse(body);
        // The order matters: indexing a const object with a missing key is undefined in this
        // library, so contains must come first. A missing or null member leaves the code empty.
        if (json.is_object() && json.contains("country_code") && !json["country_code"].is_null())
            answer.country_code = json["country_code"].get<std::string>();
    } catch (const std::exception& e) {
        UserConsentManager::LogError("GeoIP parse error. url=" + engine::io::UrlForLog(url) +
                                     " msg=" + ConsentPlatform::RequestTextForLog(e.what(), url) +
                                     " bodyPreview=" + Preview(body));
        *result = CachedCode();
        co_return;
    }
    // Catches what parsed but held no code: an array, a missing or null member, or white space.
    // Other text goes on to be normalised, so " DE " becomes "de"; whether it is a valid code is
    // left to Get.
    if (consent_text::IsBlank(answer.country_code)) {
        UserConsentManager::LogError("GeoIP missing country_code. url=" + engine::io::UrlForLog(url) + " http=" +
                                     std::to_string(request->responseCode()) + " bodyPreview=" + Preview(body));
        *result = CachedCode();
        co_return;
    }
    *result = consent_text::ToLower(consent_text::Trim(answer.country_code));
}
