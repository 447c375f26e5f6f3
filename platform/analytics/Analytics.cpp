/*
 * Records analytics events in memory and in a JSON-lines log, and keeps the service's settings
 * behind a start flag. CheckAndFixDependencies sets that flag when its delayed answer is
 * Available; until then the consent, collection and session setters return NotReady. Logging does
 * not look at the flag, only at the collection switch.
 */
#include "platform/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "platform/Dispatcher.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<Analytics, RecordingAnalytics>;

RecordingAnalytics& DefaultAnalyticsRecorder() { return Slot::Fallback(); }
Analytics& Analytics::Service() { return Slot::Get(); }
void Analytics::SetService(std::shared_ptr<Analytics> service) { Slot::Set(std::move(service)); }

namespace {
// Parameters become an array of name/value objects rather than one object, so their order and
// repeated names survive. The visit keeps the stored type: integer 3 is written as 3, text "3" as
// "3".
nlohmann::ordered_json EventJson(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : event.parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        std::visit([&](const auto& v) { entry["value"] = v; }, p.value);
        params.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["params"] = std::move(params);
    return line;
}
}  // namespace

RecordingAnalytics::RecordingAnalytics(RecordingAnalyticsSettings settings)
    : _settings(std::move(settings)), _log(_settings.logName, _settings.writeLog) {}

std::optional<std::string> AnalyticsEvent::Text(std::string_view key) const {
    for (const auto& p : parameters)
        if (p.name == key) {
            if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
            if (const auto* number = std::get_if<std::int64_t>(&p.value)) return std::to_string(*number);
            // The first parameter with the name decides: a real number there ends the search, even
            // if a later duplicate holds text.
            return std::nullopt;
        }
    return std::nullopt;
}

std::vector<AnalyticsEvent> RecordingAnalytics::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : _events)
        if (e.name == name) out.push_back(e);
    return out;
}

std::string RecordingAnalytics::ToJsonLine(const AnalyticsEvent& event) { return EventLog::Dump(EventJson(event)); }

void RecordingAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // With collection off the event reaches neither the memory list nor the log file.
    if (!_collection) return;
    _events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    _log.Append(EventJson(_events.back()));
}

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The real check answers on a worker thread; the game gets its answer on the main thread.
    const DependencyStatus status = _settings.dependencies;
    Dispatcher::After(_settings.dependencyLatency, _life.Guard([this, status, done = std::move(done)] {
        // Set before `done` runs, so the callback can already call SetConsent and the other
        // guarded setters.
        if (status == DependencyStatus::Available) _started = true;
        if (done) done(status);
    }));
}

std::optional<std::string> RecordingAnalytics::App() const {
    if (!_started) return std::nullopt;
    return std::string("[DEFAULT]");
}

engine::Result<void> RecordingAnalytics::NeedsStart(std::string_view call) const {
    if (_started) return engine::Ok();
    return engine::Fail(
        engine::ErrorCode::NotReady,
        std::string(call) + ": analytics has not started; call it after the dependency check answered Available");
}

engine::Result<void> RecordingAnalytics::SetConsent(const ConsentSignals& signals) {
    if (auto r = NeedsStart("SetConsent"); !r) return r;
    // Merges into the stored signals: a type missing from `signals` keeps its earlier answer.
    for (const auto& [type, status] : signals) _consent[type] = status;
    return engine::Ok();
}

engine::Result<void> RecordingAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (auto r = NeedsStart("SetAnalyticsCollectionEnabled"); !r) return r;
    _collection = enabled;
    return engine::Ok();
}

engine::Result<void> RecordingAnalytics::SetSessionTimeoutDuration(double seconds) {
    if (auto r = NeedsStart("SetSessionTimeoutDuration"); !r) return r;
    // Written as a negation so that NaN is refused along with zero and negative values; `seconds
    // <= 0` would let NaN through.
    if (!(seconds > 0))
        return engine::Fail(engine::ErrorCode::InvalidArgument, "the session time-out must be above 0 seconds");
    _sessionTimeout = seconds;
    return engine::Ok();
}

}  // namespace platform
