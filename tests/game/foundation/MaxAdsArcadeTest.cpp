/*
 * Drives the arcade scene's ad service against a scripted mediation, with time moved on by Step().
 * A test that needs a script calls Install() and fills it in before Arcade(), because building the
 * scene starts the first loads. Results are read from the reward events, the music source and
 * Funnel(), which gives ad events as name:result@placement in the order they were sent.
 */
#include "engine/audio/AudioClip.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

class ArcadeAdsTest : public AdsTest {
protected:
    /// The arcade scene: controller (with `adsOff` in its save), music "soundBack", timer, service.
    MaxAdsArcade* Arcade(bool adsOff = false, bool waitForLoads = true) {
        // Installs only when no mediation exists, so a script set by the test beforehand is kept.
        if (!mediation_) Install();
        arcade_ = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
        arcade_->saveMainGame.adsOff = adsOff;
        music_ = engine::GameObject::Create("soundBack")->AddComponent<engine::AudioSource>();
        musicClip_ = engine::AudioClip::Create("music", 1000, 1, 1000);
        music_->clip = engine::Ref<engine::AudioClip>(musicClip_.get());
        // Looping keeps the clip from running out during long steps, so its state afterwards
        // depends on the ad alone.
        music_->loop = true;
        music_->Play();
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        service_ = engine::GameObject::Create("MaxAdsArcade")->AddComponent<MaxAdsArcade>();
        if (waitForLoads) Step(1.5f);
        return service_;
    }
    // Both pointers belong to the current world: after harness_.emplace they are stale until
    // Arcade() sets them again.
    ArcadeGameController* arcade_ = nullptr;
    MaxAdsArcade* service_ = nullptr;
};

TEST_F(ArcadeAdsTest, RetriesOfBothFormatsStopAtSixtyFourSeconds) {
    for (AdFormat failing : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        // Each format gets a fresh world and fresh services, so the second pass starts without
        // retries from the first.
        harness_.emplace(temp_.path());
        Install();
        const AdFormat other = failing == AdFormat::Rewarded ? AdFormat::Interstitial : AdFormat::Rewarded;
        // The other format's load stays open, so neither a success nor a failure of its own can
        // disturb the delays measured here.
        mediation_->script = {{failing, "f"}, {other, "h"}};
        Arcade(false, false);
        // The seven waits add up to 190 s; the last 10 s leave room for the time the failing loads
        // themselves take.
        Step(2 + 4 + 8 + 16 + 32 + 64 + 64 + 10);
        const auto delays = mediation_->RetryDelays(failing);
        const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64};
        ASSERT_GE(delays.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(delays[i], expected[i], 2.5f / 60)
                << (failing == AdFormat::Rewarded ? "rewarded" : "inter") << i;
        mediation_.reset();
    }
}

TEST_F(ArcadeAdsTest, InterstitialNotReadySendsOneNotAvailableAndLoads) {
    Install();
    // The first load, made with the scene, brings no ad; the second, started by the refused show
    // call, fills.
    mediation_->script = {{AdFormat::Interstitial, "hs"}};
    Arcade();
    EXPECT_FALSE(service_->showInterstitialMy("arcade_interstitial"));
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:not_available@arcade_interstitial"}));
    Step(1);
    EXPECT_TRUE(mediation_->IsInterstitialReady(service_->interstitialAdUnitId)) << "the call started a load";
    EXPECT_TRUE(service_->showInterstitialMy("arcade_interstitial"));
    EXPECT_TRUE(music_->isPaused());
    Step(settings_.ads.showSeconds + 1);
    EXPECT_TRUE(music_->isPlaying());
}

TEST_F(ArcadeAdsTest, WatchedAdCompletesOnceArmsTheCooldownAndSendsNoImpression) {
    Arcade();
    int complete = 0, cancel = 0;
    service_->onRewardCompliteEvent.Add([&] { ++complete; });
    service_->onRewardCancelEvent.Add([&] { ++cancel; });
    service_->ShowRewards("arcade_free_wood");
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@arcade_free_wood",
                                                  "video_ads_started:start@arcade_free_wood",
                                                  "video_ads_watch:watched@arcade_free_wood"}));
    // Through the ad-event builder: no level fields.
    EXPECT_EQ(Events("video_ads_watch").at(0).Names(),
              (std::vector<std::string>{"ad_type", "placement", "result", "connection", "level_count", "soft_balance",
                                        "playtime"}));
    EXPECT_FALSE(TimerForAds::IsReadyToShow());
    // The paid ad is reported as one purchase and no ad_impression, unlike in the level scene,
    // where both are sent.
    EXPECT_EQ(Events("purchase").size(), 1u);
    EXPECT_TRUE(Events("ad_impression").empty());
}

TEST_F(ArcadeAdsTest, ClosedEarlyCancelsOnce) {
    settings_.ads.closeEarly = true;
    Arcade();
    int complete = 0, cancel = 0;
    service_->onRewardCompliteEvent.Add([&] { ++complete; });
    service_->onRewardCancelEvent.Add([&] { ++cancel; });
    service_->ShowRewards("arcade_mine_stone");
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Funnel().back(), "video_ads_watch:canceled@arcade_mine_stone");
    EXPECT_EQ(Events("video_ads_watch").size(), 1u);
    // An ad closed before its reward leaves the cooldown unarmed.
    EXPECT_TRUE(TimerForAds::IsReadyToShow());
}

TEST_F(ArcadeAdsTest, TheSavesAdsOffCountsOnlyInADeveloperBuild) {
    // A player who edits the flag in the save still watches the ad.
    Arcade(true);
    EXPECT_FALSE(service_->_off);
    int complete = 0;
    service_->onRewardCompliteEvent.Add([&] { ++complete; });
    service_->ShowRewards("arcade_extra_reward");
    // No time has passed since the call, so zero here means that the reward was not handed out on
    // the spot.
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(mediation_->showCount(), 1);

    harness_.emplace(temp_.path());
    // Arcade() installs services only when this is empty, so without the reset the second half
    // would run on the old ones.
    mediation_.reset();
    StaticSetting::DevMenuEnable = true;
    Arcade(true);
    // Taken after the scene is built, so the later comparison covers just the two calls below.
    const std::size_t sent = Funnel().size();
    EXPECT_TRUE(service_->_off);
    complete = 0;
    service_->onRewardCompliteEvent.Add([&] { ++complete; });
    service_->ShowRewards("arcade_extra_reward");
    EXPECT_EQ(complete, 1) << "raised before ShowRewards returns";
    EXPECT_FALSE(service_->showInterstitialMy("arcade_interstitial"));
    EXPECT_EQ(Funnel().size(), sent) << "no ad events with ads off";
}

TEST_F(ArcadeAdsTest, CanShowRewardStartsALoadWhenNothingIsLoaded) {
    Install();
    mediation_->script = {{AdFormat::Rewarded, "hs"}};
    Arcade();
    // This call has two effects: it answers false and starts the load that makes the second answer
    // true.
    EXPECT_FALSE(service_->CanShowReward());
    Step(1);
    EXPECT_TRUE(service_->CanShowReward());
}
