// The ad services across real scene loads in one world: the mediation service reports its
// initialisation once per run, so every service after the first must start without that report.
#include <filesystem>

#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAdsArcade.h"
#include "platform/ads/HeaderBidding.h"
#include "tests/game/foundation/AdsFixture.h"

namespace {

// Handlers on each mediation callback that one service's wiring adds: {rewarded, interstitial}.
struct Wired {
    std::size_t loaded, loadFailed, displayed, displayFailed, hidden, revenue;
};
Wired Count(const platform::AdCallbacks& cb) {
    return {cb.onAdLoaded.size(),        cb.onAdLoadFailed.size(), cb.onAdDisplayed.size(),
            cb.onAdDisplayFailed.size(), cb.onAdHidden.size(),     cb.onAdRevenuePaid.size()};
}
void ExpectOneWiring(platform::AdMediation& ads, const char* scene) {
    const Wired r = Count(ads.rewarded), i = Count(ads.interstitial);
    EXPECT_EQ(r.loaded, 1u) << scene;
    EXPECT_EQ(r.loadFailed, 1u) << scene;
    EXPECT_EQ(r.displayFailed, 1u) << scene;
    EXPECT_EQ(r.revenue, 1u) << scene;
    EXPECT_EQ(r.hidden, 0u) << scene << ": rewarded close handlers belong to the open calls";
    EXPECT_EQ(i.loaded, 1u) << scene;
    EXPECT_EQ(i.loadFailed, 1u) << scene;
    EXPECT_EQ(i.displayed, 1u) << scene;
    EXPECT_EQ(i.displayFailed, 1u) << scene;
    EXPECT_EQ(i.hidden, 1u) << scene;
    EXPECT_EQ(i.revenue, 1u) << scene;
    EXPECT_TRUE(ads.onSdkInitialized.empty()) << scene;
}

}  // namespace

TEST_F(AdsTest, EverySceneStartsItsServiceAfterTheOneInitialisation) {
    const std::filesystem::path dir = std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/data/ads";
    Install();
    auto& bidding = dynamic_cast<platform::SimulatedHeaderBidding&>(platform::Services::bidding());

    ASSERT_TRUE(harness_->LoadSceneFile(dir / "level_a.scene.json"));
    Step(1.5f);
    ASSERT_TRUE(mediation_->IsInitialized());
    EXPECT_EQ(bidding.requestCount(), 2);
    ExpectOneWiring(*mediation_, "first level");

    // The second level: its own pre-bids and handlers although no initialisation report comes.
    ASSERT_TRUE(harness_->LoadSceneFile(dir / "level_b.scene.json"));
    harness_->StepFrames(1);  // the scene's Start
    MaxAds* ads = EntitiesLocator::Instance()->maxAds.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(bidding.requestCount(), 4) << "the first loads of the second scene ask for bids";
    ExpectOneWiring(*mediation_, "second level");
    Step(1.5f);

    // A paid rewarded ad reports its revenue.
    ASSERT_TRUE(ads->getIsLoadRevard());
    ads->ShowRewards("win_bonus_widget");
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(Events("purchase").size(), 1u);
    EXPECT_EQ(Events("ad_impression").size(), 1u);
    EXPECT_TRUE(ads->getIsLoadRevard()) << "the rewarded unit is loaded again";

    // A closed interstitial is replaced, so a second one can be shown in the same level.
    ASSERT_TRUE(ads->showInterstitial("restart"));
    Step(settings_.ads.showSeconds + 1.5f);
    EXPECT_TRUE(mediation_->IsInterstitialReady(ads->interstitialAdUnitId)) << "reloaded after its close";
    EXPECT_TRUE(ads->showInterstitial("restart"));
    Step(settings_.ads.showSeconds + 1.5f);

    // The arcade after a level: the level's handlers are gone and the arcade's are in place.
    ASSERT_TRUE(harness_->LoadSceneFile(dir / "arcade.scene.json"));
    harness_->StepFrames(1);
    MaxAdsArcade* arcade = MaxAdsArcade::Instance.get();
    ASSERT_NE(arcade, nullptr);
    EXPECT_EQ(bidding.requestCount(), 6);
    ExpectOneWiring(*mediation_, "arcade");
    Step(1.5f);
    ASSERT_TRUE(arcade->CanShowReward());
    int completed = 0;
    arcade->onRewardCompliteEvent.Add([&completed] { ++completed; });
    arcade->ShowRewards("arcade_extra_reward");
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Events("purchase").size(), 4u) << "the level's three ads, then the arcade's";
    EXPECT_EQ(Events("ad_impression").size(), 3u) << "none from the arcade";
    EXPECT_TRUE(arcade->CanShowReward());
}
