// The shipped arcade HUD: the canvas, the shop, the quest panel and the chain set themselves up
// from "level_arcade_1" as a player meets them, and the buttons a player taps reach their handlers.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/AdsBtnCheckNew.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/LootStartWindowsUi.h"
#include "game/scripts/arcade/ui/MoneySpawn.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

// Only Enter brings the scene up, so it has to run before the other helpers: Hud, and Shown
// through it, dereference ArcadeMainUi::Instanse without a check. Hud and Shown take paths below
// the canvas, while Tap puts the canvas name in front, so the same path string works for all
// three.
class ArcadeHudContent : public ArcadeSceneTest {
protected:
    // Both saves are written before the scene loads, so whatever reads them on start-up finds
    // these values. The method has to return void because the ASSERT macros return from it on
    // failure.
    void Enter(SaveArcade arcade = Visited(), int money = 0) {
        Install();
        Save save;
        save.money = money;
        save.currLevel = 16;
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        // A fatal failure inside LoadShippedScene returns only from that function; the wrapper
        // makes Enter stop there too.
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene());
    }
    // Null when no object has this path. A non-null result says that the object exists, not that
    // it is visible.
    static engine::GameObject* Hud(std::string_view path) {
        engine::Transform* t = ArcadeMainUi::Instanse->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Takes the parents into account: an object that is active itself counts as hidden under an
    // inactive parent. A missing object is also reported as not shown, so
    // EXPECT_FALSE(Shown(path)) holds for a path that does not exist as well.
    static bool Shown(std::string_view path) {
        engine::GameObject* go = Hud(path);
        return go && go->activeInHierarchy();
    }
    bool Tap(std::string_view path) { return harness_->Click(std::string("CanvasArcade/") + std::string(path)); }
};

// Checks the state right after loading, with no time stepped and nothing tapped. References the
// canvas holds are read from its fields, and pieces without a checked field are looked up by path.
TEST_F(ArcadeHudContent, TheCanvasFindsEveryPieceItNames) {
    Enter();
    ASSERT_TRUE(ArcadeMainUi::Instanse);
    const ArcadeMainUi& hud = *ArcadeMainUi::Instanse;
    EXPECT_TRUE(hud._woodText && hud._rockText && hud._woodBoardText && hud._arcadeMoneyText && hud._moneyCoinText &&
                hud._moneyText && hud._backPackCapacityText);
    EXPECT_TRUE(hud._toContractBtn && hud._updataBuildUi && hud._updataBuildInfoUi && hud._shop && hud.settingWindows &&
                hud._infoIsFullBack && hud._fightBtn && hud._arcadeHelper);
    EXPECT_TRUE(hud._shopBtn && hud._attempShot && hud._closeBtn && hud._backPackBtn && hud._canvasGroupBuildInfo);
    EXPECT_TRUE(hud._moneySpawn && hud._questContr);
    EXPECT_TRUE(hud._sellResursWindows && hud._heroUpdateWindows) << "the buildings' windows sit in the canvas";

    // Counters as a new visit shows them: the goods hide at 0, the coins stay, the bag is empty.
    for (const char* counter : {"Wood", "Rock", "WoodBoard", "ArcadeMoney"}) EXPECT_FALSE(Shown(counter)) << counter;
    EXPECT_TRUE(Shown("MoneyCoin"));
    // Held amount over capacity: nothing carried out of 200.
    EXPECT_EQ(hud._backPackCapacityText->text, "0/200");
    EXPECT_FALSE(hud._backPackBtn->interactable());
    // Asks Hud and not Shown, because the object has to be gone and not merely inactive.
    EXPECT_EQ(Hud("DevelopConsoleArcade"), nullptr) << "removed while the developer switch is off";
    EXPECT_TRUE(Shown("ArcadeHelper"));

    // Existence only: a piece that starts inactive passes too.
    for (const char* path :
         {"Button_contract/Image/Text_contract", "Button_contract/Finger", "UpdateBuild/UP_btn",
          "UpdateBuild/UP_btn/Attention_shop", "UpdateBuild/AD_btn_res/Icon_res", "UpdateBuild/AD_btn_res/txt_res",
          "UpdateBuild/Finger", "UpdateBuildInfo/Slot_Upgrade/Upgrade_btn/Txt", "UpdateBuildInfo/Finger",
          "SettingWindows/SOUND_Btn", "SettingWindows/VIBRO_Btn", "Money/Image_end"})
        EXPECT_NE(Hud(path), nullptr) << path;

    // The shop: pages 1 and 2 wear a look on a tap, page 3 (looks the campaign does not have) has no
    // button; the preview stands on the preview camera's layer; two ad buttons in the canvas.
    for (const char* tab : {"Char/List_1/Cell_char_0", "Char/List_2/Cell_char_11", "Riffle/List_1/Cell_trail_0",
                            "Face/List_1/Cell_char_5"})
        EXPECT_NE(Hud(std::string("ShopCanvas/Shop/") + tab)->GetComponent<engine::Button>(), nullptr) << tab;
    // Ids 12 to 17 on two pages make twelve cells. Each cell is asserted to exist before its
    // component is read, so a missing one ends the test instead of dereferencing null.
    for (int id = 12; id < 18; ++id) {
        for (std::string cell : {"Char/List_3/Cell_char_", "Riffle/List_3/Cell_trail_"}) {
            engine::GameObject* go = Hud("ShopCanvas/Shop/" + cell + std::to_string(id));
            ASSERT_NE(go, nullptr) << cell << id;
            EXPECT_EQ(go->GetComponent<engine::Button>(), nullptr) << cell << id;
        }
    }
    EXPECT_EQ(Hud("ShopCanvas/Stage/Hero/body")->layer(), 14);
    EXPECT_EQ(ArcadeMainUi::Instanse->GetComponentsInChildren<AdsBtnCheckNew>(true).size(), 2u);

    // The money effect's pool: twenty coins under the effect, none flying.
    ASSERT_TRUE(MoneySpawn::Instance);
    EXPECT_EQ(MoneySpawn::Instance->moneyList.size(), 20u);
    EXPECT_EQ(MoneySpawn::Instance->Flying(), 0);
}

// Walks one purchase from end to end with a purse that covers it exactly: the marker invites, the
// shop opens, the face is bought and worn, and the marker is gone because nothing is left to
// spend.
TEST_F(ArcadeHudContent, TheShopOpensBuysTheFirstFaceAndCloses) {
    Enter(Visited(), 10);
    StepSeconds(4);  // the first quest's camera flight locks the buttons
    EXPECT_TRUE(Shown("Button_shop/Attention_shop")) << "10 money buys the first face";
    ASSERT_TRUE(Tap("Button_shop"));
    // The shop fades in, so its alpha is read only after the fade has had time to reach 1.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("ShopCanvas/Shop/Char"));
    EXPECT_FLOAT_EQ(Hud("ShopCanvas")->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(Shown("Button_shop"));

    // The face tab sits under the Char page, so it can be reached only while that page is open.
    // The tap swaps the pages, which is why Char is expected to be hidden next.
    ASSERT_TRUE(Tap("ShopCanvas/Shop/Char/Tab_trails/Tab_face"));
    EXPECT_TRUE(Shown("ShopCanvas/Shop/Face"));
    EXPECT_FALSE(Shown("ShopCanvas/Shop/Char"));
    ASSERT_TRUE(Tap("ShopCanvas/Shop/Face/Button_unlock_random"));
    // Index 0 is the first face. Buying it also puts it on, hence CurrFace is 0 without a further
    // tap.
    EXPECT_TRUE(ArcadeGameController::Instance->OpenSkinFace()[0]);
    EXPECT_EQ(ArcadeGameController::Instance->CurrFace(), 0);
    // The purse started at 10 and ends at 0, so the price was the whole of it.
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney), 0);

    ASSERT_TRUE(Tap("ShopCanvas/Shop/Button_close"));
    // Closing fades the canvas out before it is switched off, so its state is read after a wait.
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown("ShopCanvas"));
    EXPECT_TRUE(Shown("Button_shop"));
    // The parent button was just seen to be shown, so a false here comes from the marker itself
    // and not from a hidden parent.
    EXPECT_FALSE(Shown("Button_shop/Attention_shop"));
}

// Follows the sound switch through one tap: the flag in the controller and the pair of On and Off
// looks have to change together.
TEST_F(ArcadeHudContent, TheSettingsWindowOpensAndShowsTheSwitches) {
    Enter();
    StepSeconds(4);  // the first quest's camera flight locks the buttons
    // Taps are refused while this flag is set, so a flight that is still running is reported here
    // and not as a failed tap below.
    ASSERT_FALSE(ArcadeGameController::Instance->StopAllClickToUi);
    ASSERT_TRUE(Tap("Button_setting"));
    EXPECT_TRUE(Shown("SettingWindows"));
    EXPECT_TRUE(Shown("SettingWindows/SOUND_Btn/On")) << "music is on in a new save";
    EXPECT_FALSE(Shown("SettingWindows/SOUND_Btn/Off"));
    // A new save has music on, so a single tap turns it off.
    ASSERT_TRUE(Tap("SettingWindows/SOUND_Btn"));
    EXPECT_FALSE(ArcadeGameController::Instance->MusicEnable());
    EXPECT_TRUE(Shown("SettingWindows/SOUND_Btn/Off")) << "the look follows the tap";
    EXPECT_FALSE(Shown("SettingWindows/SOUND_Btn/On"));
    ASSERT_TRUE(Tap("SettingWindows/Button_close"));
    EXPECT_FALSE(Shown("SettingWindows"));
}

// Compares the quests stored in the scene with a table written out here, then checks that the
// panel is wired and shows the first of them. A quest added, removed or moved in the scene needs
// the same change in the table, in the count of saved quests and in the fixed indices below.
TEST_F(ArcadeHudContent, TheQuestPanelAndTheChainComeFromTheScene) {
    Enter();
    ASSERT_TRUE(QuestController::Instance);
    QuestController& quests = *QuestController::Instance;
    // The chain as the issue lays it out: type, item, unlock key and target; every quest has a marker.
    using T = QuestData::QuestTypeEnum;
    // One expected quest. An empty item or key is itself an expectation: the scene holds an empty
    // string there.
    struct Row {
        T type;
        const char* item;
        const char* key;
        int target;
    };
    const Row chain[] = {{T::BUILD_BUILDING, "Build_seriff", "OpenTemplateTraderAxe", 1},
                         {T::BUY_SOMETHING, "AXE", "HideTempSeller", 1},
                         {T::EXTRACT_RESURS, "", "", 10},
                         {T::SELL_RESURS, "", "", 5},
                         {T::BUILD_BUILDING, "Build_Update", "OpenTelejki", 1},
                         {T::UPGRADE_LEVEL, "BackPack", "", 1},
                         {T::BUILD_BUILDING, "Build_blcksmth", "", 1},
                         {T::BUY_SOMETHING, "pick", "", 1},
                         {T::BUILD_BUILDING, "Building_mine", "", 1},
                         {T::BUILD_BUILDING, "Build_lumber", "", 1},
                         {T::GO_TO_POINT, "", "", 1},
                         {T::COMPLITING_CONTRACT, "", "", 3}};
    // Fatal on purpose: the loop and the fixed indices after it would read past the end of a
    // shorter list.
    ASSERT_EQ(quests._questsDataSettingStart.size(), std::size(chain));
    for (std::size_t i = 0; i < std::size(chain); ++i) {
        const QuestDataSetting& q = quests._questsDataSettingStart[i];
        // Quests that gather or sell keep their target in NeedToComplited, the others in
        // ValueToComplited. Row 2 therefore compares 10 with NeedToComplited->Val, and row 0
        // compares 1 with ValueToComplited.
        const bool byResurs = chain[i].type == T::EXTRACT_RESURS || chain[i].type == T::SELL_RESURS;
        EXPECT_EQ(q.QuestType, chain[i].type) << i;
        // An unset optional turns into "?", which no row expects, so a missing text cannot pass
        // for an empty one.
        EXPECT_EQ(q.TextItemForComplited.value_or("?"), chain[i].item) << i;
        EXPECT_EQ(q.OpenSomethingAfterComplited.value_or("?"), chain[i].key) << i;
        // Only the chosen side is evaluated, so NeedToComplited is not dereferenced for quests
        // that count by value.
        EXPECT_EQ(byResurs ? q.NeedToComplited->Val : q.ValueToComplited, chain[i].target) << i;
        EXPECT_TRUE(q.Reward && q.Reward->Val > 0) << i;
        EXPECT_FALSE(q.Code.value_or("").empty()) << i;
        // Two null pointers would compare equal here; the check that Arrow is set rules that out.
        EXPECT_EQ(quests.GetArrow(*q.Code), q.Arrow.get()) << i << " has a marker of its own code";
        EXPECT_TRUE(q.Arrow) << i;
    }
    const auto& first = quests._questsDataSettingStart[0];
    EXPECT_EQ(first.Reward->Type, ResursTypeEnum::mainMoney);
    EXPECT_EQ(first.Reward->Val, 50);
    EXPECT_TRUE(first.ShowFingerComplitedQuest);
    EXPECT_EQ(quests._questsDataSettingStart[1].Reward->Val, 20);
    EXPECT_EQ(quests._questsDataSettingStart[2].NeedToComplited->Type, ResursTypeEnum::wood);
    EXPECT_EQ(quests._questsDataSettingStart[2].Reward->Type, ResursTypeEnum::arcadeMoney);
    EXPECT_EQ(quests._questsDataSettingStart[2].Reward->Val, 5);
    EXPECT_EQ(quests._questsDataSettingStart[3].NeedToComplited->Type, ResursTypeEnum::wood);
    // Index 10 is the GO_TO_POINT row.
    EXPECT_NE(quests._questsDataSettingStart[10].Arrow->GetComponent<engine::BoxCollider>(), nullptr)
        << "the wagon quest's marker is a box";
    EXPECT_TRUE(quests._questObj && quests._rewardObj && quests._fingerObj && quests._questBtn && quests._rewardBtn &&
                quests._description && quests._textValue && quests._fillerBar && quests._icon && quests._anim);
    EXPECT_TRUE(quests._camFolow);
    ASSERT_EQ(quests._questsDataSave.size(), 12u);
    StepSeconds(0.5f);
    ASSERT_NE(quests.CurrentQuest(), nullptr);
    EXPECT_EQ(quests.GetCurrentTypeQuest(), QuestData::QuestTypeEnum::BUILD_BUILDING);
    EXPECT_TRUE(Shown("Quest/Quests"));
    // Progress over target for row 0, whose target is 1.
    EXPECT_EQ(quests._textValue->text, "0/1");
    EXPECT_EQ(quests._description->text, *first.DescriptionText);
}

// Rewards brought from the campaign come before the quests: the window opens on entering, the
// claim pays them out, and only then does a quest become current.
TEST_F(ArcadeHudContent, WaitingCampaignRewardsOpenTheRewardWindowFirst) {
    SaveArcade arcade = Visited();
    arcade.SaveResursToWin = engine::io::List<ResursDataSave>{
        {ResursTypeEnum::arcadeMoney, 3}, {ResursTypeEnum::mainMoney, 50}, {ResursTypeEnum::MoneyCoin, 1}};
    arcade.CountWinLevelmain = 2;
    // Money is left at its default of 0, so the 50 found after the claim can come only from the
    // reward.
    Enter(arcade);
    ASSERT_TRUE(Shown("LootStartWindows"));
    ASSERT_TRUE(LootStartWindowsUi::Instance);
    EXPECT_EQ(LootStartWindowsUi::Instance->_win_text->text, "REWARD FOR 2 LEVELS");
    // The second text belongs to the second entry of the list, 50 of mainMoney.
    EXPECT_EQ(LootStartWindowsUi::Instance->_reward_2_text->text, "+50");
    EXPECT_EQ(QuestController::Instance->CurrentQuest(), nullptr) << "no quest before the claim";

    ASSERT_TRUE(Tap("LootStartWindows/Window/Button_free"));
    EXPECT_FALSE(Shown("LootStartWindows"));
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(ResursTypeEnum::mainMoney), 50);
    // The counter on the canvas is read without stepping time, so it has to follow the claim at
    // once.
    EXPECT_EQ(ArcadeMainUi::Instanse->_moneyText->text, "50");
    StepSeconds(0.5f);
    EXPECT_NE(QuestController::Instance->CurrentQuest(), nullptr);
}

}  // namespace
