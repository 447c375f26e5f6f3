// The arcade HUD's building popup, upgrade panel, ad button, shop fade and attention markers,
// driven through a building trigger in a loaded scene.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/IUpgradeBuild.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "game/scripts/arcade/ui/ArcadeSettingBtnUI.h"
#include "game/scripts/arcade/ui/ColliderForUi.h"
#include "game/scripts/arcade/ui/FadeTrigger.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {
// A building with one upgrade level left and an ad offer of five rocks.
class HudTestBuild : public engine::Component, public IUpgradeBuild, public IFreeResursBtn {
public:
    // Level 1 of 2 leaves exactly one upgrade; after it IsMaxLevel and CanUpgrade both turn false.
    int level = 1;
    int lastLevel = 2;
    // Appears on the panel's upgrade button as "30". It has to stay at or below 100, or CanUpgrade
    // refuses.
    int cost = 30;
    // Tests flip offer and upgradable between visits to take away one button each.
    bool offer = true;
    bool upgradable = true;
    // The two counters let a test see that a press reached the building, and how many times.
    int upgrades = 0;
    int adsStarted = 0;

    // Takes no payment, so a test can buy the upgrade with an empty purse.
    void UpgradeBuildData() override {
        ++upgrades;
        ++level;
    }
    FreeAdsBtnDataSave GetResursAdsInfo() override { return {}; }
    ResursData GetResursUpdateInfo() override { return {cost, ResursTypeEnum::mainMoney}; }
    ResursTypeEnum GetMainResurs(bool) override { return ResursTypeEnum::rock; }
    std::string GetDescription() override { return "Quarry"; }
    int GetCurrLevel() override { return level; }
    int GetCapacityInLevel(bool) override { return 10; }
    float GetTotalTimeToGetResurs(int) override { return 1; }
    // Capacity grows by 10 a level. At level 1 a next of 0 gives 10 * (1 + 0) = 10 and a next of 1
    // gives 20, the two numbers the panel shows side by side.
    int GetMaxCapacityResurs(int next, bool) override { return 10 * (level + next); }
    // Kept apart from CanUpgrade: this one decides whether the button appears at all, whatever the
    // level and cost.
    bool CanShowBtnUpgrade() override { return upgradable; }
    // Looks at the level and a fixed limit of 100, not at the money held: level 1 at cost 30
    // passes, level 2 fails whatever the cost.
    bool CanUpgrade() override { return IsMaxLevel() && cost <= 100; }
    // True while a further level exists: 1 < 2 gives true, 2 < 2 gives false. CanUpgrade depends
    // on this sense of the answer, and so does the "MAX" label that the panel shows once it is
    // false.
    bool IsMaxLevel() override { return level < lastLevel; }
    int GetCostUpgrade() override { return cost; }
    ResursTypeEnum GetResurs() override { return ResursTypeEnum::rock; }
    // The size of the ad offer, which the popup prints as "+5".
    int GetCount() override { return 5; }
    void AdsComplited() override { ++adsStarted; }
    bool CanShowAds() override { return offer; }
    // Binds no fields, so a scene cannot set them; tests change the members directly.
    static void Bind(engine::ClassInfo<HudTestBuild>&) {}
};
}  // namespace
// Registration lets the scene text below create the component from its type name "HudTestBuild".
ENGINE_REGISTER_CLASS(HudTestBuild)

namespace {
// A small HUD with just the objects these tests touch. References are full paths from the root, so
// renaming an object means changing each path that names it. The Hero is not placed beside the
// Quarry, which stands at x = 40 in front of the camera, so visits come from the tests calling the
// zone. Bare is a building without a Pivot_canvas, and most windows start inactive so that a test
// can see them open.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [40, 2, -20], "components": [ { "type": "Camera" } ] },
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "Hero", "tag": "Hero", "components": [ { "type": "SphereCollider", "fields": { "radius": 0.5 } } ] },
  { "name": "Quarry", "position": [40, 0, 0], "components": [ { "type": "HudTestBuild" } ], "children": [
      { "name": "Pivot_canvas" },
      { "name": "Zone", "components": [ { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 1 } },
                                      { "type": "ColliderForUi" } ] } ] },
  { "name": "Bare", "children": [ { "name": "Zone" } ] },
  { "name": "HUD", "components": [ { "type": "ArcadeMainUi", "fields": {
        "_moneyText": {"ref": "HUD/Money/Text", "component": "Text"},
        "_updataBuildUi": {"ref": "HUD/Popup"},
        "_updataBuildInfoUi": {"ref": "HUD/Panel"},
        "_shop": {"ref": "HUD/ShopCanvas"},
        "_sellResursWindows": {"ref": "HUD/Sell", "component": "SellResursWindowsUi"},
        "_heroUpdateWindows": {"ref": "HUD/Upgrade", "component": "HeroUpgradeWindowsUI"},
        "_arcadeHelper": {"ref": "HUD/Helper"} } } ],
    "children": [
      { "name": "Money", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Helper" },
      { "name": "Sell", "active": false, "components": [ { "type": "SellResursWindowsUi", "fields": {
            "_slotsParent": {"ref": "HUD/Sell/Rows"} } } ],
        "children": [ { "name": "Rows" } ] },
      { "name": "Upgrade", "active": false, "components": [ { "type": "HeroUpgradeWindowsUI" } ] },
      { "name": "Popup", "active": false, "children": [
          { "name": "UP_btn", "active": false, "components": [ { "type": "Button" } ],
            "children": [ { "name": "Attention_shop", "active": false } ] },
          { "name": "AD_btn_res", "active": false, "components": [ { "type": "Button" } ], "children": [
              { "name": "Icon_res", "components": [ { "type": "Image" } ] },
              { "name": "txt_res", "components": [ { "type": "Text" } ] } ] },
          { "name": "Finger", "active": false } ] },
      { "name": "Panel", "active": false, "components": [ { "type": "CanvasGroup" } ], "children": [
          { "name": "Slot_Upgrade", "children": [
              { "name": "Img", "components": [ { "type": "Image" } ] },
              { "name": "Text_upgr", "components": [ { "type": "Text" } ] },
              { "name": "Text_lvl", "components": [ { "type": "Text" } ] },
              { "name": "Text_param", "components": [ { "type": "Text" } ] },
              { "name": "Text_nextParam", "components": [ { "type": "Text" } ] },
              { "name": "Upgrade_btn", "components": [ { "type": "Button" } ],
                "children": [ { "name": "Txt", "components": [ { "type": "Text" } ] } ] } ] },
          { "name": "Finger", "active": false } ] },
      { "name": "Button_shop", "children": [ { "name": "Attention_shop" } ] },
      { "name": "ShopCanvas", "active": false,
        "components": [ { "type": "CanvasGroup" }, { "type": "TweenAlpha", "fields": { "duration": 0.3 } } ],
        "children": [ { "name": "Shop", "children": [
            { "name": "Button_close", "components": [ { "type": "Button" } ] } ] } ] },
      { "name": "Marker", "components": [ { "type": "Button" },
          { "type": "CheckAttempt", "fields": { "AttempType": 1, "NeedDisableBtn": true } } ],
        "children": [ { "name": "Attention_shop" } ] },
      { "name": "UpgradeSpot", "components": [ { "type": "AttemptBuildUi" } ],
        "children": [ { "name": "Attention", "active": false } ] } ] } ] })";

// Each test starts from the same scene with no money and no quest chain. The helpers look objects
// up anew on every call and, apart from Find, dereference the result unchecked, so they suit only
// objects that kScene contains.
class ArcadeHudPopup : public ArcadeSceneTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Save save;
        save.money = 0;
        save.currLevel = 16;
        EnterScene(kScene, save);
    }
    static ArcadeMainUi& Hud() { return *ArcadeMainUi::Instanse; }
    // Finds inactive objects too, which the tests need for windows that are still closed. Null
    // when the path does not exist. The tests read activeSelf on the result, the object's own
    // flag, so a button can count as active inside a hidden popup.
    static engine::GameObject* Find(std::string_view path) {
        engine::Transform* t = Hud().transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(std::string_view path) { return Find(path)->GetComponent<engine::Text>()->text; }
    static HudTestBuild& Build() { return *engine::GameObject::Find("Quarry")->GetComponent<HudTestBuild>(); }
    // The trigger sits on the Quarry's child, not on the building itself.
    static ColliderForUi& Zone() {
        return *engine::GameObject::Find("Quarry")->GetComponentInChildren<ColliderForUi>();
    }
    // The collider handed to the trigger callbacks. Calling them directly stands in for the hero
    // walking in, so no physics step is needed.
    static engine::Collider& HeroBody() { return *engine::GameObject::Find("Hero")->GetComponent<engine::Collider>(); }
};
}  // namespace

// One whole visit: the popup appears and follows the building, the ad and upgrade buttons reach
// it, the panel refreshes after the purchase, and leaving closes the popup but not the panel.
TEST_F(ArcadeHudPopup, EnteringABuildingShowsItsPopupAndLeavingKeepsThePanel) {
    Zone().OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Zone()._showing);
    EXPECT_TRUE(Find("Popup")->activeSelf());
    // Over the building's pivot, and following it while the hero stays.
    auto onScreen = [] {
        // The expected place is worked out anew on each call, so the same lambda serves before and
        // after the building moves.
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            engine::GameObject::Find("Quarry/Pivot_canvas")->transform()->position());
        // The depth from the projection is dropped, because the popup lies flat at z = 0.
        return engine::Vector3{p.x, p.y, 0};
    };
    EXPECT_EQ(Find("Popup")->transform()->position(), onScreen());
    // Kept to prove that the move below really changes the screen position; otherwise a popup that
    // stood still would pass the follow check as well.
    const engine::Vector3 first = onScreen();
    engine::GameObject::Find("Quarry")->transform()->setPosition({42, 1, 0});
    // The popup catches up during an update, so one frame has to run before its position is read
    // again.
    Step(1);
    EXPECT_NE(onScreen(), first);
    EXPECT_EQ(Find("Popup")->transform()->position(), onScreen());
    EXPECT_TRUE(Find("Popup/AD_btn_res")->activeSelf()) << "the offer can show";
    EXPECT_EQ(TextOf("Popup/AD_btn_res/txt_res"), "+5");
    EXPECT_TRUE(Find("Popup/UP_btn")->activeSelf());
    // The purse holds 0, so the mark rests on the building's own answer: level 1 is below 2 and 30
    // is within 100.
    EXPECT_TRUE(Find("Popup/UP_btn/Attention_shop")->activeSelf()) << "affordable upgrade marked";

    // Press runs the button's handler directly. A count of exactly 1 also shows that the handler
    // was not attached twice.
    Find("Popup/AD_btn_res")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Build().adsStarted, 1);

    Find("Popup/UP_btn")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Find("Panel")->activeSelf());
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Text_upgr"), "Quarry");
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Text_lvl"), "Lvl 1");
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Text_param"), "10");
    // The capacity one level up: 10 * (1 + 1).
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Text_nextParam"), "20");
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Upgrade_btn/Txt"), "30");

    // Buying the last level refreshes the panel in place: "MAX", nothing more to buy.
    Find("Panel/Slot_Upgrade/Upgrade_btn")->GetComponent<engine::Button>()->Press();
    // One press, one upgrade: the level is now 2, equal to lastLevel, so there is no further level
    // to offer.
    EXPECT_EQ(Build().upgrades, 1);
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Text_lvl"), "Lvl 2");
    EXPECT_EQ(TextOf("Panel/Slot_Upgrade/Upgrade_btn/Txt"), "MAX");
    EXPECT_FALSE(Find("Panel/Slot_Upgrade/Upgrade_btn")->GetComponent<engine::Button>()->interactable());

    Zone().OnTriggerExit(HeroBody());
    EXPECT_FALSE(Zone()._showing);
    // The popup does not vanish at once on leaving; it gets 0.3 seconds to go.
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Popup")->activeSelf());
    EXPECT_TRUE(Find("Panel")->activeSelf()) << "the panel waits for its close button";
    // Stands in for the panel's close button, which this scene does not have.
    Hud().HideUpdateUiBtn();
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("Panel")->activeSelf());
}

// Leads the player in two stages, popup first and panel second, with only one finger visible at a
// time, and stops once the quest's target is met.
TEST_F(ArcadeHudPopup, FingersPointAtTheUpgradeForARockUpgradeQuest) {
    QuestDataSetting rock;
    rock.Code = "rock";
    rock.QuestType = QuestData::QuestTypeEnum::UPGRADE_LEVEL;
    // Goes with HudTestBuild, whose main resource is rock.
    rock.TextItemForComplited = "rock";
    // A target of 1 lets the single TrySetValue call further down complete the quest.
    rock.ValueToComplited = 1;
    // kScene has no quest controller, so the other tests run without one; here it is added by
    // hand.
    auto* chain = engine::GameObject::Create("QuestController")->AddComponent<QuestController>();
    // Filled before the first step, so the controller finds its quests when it starts. Both
    // entries ask for the same rock upgrade, so a finger that disappears cannot be explained by a
    // different kind of quest coming next.
    chain->_questsDataSettingStart = {rock, rock};
    Step(1);
    ASSERT_EQ(chain->GetCurrentTypeQuest(), QuestData::QuestTypeEnum::UPGRADE_LEVEL);

    Zone().OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Find("Popup/Finger")->activeSelf()) << "on the popup first";
    // Called directly in place of pressing UP_btn; the finger has to move from the popup to the
    // panel.
    Hud().ShowUpdateUiBtnOpen(Build(), true);
    EXPECT_TRUE(Find("Panel/Finger")->activeSelf()) << "then on the upgrade button";
    EXPECT_FALSE(Find("Popup/Finger")->activeSelf());

    // Adds 1 towards a target of 1, which completes the quest.
    chain->TrySetValue(QuestData::QuestTypeEnum::UPGRADE_LEVEL, "rock", 1, ResursTypeEnum::none);
    // The finger is decided when the panel is shown, so the panel is shown again after the quest
    // is done.
    Hud().ShowUpdateUiBtnOpen(Build(), false);
    EXPECT_FALSE(Find("Panel/Finger")->activeSelf()) << "done: no more pointing";
}

// The first visit switches both buttons on. The second, with both flags off, has to switch them
// off again and still show the popup itself.
TEST_F(ArcadeHudPopup, NoOfferOrNoUpgradeHidesItsButton) {
    Zone().OnTriggerEnter(HeroBody());
    Zone().OnTriggerExit(HeroBody());
    Build().offer = false;
    Build().upgradable = false;
    Zone().OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Find("Popup")->activeSelf());
    EXPECT_FALSE(Find("Popup/AD_btn_res")->activeSelf());
    EXPECT_FALSE(Find("Popup/UP_btn")->activeSelf()) << "no button left over from the last visit";
}

// While StopAllClickToUi is set, the zone still records that the hero is inside, but the popup,
// the panel and the shop all stay closed.
TEST_F(ArcadeHudPopup, DuringACameraFlightTheZoneShowsNothingYetFollows) {
    ArcadeGameController::Instance->StopAllClickToUi = true;
    Zone().OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Zone()._showing);
    EXPECT_FALSE(Find("Popup")->activeSelf());
    // Direct calls are refused as well, so the lock works inside the HUD methods and not only on
    // the buttons.
    Hud().ShowUpdateUiBtnOpen(Build(), true);
    Hud().openShop();
    EXPECT_FALSE(Find("Panel")->activeSelf());
    EXPECT_FALSE(Find("ShopCanvas")->activeSelf());
}

// A missing pivot is reported once and must not crash: the call gets a building whose only child
// is Zone.
TEST_F(ArcadeHudPopup, BuildingWithoutPivotLogsAndUsesItself) {
    Hud().SetPositionUpdateUi(*engine::GameObject::Find("Bare")->transform());
    EXPECT_EQ(log_->Count(engine::LogType::Error, "Pivot_canvas not found in Bare"), 1);
}

// Opening and closing both run on the same fade, so whatever closing attaches to the end of it
// must not act on a later opening.
TEST_F(ArcadeHudPopup, ShopFadesInAndOutAndReopensCleanly) {
    Hud().openShop();
    EXPECT_TRUE(Find("ShopCanvas")->activeSelf());
    EXPECT_FALSE(Find("Button_shop")->activeSelf());
    Hud().closeShop();
    EXPECT_TRUE(Find("Button_shop")->activeSelf());
    // The close button is switched off as soon as closing begins, so it cannot be pressed again
    // during the fade.
    EXPECT_FALSE(Find("ShopCanvas/Shop/Button_close")->GetComponent<engine::Button>()->interactable());
    // Longer than the 0.3 second fade set on ShopCanvas, so the fade is over.
    StepSeconds(0.5f);
    EXPECT_FALSE(Find("ShopCanvas")->activeSelf()) << "gone once faded";

    // The close handler ran once and left: the next fade-in keeps the shop open.
    Hud().openShop();
    // Waits past the end of the fade-in, the moment at which a close handler left behind would
    // hide the shop again.
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("ShopCanvas")->activeSelf());
    EXPECT_TRUE(Find("ShopCanvas/Shop/Button_close")->GetComponent<engine::Button>()->interactable());
}

// Goes through the reasons a window stays shut, first an empty bag and then the lock, before
// opening each window.
TEST_F(ArcadeHudPopup, SellAndUpgradeWindows) {
    Hud().ShowSellBackPack();
    EXPECT_FALSE(Find("Sell")->activeSelf()) << "nothing to sell";
    EXPECT_FALSE(Find("Helper")->activeSelf()) << "the hint goes all the same";

    // With wood in the bag, the next refusal can come only from the lock.
    ArcadeGameController::Instance->SetResurse(ResursTypeEnum::wood, 2, false);
    ArcadeGameController::Instance->StopAllClickToUi = true;
    Hud().ShowSellBackPack();
    Hud().ShowBtnUpgradeHero();
    EXPECT_FALSE(Find("Sell")->activeSelf()) << "locked during a camera flight";
    EXPECT_FALSE(Find("Upgrade")->activeSelf());
    ArcadeGameController::Instance->StopAllClickToUi = false;
    Hud().ShowSellBackPack();
    EXPECT_TRUE(Find("Sell")->activeSelf());

    Hud().ShowBtnUpgradeHero();
    EXPECT_TRUE(Find("Upgrade")->activeSelf());
    Hud().HideUpgradeHeroUi();
    // The upgrade window takes a moment to close, so its flag is read after the wait.
    StepSeconds(0.5f);
    EXPECT_FALSE(Find("Upgrade")->activeSelf());
}

// The markers are never told about a change here: each one has to notice by itself what the
// controller holds, within the 0.6 seconds stepped before each reading.
TEST_F(ArcadeHudPopup, MarkersFollowWhatIsHeld) {
    auto& gc = *ArcadeGameController::Instance;
    StepSeconds(0.6f);
    EXPECT_FALSE(Find("Marker/Attention_shop")->activeSelf()) << "nothing held";
    EXPECT_FALSE(Find("Marker")->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(Find("UpgradeSpot/Attention")->activeSelf()) << "no money";

    gc.SetResurse(ResursTypeEnum::wood, 2, false);
    // The added upgrade gives the spot something to buy. It has to be in the list before the price
    // is read, since back() is what gets priced.
    gc.HeroUpgrade().push_back(HeroUpgradeData(UpgrateType::Tools, 1));
    // Taken from the settings, so the test holds for whatever price they give. The purse is then
    // filled to exactly that amount, which tells "at least the price" from "more than the price".
    const int price = ArcadeSetting::Instanse->GetCostUpgrade(gc.HeroUpgrade().back());
    gc.SetResurse(ResursTypeEnum::mainMoney, price, false);
    StepSeconds(0.6f);
    EXPECT_TRUE(Find("Marker/Attention_shop")->activeSelf());
    EXPECT_TRUE(Find("Marker")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Find("UpgradeSpot/Attention")->activeSelf()) << "exactly the price is enough";
}

namespace {
// Text and Info are not marked inactive here, so finding them hidden later shows that their
// trigger components hid them. Cart has a collider but no Hero tag, which makes it the visitor
// that a sign should ignore.
constexpr const char* kLabels = R"({ "objects": [
  { "name": "Hero", "tag": "Hero", "components": [ { "type": "SphereCollider", "fields": { "radius": 0.5 } } ] },
  { "name": "Cart", "components": [ { "type": "SphereCollider", "fields": { "radius": 0.5 } } ] },
  { "name": "Label", "components": [ { "type": "ColliderShowCanvas", "fields": { "ObjectToShow": {"ref": "Label/Text"} } } ],
    "children": [ { "name": "Text" } ] },
  { "name": "Sign", "components": [ { "type": "HideObjectCollider", "fields": { "_object": {"ref": "Sign/Info"} } } ],
    "children": [ { "name": "Info" } ] } ] })";

class ArcadeLabels : public ArcadeSceneTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        EnterScene(kLabels);
    }
    static engine::Collider& Body(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<engine::Collider>();
    }
};
}  // namespace

// Runs the same visit for each pair of trigger and visitor: shown while inside, faded after
// leaving, and shown again only once the fade has ended. OnTriggerStay is called by hand, each
// call standing for one physics step inside.
TEST_F(ArcadeLabels, FadeInWhileInsideOutAfterLeaving) {
    // One visit: the object with the trigger, the path of what it shows, who walks in, and whether
    // the trigger should react.
    struct Case {
        const char* trigger;
        const char* shown;
        const char* visitor;
        bool answers;
    };
    // All rows share one scene, so each has to leave its object hidden for the next. The sign is
    // tried with Cart first and must still be hidden when the Hero row begins.
    const Case cases[] = {
        {"Label", "Label/Text", "Cart", true},  // a label answers to anything
        {"Sign", "Sign/Info", "Cart", false},   // a sign only to the hero
        {"Sign", "Sign/Info", "Hero", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " / " + c.visitor);
        // Both trigger components are found through their common base, so one loop body serves
        // labels and signs.
        auto* trigger = engine::GameObject::Find(c.trigger)->GetComponent<FadeTrigger>();
        // The search starts at the trigger, so its own name is cut from the path: in "Label/Text"
        // the slash is at 5, and the text from 6 on is "Text".
        engine::GameObject* shown =
            engine::GameObject::Find(c.trigger)
                ->transform()
                ->Find(std::string_view(c.shown).substr(std::string_view(c.shown).find('/') + 1))
                ->gameObject();
        EXPECT_FALSE(shown->activeSelf()) << "hidden from the start";
        trigger->OnTriggerStay(Body(c.visitor));
        EXPECT_EQ(shown->activeSelf(), c.answers);
        // The object was never shown, so there is no fade to follow or wait for.
        if (!c.answers) {
            continue;
        }
        trigger->OnTriggerExit(Body(c.visitor));
        // Part of the way into the fade-out, when the object still has to be active.
        StepSeconds(0.3f);
        trigger->OnTriggerStay(Body(c.visitor));  // back inside during the fade-out: no change yet
        EXPECT_TRUE(shown->activeSelf());
        // With the 0.3 before it, 0.7 seconds have passed since leaving, which is enough for the
        // fade to end.
        StepSeconds(0.4f);
        EXPECT_FALSE(shown->activeSelf()) << "the fade-out still ends";
        trigger->OnTriggerStay(Body(c.visitor));
        EXPECT_TRUE(shown->activeSelf()) << "and the next step shows it again";
        trigger->OnTriggerExit(Body(c.visitor));
        // Lets the last fade-out finish, so that nothing is still running when the next row
        // starts.
        StepSeconds(0.7f);
    }
}

namespace {
// Every On and Off starts inactive, so one that is active was switched on by its button. The three
// buttons have the same setup and differ only in object name, which decides the flag they show;
// Other_Btn matches neither and has to leave both of its looks off.
constexpr const char* kSettings = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "SOUND_Btn", "components": [ { "type": "ArcadeSettingBtnUI", "fields": {
      "enable": {"ref": "SOUND_Btn/On"}, "disable": {"ref": "SOUND_Btn/Off"} } } ],
    "children": [ { "name": "On", "active": false }, { "name": "Off", "active": false } ] },
  { "name": "VIBRO_Btn", "components": [ { "type": "ArcadeSettingBtnUI", "fields": {
      "enable": {"ref": "VIBRO_Btn/On"}, "disable": {"ref": "VIBRO_Btn/Off"} } } ],
    "children": [ { "name": "On", "active": false }, { "name": "Off", "active": false } ] },
  { "name": "Other_Btn", "components": [ { "type": "ArcadeSettingBtnUI", "fields": {
      "enable": {"ref": "Other_Btn/On"}, "disable": {"ref": "Other_Btn/Off"} } } ],
    "children": [ { "name": "On", "active": false }, { "name": "Off", "active": false } ] } ] })";
}  // namespace

// Has no SetUp of its own, because the flags in the save have to be chosen before the scene is
// entered.
class ArcadeSettingButtons : public ArcadeSceneTest {};

// The two flags are given opposite values, so a button that read the other one's flag would show
// the wrong look.
TEST_F(ArcadeSettingButtons, EachButtonShowsItsOwnFlag) {
    Save save;
    save.musucEnable = true;
    save.vibroEnable = false;
    ASSERT_NO_FATAL_FAILURE(EnterScene(kSettings, save));
    auto shown = [](const std::string& path) { return engine::GameObject::FindByPath(path)->activeSelf(); };
    EXPECT_TRUE(shown("SOUND_Btn/On"));
    EXPECT_FALSE(shown("SOUND_Btn/Off"));
    EXPECT_FALSE(shown("VIBRO_Btn/On"));
    EXPECT_TRUE(shown("VIBRO_Btn/Off"));
    EXPECT_FALSE(shown("Other_Btn/On")) << "another name changes nothing";
    EXPECT_FALSE(shown("Other_Btn/Off"));

    // Flips the flag from false to true. The button is then asked to refresh by hand, as nothing
    // is tapped here.
    ArcadeGameController::Instance->setVibro();
    engine::GameObject::Find("VIBRO_Btn")->GetComponent<ArcadeSettingBtnUI>()->Refresh();
    EXPECT_TRUE(shown("VIBRO_Btn/On"));
    EXPECT_FALSE(shown("VIBRO_Btn/Off"));
}
