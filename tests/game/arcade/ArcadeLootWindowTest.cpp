// The campaign-reward window of the arcade: its title, the payout and the 2 s guard of the ad press.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/MaxAdsArcade.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/AdsBtnCheckNew.h"
#include "game/scripts/arcade/ui/LootStartWindowsUi.h"
#include "tests/game/arcade/ArcadeFixture.h"
#include "tests/game/foundation/AdsFixture.h"

// Checks how waiting campaign rewards are shown and paid: once for a free claim, three times over
// after a rewarded ad. The scene tests load JSON and drive the window directly, while the ad tests
// build the objects in code over a scripted mediation. In both, the saves with the waiting rewards
// are in place before the window starts, because its texts and payouts come from them. Balances
// are read from the controller, and the free claim is also checked in the campaign file.
TEST(ArcadeLootWindow, Title) {
    EXPECT_EQ(LootStartWindowsUi::Title(1), "REWARD FOR 1 LEVEL");
    EXPECT_EQ(LootStartWindowsUi::Title(2), "REWARD FOR 2 LEVELS");
}

namespace {
// Just the title and the second reward text are wired; the window has to open and pay with its
// other fields left unset.
constexpr const char* kScene = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "LootStartWindows", "components": [ { "type": "LootStartWindowsUi", "fields": {
        "_win_text": {"ref": "LootStartWindows/Title", "component": "Text"},
        "_reward_2_text": {"ref": "LootStartWindows/R2", "component": "Text"} } } ],
    "children": [ { "name": "Title", "components": [ { "type": "Text" } ] },
                  { "name": "R2", "components": [ { "type": "Text" } ] } ] } ] })";
}  // namespace

class ArcadeLootWindowScene : public ArcadeSceneTest {};

TEST_F(ArcadeLootWindowScene, PaysOnceAndHonoursTheAdGuard) {
    Save save;
    save.money = 10;
    SaveArcade arcade = Visited();
    arcade.CountWinLevelmain = 2;
    // The list is optional, so it needs a value before assign can be reached through the arrow.
    arcade.SaveResursToWin = engine::io::List<ResursDataSave>();
    // The order matters: index 1 is the main money, shown by _reward_2_text and read back by index
    // after the payout.
    arcade.SaveResursToWin->assign(
        {{ResursTypeEnum::arcadeMoney, 3}, {ResursTypeEnum::mainMoney, 50}, {ResursTypeEnum::MoneyCoin, 1}});
    // A fatal assertion inside EnterScene leaves only that function; the wrapper ends the test
    // too, before Instance is dereferenced.
    ASSERT_NO_FATAL_FAILURE(EnterScene(kScene, save, arcade));
    LootStartWindowsUi& window = *LootStartWindowsUi::Instance;
    EXPECT_EQ(window._win_text->text, "REWARD FOR 2 LEVELS");
    EXPECT_EQ(window._reward_2_text->text, "+50");

    ArcadeGameController& gc = *ArcadeGameController::Instance;
    // Starts the 2 s guard as an ad press would, without an ad. The free claim right after it must
    // pay nothing and leave the rewards waiting.
    window.SetStateShowReward();
    window.FreeClime();
    EXPECT_EQ(gc.GetResurse(ResursTypeEnum::mainMoney), 10) << "within 2 s of the ad press";
    StepSeconds(2.1f);
    window.FreeClime();
    // The 10 from the save plus the 50 waiting.
    EXPECT_EQ(gc.GetResurse(ResursTypeEnum::mainMoney), 60);
    EXPECT_EQ(gc.GetResurse(ResursTypeEnum::arcadeMoney), 3);
    EXPECT_EQ(gc.GetResurse(ResursTypeEnum::MoneyCoin), 1);
    // The payout clears the level count and sets the amounts to zero but keeps the list entries,
    // so a later claim finds nothing to pay.
    EXPECT_EQ(gc._save.CountWinLevelmain, 0);
    EXPECT_EQ((*gc._save.SaveResursToWin)[1].Val, 0);
    EXPECT_FALSE(window.gameObject()->activeSelf());
    EXPECT_EQ(SaveFile::Load().money, 60) << "the campaign money is in the campaign file at once";
}

namespace {
// The button has no fields set, so the event name and amount checked below do not come from the
// scene. No MaxAdsArcade is placed either, which is what keeps the button off.
constexpr const char* kAdButton = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "AdBtn", "components": [ { "type": "Button" }, { "type": "AdsBtnCheckNew" } ],
    "children": [ { "name": "Txt", "components": [ { "type": "Text" } ] } ] } ] })";
}  // namespace

TEST_F(ArcadeLootWindowScene, AdButtonIsOffWhileNoAdIsReady) {
    Install();
    ASSERT_TRUE(harness_->LoadSceneText(kAdButton, "level_arcade_1"));
    Step(1);
    StepSeconds(1.5f);
    auto* button = engine::Object::FindObjectOfType<AdsBtnCheckNew>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->_enentName, "arcade_money_build");
    EXPECT_EQ(button->transform()->Find("Txt")->gameObject()->GetComponent<engine::Text>()->text, "+1000");
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    button->TryShowAdsMoney();  // no ad service: nothing happens
    // The flag stays false, so the press was dropped before a reward flow began.
    EXPECT_FALSE(button->_showRewartStart);
}

namespace {
class ArcadeLootWindowAds : public AdsTest {
protected:
    /// Campaign rewards 3 arcade money, 50 money and 1 coin waiting; the window over them.
    LootStartWindowsUi* Window(const std::string& rewardedScript) {
        Install();
        // Set before the arcade objects are created, so they meet the caller's script from their
        // first request.
        mediation_->script = {{platform::AdFormat::Rewarded, rewardedScript}};
        Save save;
        save.money = 10;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Both saves must be on disk before the controller below is created and
        // starts from them.
        EXPECT_TRUE(SaveFile::Write(save));
        SaveArcade arcade;
        arcade.FirstLoad = false;
        arcade.CountWinLevelmain = 1;
        arcade.SaveResursToWin.emplace();
        arcade.SaveResursToWin->assign(
            {{ResursTypeEnum::arcadeMoney, 3}, {ResursTypeEnum::mainMoney, 50}, {ResursTypeEnum::MoneyCoin, 1}});
        EXPECT_TRUE(ArcadeSaveBridge::Write(arcade));
        gc_ = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        engine::GameObject::Create("MaxAdsArcade")->AddComponent<MaxAdsArcade>();
        auto* window = engine::GameObject::Create("LootStartWindows")->AddComponent<LootStartWindowsUi>();
        Step(1.5f);
        return window;
    }
    int Held(ResursTypeEnum kind) const { return gc_->GetResurse(kind); }
    // Not owned here: the component belongs to its GameObject. It is null until Window() has run,
    // so Held() may be called only after that.
    ArcadeGameController* gc_ = nullptr;
};
}  // namespace

TEST_F(ArcadeLootWindowAds, TheAdTriplesEveryReward) {
    LootStartWindowsUi* window = Window("");
    window->AdsClime();
    // Lets the ad play past its end, since the reward comes with its completion and not with the
    // press.
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(Held(ResursTypeEnum::arcadeMoney), 9);
    // Only the reward is tripled, not the balance: 10 + 3 * 50 = 160.
    EXPECT_EQ(Held(ResursTypeEnum::mainMoney), 10 + 150);
    EXPECT_EQ(Held(ResursTypeEnum::MoneyCoin), 3);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(ArcadeLootWindowAds, AfterANoAdTheFreeClaimWorksAtOnce) {
    LootStartWindowsUi* window = Window("h");
    window->AdsClime();
    // Far shorter than the 2 s guard, so the payout below shows that the failed ad lifted the
    // guard.
    Step(0.1f);
    window->FreeClime();
    EXPECT_EQ(Held(ResursTypeEnum::mainMoney), 60) << "no 2 s wait once the ad gave up";
    EXPECT_EQ(Held(ResursTypeEnum::arcadeMoney), 3);
}
