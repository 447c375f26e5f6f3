#include "game/foundation/FaceBookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "platform/social/Social.h"

ENGINE_REGISTER_CLASS(FaceBookManager)

void FaceBookManager::Awake() {
    instanse = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FaceBookManager::WaitCmp() {
    auto& social = platform::Social::Service();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            auto& s = platform::Social::Service();
            if (s.IsInitialized()) {
                s.ActivateApp();
                engine::Log::Info("Facebook SDK initialised");
            } else {
                engine::Log::Error("Failed to initialise the Facebook SDK");
            }
        },
        [](bool shown) { engine::Time::setTimeScale(shown ? 1.0f : 0.0f); });
    engine::Object::DontDestroyOnLoad(gameObject());
    instanse = this;
}

void FaceBookManager::LogEvent(const std::string& name, float value,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
    platform::Social::Service().LogAppEvent(name, value, parameters);
}

void FaceBookManager::sendPaidEvent(const std::string& adUnitIdentifier, const std::string& networkName,
                                    const std::string& countryCode, double revenue) {
    if (revenue < 0) return;
    LogEvent("ad_revenue_max", static_cast<float>(revenue),
             {{"adUnitIdentifier", adUnitIdentifier},
              {"networkName", networkName},
              {"countryCode", countryCode},
              {"currency ", "USD"}});  // the key ends with a blank, as the reports expect
}

void FaceBookManager::Bind(engine::ClassInfo<FaceBookManager>& c) { c.Method("WaitCmp", &FaceBookManager::WaitCmp); }
