#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
};

/// The product-analytics service the game reports to.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Logs one event; the parameters keep their order.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

    /// The service in use: the one set by SetService, else a process-wide RecordingAnalytics.
    static Analytics& Service();
    /// Replaces the service in use; nullptr goes back to the process-wide recorder.
    static void SetService(std::shared_ptr<Analytics> service);
};

/// Settings of the recording service.
struct RecordingAnalyticsSettings {
    bool writeLog = true;                    ///< Append each event to the log file in the data folder.
    std::string logName = "analytics.log";   ///< File name inside the persistent data folder.
};

/// The analytics service of this build: keeps every event in memory, in order, and appends it
/// as one JSON line ({"event": name, "params": [{"name": n, "value": v}, ...]}) to the log file.
class RecordingAnalytics : public Analytics {
public:
    explicit RecordingAnalytics(RecordingAnalyticsSettings settings = {});

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    /// Every event logged since creation or the last Clear, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    /// Forgets the recorded events (the log file is left as it is).
    void Clear() { _events.clear(); }

    /// One event as its log line, without the line break.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    RecordingAnalyticsSettings _settings;
    std::vector<AnalyticsEvent> _events;
};

/// The process-wide recorder that Service() falls back to.
RecordingAnalytics& DefaultAnalyticsRecorder();

}  // namespace platform
