/*
 * Records attribution calls in memory and hands each one to the event log as a JSON line. Custom
 * events and both cross-promotion calls go through Record, while Start and LogAdRevenue build
 * their own lines. Events and revenues sit in separate lists, so their order relative to each
 * other shows only in the log. The recording calls do not check whether Start was accepted.
 */
#include "platform/attribution/Attribution.h"

#include "engine/core/Log.h"
#include "platform/ServiceSlot.h"
#include "platform/device/Device.h"

namespace platform {

using Slot = ServiceSlot<Attribution, RecordingAttribution>;

RecordingAttribution& DefaultAttributionRecorder() { return Slot::Fallback(); }
Attribution& Attribution::Service() { return Slot::Get(); }
void Attribution::SetService(std::shared_ptr<Attribution> service) { Slot::Set(std::move(service)); }

nlohmann::ordered_json ParametersJson(const AttributionParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives a "3",
    // then b "2". The event list in memory keeps all three pairs.
    for (const auto& [key, value] : parameters) params[key] = value;
    return params;
}

// log_ reads settings_, not the moved-from parameter, so settings_ has to stay declared before
// log_.
RecordingAttribution::RecordingAttribution(RecordingAttributionSettings settings)
    : settings_(std::move(settings)), log_(settings_.logName, settings_.writeLog) {}

void RecordingAttribution::Start(const AttributionStart& start) {
    // The key itself never reaches a log line.
    if (start.devKey.empty() || start.appId.empty() ||
        (!settings_.expectedDevKey.empty() && start.devKey != settings_.expectedDevKey)) {
        engine::Log::Error("[attribution] start refused: the developer key or app id is missing or not this app's");
        return;
    }
    // Reached just by an accepted start; a refused one leaves the state of an earlier start as it
    // was.
    started_ = true;
    debug_ = start.debug;
    nlohmann::ordered_json line;
    line["start"] = start.appId;
    line["debug"] = start.debug;
    log_.Append(std::move(line));
}

void RecordingAttribution::Record(std::string_view kind, std::string_view name,
                                  const AttributionParameters& parameters) {
    _events.push_back({std::string(name), parameters});
    nlohmann::ordered_json line;
    line[std::string(kind)] = name;
    line["params"] = ParametersJson(parameters);
    log_.Append(std::move(line));
}

void RecordingAttribution::SendCustomEvent(std::string_view name, const AttributionParameters& parameters) {
    Record("event", name, parameters);
}

void RecordingAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    revenues_.push_back(record);
    nlohmann::ordered_json line;
    line["adRevenue"] = record.monetizationNetwork;
    line["mediation"] = record.mediationNetwork == MediationNetwork::GameMediation ? "game_mediation" : "other";
    line["currency"] = record.currency;
    line["revenue"] = record.revenue;
    line["params"] = ParametersJson(record.extras);
    log_.Append(std::move(line));
}

void RecordingAttribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                        const AttributionParameters& parameters) {
    AttributionParameters all{{"app_id", appId}, {"campaign", campaign}};
    // The caller's pairs come after the two fixed ones, so a caller's own "app_id" would replace
    // the fixed one in the log line.
    all.insert(all.end(), parameters.begin(), parameters.end());
    Record("event", "cross_promo_impression", all);
}

void RecordingAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                                 const AttributionParameters& parameters) {
    AttributionParameters all{{"app_id", appId}, {"campaign", campaign}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    Record("event", "cross_promo_click", all);
    // The click is recorded first, so it is kept even when the store page does not open; the
    // caller is not told of that failure.
    if (auto opened = Device::Service().OpenUrl("market://details?id=" + appId); !opened)
        engine::Log::Warning("[attribution] " + opened.message());
}

}  // namespace platform
