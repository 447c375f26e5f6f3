// Rewarded resource offers of the arcade buildings: one ad per 2 s guard, the reward past the
// backpack limit, and an unfilled ad that grants nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "game/foundation/MaxAdsArcade.h"
#include "game/foundation/TimerForAds.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Producers/AdsResursViever.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/FreeResurs.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

class ArcadeOffersTest : public AdsTest {
protected:
    // Install runs only when the test has not called it already, so a test can install first,
    // script the mediation and then build the scene without losing the script. The caller gets the
    // one producer; the controller is kept in arcade_ for reading the inventory.
    BuildAutoResours* Scene() {
        if (!mediation_) Install();
        arcade_ = engine::GameObject::Create("ArcadeGameController")->AddComponent<ArcadeGameController>();
        engine::GameObject::Create("TimerForAds")->AddComponent<TimerForAds>();
        engine::GameObject::Create("MaxAdsArcade")->AddComponent<MaxAdsArcade>();
        auto* mine = engine::GameObject::Create("Build_lumber")->AddComponent<BuildAutoResours>();
        mine->_resursType = ResursTypeEnum::wood;
        Step(1.5f);
        // Comes after the step so that the components have started before level 1, an empty store
        // and the offer are loaded. The offer is 20 wood with 60 s until it can be shown again.
        mine->SetData(1, 0, FreeAdsBtnDataSave{ResursTypeEnum::wood, 20, 60});
        return mine;
    }
    // Null until Scene() has run, so a test must build the scene before it touches the inventory.
    ArcadeGameController* arcade_ = nullptr;
};

TEST_F(ArcadeOffersTest, TwoTapsStartOneAdAndTheRewardPassesTheBackpack) {
    BuildAutoResours* mine = Scene();
    // Wood is put 5 under the limit, so a reward of 20 ends 15 over it. A grant cut at the
    // backpack limit would fail both inventory checks below.
    arcade_->SetResurse(ResursTypeEnum::wood, arcade_->MaxBackPackCapacity() - 5, false);
    const int wood = arcade_->GetResurse(ResursTypeEnum::wood);
    mine->AdsComplited();
    // No step runs between the two taps, so the second falls inside the guard time.
    mine->AdsComplited();
    // One second more than the ad is on screen, so the watch result and the reward have both been
    // handled.
    Step(settings_.ads.showSeconds + 1);
    // The whole list is compared, not just its start: a second ad would add its own entries and
    // fail here.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@arcade_lumber_wood",
                                                  "video_ads_started:start@arcade_lumber_wood",
                                                  "video_ads_watch:watched@arcade_lumber_wood"}));
    EXPECT_EQ(arcade_->GetResurse(ResursTypeEnum::wood), wood + 20);
    EXPECT_GT(arcade_->GetResurse(ResursTypeEnum::wood), arcade_->MaxBackPackCapacity());
    // The reward starts the 60 s respawn, which keeps the offer shut; the 61 s step below passes
    // it.
    EXPECT_FALSE(mine->CanShowAds());
    Step(61);
    EXPECT_TRUE(mine->CanShowAds());
}

TEST_F(ArcadeOffersTest, AnUnfilledAdGrantsNothingAndFreesTheButton) {
    // The mediation has to exist before it can be scripted, and the script has to be there before
    // the tap. Scene() then finds the mediation installed and leaves it alone.
    Install();
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    BuildAutoResours* mine = Scene();
    const int wood = arcade_->GetResurse(ResursTypeEnum::wood);
    mine->AdsComplited();
    // Checked before any step: the failed request has to release the button within the same call,
    // or the offer would stay locked.
    EXPECT_FALSE(mine->_showRewartStart);
    Step(1);
    EXPECT_EQ(arcade_->GetResurse(ResursTypeEnum::wood), wood);
    // Stops the test on an empty list, because front() on an empty vector is undefined.
    ASSERT_FALSE(Funnel().empty());
    EXPECT_EQ(Funnel().front(), "video_ads_available:not_available@arcade_lumber_wood");
    // Only a granted reward starts the respawn time, so after a failed ad the offer is open again
    // at once.
    EXPECT_TRUE(mine->CanShowAds());
}

// Every offer kind pressed as the HUD's ad button does, on one scene: the mine, the lumber mill, the
// sawmill, the blacksmith's chest and a cart (whose offer comes from its editor fields).
namespace {
// The numbers in the fields are resource kinds: 1 is wood, 2 rock and 3 boards, as the expected
// table below shows. The hero stands at the cart's own position with gravity off, so it is already
// inside the trigger of Res_pack when the pack turns active. Res_pack and the respawn label start
// inactive because the cart switches them on itself.
constexpr const char* kOffers = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "TimerForAds", "components": [ { "type": "TimerForAds" } ] },
  { "name": "MaxAdsArcade", "components": [ { "type": "MaxAdsArcade" } ] },
  { "name": "builds", "children": [
    { "name": "Building_mine", "components": [ { "type": "BuildAutoResours", "fields": { "_resursType": 2 } } ] },
    { "name": "Build_lumber", "components": [ { "type": "BuildAutoResours", "fields": { "_resursType": 1 } } ] },
    { "name": "Build_sawmill", "components": [ { "type": "ProdactionBuild", "fields": {
        "_resursInType": 1, "_resursOutType": 3 } } ] },
    { "name": "Build_blcksmth", "components": [ { "type": "BlackSmit" } ] },
    { "name": "Cart", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 2 } },
        { "type": "FreeResurs", "fields": { "_freeAdsData": { "TypeResurs": 1, "Count": 10, "RespawnTime": 60 } } } ],
      "children": [
        { "name": "Pivot_canvas", "position": [0, 3, 0] },
        { "name": "Canvas_free", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
            { "name": "Text_count", "components": [ { "type": "Text" } ] },
            { "name": "respawn", "active": false, "children": [ { "name": "t", "components": [ { "type": "Text" } ] } ] } ] },
        { "name": "Res_pack", "active": false, "components": [
            { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 1 } }, { "type": "AdsResursViever" } ],
          "children": [ { "name": "Canvas_pack", "children": [
              { "name": "Text_count", "components": [ { "type": "Text" } ] } ] } ] } ] } ] },
  { "name": "Hero", "tag": "Hero", "position": [0, 0, 20], "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } },
      { "type": "SphereCollider", "fields": { "radius": 0.4 } },
      { "type": "HeroControllerArcade" } ] } ] })";

// One row of expectations: the building that carries the offer, its analytics placement as written
// in the game code, and the kind and amount it must grant.
struct OfferCase {
    const char* building;
    const char* placement;
    ResursTypeEnum kind;
    int count;
};
// The amounts repeat what Enter() loads through SetData, or for the cart its _freeAdsData field,
// so a change there has to be made here too. Two rows give wood, so the placement and not the kind
// tells their funnels apart.
constexpr OfferCase kOfferCases[] = {
    {"Building_mine", "arcade_mine_stone", ResursTypeEnum::rock, 20},
    {"Build_lumber", "arcade_lumber_wood", ResursTypeEnum::wood, 20},
    {"Build_sawmill", "prodaction_resurs", ResursTypeEnum::woodBoard, 10},
    {"Build_blcksmth", "arcade_money_blackSmit", ResursTypeEnum::mainMoney, 100},
    {"Cart", "arcade_free_wood", ResursTypeEnum::wood, 10},
};

class ArcadeOfferFunnel : public AdsTest {
protected:
    // Returns void because the ASSERT macros leave a function with a plain return. The arcade save
    // is written before the scene loads, as the controller reads it on the way up.
    void Enter() {
        if (!mediation_) Install();
        SaveArcade arcade;
        arcade.FirstLoad = false;
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        ASSERT_TRUE(harness_->LoadSceneText(kOffers, "level_arcade_1"));
        Step(1.5f);
        // Offers are loaded only after the step has started the components. The cart gets none
        // here, since its offer is part of the scene.
        const FreeAdsBtnDataSave rock{ResursTypeEnum::rock, 20, 60}, wood{ResursTypeEnum::wood, 20, 60};
        Get<BuildAutoResours>("Building_mine").SetData(1, 0, rock);
        Get<BuildAutoResours>("Build_lumber").SetData(1, 0, wood);
        // A converter has two stores, so SetData takes the input and output amounts after the
        // level; both are empty here.
        Get<ProdactionBuild>("Build_sawmill").SetData(1, 0, 0, {ResursTypeEnum::woodBoard, 10, 60});
        Get<BlackSmit>("Build_blcksmth").SetData(1, BlackSmitDataSave(), {ResursTypeEnum::mainMoney, 100, 120});
        Built("Cart")->SetActive(true);  // the carts wait for the quest step that opens them
        Step(0.1f);
    }
    // Searches through the parent's transform, which also reaches inactive children; the cart is
    // inactive when Enter() asks for it. The name must be a direct child of "builds", since the
    // result is not checked for null.
    static engine::GameObject* Built(const char* name) {
        return engine::GameObject::Find("builds")->transform()->Find(name)->gameObject();
    }
    template <class T>
    static T& Get(const char* name) {
        return *Built(name)->GetComponent<T>();
    }
    // The four building classes share only the offer interface, so each concrete component is
    // tried in turn. A building with none of the first three is taken to be the cart.
    static IFreeResursBtn& Offer(const OfferCase& c) {
        engine::GameObject* go = Built(c.building);
        if (auto* b = go->GetComponent<BuildAutoResours>()) return *b;
        if (auto* b = go->GetComponent<ProdactionBuild>()) return *b;
        if (auto* b = go->GetComponent<BlackSmit>()) return *b;
        return *go->GetComponent<FreeResurs>();
    }
    static ArcadeGameController& Hub() { return *ArcadeGameController::Instance; }
    /// What the reward gave: the inventory gain, or for the cart the units in its pack.
    static int Granted(const OfferCase& c, int before) {
        // The cart pays into a pack on the ground rather than into the inventory, and while it is
        // not active nothing was granted, so the count is 0.
        if (auto* cart = Built(c.building)->GetComponent<FreeResurs>())
            return cart->_isActive ? cart->_packResurse->_count : 0;
        // A difference, so stock from the start or from offers pressed earlier in the loop does
        // not count.
        return Hub().GetResurse(c.kind) - before;
    }
    /// Presses every offer in turn and checks its funnel ends on `watch` (or only "not_available").
    void PressEvery(const char* watch, bool grants) {
        for (const OfferCase& c : kOfferCases) {
            IFreeResursBtn& offer = Offer(c);
            EXPECT_EQ(offer.GetResurs(), c.kind) << c.placement;
            EXPECT_EQ(offer.GetCount(), c.count) << c.placement;
            ASSERT_TRUE(offer.CanShowAds()) << c.placement;
            const int before = Hub().GetResurse(c.kind);
            // Despite its name this is the press of the button: it asks for the ad, which then
            // plays out during the step below.
            offer.AdsComplited();
            Step(settings_.ads.showSeconds + 1);
            // The analytics log carries placements in lower case.
            std::string tag = std::string("@") + c.placement;
            // The cast to unsigned char matters because std::tolower is undefined for negative
            // values. Only one row changes: "arcade_money_blackSmit" becomes
            // "@arcade_money_blacksmit".
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char ch) { return std::tolower(ch); });
            std::vector<std::string> funnel;
            // The log holds the events of every offer pressed so far, so only those ending in this
            // placement are kept. The placement is then cut off:
            // "video_ads_watch:watched@arcade_mine_stone" becomes "video_ads_watch:watched".
            for (const std::string& e : Funnel())
                if (e.ends_with(tag)) funnel.push_back(e.substr(0, e.find('@')));
            // A canceled ad was still available and did start, so it leaves all three events
            // although it grants nothing. Only an ad that was never filled stops after the first.
            if (grants || std::string(watch) != "not_available")
                EXPECT_EQ(funnel, (std::vector<std::string>{"video_ads_available:success", "video_ads_started:start",
                                                            std::string("video_ads_watch:") + watch}))
                    << c.placement;
            else
                EXPECT_EQ(funnel, (std::vector<std::string>{"video_ads_available:not_available"})) << c.placement;
            EXPECT_EQ(Granted(c, before), grants ? c.count : 0) << c.placement;
        }
    }
};
}  // namespace

TEST_F(ArcadeOfferFunnel, AWatchedAdGrantsEachOffer) {
    Enter();
    PressEvery("watched", true);
}

TEST_F(ArcadeOfferFunnel, ACanceledAdGrantsNothing) {
    // Set ahead of Enter(), which installs the platform, so every ad of the run closes before its
    // end.
    settings_.ads.closeEarly = true;
    Enter();
    PressEvery("canceled", false);
}

TEST_F(ArcadeOfferFunnel, AnUnfilledAdSendsNotAvailableAndGrantsNothing) {
    Install();
    // The single scripted entry has to hold for all five presses. It is set before Enter(), whose
    // null check then keeps this mediation.
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    Enter();
    PressEvery("not_available", false);
}

TEST_F(ArcadeOfferFunnel, ACartPackGivesItsUnitsOnePerStepThenRespawns) {
    Enter();
    auto& cart = Get<FreeResurs>("Cart");
    // The label is filled from the scene's offer data before any ad is asked for.
    EXPECT_EQ(cart.transform()->Find("Canvas_free/Text_count")->gameObject()->GetComponent<engine::Text>()->text,
              "+10");
    cart.AdsComplited();
    Step(settings_.ads.showSeconds + 1);
    ASSERT_TRUE(cart._isActive);
    AdsResursViever& pack = *cart._packResurse;
    // The hero has been standing in the pack's trigger since the reward, but units move only once
    // this flag allows it.
    HeroControllerArcade::instance->_canSpendResurs = true;
    const int wood = Hub().GetResurse(ResursTypeEnum::wood);
    int steps = 0;
    // The step limit ends the loop if the pack never empties, so a failure is reported instead of
    // a hang.
    while (pack._count > 0 && steps < 200) {
        harness_->StepFrames(1);
        ++steps;
        // Checked after every frame: the inventory may not gain more than has left the pack. With
        // 7 of 10 units remaining, the gain is at most 3.
        EXPECT_LE(Hub().GetResurse(ResursTypeEnum::wood) - wood, 10 - pack._count) << "one unit per taken";
    }
    EXPECT_EQ(Hub().GetResurse(ResursTypeEnum::wood), wood + 10);
    EXPECT_GE(steps, 10) << "one unit per physics step at most";
    EXPECT_FALSE(pack.gameObject()->activeSelf());
    engine::GameObject* respawn = cart.transform()->Find("Canvas_free/respawn")->gameObject();
    EXPECT_TRUE(respawn->activeSelf());
    EXPECT_FALSE(cart.transform()->Find("Canvas_free/Text_count")->gameObject()->activeSelf())
        << "the countdown shows alone";
    Step(1);
    const std::string text = respawn->transform()->Find("t")->gameObject()->GetComponent<engine::Text>()->text;
    EXPECT_EQ(text.size(), 5u) << text;  // "58.98": the countdown in "0.00"
    EXPECT_EQ(text[2], '.') << text;
    // _isActive stays set through the whole countdown and not just while the pack lies there,
    // which is what keeps the offer shut.
    EXPECT_TRUE(cart._isActive) << "not offered while respawning";
    // Together with the 1 s above this makes 61 s, just past the respawn time of 60 s.
    Step(60);
    EXPECT_FALSE(cart._isActive) << "offered again";
    EXPECT_FALSE(respawn->activeSelf());
    EXPECT_TRUE(cart.transform()->Find("Canvas_free/Text_count")->gameObject()->activeSelf());
}
