#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Text parameters of an attribution event, in the order given.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

/// A custom event as the attribution service received it.
struct AttributionEvent {
    std::string name;
    AttributionParameters parameters;
    bool operator==(const AttributionEvent&) const = default;
};

/// The install-attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Sends one custom event with text parameters.
    virtual void SendCustomEvent(std::string_view name, const AttributionParameters& parameters) = 0;

    /// The service in use: the one set by SetService, else a process-wide RecordingAttribution.
    static Attribution& Service();
    /// Replaces the service in use; nullptr goes back to the process-wide recorder.
    static void SetService(std::shared_ptr<Attribution> service);
};

/// The attribution service of this build: keeps every custom event in memory, in order.
class RecordingAttribution : public Attribution {
public:
    void SendCustomEvent(std::string_view name, const AttributionParameters& parameters) override;

    /// Every event since creation or the last Clear, oldest first.
    const std::vector<AttributionEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<AttributionEvent> _events;
};

/// The process-wide recorder that Service() falls back to.
RecordingAttribution& DefaultAttributionRecorder();

}  // namespace platform
