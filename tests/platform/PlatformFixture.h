#pragma once
// A fresh world in a scratch data folder with the platform services installed from settings a
// test adjusts first; frames are stepped at 1/60 s through the harness.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Reachability.h"
#include "platform/Dispatcher.h"
#include "platform/Services.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_.emplace();
        harness_.emplace(temp_.path());
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        platform::Services::Uninstall();
        harness_.reset();
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
        log_.reset();
    }

    /// Installs the services from `settings` (call after adjusting them).
    void Install() { platform::Services::Install(settings_); }
    void Step(int frames = 1) { harness_->StepFrames(frames); }
    void StepSeconds(float seconds) { harness_->StepSeconds(seconds); }
    [[nodiscard]] int Frame() const { return engine::Time::frameCount(); }

    [[nodiscard]] std::string ReadData(const std::string& name) const {
        std::ifstream in(temp_.path() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteData(const std::string& name, const std::string& text) const {
        std::ofstream(temp_.path() / name, std::ios::binary) << text;
    }

    harness::TempFolder temp_{"sniper-platform"};
    std::optional<engine::LogCapture> log_;
    std::optional<harness::Harness> harness_;
    platform::PlatformSettings settings_;
};
