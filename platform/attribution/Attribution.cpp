#include "platform/attribution/Attribution.h"

#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<Attribution, RecordingAttribution>;

RecordingAttribution& DefaultAttributionRecorder() { return Slot::Fallback(); }
Attribution& Attribution::Service() { return Slot::Get(); }
void Attribution::SetService(std::shared_ptr<Attribution> service) { Slot::Set(std::move(service)); }

void RecordingAttribution::SendCustomEvent(std::string_view name, const AttributionParameters& parameters) {
    _events.push_back({std::string(name), parameters});
}

}  // namespace platform
