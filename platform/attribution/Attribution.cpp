#include "platform/attribution/Attribution.h"

namespace platform {

namespace {
std::shared_ptr<Attribution>& CurrentService() {
    static std::shared_ptr<Attribution> service;
    return service;
}
}  // namespace

RecordingAttribution& DefaultAttributionRecorder() {
    static RecordingAttribution recorder;
    return recorder;
}

Attribution& Attribution::Service() {
    auto& service = CurrentService();
    return service ? *service : DefaultAttributionRecorder();
}

void Attribution::SetService(std::shared_ptr<Attribution> service) { CurrentService() = std::move(service); }

void RecordingAttribution::SendCustomEvent(std::string_view name, const AttributionParameters& parameters) {
    _events.push_back({std::string(name), parameters});
}

}  // namespace platform
