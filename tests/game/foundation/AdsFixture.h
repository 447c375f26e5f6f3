#pragma once
// A level scene's ad set-up on the simulated services in a scratch data folder: a level
// controller with playing music, the pacing timer, and a mediation service whose loads can be
// scripted per format (fail, never answer, or the simulated fill). Events are read back from
// analytics.log as the player's device would write them.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Reachability.h"
#include "game/campaign/GameController.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Dispatcher.h"
#include "platform/Services.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

/// Mediation whose loads follow a script per format: 'f' fails after `latency`, 'h' never
/// answers, 's' loads as the simulated service does. The last letter repeats. Every load and
/// failure is timed (seconds of game time).
class ScriptedAdMediation : public platform::SimulatedAdMediation {
public:
    using SimulatedAdMediation::SimulatedAdMediation;
    struct Timed {
        platform::AdFormat format;
        float at;
    };
    std::map<platform::AdFormat, std::string> script;
    std::map<platform::AdFormat, double> latency;  ///< Seconds before a scripted failure; 0.5 unless set.
    std::vector<Timed> loads, failures;

    void Load(platform::AdFormat format, const std::string& unit) override {
        loads.push_back({format, engine::Time::time()});
        std::string& s = script[format];
        const char next = s.empty() ? 's' : s.front();
        if (s.size() > 1) s.erase(0, 1);
        if (next == 's') return SimulatedAdMediation::Load(format, unit);
        if (next == 'h') return;
        const double after = latency.contains(format) ? latency[format] : 0.5;
        platform::Dispatcher::After(after, [this, format, unit] {
            failures.push_back({format, engine::Time::time()});
            Callbacks(format).onAdLoadFailed.Invoke(unit, {kErrorNoFill, "No Fill"});
        });
    }
    /// Seconds from each failure of `format` to the next load of it.
    [[nodiscard]] std::vector<float> RetryDelays(platform::AdFormat format) const {
        std::vector<float> out;
        for (const Timed& f : failures) {
            if (f.format != format) continue;
            for (const Timed& l : loads)
                if (l.format == format && l.at >= f.at) {
                    out.push_back(l.at - f.at);
                    break;
                }
        }
        return out;
    }
    [[nodiscard]] int LoadsOf(platform::AdFormat format) const {
        int n = 0;
        for (const Timed& l : loads) n += l.format == format;
        return n;
    }
};

/// One analytics event as analytics.log holds it.
struct LoggedEvent {
    std::string name;
    nlohmann::ordered_json params;  ///< [{"name", "value"}, ...]
    /// The value of parameter `key` as JSON (null when absent).
    nlohmann::ordered_json operator[](const std::string& key) const {
        for (const auto& p : params)
            if (p["name"] == key) return p["value"];
        return nullptr;
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : params) out.push_back(p["name"]);
        return out;
    }
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_.emplace();
        harness_.emplace(temp_.path());
        settings_.ads.showSeconds = 5;
    }
    void TearDown() override {
        platform::Services::Uninstall();
        harness_.reset();
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
        StaticSetting::DevMenuEnable = false;
        log_.reset();
    }

    /// Installs the services from `settings_` with the scripted mediation in place.
    void Install() {
        platform::Services::Install(settings_);
        mediation_ = std::make_shared<ScriptedAdMediation>(settings_.ads, settings_.keys.adSdkKey);
        platform::AdMediation::SetService(mediation_);
    }
    /// A level: controller with music, timer and the ad service (installing the services unless a
    /// test did); steps until both units loaded (when they fill).
    MaxAds* Level(bool waitForLoads = true) {
        if (!mediation_) Install();
        engine::GameObject* level = engine::GameObject::Create("GameController");
        gc_ = level->AddComponent<GameController>();
        engine::GameObject* music = engine::GameObject::Create("music");
        music_ = music->AddComponent<engine::AudioSource>();
        musicClip_ = engine::AudioClip::Create("music", 1000, 1, 1000);
        music_->clip = engine::Ref<engine::AudioClip>(musicClip_.get());
        music_->loop = true;
        music_->Play();
        gc_->backGraundMusic = music_;
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        ads_ = engine::GameObject::Create("MaxAds")->AddComponent<MaxAds>();
        if (waitForLoads) Step(1.5f);
        return ads_;
    }
    void Step(float seconds) { harness_->StepSeconds(seconds); }

    [[nodiscard]] std::vector<LoggedEvent> Events() const {
        std::vector<LoggedEvent> out;
        std::ifstream in(temp_.path() / "analytics.log");
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::ordered_json::parse(line);
            out.push_back({j["event"], j["params"]});
        }
        return out;
    }
    [[nodiscard]] std::vector<LoggedEvent> Events(const std::string& name) const {
        std::vector<LoggedEvent> out;
        for (auto& e : Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    /// "name:result" of each ad funnel event, in order.
    [[nodiscard]] std::vector<std::string> Funnel() const {
        std::vector<std::string> out;
        for (auto& e : Events())
            if (e.name.rfind("video_ads_", 0) == 0)
                out.push_back(e.name + ":" + e["result"].get<std::string>() + "@" + e["placement"].get<std::string>());
        return out;
    }

    harness::TempFolder temp_{"sniper-ads"};
    std::optional<engine::LogCapture> log_;
    std::optional<harness::Harness> harness_;
    platform::PlatformSettings settings_;
    std::shared_ptr<ScriptedAdMediation> mediation_;
    GameController* gc_ = nullptr;
    engine::AudioSource* music_ = nullptr;
    std::unique_ptr<engine::AudioClip> musicClip_;
    MaxAds* ads_ = nullptr;
};
