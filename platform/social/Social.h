#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dispatcher.h"
#include "platform/EventLog.h"
#include "platform/PlatformSettings.h"
#include "platform/attribution/Attribution.h"

namespace platform {

/// An app event as the social service received it.
struct SocialEvent {
    std::string name;
    std::optional<float> valueToSum;
    AttributionParameters parameters;  ///< In the order given.
    bool operator==(const SocialEvent&) const = default;
};

/// The social service's app events.
class Social {
public:
    virtual ~Social() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// Starts the service; `onInitComplete` at a later frame, `onVisibility(shown)` whenever the
    /// service's own screens hide or show the game. Both on the main thread.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AttributionParameters& parameters) = 0;

    static Social& Service();
    static void SetService(std::shared_ptr<Social> service);
};

/// Settings of the recording social service.
struct RecordingSocialSettings {
    bool writeLog = true;
    std::string logName = "social.log";
    std::string appId = KeySettings().socialAppId;  ///< Init fails without one.
    bool initFails = false;
    double initLatency = 0.1;
};

/// The social service of this build: initialises after the set latency (or fails), and records
/// activations and app events in memory and as JSON lines in "social.log". Events before the
/// service is initialised are refused with a warning, as the real one drops them.
class RecordingSocial : public Social {
public:
    explicit RecordingSocial(RecordingSocialSettings settings = {});
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AttributionParameters& parameters) override;

    /// The service's screen comes up (shown false) or goes (shown true): the visibility callback.
    void SetGameShown(bool shown);

    const std::vector<SocialEvent>& Events() const { return events_; }
    int activations() const { return activations_; }

private:
    RecordingSocialSettings settings_;
    EventLog log_;
    std::vector<SocialEvent> events_;
    std::function<void(bool)> onVisibility_;
    bool initialized_ = false, initializing_ = false;
    int activations_ = 0;
    Lifetime life_;
};

}  // namespace platform
