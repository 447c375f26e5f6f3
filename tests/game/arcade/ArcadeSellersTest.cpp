// Arcade tool sellers: paid like sites without the standing-still rule, complete at the last
// unit's payment, an owned tool still empties the offer, and the pickaxe offer's conditions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;
using Tools = BlackSmitDataSave::ToolsTypeEnum;

// Opening part of the scene text. SetUp joins it with kArcadeQuestObjects and kSceneTail; this
// part ends in a comma and the tail begins with one, so the middle must be a bare list of objects
// with no comma at either end.
constexpr const char* kSceneHead = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  )";
// Enum values appear here as plain numbers. The tests below pin them: tool 1 is AXE and 2 is PICK,
// resource 1 is wood and 5 is mainMoney. Reordering either enum would change what this scene
// offers.
constexpr const char* kSceneTail = R"(,
  { "name": "builds", "children": [
    { "name": "Build_blcksmth", "components": [ { "type": "BlackSmit", "fields": {
        "_toolsOpeningSetting": [ { "type": 2, "costOpening": { "Count": 30, "ResursType": 1 } } ],
        "_freeAdsData": { "TypeResurs": 5, "Count": 100, "RespawnTime": 120 } } } ],
      "children": [ { "name": "Zone_money", "components": [ { "type": "BlackStimFreeMoneyCollider" } ],
                      "children": [ { "name": "Pivot_canvas" } ] } ] },
    { "name": "Place_trader_1", "components": [ { "type": "TemporarySellerToolsData", "fields": {
        "Data": { "ToolsType": 1, "CostType": 5, "Count": 10 } } } ] } ] },
  { "name": "HUD", "components": [ { "type": "ArcadeMainUi", "fields": { "_updataBuildUi": {"ref": "HUD/Popup"} } } ],
    "children": [ { "name": "Popup", "active": false, "children": [
        { "name": "AD_btn_res", "active": false, "components": [ { "type": "Button" } ] } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 5], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "SphereCollider", "fields": { "radius": 0.4 } },
      { "type": "HeroControllerArcade" } ] } ] })";

// Runs the tool seller in a small scene built from text. Tests put an offer on the smith with
// SetData, give the hero resources through the hub, and then call the payment or trigger methods
// directly, so most of them need no frames after SetUp.
class ArcadeSellersTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        SaveArcade arcade;
        arcade.FirstLoad = false;
        // Written before the load so that the scene starts from this record, with FirstLoad off.
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_TRUE(
            harness_->LoadSceneText(std::string(kSceneHead) + kArcadeQuestObjects + kSceneTail, "level_arcade_1"));
        // Replaces the quest list after loading but before the first step. The one quest asks for
        // a single AXE purchase, which the owned-tool test relies on.
        QuestController::Instance->_questsDataSettingStart = {
            ArcadeQuestEntry("buy", QuestData::QuestTypeEnum::BUY_SOMETHING, 1, "AXE")};
        Step(1);
        HeroControllerArcade::instance->_canSpendResurs = false;  // sellers take payments while walking
    }
    // Both helpers look their object up on every call, so nothing is cached between steps.
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    BlackSmit& Smith() const { return *engine::GameObject::Find("Build_blcksmth")->GetComponent<BlackSmit>(); }
    // Each pass is one payment attempt, with no frame in between. The amount taken per attempt is
    // the smith's decision, so `steps` is not a count of units.
    void Buy(int steps) {
        for (int i = 0; i < steps; ++i) Smith().CheckAndBuy(*HeroControllerArcade::instance);
    }
};

}  // namespace

TEST_F(ArcadeSellersTest, AnAxeOfFiftyWoodWithThirtyHeldLeavesTwentyOwed) {
    Smith().SetData(1, BlackSmitDataSave{Tools::AXE, R::wood, 50}, FreeAdsBtnDataSave{});
    Hub().SetResurse(R::wood, 30, false);
    // More attempts than the hero has wood. Thirty units are paid, 50 - 30 = 20 stay owed, and
    // attempts with nothing held change neither number.
    Buy(40);
    EXPECT_EQ(Smith().BLdata().Count, 20);
    EXPECT_EQ(Hub().GetResurse(R::wood), 0);
    EXPECT_FALSE(Hub().HaveTool(Tools::AXE));
}

TEST_F(ArcadeSellersTest, ThePurchaseCompletesInTheStepOfTheLastUnit) {
    Smith().SetData(1, BlackSmitDataSave{Tools::AXE, R::mainMoney, 150}, FreeAdsBtnDataSave{});
    Hub().SetResurse(R::mainMoney, 500, false);
    // Read back instead of assuming 500, so the checks below compare differences and do not depend
    // on the earlier balance.
    const int money = Hub().GetResurse(R::mainMoney);
    // Fourteen attempts must pay 149 of the 150. The three terms add up to that as one payment of
    // 100, four of 10 and nine of 1, leaving a single unit for the next attempt.
    Buy(1 + 4 + 9);
    EXPECT_EQ(Smith().BLdata().Count, 1);
    Buy(1);  // no frame passes: no piece has landed
    EXPECT_TRUE(Hub().HaveTool(Tools::AXE));
    // Completion resets the offer to NONE in the same call that grants the tool.
    EXPECT_EQ(Smith().BLdata().ToolsType, Tools::NONE);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money - 150);
    Buy(3);  // an empty offer takes nothing
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), money - 150);
}

TEST_F(ArcadeSellersTest, AnOwnedToolIsNotAddedAgainButTheOfferEmpties) {
    // Pushed straight into the save, so the tool is owned without a purchase and the quest can be
    // completed only by what follows.
    Hub()._save.ToolsOpen->push_back(Tools::AXE);
    Smith().SetData(1, BlackSmitDataSave{Tools::AXE, R::wood, 2}, FreeAdsBtnDataSave{});
    Hub().SetResurse(R::wood, 5, false);
    // Two units in two attempts, so the price is fully paid and the completion path runs for a
    // tool already owned.
    Buy(2);
    EXPECT_EQ(std::count(Hub().GetOpenTools().begin(), Hub().GetOpenTools().end(), Tools::AXE), 1);
    EXPECT_EQ(Smith().BLdata().ToolsType, Tools::NONE);
    EXPECT_TRUE(QuestController::Instance->GetCurrentQuestIsComplited()) << "an owned tool still counts";
}

TEST_F(ArcadeSellersTest, ThePickaxeIsOfferedOnlyWithNoOfferTheAxeOwnedAndNoPick) {
    struct Case {
        Tools offer;
        bool axe, pick;
        Tools after;
    };
    // Only the first row changes the offer. The others break one condition each: an offer already
    // stands, the axe is missing, or the pick is already owned.
    for (auto [offer, axe, pick, after] :
         {Case{Tools::NONE, true, false, Tools::PICK}, Case{Tools::AXE, true, false, Tools::AXE},
          Case{Tools::NONE, false, false, Tools::NONE}, Case{Tools::NONE, true, true, Tools::NONE}}) {
        // The rows share one hub, so tools left by the previous row must go first.
        Hub()._save.ToolsOpen->clear();
        if (axe) Hub()._save.ToolsOpen->push_back(Tools::AXE);
        if (pick) Hub()._save.ToolsOpen->push_back(Tools::PICK);
        // An empty offer carries a count of 0, while a standing one needs a price; 10 differs from
        // the pickaxe's 30, so the two cannot be confused.
        Smith().SetData(1, BlackSmitDataSave{offer, R::wood, offer == Tools::NONE ? 0 : 10}, FreeAdsBtnDataSave{});
        Smith().OpenPick();
        EXPECT_EQ(Smith().BLdata().ToolsType, after) << static_cast<int>(offer) << axe << pick;
        if (after == Tools::PICK) {
            // These terms come from the scene's _toolsOpeningSetting entry for tool 2: 30 units of
            // resource 1.
            EXPECT_EQ(Smith().BLdata().CostType, R::wood);
            EXPECT_EQ(Smith().BLdata().Count, 30);
        }
    }
}

TEST_F(ArcadeSellersTest, OffersComeFromTheSceneFields) {
    // Matches _freeAdsData in the scene text, where 5, 100 and 120 are the resource, the amount
    // and the respawn time.
    EXPECT_EQ(Smith().FreeAdsData(), (FreeAdsBtnDataSave{R::mainMoney, 100, 120}));
    const auto* trader = engine::GameObject::Find("Place_trader_1")->GetComponent<TemporarySellerToolsData>();
    EXPECT_EQ(trader->Data, (BlackSmitDataSave{Tools::AXE, R::mainMoney, 10}));
}

TEST_F(ArcadeSellersTest, TheChestZoneShowsTheAdButtonWhileTheOfferStands) {
    auto& zone = *Smith().transform()->Find("Zone_money")->gameObject()->GetComponent<BlackStimFreeMoneyCollider>();
    // The hero's collider is handed to the trigger methods directly, so no physics step or
    // movement is needed to enter or leave the zone.
    engine::Collider& body = *HeroControllerArcade::instance->gameObject()->GetComponent<engine::Collider>();
    engine::GameObject* ad = engine::GameObject::Find("HUD")->transform()->Find("Popup/AD_btn_res")->gameObject();
    zone.OnTriggerEnter(body);
    // Checks the whole parent chain: Popup starts inactive in the scene, so entering must open it
    // as well as the button. The later checks read the button's own flag, which must be off even
    // if Popup stays open.
    EXPECT_TRUE(ad->activeInHierarchy());
    zone.OnTriggerExit(body);
    EXPECT_FALSE(ad->activeSelf());
    FreeAdsBtnDataSave taken{R::mainMoney, 100, 120};
    // Same resource, amount and time as the scene's offer, so CanShow is the only thing that can
    // keep the button hidden.
    taken.CanShow = false;
    Smith().SetData(1, BlackSmitDataSave{}, taken);
    zone.OnTriggerEnter(body);
    EXPECT_FALSE(ad->activeSelf()) << "no button while the chest waits";
    // The zone's own flag must agree with the button, so a refused entry does not leave it
    // recorded as showing.
    EXPECT_FALSE(zone._showing);
}
