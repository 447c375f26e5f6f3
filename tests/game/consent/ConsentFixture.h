#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/math/DateTime.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace consent_test {

/// A fresh world with its own data folder, the clock at a fixed UTC instant (local time = UTC),
/// a network, and every log line captured.
class ConsentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<harness::Harness>(folder_.path());
        engine::io::Prefs::Reload();
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
        SetNow(2024, 4, 10, 12, 0, 0);
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
    }
    void TearDown() override {
        harness_.reset();
        engine::DateTime::SetUtcClock({});
        engine::DateTime::SetLocalOffset({});
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void SetNow(int y, int mo, int d, int h, int mi, int s) {
        now_ = engine::DateTime::FromParts(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc)->ticks();
        engine::DateTime::SetUtcClock([this] { return now_; });
    }

    /// Steps frames until `done` holds, pausing briefly between frames so worker threads (HTTP)
    /// can answer; false when it did not hold within `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, bool pause = true) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            harness_->StepFrames(1);
            if (pause) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    harness::TempFolder folder_{"sniper-consent"};
    std::unique_ptr<harness::Harness> harness_;
    engine::LogCapture log_;
    std::int64_t now_ = 0;
};

}  // namespace consent_test
