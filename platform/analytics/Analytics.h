#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Result.h"
#include "platform/Dispatcher.h"
#include "platform/EventLog.h"

namespace platform {

/// One named event parameter: a text, an integer or a real number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// An event as the analytics service received it: name and parameters in the order given.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool operator==(const AnalyticsEvent&) const = default;
    /// The first parameter `key` as text (an integer in decimal); none when absent or a real number.
    [[nodiscard]] std::optional<std::string> Text(std::string_view key) const;
};

/// The four consent signals and their two answers.
enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentSignals = std::map<ConsentType, ConsentStatus>;

/// What the dependency check reports.
enum class DependencyStatus { Available, UnavailableOther };

/// The product-analytics service the game reports to. Before its dependency check has answered
/// Available the service is not started: consent, collection and session calls are refused with
/// engine::ErrorCode::NotReady (events are kept, as the real service queues them).
class Analytics {
public:
    static constexpr std::string_view kEventPurchase = "purchase";  ///< The predefined purchase event.
    static constexpr std::string_view kParameterValue = "value";    ///< Its double amount.

    virtual ~Analytics() = default;

    /// Logs one event; the parameters keep their order. Dropped while collection is off.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    /// Checks (and "fixes") the service's dependencies; `done` runs on the main thread at a later
    /// frame with the status. Available starts the service.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// The default app's name once started ("[DEFAULT]"), else nothing.
    [[nodiscard]] virtual std::optional<std::string> App() const = 0;
    virtual engine::Result<void> SetConsent(const ConsentSignals& signals) = 0;
    virtual engine::Result<void> SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual engine::Result<void> SetSessionTimeoutDuration(double seconds) = 0;

    /// The service in use: the one set by SetService, else a process-wide RecordingAnalytics.
    static Analytics& Service();
    /// Replaces the service in use; nullptr goes back to the process-wide recorder.
    static void SetService(std::shared_ptr<Analytics> service);
};

/// Settings of the recording service.
struct RecordingAnalyticsSettings {
    bool writeLog = true;                   ///< Append each event to the log file in the data folder.
    std::string logName = "analytics.log";  ///< File name inside the persistent data folder.
    DependencyStatus dependencies = DependencyStatus::Available;  ///< Answer of the dependency check.
    double dependencyLatency = 0.1;                               ///< Seconds of real time before that answer.
};

/// The analytics service of this build: keeps every event in memory, in order, and appends it as
/// one JSON line ({"event": name, "params": [{"name": n, "value": v}, ...], "time": game seconds})
/// to the log file. Consent, collection and session time-out are kept for tests to read.
class RecordingAnalytics : public Analytics {
public:
    explicit RecordingAnalytics(RecordingAnalyticsSettings settings = {});

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::optional<std::string> App() const override;
    engine::Result<void> SetConsent(const ConsentSignals& signals) override;
    engine::Result<void> SetAnalyticsCollectionEnabled(bool enabled) override;
    engine::Result<void> SetSessionTimeoutDuration(double seconds) override;

    /// Every event logged since creation or the last Clear, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    /// The events called `name`, oldest first.
    [[nodiscard]] std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;
    /// Forgets the recorded events (the log file is left as it is).
    void Clear() { _events.clear(); }
    const ConsentSignals& Consent() const { return _consent; }
    bool CollectionEnabled() const { return _collection; }
    double SessionTimeout() const { return _sessionTimeout; }
    bool Started() const { return _started; }

    /// One event as its log line, without the line break and the time.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    engine::Result<void> NeedsStart(std::string_view call) const;
    RecordingAnalyticsSettings _settings;
    EventLog _log;
    std::vector<AnalyticsEvent> _events;
    ConsentSignals _consent;
    bool _collection = true;
    bool _started = false;
    double _sessionTimeout = 1800;
    Lifetime _life;
};

/// The process-wide recorder that Service() falls back to.
RecordingAnalytics& DefaultAnalyticsRecorder();

}  // namespace platform
