// The arcade's paced interstitial: the service's availability, the controller's one "started",
// and the watch result when the ad closes; nothing while the timer waits.
#include "engine/audio/AudioClip.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/foundation/TimerForAds.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

// Runs an interstitial from the first request to its close against a scripted mediation and
// compares the events it leaves in the funnel. Arcade() builds the controller, the cooldown timer
// and the ad component, then steps time so that they can start. A test that needs a script calls
// Install() first and fills it before Arcade(). The funnel accumulates over the test, so later
// checks look at its total size.
class ArcadeInterstitialTest : public AdsTest {
protected:
    ArcadeGameController* Arcade() {
        // Skips the install when the test has made one already, which keeps the script it set.
        if (!mediation_) Install();
        auto* arcade = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        engine::GameObject::Create("MaxAdsArcade")->AddComponent<MaxAdsArcade>();
        Step(1.5f);
        return arcade;
    }
};

TEST_F(ArcadeInterstitialTest, AClosedAdSendsStartedOnceThenItsWatchResult) {
    Install();
    mediation_->script = {{AdFormat::Interstitial, "hs"}};
    ArcadeGameController* arcade = Arcade();
    arcade->TryShowAdsInterstitial();  // not loaded yet: the service starts a load
    Step(1);
    arcade->TryShowAdsInterstitial();
    // One step past the ad's length, so the close and its watch result have arrived.
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:not_available@arcade_interstitial",
                                                  "video_ads_available:success@arcade_interstitial",
                                                  "video_ads_started:start@arcade_interstitial",
                                                  "video_ads_watch:canceled@arcade_interstitial"}));
    EXPECT_FALSE(TimerForAds::IsReadyToShow()) << "the close arms the cooldown";
    // This request falls inside the cooldown, so it must not add even an availability event to the
    // four above.
    arcade->TryShowAdsInterstitial();
    Step(1);
    EXPECT_EQ(Funnel().size(), 4u) << "nothing more while the timer waits";
}
