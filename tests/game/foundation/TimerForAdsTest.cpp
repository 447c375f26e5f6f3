/*
 * Drives the ad cooldown timer frame by frame in a test harness and checks how long it stays not
 * ready. Both tests start the cooldown through the static showed() and poll the static
 * IsReadyToShow(), with the component attached to an object in the stepped world. The second also
 * changes the time scale and sets it back to 1 at the end, because the scale is static state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/TimerForAds.h"
#include "tests/harness/Harness.h"

namespace {
// Seconds of game time until the timer is ready again (stepping whole frames).
float SecondsUntilReady(harness::Harness& h) {
    int frames = 0;
    // The cap of 6000 frames ends the loop when the timer never becomes ready; the result then
    // misses the expected seconds.
    while (!TimerForAds::IsReadyToShow() && frames < 100 * 60) {
        h.StepFrames(1);
        ++frames;
    }
    return static_cast<float>(frames) * harness::Harness::kFrame;
}
}  // namespace

TEST(TimerForAdsTest, CooldownIsFortySecondsAfterAnInterstitialAndSixtyAfterAReward) {
    harness::Harness h;
    h.Create("TimerForAds")->AddComponent<TimerForAds>();
    EXPECT_TRUE(TimerForAds::IsReadyToShow()) << "the first interstitial needs no cooldown";
    struct Case {
        bool isInter;
        float seconds;
    };
    for (auto [isInter, seconds] : {Case{true, 40}, Case{false, 60}}) {
        TimerForAds::showed(isInter);
        EXPECT_NEAR(SecondsUntilReady(h), seconds, 1.5f / 60) << isInter;
    }
    // A reward 10 s into an interstitial's cooldown restarts it at 60 s.
    TimerForAds::showed(true);
    h.StepSeconds(10);
    TimerForAds::showed(false);
    EXPECT_NEAR(SecondsUntilReady(h), 60, 1.5f / 60);
}

TEST(TimerForAdsTest, OneTimerCountsOnGameTime) {
    harness::Harness h;
    auto* first = h.Create("TimerForAds")->AddComponent<TimerForAds>();
    auto* second = h.Create("TimerForAds2")->AddComponent<TimerForAds>();
    h.StepFrames(1);
    engine::Ref<engine::GameObject> kept(first->gameObject());
    EXPECT_TRUE(kept);
    (void)second;
    EXPECT_FALSE(h.Find("TimerForAds2")) << "a second timer destroys its object";

    TimerForAds::showed(true);
    engine::Time::setTimeScale(0);
    h.StepSeconds(50);
    EXPECT_FALSE(TimerForAds::IsReadyToShow()) << "a stopped time scale stops the cooldown";
    engine::Time::setTimeScale(0.5f);
    // At half speed 79 s give 39.5 s of game time, just short of the 40 s cooldown; 1.1 s more
    // bring it to 40.05 s.
    h.StepSeconds(79);
    EXPECT_FALSE(TimerForAds::IsReadyToShow()) << "slow motion slows it";
    h.StepSeconds(1.1f);
    EXPECT_TRUE(TimerForAds::IsReadyToShow());
    engine::Time::setTimeScale(1);
}
