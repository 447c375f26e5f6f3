// Rewarded resource offers of the arcade buildings: one ad per 2 s guard, the reward past the
// backpack limit, and an unfilled ad that grants nothing.
#include <gtest/gtest.h>

#include "game/foundation/MaxAdsArcade.h"
#include "game/foundation/TimerForAds.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

class ArcadeOffersTest : public AdsTest {
protected:
    BuildAutoResours* Scene() {
        if (!mediation_) Install();
        arcade_ = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        engine::GameObject::Create("MaxAdsArcade")->AddComponent<MaxAdsArcade>();
        auto* mine = engine::GameObject::Create("Build_lumber")->AddComponent<BuildAutoResours>();
        mine->_resursType = ResursTypeEnum::wood;
        Step(1.5f);
        mine->SetData(1, 0, FreeAdsBtnDataSave{ResursTypeEnum::wood, 20, 60});
        return mine;
    }
    ArcadeGameController* arcade_ = nullptr;
};

TEST_F(ArcadeOffersTest, TwoTapsStartOneAdAndTheRewardPassesTheBackpack) {
    BuildAutoResours* mine = Scene();
    arcade_->SetResurse(ResursTypeEnum::wood, arcade_->MaxBackPackCapacity() - 5, false);
    const int wood = arcade_->GetResurse(ResursTypeEnum::wood);
    mine->AdsComplited();
    mine->AdsComplited();
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@arcade_lumber_wood",
                                                  "video_ads_started:start@arcade_lumber_wood",
                                                  "video_ads_watch:watched@arcade_lumber_wood"}));
    EXPECT_EQ(arcade_->GetResurse(ResursTypeEnum::wood), wood + 20);
    EXPECT_GT(arcade_->GetResurse(ResursTypeEnum::wood), arcade_->MaxBackPackCapacity());
    EXPECT_FALSE(mine->CanShowAds());
    Step(61);
    EXPECT_TRUE(mine->CanShowAds());
}

TEST_F(ArcadeOffersTest, AnUnfilledAdGrantsNothingAndFreesTheButton) {
    Install();
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    BuildAutoResours* mine = Scene();
    const int wood = arcade_->GetResurse(ResursTypeEnum::wood);
    mine->AdsComplited();
    EXPECT_FALSE(mine->_showRewartStart);
    Step(1);
    EXPECT_EQ(arcade_->GetResurse(ResursTypeEnum::wood), wood);
    ASSERT_FALSE(Funnel().empty());
    EXPECT_EQ(Funnel().front(), "video_ads_available:not_available@arcade_lumber_wood");
    EXPECT_TRUE(mine->CanShowAds());
}
