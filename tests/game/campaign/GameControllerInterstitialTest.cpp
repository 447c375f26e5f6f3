// The level controller's own interstitial flow (the continue after a win, the restart): one
// "video_ads_watch" per shown ad, and the scene change only after the ad has closed.
#include <gtest/gtest.h>

#include "game/campaign/GameController.h"
#include "game/foundation/TimerForAds.h"
#include "tests/game/foundation/AdsFixture.h"

TEST_F(AdsTest, AClickedThenClosedInterstitialReportsOnceAndThenContinues) {
    settings_.ads.clicked = true;
    Level();
    gc_->CurrLevel() = 8;  // interstitials show above level 5
    gc_->winBtn();
    EXPECT_FALSE(Events("video_ads_started").empty());
    Step(settings_.ads.showSeconds + 1);
    std::vector<std::string> watched;
    for (const std::string& f : Funnel())
        if (f.rfind("video_ads_watch", 0) == 0) watched.push_back(f);
    EXPECT_EQ(watched, std::vector<std::string>{"video_ads_watch:clicked@win_next_level"});
    EXPECT_FALSE(TimerForAds::IsReadyToShow()) << "the pacing's cooldown started";
}

TEST_F(AdsTest, NoInterstitialOnTheFirstLevels) {
    Level();
    gc_->CurrLevel() = 5;
    gc_->restart(false, true, "restart");
    EXPECT_TRUE(Events("video_ads_started").empty());
    EXPECT_EQ(Events("level_finish").size(), 1u) << "the restart is still reported";
}
