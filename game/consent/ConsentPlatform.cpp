#include "game/consent/ConsentPlatform.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Reachability.h"

// Until the platform layer's consent form, device and analytics consent arrive, the consent form
// answers with an error and analytics refuses consent calls as failed; the flow then goes on
// without any consent granted.
namespace {
constexpr const char* kNoService = "the consent form service is not part of this build";

void AnswerLater(const ConsentPlatform::FormAnswer& answer) {
    engine::io::MainThreadQueue::Post([answer] { answer(std::string(kNoService)); });
}

struct Hosts {
    std::string geoIp;
    std::string cmpRegions;
};
Hosts& Override() {
    static Hosts hosts;
    return hosts;
}
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] { Override() = {}; }), true);

bool IsLoopbackUrl(const std::string& url) {
    for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/", "http://[::1]:"})
        if (url.rfind(prefix, 0) == 0) return true;
    return false;
}
}  // namespace

bool ConsentPlatform::HasNetwork() {
    return engine::io::Reachability::Get() != engine::io::NetworkReachability::NotReachable;
}

bool ConsentPlatform::IsDevelopmentBuild() { return false; }
void ConsentPlatform::OverrideHosts(std::string geoIpHost, std::string cmpRegionsHost) {
    Override() = {std::move(geoIpHost), std::move(cmpRegionsHost)};
}
std::string ConsentPlatform::GeoIpHost() {
    return Override().geoIp.empty() ? "https://geo.dustreach.example" : Override().geoIp;
}
std::string ConsentPlatform::CmpRegionsHost() {
    return Override().cmpRegions.empty() ? "https://cmp.dustreach.example" : Override().cmpRegions;
}

std::shared_ptr<engine::io::HttpRequest> ConsentPlatform::GetEndpoint(const std::string& url, int timeoutSeconds) {
    engine::io::HttpSettings settings;
    settings.timeoutMs = timeoutSeconds * 1000;
    settings.allowPlainHttp = IsLoopbackUrl(url);
    return engine::io::HttpRequest::Get(url, settings);
}

void ConsentPlatform::RequestConsentInfoUpdate(FormAnswer answer) { AnswerLater(answer); }
ConsentStatus ConsentPlatform::CurrentConsentStatus() { return ConsentStatus::Unknown; }
PrivacyOptionsRequirementStatus ConsentPlatform::PrivacyOptionsRequirement() { return PrivacyOptionsRequirementStatus::Unknown; }
void ConsentPlatform::LoadConsentForm(FormAnswer answer) { AnswerLater(answer); }
void ConsentPlatform::ShowLoadedForm(FormAnswer answer) { AnswerLater(answer); }
void ConsentPlatform::ShowPrivacyOptionsForm(FormAnswer answer) { AnswerLater(answer); }
void ConsentPlatform::ResetConsentInformation() {}
std::string ConsentPlatform::DefaultSharedPrefsString(std::string_view, std::string_view defaultValue) {
    return std::string(defaultValue);
}
std::string ConsentPlatform::DeviceLocale() { return "en-US"; }
std::string ConsentPlatform::OperatingSystem() { return "Android OS 13 / API-33"; }
void ConsentPlatform::OpenUrl(const std::string&) {}

ConsentPlatform::AnalyticsCall ConsentPlatform::SetAnalyticsConsent(bool, bool, bool, bool, std::string& message) {
    message = "analytics consent is not part of this build";
    return AnalyticsCall::Failed;
}

ConsentPlatform::AnalyticsCall ConsentPlatform::SetAnalyticsCollectionEnabled(bool, std::string& message) {
    message = "analytics collection is not part of this build";
    return AnalyticsCall::Failed;
}

engine::Routine ConsentPlatform::AwaitRequest(std::shared_ptr<engine::io::HttpRequest> request, int timeoutSeconds,
                                              std::shared_ptr<bool> timedOut) {
    // The transfer has its own time-out too; this one also covers a worker that never answers.
    const float started = engine::Time::realtimeSinceStartup();
    while (!request->isDone()) {
        if (engine::Time::realtimeSinceStartup() - started > static_cast<float>(timeoutSeconds)) {
            request->Abort();
            *timedOut = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
