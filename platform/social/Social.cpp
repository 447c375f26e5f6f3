/*
 * Start-up gates everything here: Init marks a start as pending, a delayed dispatcher callback
 * settles it as ready or failed, and activations and events count only once it is ready. Accepted
 * calls update memory first, then append a JSON line to the log.
 */
#include "platform/social/Social.h"

#include "engine/core/Log.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<Social, RecordingSocial>;
Social& Social::Service() { return Slot::Get(); }
void Social::SetService(std::shared_ptr<Social> service) { Slot::Set(std::move(service)); }

// log_ reads settings_, since the parameter is already moved from; settings_ must therefore stay
// declared before log_.
RecordingSocial::RecordingSocial(RecordingSocialSettings settings)
    : settings_(std::move(settings)), log_(settings_.logName, settings_.writeLog) {}

void RecordingSocial::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) {
    onVisibility_ = std::move(onVisibility);
    // The visibility callback has been replaced even when this returns early. A failed start
    // leaves both flags false, so Init can run again.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    const bool fails = settings_.initFails || settings_.appId.empty();
    Dispatcher::After(settings_.initLatency, life_.Guard([this, fails, done = std::move(onInitComplete)] {
        initializing_ = false;
        // Set before done runs, which happens on failure too, so the callback can ask
        // IsInitialized for the outcome.
        initialized_ = !fails;
        if (fails) engine::Log::Warning("[social] initialisation failed (no app id, or failing as set)");
        if (done) done();
    }));
}

void RecordingSocial::ActivateApp() {
    if (!initialized_) {
        engine::Log::Warning("[social] ActivateApp before the service is initialised is dropped");
        return;
    }
    ++activations_;
    log_.Append({{"activate", true}});
}

void RecordingSocial::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                  const AttributionParameters& parameters) {
    if (!initialized_) {
        engine::Log::Warning("[social] event \"" + std::string(name) +
                             "\" before the service is initialised is dropped");
        return;
    }
    events_.push_back({std::string(name), valueToSum, parameters});
    nlohmann::ordered_json line;
    line["event"] = name;
    // Without a value the key is absent, which keeps "no value" distinct from 0.
    if (valueToSum) line["value"] = *valueToSum;
    line["params"] = ParametersJson(parameters);
    log_.Append(std::move(line));
}

void RecordingSocial::SetGameShown(bool shown) {
    if (onVisibility_) onVisibility_(shown);
}

}  // namespace platform
