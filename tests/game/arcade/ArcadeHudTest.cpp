// The arcade HUD through a scene load: counters, the backpack, the contract button, the notice.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {
// Builds a small HUD from JSON, with the ArcadeMainUi fields wired by object path, and reads back
// texts, active flags and button states. SetUp loads it over a save of 70 money at level 16, so
// the scene tests start from the same values. They change resources through
// ArcadeGameController::Instance, call the HUD through ArcadeMainUi::Instanse, and look at the
// children by name. Both instances come from the loaded scene, so neither may be used before
// EnterScene. Renaming an object means changing its refs here and the paths in the tests.
constexpr const char* kHud = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "HUD", "components": [ { "type": "ArcadeMainUi", "fields": {
        "_woodText": {"ref": "HUD/Wood/Text", "component": "Text"},
        "_moneyCoinText": {"ref": "HUD/Coin/Text", "component": "Text"},
        "_moneyText": {"ref": "HUD/Money/Text", "component": "Text"},
        "_backPackCapacityText": {"ref": "HUD/Back/Text", "component": "Text"},
        "_toContractBtn": {"ref": "HUD/Contract"},
        "_infoIsFullBack": {"ref": "HUD/Full"} } } ],
    "children": [
      { "name": "Wood", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Coin", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Money", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Back", "components": [ { "type": "Button" } ],
        "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
      { "name": "Contract", "active": false, "children": [
          { "name": "Image", "children": [ { "name": "Text_contract", "components": [ { "type": "Text" } ] } ] },
          { "name": "Finger", "active": false } ] },
      { "name": "Full", "active": false },
      { "name": "DevelopConsoleArcade" } ] } ] })";

class ArcadeHud : public ArcadeSceneTest {
protected:
    void SetUp() override {
        // Names PlatformTest instead of the direct base, so a set-up step added to ArcadeSceneTest
        // would not run for these tests.
        PlatformTest::SetUp();
        Save save;
        save.money = 70;
        save.currLevel = 16;
        EnterScene(kHud, save);
    }
    static ArcadeMainUi& Hud() { return *ArcadeMainUi::Instanse; }
    // Paths start below the HUD object ("Wood"), unlike the scene refs, which start at the root
    // ("HUD/Wood"). A missing path gives null, which the developer console check relies on; the
    // other callers dereference the result at once.
    static engine::GameObject* Find(std::string_view path) {
        engine::Transform* t = Hud().transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};
}  // namespace

TEST_F(ArcadeHud, CountersAndBackpack) {
    EXPECT_FALSE(Find("Wood")->activeSelf()) << "wood hides at 0";
    EXPECT_TRUE(Find("Coin")->activeSelf()) << "coins stay";
    EXPECT_EQ(Hud()._moneyText->text, "70");
    // The limit is asked from the controller, so the test survives a change of backpack size.
    const std::string capacity = "0/" + std::to_string(ArcadeGameController::Instance->MaxBackPackCapacity());
    EXPECT_EQ(Hud()._backPackCapacityText->text, capacity);
    EXPECT_FALSE(Find("Back")->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Find("DevelopConsoleArcade"), nullptr) << "removed while the developer switch is off";

    ArcadeGameController::Instance->SetResurse(ResursTypeEnum::wood, 3, true);
    // The HUD is refreshed explicitly before its texts are read, so the checks do not depend on
    // SetResurse doing it.
    Hud().SetResursCountUi(true);
    EXPECT_TRUE(Find("Wood")->activeSelf());
    EXPECT_EQ(Hud()._woodText->text, "3");
    EXPECT_TRUE(Find("Back")->GetComponent<engine::Button>()->interactable());
}

TEST_F(ArcadeHud, ContractButtonAndTheLock) {
    ArcadeGameController::Instance->StopAllClickToUi = true;
    Hud().ShowBtnContract();
    EXPECT_FALSE(Find("Contract")->activeSelf()) << "nothing shows during a camera flight";
    ArcadeGameController::Instance->StopAllClickToUi = false;
    // The same call is repeated after the lock is lifted, so the flag is the one difference
    // between the two outcomes.
    Hud().ShowBtnContract();
    EXPECT_TRUE(Find("Contract")->activeSelf());
    // The number is currLevel from the save written in SetUp.
    EXPECT_EQ(Find("Contract/Image/Text_contract")->GetComponent<engine::Text>()->text, "CONTRACT 16");
    EXPECT_FALSE(Find("Contract/Finger")->activeSelf()) << "no contract quest, no finger";
    Hud().HideBtnContract();
    EXPECT_FALSE(Find("Contract")->activeSelf());
}

TEST_F(ArcadeHud, FullNoticeLastsTwoSecondsNotExtended) {
    Hud().ShowOrHideInfoIsFullBack(true);
    EXPECT_TRUE(Find("Full")->activeSelf());
    StepSeconds(1.5f);
    Hud().ShowOrHideInfoIsFullBack(true);
    // This ends at 1.5 + 0.9 = 2.4 s, past the 2.2 s counted from the first call. Had the second
    // call restarted the notice, it would stay until 1.5 + 2.2 = 3.7 s and the check would fail.
    StepSeconds(0.9f);
    EXPECT_FALSE(Find("Full")->activeSelf()) << "2 s and the 0.2 s fade, counted from the first call";
}

TEST(ArcadeHudText, MissingPivotIsReadable) {
    EXPECT_EQ(ArcadeMainUi::MissingPivotMessage("Build_seriff"), "Pivot_canvas not found in Build_seriff");
}

TEST_F(ArcadeHud, PrivacyAndTermsPagesOnTheConfiguredHost) {
    Hud().goToGDPR();
    Hud().goToGDPTerm();
    // A cast to a reference throws when the device is of another type, so the test fails here
    // instead of reading a null pointer.
    const auto& device = dynamic_cast<platform::SimulatedDevice&>(platform::Services::device());
    const std::string host = platform::Services::settings().keys.privacyHost;
    // The whole list is compared, so the order of the two calls matters and an extra opened page
    // fails too.
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{host + "/policy#privacy", host + "/policy#terms"}));
}
