// Arcade building sites: the payment step's amounts, the shared piece gate, the price board, and
// completion after any payment step or set-up that leaves nothing owed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;

// Opening of the test scene's JSON. It is joined with the quest objects, kSceneTail, the pools and
// hero, and a closing "]}". The commas at the seams belong to these pieces, so their order cannot
// change.
constexpr const char* kSceneHead = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  )";
// Adds "builds" with a single place whose fields are left unset; Site fills them for each test.
constexpr const char* kSceneTail = R"(,
  { "name": "builds", "children": [
    { "name": "Place_lumber", "components": [ { "type": "PlaceForBuild" } ] } ] },)";

// A site with a three-row board, and the finished building it turns into.
constexpr const char* kSite = R"({"root": {"name": "Stroika_lumber", "components": [{"type": "BuildingConstruction",
  "fields": {"_backGroundImage": {"ref": "Stroika_lumber/Canvas_price/bg"}}}], "children": [
  {"name": "Canvas_price", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "bg", "components": [{"type": "RectTransform"}]},
    {"name": "Res_price_1", "children": [{"name": "t", "components": [{"type": "Text"}]}]},
    {"name": "Res_price_2", "children": [{"name": "t", "components": [{"type": "Text"}]}]},
    {"name": "Res_price_3", "children": [{"name": "t", "components": [{"type": "Text"}]}]}]}]}})";
// A bare object is enough, because the tests look only for a copy with this name.
constexpr const char* kBuilt = R"({"root": {"name": "Build_lumber"}})";
// Carries a free offer of 100, which the blacksmith test expects to find again in the save.
constexpr const char* kSmith = R"({"root": {"name": "Build_blcksmth", "components": [{"type": "BlackSmit", "fields": {
  "_freeAdsData": {"TypeResurs": 5, "Count": 100, "RespawnTime": 120}}}]}})";

// Runs building sites in a small scene made from text. Site makes one through the place with any
// price, Hold sets the hero's stock, and tests call GetResursToBuild themselves, so each call is
// one payment step.
class ArcadeBuildingsTest : public ArcadeSceneTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        // Templates and save are put in place before the scene loads, so the objects in it find
        // both as they start.
        UseArcadeTemplates(temp_.path(),
                           {{"Stroika_lumber", kSite}, {"Build_lumber", kBuilt}, {"Build_blcksmth", kSmith}});
        ASSERT_TRUE(ArcadeSaveBridge::Write(Visited()));
        ASSERT_TRUE(harness_->LoadSceneText(
            std::string(kSceneHead) + kArcadeQuestObjects + kSceneTail + kArcadePoolsAndHero + "]}", "level_arcade_1"));
        // The quest list is replaced between loading and the first frame. Its one quest asks for a
        // single "Build_lumber", the building that Site's sites turn into.
        QuestController::Instance->_questsDataSettingStart = {
            ArcadeQuestEntry("build", QuestData::QuestTypeEnum::BUILD_BUILDING, 1, "Build_lumber")};
        Step(1);
    }
    ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    // Allows spending again on every call. A test that forbids it must keep the reference and
    // clear the flag afterwards, since another call to Hero would undo that.
    HeroControllerArcade& Hero() const {
        HeroControllerArcade::instance->_canSpendResurs = true;
        return *HeroControllerArcade::instance;
    }
    void Hold(R type, int count) {
        // Spending the whole stock first makes `count` the exact amount held, as SetResurse adds
        // to it.
        Hub().SpendResurse(type, Hub().GetResurse(type), false, false);
        Hub().SetResurse(type, count, false);
    }
    /// A site made by the place with `price`.
    BuildingConstruction& Site(std::vector<ResursData> price) {
        auto* place = engine::GameObject::Find("Place_lumber")->GetComponent<PlaceForBuild>();
        place->_nameStroika = "Stroika_lumber";
        place->_nameCompliteBuild = "Build_lumber";
        place->_resursNeed = std::move(price);
        // Marks the place as already used. An open, unbuilt place makes a site in its next frame,
        // and a second site would disturb the test.
        place->_isBuilded = true;
        engine::GameObject* site = place->BuildStroika();
        // An ASSERT cannot be used in a function that returns a value, so this only records the
        // failure.
        EXPECT_NE(site, nullptr);
        // The reference lasts only until the site is finished and removed; a test that looks at it
        // later needs a Ref.
        return *site->GetComponent<BuildingConstruction>();
    }
    // Shuts the gate that lets payment pieces fly and sets its timer far beyond the time a test
    // runs. Payments still count, but wood and rock then show no piece.
    static void CloseGate() {
        ArcadeSetting::Instanse->_canRespawnNewPart = false;
        ArcadeSetting::Instanse->_timeBeforeNewPartResursInit = 1000;
    }
    // What the site still owes, in the order of its price list, so {2, 1} means two of the first
    // kind and one of the second.
    static std::vector<int> Owed(BuildingConstruction& s) {
        std::vector<int> v;
        for (const ResursData& r : s.ResursNeed()) v.push_back(r.Count);
        return v;
    }
};

// Plays PaymentAmount until an entry pays nothing: the amounts in order.
std::vector<int> Payments(R type, int owed, int held) {
    std::vector<int> paid;
    // Lowers both the debt and the stock by each payment, so the loop ends when either runs out.
    // With 150 owed and 60 held it pays five tens and ten ones, and stops with 90 still owed.
    for (int a; (a = BuildingConstruction::PaymentAmount(type, owed, held)) > 0;) {
        paid.push_back(a);
        owed -= a;
        held -= a;
    }
    return paid;
}

// Writes out runs of equal payments: {{100, 1}, {10, 4}, {1, 10}} becomes one 100, four 10s and
// ten 1s, which add up to 150.
std::vector<int> Seq(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    for (auto [amount, times] : runs) v.insert(v.end(), times, amount);
    return v;
}

}  // namespace

// Needs no scene, as PaymentAmount depends only on its arguments.
TEST(ArcadeBuildings, PaymentAmounts) {
    struct Case {
        R type;
        int owed, held;
        std::vector<int> paid;
    };
    // The rows mark where the step size changes. Owing and holding 11 pays 10 and then 1, while
    // owing 10 pays ten ones; 101 pays 100 and then 1. Both the debt and the stock limit the step.
    const Case cases[] = {
        {R::mainMoney, 150, 500, Seq({{100, 1}, {10, 4}, {1, 10}})},
        {R::mainMoney, 150, 60, Seq({{10, 5}, {1, 10}})},  // 10 a step until 10 is held, then 1s
        {R::mainMoney, 10, 500, Seq({{1, 10}})},
        {R::mainMoney, 101, 101, Seq({{100, 1}, {1, 1}})},
        {R::mainMoney, 11, 11, Seq({{10, 1}, {1, 1}})},
        {R::wood, 150, 500, Seq({{1, 150}})},  // only the campaign's money pays in tens
        {R::rock, 3, 2, Seq({{1, 2}})},
        {R::wood, 0, 5, {}},
        {R::wood, 5, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Payments(c.type, c.owed, c.held), c.paid)
            << static_cast<int>(c.type) << " " << c.owed << "/" << c.held;
}

TEST_F(ArcadeBuildingsTest, EachKindPaysOneUnitPerStepAndTheLastStepCompletesWithoutALanding) {
    Hold(R::wood, 5);
    Hold(R::rock, 5);
    BuildingConstruction& site = Site({{3, R::wood}, {2, R::rock}});
    // A Ref turns false once its object is destroyed, so it can still be tested after the site is
    // gone, when the plain reference no longer may be used.
    const engine::Ref<BuildingConstruction> ref(&site);
    CloseGate();
    site.GetResursToBuild(Hero());
    // Every call takes one unit of each kind still owed, so 3 wood and 2 rock become 2 and 1, then
    // 1 and 0.
    EXPECT_EQ(Owed(site), (std::vector<int>{2, 1}));
    site.GetResursToBuild(Hero());
    EXPECT_EQ(Owed(site), (std::vector<int>{1, 0}));
    EXPECT_FALSE(site.IsComplited());
    // The gate held every piece back, so no landing follows: the last payment itself completes.
    EXPECT_EQ(site.PiecesInFlight(), 0);
    // Only wood is still owed, so this call takes one wood and no rock. That leaves 5 - 3 = 2 wood
    // and 5 - 2 = 3 rock.
    site.GetResursToBuild(Hero());
    EXPECT_TRUE(site.IsComplited());
    EXPECT_EQ(Hub().GetResurse(R::wood), 2);
    EXPECT_EQ(Hub().GetResurse(R::rock), 3);
    Step(1);
    EXPECT_FALSE(ref);  // the site is gone
    EXPECT_NE(engine::GameObject::Find("Build_lumber(Clone)"), nullptr);
}

TEST_F(ArcadeBuildingsTest, OneGatedPiecePerGatePeriodAndItsLandingCompletes) {
    Hold(R::wood, 5);
    Hold(R::rock, 5);
    BuildingConstruction& site = Site({{3, R::wood}, {2, R::rock}});
    // The open gate lets one piece through and then shuts for a period. No time passes between the
    // three calls, so the later units are paid without a piece.
    ArcadeSetting::Instanse->_canRespawnNewPart = true;
    for (int i = 0; i < 3; ++i) site.GetResursToBuild(Hero());  // one instant: the gate stays shut
    EXPECT_EQ(Owed(site), (std::vector<int>{0, 0}));
    EXPECT_EQ(site.PiecesInFlight(), 1);  // only the first wood unit shows a piece
    EXPECT_FALSE(site.IsComplited());     // it completes when that piece lands
    // Time for the piece to land. Everything is paid already, so the landing is what completes the
    // site.
    StepSeconds(10);
    EXPECT_NE(engine::GameObject::Find("Build_lumber(Clone)"), nullptr);
}

TEST_F(ArcadeBuildingsTest, NothingIsPaidWhileTheHeroMayNotSpend) {
    Hold(R::wood, 5);
    BuildingConstruction& site = Site({{3, R::wood}});
    HeroControllerArcade& hero = Hero();
    // Cleared after Hero() was called, because that call sets it. Neither the debt nor the stock
    // may change from the refused payment.
    hero._canSpendResurs = false;
    site.GetResursToBuild(hero);
    EXPECT_EQ(Owed(site), std::vector<int>{3});
    EXPECT_EQ(Hub().GetResurse(R::wood), 5);
}

TEST_F(ArcadeBuildingsTest, ASiteSetUpOwingNothingCompletes) {
    // Set-up alone completes a site whose entries are all 0: no payment and no landing will ever
    // come to do it.
    BuildingConstruction& site = Site({{0, R::wood}, {0, R::rock}});
    EXPECT_TRUE(site.IsComplited());
    Step(1);
    EXPECT_NE(engine::GameObject::Find("Build_lumber(Clone)"), nullptr);
}

TEST_F(ArcadeBuildingsTest, MoneyCoinPaysAtMostOneUnitPerTenthOfASecond) {
    Hold(R::MoneyCoin, 50);
    BuildingConstruction& site = Site({{20, R::MoneyCoin}});
    // The shut gate shows that coins do not wait for it, unlike the wood and rock in the tests
    // above.
    CloseGate();
    for (int i = 0; i < 3; ++i) site.GetResursToBuild(Hero());  // the same instant
    EXPECT_EQ(Owed(site), std::vector<int>{19});
    EXPECT_EQ(site.PiecesInFlight(), 1);  // a coin's piece flies past the shut gate
    // Just over a tenth of a second, so the next coin is due: three calls in one instant took the
    // debt from 20 to 19, and one call after the wait takes it to 18.
    StepSeconds(0.11f);
    site.GetResursToBuild(Hero());
    EXPECT_EQ(Owed(site), std::vector<int>{18});
}

TEST_F(ArcadeBuildingsTest, TheBoardShowsOneRowPerKindAndFitsItsBackground) {
    struct Case {
        std::vector<ResursData> price;
        float y, height;
    };
    // Each further row raises the background's y by 0.4, from 0.45 to 0.85 to 1.25, and makes it
    // taller.
    const Case cases[] = {{{{5, R::wood}}, 0.45f, 90},
                          {{{5, R::wood}, {7, R::rock}}, 0.85f, 169},
                          {{{5, R::wood}, {7, R::rock}, {9, R::woodBoard}}, 1.25f, 250}};
    for (const Case& c : cases) {
        BuildingConstruction& site = Site(c.price);
        engine::Transform* board = site.transform()->Find("Canvas_price");
        for (size_t i = 1; i <= 3; ++i) {
            engine::Transform* row = board->Find("Res_price_" + std::to_string(i));
            EXPECT_EQ(row->gameObject()->activeSelf(), i <= c.price.size()) << c.price.size() << " row " << i;
            if (i <= c.price.size()) {
                EXPECT_EQ(row->Find("t")->gameObject()->GetComponent<engine::Text>()->text,
                          std::to_string(c.price[i - 1].Count));
            }
        }
        auto* bg = board->Find("bg")->gameObject()->GetComponent<engine::RectTransform>();
        // A position that no case expects, so SetBackGround has to write y itself, while x and z
        // must keep the values given here.
        bg->setLocalPosition({0.5f, 7, 2});
        site.SetBackGround();
        EXPECT_FLOAT_EQ(bg->localPosition().y, c.y);
        EXPECT_FLOAT_EQ(bg->localPosition().x, 0.5f);
        EXPECT_FLOAT_EQ(bg->localPosition().z, 2);
        EXPECT_FLOAT_EQ(bg->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(bg->sizeDelta().x, 190);
        // Removed before the next case, as all of them build under the same place.
        engine::Object::Destroy(site.gameObject());
        Step(1);
    }
}

TEST_F(ArcadeBuildingsTest, RecordsOfPlaceAndSiteAndAPlaceRestoredFromOne) {
    Hold(R::wood, 5);
    BuildingConstruction& site = Site({{3, R::wood}, {2, R::rock}});
    CloseGate();
    site.GetResursToBuild(Hero());
    BuildSave s;
    // The hero holds no rock, so one step paid one wood and nothing else: the site's record owes 2
    // and 2.
    site.FillRecord(s);
    EXPECT_EQ(s.Name.value_or(""), "Stroika_lumber(Clone)");
    EXPECT_EQ(s.NameStroika.value_or(""), "Stroika_lumber(Clone)");
    EXPECT_EQ(s.NameBuild.value_or(""), "Build_lumber");
    EXPECT_FALSE(s.IsBuilded);
    EXPECT_EQ(*s.ResursNeed, (engine::io::List<ResursDataSave>{{R::wood, 2}, {R::rock, 2}}));
    EXPECT_EQ(s.BuildType, BuildSave::BuildTypeEnum::buildingConstrictor);

    auto* place = engine::GameObject::Find("Place_lumber")->GetComponent<PlaceForBuild>();
    BuildSave p;
    place->FillRecord(p);
    EXPECT_EQ(p.Name.value_or(""), "Place_lumber");
    EXPECT_TRUE(p.IsBuilded);
    // The place keeps its full price of 3 and 2. The site pays off its own copy, so the two
    // records differ after the first payment.
    EXPECT_EQ(*p.ResursNeed, (engine::io::List<ResursDataSave>{{R::wood, 3}, {R::rock, 2}}));
    // A saved price overrides the editor's and adds kinds the editor had not.
    p.ResursNeed = engine::io::List<ResursDataSave>{{R::rock, 9}, {R::mainMoney, 40}};
    p.IsBuilded = false;
    p.CanBuild = true;
    // Entries are merged by kind: {wood 3, rock 2} with saved {rock 9, money 40} gives {wood 3,
    // rock 9, money 40}. Existing kinds keep their position and new ones go to the end.
    place->Restore(p);
    EXPECT_TRUE(place->CanBuilding());
    EXPECT_FALSE(place->IsBuilded());
    EXPECT_EQ(place->ResursNeed().size(), 3u);
    EXPECT_EQ(place->ResursNeed()[1].Count, 9);
    EXPECT_EQ(place->ResursNeed()[2].ResursType, R::mainMoney);
    Step(1);  // an open place becomes a site in its next frame
    EXPECT_TRUE(place->IsBuilded());
}

TEST_F(ArcadeBuildingsTest, AKillAfterAPaymentLosesNothing) {
    Hold(R::wood, 10);
    BuildingConstruction& site = Site({{5, R::wood}});
    CloseGate();
    site.GetResursToBuild(Hero());
    site.GetResursToBuild(Hero());
    // Any later write (here a gain's) carries the site's lowered price with the lowered stock; the
    // app is then killed without its quit sequence.
    Hub().Save();
    // Reads the save back from storage, not from the controller's memory, because only what was
    // written survives a kill.
    const SaveArcade stored = ArcadeSaveBridge::Load();
    EXPECT_EQ(stored.Wood, 8);
    const BuildSave* record = nullptr;
    // Picks the site's record by its type, since the place has a record in the same list.
    for (const BuildSave& b : *stored.Builds)
        if (b.BuildType == BuildSave::BuildTypeEnum::buildingConstrictor) record = &b;
    ASSERT_NE(record, nullptr) << "the site has a record";
    ASSERT_TRUE(record->ResursNeed);
    ASSERT_EQ(record->ResursNeed->size(), 1u);
    EXPECT_EQ((*record->ResursNeed)[0].Val, 3) << "the two units paid are owed no more";
}

TEST_F(ArcadeBuildingsTest, CompletingBuildLumberReportsItAndOpensPlaceLumber) {
    auto* place = engine::GameObject::Find("Place_lumber")->GetComponent<PlaceForBuild>();
    // Closed first, so that finding it open at the end can only come from the completed building.
    place->SetCanBuilding(false);
    BuildingConstruction& site = Site({{0, R::wood}});
    ASSERT_TRUE(site.IsComplited());
    EXPECT_TRUE(QuestController::Instance->GetCurrentQuestIsComplited()) << "the quest counts \"Build_lumber\"";
    EXPECT_TRUE(place->CanBuilding()) << "the unlock chain opens \"Place_lumber\"";
}

TEST_F(ArcadeBuildingsTest, AFinishedBlacksmithIsRecordedAsOneAtOnce) {
    auto* place = engine::GameObject::Find("Place_lumber")->GetComponent<PlaceForBuild>();
    place->_nameStroika = "Stroika_lumber";
    place->_nameCompliteBuild = "Build_blcksmth";
    // An entry of 0 makes BuildStroika finish the building within the call.
    place->_resursNeed = {{0, R::wood}};
    place->_isBuilded = true;
    ASSERT_NE(place->BuildStroika(), nullptr);
    // No frame is run in between, so the record must have been written during completion itself.
    const SaveArcade stored = ArcadeSaveBridge::Load();  // as a kill right after would leave it
    int smiths = 0, plain = 0;
    for (const BuildSave& b : *stored.Builds) {
        // A true comparison adds 1, so these lines count records by type. Exactly one smith and no
        // record of type none means the building was not saved as a plain one first.
        smiths += b.BuildType == BuildSave::BuildTypeEnum::blackSmit;
        plain += b.BuildType == BuildSave::BuildTypeEnum::none;
        if (b.BuildType == BuildSave::BuildTypeEnum::blackSmit) {
            ASSERT_TRUE(b.FreeAdsBtnData);
            EXPECT_EQ(b.FreeAdsBtnData->Count, 100) << "the chest's offer is in the file";
        }
    }
    EXPECT_EQ(smiths, 1);
    EXPECT_EQ(plain, 0);
}

TEST_F(ArcadeBuildingsTest, ASavedPriceBelowZeroIsRefusedAndTheBuildCostsItsOwn) {
    // Must exist before the restore, as it captures the warnings counted below.
    engine::LogCapture log;
    auto* place = engine::GameObject::Find("Place_lumber")->GetComponent<PlaceForBuild>();
    place->_nameStroika = "Stroika_lumber";
    place->_resursNeed = {{3, R::wood}, {2, R::rock}};
    BuildSave p;
    // Takes a complete record from the place, so only the fields changed next differ from a valid
    // save.
    place->FillRecord(p);
    p.ResursNeed = engine::io::List<ResursDataSave>{{R::wood, -100}, {R::rock, 1}};
    p.CanBuild = p.IsBuilded = true;  // its site is the saved one below
    place->Restore(p);
    EXPECT_EQ(place->ResursNeed()[0].Count, 3) << "the refused entry keeps the place's own price";
    EXPECT_EQ(place->ResursNeed()[1].Count, 1) << "an entry of 0 or more is the saved one";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "\"Place_lumber\" has a price of -100"), 1);

    // A site restored owing less than nothing owes what its place asks, instead of finishing free.
    BuildSave s;
    s.Name = s.NameStroika = std::string("Stroika_lumber");
    s.NameBuild = std::string("Build_lumber");
    s.BuildType = BuildSave::BuildTypeEnum::buildingConstrictor;
    s.ResursNeed = engine::io::List<ResursDataSave>{{R::wood, -5}, {R::rock, -5}};
    // Added to the controller's save in memory and then loaded from there, as if it had come from
    // a file.
    Hub()._save.Builds->push_back(s);
    Hub().LoadBuildData();
    Step(1);
    BuildingConstruction* site = nullptr;
    for (auto* bc : engine::GameObject::Find("builds")->GetComponentsInChildren<BuildingConstruction>()) site = bc;
    ASSERT_NE(site, nullptr);
    EXPECT_FALSE(site->IsComplited()) << "nothing is built for nothing";
    // Both saved entries are refused, so the site owes the place's current price: 3 wood plus the
    // restored 1 rock, 4 in all.
    EXPECT_EQ(site->OwedTotal(), BuildingConstruction::OwedSum(place->ResursNeed())) << "it owes what its place asks";
    EXPECT_GT(site->OwedTotal(), 0);
    // One warning for each refused entry, wood and rock.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "\"Stroika_lumber\" has a price of -5"), 2);
}

TEST_F(ArcadeBuildingsTest, TheBackpackHoldsAtTheIntLimit) {
    // The largest int in wood plus 10 rock would overflow a plain sum. The total has to stay at
    // the limit, or a negative capacity would make a full backpack look empty.
    Hold(R::wood, std::numeric_limits<int>::max());
    Hold(R::rock, 10);
    EXPECT_EQ(Hub().CurrBackPackCapacity(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Hub().BackPackIsFull()) << "a sum past the limit is full, never negative";
    // Adding to a stock already at its limit leaves it there.
    Hub().SetResurse(R::wood, 100, false);
    EXPECT_EQ(Hub().GetResurse(R::wood), std::numeric_limits<int>::max());
    // An edited upgrade level gives the largest backpack, not a negative one.
    Hub()._save.HeroUpgrade->clear();
    Hub()._save.HeroUpgrade->emplace_back(UpgrateType::BackPack, std::numeric_limits<int>::max());
    // Works out the capacity anew from the upgrade entries. The list was cleared, so the oversized
    // level is the only one it reads.
    Hub().SetMaxCapacity();
    EXPECT_EQ(Hub().MaxBackPackCapacity(), std::numeric_limits<int>::max());
}
