#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/EventLog.h"

namespace platform {

/// Text parameters of an attribution event, in the order given.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

/// A custom event as the attribution service received it.
struct AttributionEvent {
    std::string name;
    AttributionParameters parameters;
    bool operator==(const AttributionEvent&) const = default;
};

/// The mediation service an ad-revenue record names.
enum class MediationNetwork { GameMediation, Other };  ///< GameMediation: the game's own mediation service.

/// One paid ad impression.
struct AdRevenueRecord {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GameMediation;
    std::string currency = "USD";
    double revenue = 0;
    AttributionParameters extras;  ///< "ad_unit", "country", ...
    bool operator==(const AdRevenueRecord&) const = default;
};

/// How the service is started.
struct AttributionStart {
    std::string devKey;  ///< Never logged.
    std::string appId;
    bool debug = false;
};

/// The install-attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Starts the service with the developer key and app id.
    virtual void Start(const AttributionStart& start) = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    /// Sends one custom event with text parameters.
    virtual void SendCustomEvent(std::string_view name, const AttributionParameters& parameters) = 0;
    /// Records the revenue of one paid impression.
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
    /// A cross-promotion impression of another app.
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const AttributionParameters& parameters) = 0;
    /// Records the click on a cross-promotion and opens the other app's store page.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const AttributionParameters& parameters) = 0;

    /// The service in use: the one set by SetService, else a process-wide RecordingAttribution.
    static Attribution& Service();
    /// Replaces the service in use; nullptr goes back to the process-wide recorder.
    static void SetService(std::shared_ptr<Attribution> service);
};

/// Settings of the recording attribution service.
struct RecordingAttributionSettings {
    bool writeLog = true;                     ///< Append each record to the log file.
    std::string logName = "attribution.log";  ///< File name inside the data folder.
    std::string expectedDevKey = "";          ///< When set, Start with another key fails.
};

/// The attribution service of this build: keeps every event, revenue record and cross-promotion in
/// memory, in order, and appends each as one JSON line to "attribution.log" (as analytics does).
class RecordingAttribution : public Attribution {
public:
    explicit RecordingAttribution(RecordingAttributionSettings settings = {});

    void Start(const AttributionStart& start) override;
    bool IsStarted() const override { return started_; }
    void SendCustomEvent(std::string_view name, const AttributionParameters& parameters) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const AttributionParameters& parameters) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const AttributionParameters& parameters) override;

    /// Every custom event since creation or the last Clear, oldest first; cross-promotion
    /// impressions and clicks appear as "cross_promo_impression" / "cross_promo_click".
    const std::vector<AttributionEvent>& Events() const { return _events; }
    const std::vector<AdRevenueRecord>& Revenues() const { return revenues_; }
    bool debug() const { return debug_; }
    void Clear() {
        _events.clear();
        revenues_.clear();
    }

private:
    void Record(std::string_view kind, std::string_view name, const AttributionParameters& parameters);
    RecordingAttributionSettings settings_;
    EventLog log_;
    std::vector<AttributionEvent> _events;
    std::vector<AdRevenueRecord> revenues_;
    bool started_ = false, debug_ = false;
};

/// The process-wide recorder that Service() falls back to.
RecordingAttribution& DefaultAttributionRecorder();

/// Parameters as an ordered JSON object, for the service logs.
nlohmann::ordered_json ParametersJson(const AttributionParameters& parameters);

}  // namespace platform
