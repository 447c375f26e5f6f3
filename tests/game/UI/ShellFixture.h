#pragma once
// The UI fixture with a level controller over a fresh save in a scratch data folder, the
// back-key router, and recording analytics, attribution and device.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/new_windows_ui/ExitGameWindowsUI.h"
#include "game/campaign/GameController.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/device/Device.h"
#include "tests/game/UI/UiFixture.h"
#include "tests/harness/TempFolder.h"

class ShellTest : public UiShellTest {
protected:
    void SetUp() override {
        UiShellTest::SetUp();
        log_.emplace();  // debug lines of the router and the services stay out of the output
        engine::io::Storage::SetDataFolder(temp_.path());
        engine::io::Prefs::Reload();
        analytics = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics);
        attribution = std::make_shared<platform::RecordingAttribution>();
        platform::Attribution::SetService(attribution);
        device = std::make_shared<platform::SimulatedDevice>();
        platform::Device::SetService(device);
        gc = h.Create("GameController")->AddComponent<GameController>();
        router = h.Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    }

    /// Presses and releases the back key (two frames).
    void Back() {
        h.Key(engine::KeyCode::Escape, true);
        h.StepFrames(1);
        h.Key(engine::KeyCode::Escape, false);
        h.StepFrames(1);
    }
    /// A window made from its template under the canvas, as the level canvas makes it.
    engine::GameObject* Window(const std::string& name) {
        auto original = engine::Resources::Load<engine::GameObject>("prebaf/NEW_WINDOWS_UI/" + name);
        EXPECT_TRUE(original) << name;
        return original ? engine::Object::Instantiate(original.get(), canvasObject->transform()) : nullptr;
    }
    /// Live exit windows (each press without a handler makes one).
    int ExitWindows() const {
        int n = 0;
        for (auto* w : engine::Object::FindObjectsOfType<ExitGameWindowsUI>()) n += w->destroyPending() ? 0 : 1;
        return n;
    }
    /// The analytics events of that name, each as "param=value,..." text.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) {
            if (e.name != name) continue;
            std::string line;
            for (const auto& p : e.parameters)
                if (const auto* s = std::get_if<std::string>(&p.value)) line += p.name + "=" + *s + ",";
            out.push_back(line);
        }
        return out;
    }

    std::optional<engine::LogCapture> log_;
    harness::TempFolder temp_{"sniper-shell"};
    std::shared_ptr<platform::RecordingAnalytics> analytics;
    std::shared_ptr<platform::RecordingAttribution> attribution;
    std::shared_ptr<platform::SimulatedDevice> device;
    GameController* gc = nullptr;
    AndroidBackButton* router = nullptr;
};
