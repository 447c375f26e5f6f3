// The hub's building records through real scene loads: what each kind writes, what a reload
// rebuilds from it, that a payment reaches the file with any later write (a kill loses nothing),
// the first building's price, the unlock chain and the temporary trader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;
using Kind = BuildSave::BuildTypeEnum;
using Tool = BlackSmitDataSave::ToolsTypeEnum;

// The numbers in ResursType are wood 1, rock 2 and main money 5, as the expected records below
// show. The text stops after a comma with its list still open, so it is not valid JSON until
// kScene completes it.
constexpr const char* kSceneHead = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "QuestController", "components": [ { "type": "QuestController" } ] },
  { "name": "builds", "children": [
    { "name": "Temp" },
    { "name": "Place_serif", "components": [ { "type": "PlaceForBuild", "fields": {
        "_resursNeed": [ { "Count": 7, "ResursType": 1 }, { "Count": 40, "ResursType": 5 } ] } } ] },
    { "name": "Place_lumber", "position": [6, 0, -4], "components": [ { "type": "PlaceForBuild", "fields": {
        "_nameStroika": "Stroika_lumber", "_nameCompliteBuild": "Build_lumber",
        "_resursNeed": [ { "Count": 3, "ResursType": 1 }, { "Count": 2, "ResursType": 2 } ] } } ] },
    { "name": "Place_trader_1", "position": [-5, 0, 2], "components": [
        { "type": "PlaceForBuild", "fields": { "_nameCompliteBuild": "Trader" } },
        { "type": "TemporarySellerToolsData" } ] },
    { "name": "Cart", "components": [ { "type": "FreeResurs" } ] } ] },
  { "name": "Gate_1", "components": [ { "type": "StayersOrGateBuilding", "fields": {
      "_resursNeed": [ { "Count": 4, "ResursType": 2 } ] } } ], "children": [ { "name": "State_1" } ] },
  )";
// The shared pools and hero finish the object list, then the brackets opened in the head are
// closed.
const std::string kScene = std::string(kSceneHead) + kArcadePoolsAndHero + "] }";

constexpr const char* kSite = R"({"root": {"name": "Stroika_lumber", "components": [{"type": "BuildingConstruction"}],
  "children": [{"name": "Canvas_price", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}]}})";
constexpr const char* kBuilt = R"({"root": {"name": "Build_lumber"}})";
// The start capacity of 30 differs from the 7 that a test puts in the record, so a producer that
// ignored its record would be noticed.
constexpr const char* kProducer = R"({"root": {"name": "Producer", "components": [{"type": "BuildAutoResours",
  "fields": {"_resursType": 1, "_startCapacity": 30}}]}})";
constexpr const char* kTrader = R"({"root": {"name": "Trader", "components": [{"type": "TemporarySellerBuild"}]}})";

// Drives the hub through its files: Enter writes a record and loads the scene, the test acts on
// the live hub, and File reads back what reached the disk. Load alone repeats the visit with
// whatever the files hold by then.
class ArcadeBuildRecordsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        // The keys are the names the scene's places and the saved records refer to, so renaming
        // one here means renaming it there too. Instances appear in the scene with "(Clone)"
        // added.
        UseArcadeTemplates(
            temp_.path(),
            {{"Stroika_lumber", kSite}, {"Build_lumber", kBuilt}, {"Producer", kProducer}, {"Trader", kTrader}});
    }
    // The record has to be on disk before the load, because the hub restores from it while the
    // scene starts. A failed ASSERT here or in Load leaves only the helper, and the test body goes
    // on.
    void Enter(const SaveArcade& arcade = Visited()) {
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        Load();
    }
    /// A scene load without any quit or pause: what an app kill leaves is what the files hold.
    void Load() {
        ASSERT_TRUE(harness_->LoadSceneText(kScene, "level_arcade_1"));
        Step(1);
    }
    // With FirstLoad off the hub skips the first visit's pricing; the pricing test passes a plain
    // SaveArcade{} instead.
    static SaveArcade Visited() {
        SaveArcade a;
        a.FirstLoad = false;
        return a;
    }
    [[nodiscard]] ArcadeGameController& Hub() const { return *ArcadeGameController::Instance; }
    // Looks only below "builds", so Gate_1 cannot be found through it. Where an object may be
    // switched off, the tests use FindByPath.
    static engine::GameObject* Under(std::string_view name) {
        return engine::GameObject::Find(std::string("builds/") + std::string(name));
    }
    // Gives the first record of that name, or null. The pointer leads into the list of `a`, so the
    // caller must keep the SaveArcade in a variable: with Record(File(), name) it would dangle at
    // once.
    static const BuildSave* Record(const SaveArcade& a, std::string_view name) {
        for (const BuildSave& b : *a.Builds)
            if (b.Name.value_or("") == name) return &b;
        return nullptr;
    }
    // A file that cannot be loaded comes back as an empty save, so it shows up in a test as a
    // missing record rather than as a read error.
    static SaveArcade File() { return ArcadeSaveBridge::TryLoad().value_or(SaveArcade{}); }
    // The counts still to pay, in the order of the price list. The cast is there because
    // ResursNeed() is not const; nothing is changed through it.
    static std::vector<int> Owed(const BuildingConstruction& site) {
        std::vector<int> v;
        for (const ResursData& r : const_cast<BuildingConstruction&>(site).ResursNeed()) v.push_back(r.Count);
        return v;
    }
    // Goes through the direct children one by one, since a lookup by name returns a single object
    // and could not tell one copy from two.
    static int CountNamed(std::string_view name) {
        int n = 0;
        engine::Transform* t = engine::GameObject::Find("builds")->transform();
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(ArcadeBuildRecordsTest, APaidStepReachesTheFileWithAnyLaterWriteAndTheSiteComesBackOwingTheRest) {
    Enter();
    // Only wood is handed out, so the payment below can lower the wood entry alone and the rock
    // entry has to stay as it was.
    Hub().SetResurse(R::wood, 5, false);
    Hub().OpenNextBuild("Build_lumber");
    Step(1);  // the open place turns into a site
    auto* site = Under("Stroika_lumber(Clone)")->GetComponent<BuildingConstruction>();
    ASSERT_NE(site, nullptr);
    // These settings keep the payment to a single step: the call below takes one wood, so the
    // price of 3 wood and 2 rock becomes 2 and 2, and the hero's 5 wood become 4.
    ArcadeSetting::Instanse->_canRespawnNewPart = false;
    ArcadeSetting::Instanse->_timeBeforeNewPartResursInit = 1000;
    HeroControllerArcade::instance->_canSpendResurs = true;
    site->GetResursToBuild(*HeroControllerArcade::instance);
    ASSERT_EQ(Owed(*site), (std::vector<int>{2, 2}));
    // An unrelated write (the quest chain, an upgrade, a cadence gain) carries the payment along.
    Hub().Save();
    const SaveArcade file = File();
    EXPECT_EQ(file.Wood, 4);
    const BuildSave* record = Record(file, "Stroika_lumber(Clone)");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record->ResursNeed, (engine::io::List<ResursDataSave>{{R::wood, 2}, {R::rock, 2}}));
    // The site stands where Place_lumber stood, and its point is kept as text with two decimals.
    EXPECT_EQ(record->Position.value_or(""), "(6.00, 0.00, -4.00)");

    Load();
    // The load replaced the scene, so the old pointer is dead and the site must be looked up
    // again.
    site = Under("Stroika_lumber(Clone)")->GetComponent<BuildingConstruction>();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(Owed(*site), (std::vector<int>{2, 2}));
    EXPECT_EQ(site->NameCompliteBuild(), "Build_lumber");
    EXPECT_EQ(site->transform()->position(), (engine::Vector3{6, 0, -4}));
    // Gives the restored place time to open. If it ignored the site already standing, a second one
    // would appear by now.
    Step(2);
    EXPECT_EQ(CountNamed("Stroika_lumber(Clone)"), 1) << "the restored place opened a second site";
    EXPECT_EQ(Hub().GetResurse(R::wood), 4);
}

TEST_F(ArcadeBuildRecordsTest, EachKindRecordsItsOwnFieldsAndReloadsFromThem) {
    SaveArcade arcade = Visited();
    // The values set on this record differ from what the template gives, so finding them on the
    // live producer shows that they came from the save.
    BuildSave producer("Producer(Clone)", false, true, "", "", std::nullopt, Kind::autoResurs);
    producer.level = 3;
    producer.InResurs = 7;
    producer.FreeAdsBtnData = FreeAdsBtnDataSave(R::wood, 15, 30);
    arcade.Builds->push_back(producer);
    // No position is set on this record, so the point (6, 0, -4) checked below can come only from
    // Place_lumber, whose finished building has this name.
    BuildSave done("Build_lumber(Clone)", false, true, "", "", std::nullopt, Kind::none);
    arcade.Builds->push_back(done);
    Enter(arcade);

    auto* made = Under("Producer(Clone)")->GetComponent<BuildAutoResours>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->CurrLevel(), 3);
    EXPECT_EQ(made->CurrCapacity(), 7);
    EXPECT_EQ(made->FreeAdsData().Count, 15);
    // A finished building stands where the place that builds it stands.
    EXPECT_EQ(Under("Build_lumber(Clone)")->transform()->position(), (engine::Vector3{6, 0, -4}));

    // Each call names an object and the kind of record to write for it; the kind decides which
    // fields are filled. The gate is written with its price of 4 rock, the place with the names of
    // its site and building.
    Hub().SaveBuildData("Gate_1", Kind::stayerOrGate);  // passages stand outside "builds"
    Hub().SaveBuildData("Place_lumber", Kind::place);
    const SaveArcade file = File();
    const BuildSave* p = Record(file, "Producer(Clone)");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->level, 3);
    EXPECT_EQ(p->InResurs, 7);
    const BuildSave* gate = Record(file, "Gate_1");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->CanBuild);
    EXPECT_FALSE(gate->IsBuilded);
    EXPECT_EQ(*gate->ResursNeed, (engine::io::List<ResursDataSave>{{R::rock, 4}}));
    const BuildSave* place = Record(file, "Place_lumber");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->BuildType, Kind::place);
    EXPECT_EQ(place->NameStroika.value_or(""), "Stroika_lumber");
    EXPECT_EQ(place->Position.value_or(""), "") << "a place keeps no point";
    EXPECT_EQ(Record(file, "Missing"), nullptr);
}

// The quest chain's first write comes before the gate has read its record: the record keeps the
// built gate rather than the editor's unbuilt one.
TEST_F(ArcadeBuildRecordsTest, AWriteBeforeAPassageStartsKeepsItsSavedRecord) {
    SaveArcade arcade = Visited();
    // The record says built with nothing owed, while the scene's gate is unbuilt and owes 4 rock,
    // so the file shows which of the two was written.
    arcade.Builds->push_back(
        BuildSave("Gate_1", true, true, "", "", engine::io::List<ResursDataSave>{}, Kind::stayerOrGate));
    Enter(arcade);
    const SaveArcade file = File();
    const BuildSave* gate = Record(file, "Gate_1");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->IsBuilded);
    EXPECT_TRUE(gate->ResursNeed->empty());
    EXPECT_TRUE(file.Quests.has_value()) << "the chain wrote the file while the gate had not started";
}

TEST_F(ArcadeBuildRecordsTest, ThePlaceRestoresItsSavedPriceAndOpenFlag) {
    SaveArcade arcade = Visited();
    // The saved price lists only wood, one entry fewer than the scene's price of 3 wood and 2
    // rock.
    arcade.Builds->push_back(BuildSave("Place_lumber", true, false, "Stroika_lumber", "Build_lumber",
                                       engine::io::List<ResursDataSave>{{R::wood, 1}}, Kind::place));
    Enter(arcade);
    // An open place needs a further step before it turns into a site.
    Step(1);
    auto* site = Under("Stroika_lumber(Clone)")->GetComponent<BuildingConstruction>();
    ASSERT_NE(site, nullptr) << "the saved open flag did not open the place";
    // Saved counts replace the scene's by resource: wood drops from 3 to 1, and rock, absent from
    // the record, keeps its 2.
    EXPECT_EQ(Owed(*site), (std::vector<int>{1, 2}));
}

TEST_F(ArcadeBuildRecordsTest, TheFirstVisitPricesTheFirstBuildingAndWritesThatPrice) {
    Save save;
    // With 751 money the building is priced at 1000. The scene's own entry is 40, so an unpriced
    // place would be noticed.
    save.money = 751;
    ASSERT_TRUE(SaveFile::Write(save));
    // The argument matters: Enter's default save counts as already visited and would leave the
    // price at 40.
    Enter(SaveArcade{});
    const auto* place = Under("Place_serif")->GetComponent<PlaceForBuild>();
    EXPECT_EQ(const_cast<PlaceForBuild*>(place)->ResursNeed()[1].Count, 1000);
    EXPECT_EQ(const_cast<PlaceForBuild*>(place)->ResursNeed()[0].Count, 7) << "only the money entry is priced";
    const SaveArcade file = File();
    const BuildSave* record = Record(file, "Place_serif");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record->ResursNeed, (engine::io::List<ResursDataSave>{{R::wood, 7}, {R::mainMoney, 1000}}));
    // Load and not Enter, which would write a new record over the price just saved.
    Load();  // the second visit keeps the price
    EXPECT_EQ(Under("Place_serif")->GetComponent<PlaceForBuild>()->ResursNeed()[1].Count, 1000);
}

TEST_F(ArcadeBuildRecordsTest, UnlockChainOpensOnlyTheNamedPlace) {
    Enter();
    // Places are matched by the name of the building they finish as, not by their own name. No
    // place has this one, so the call opens nothing.
    Hub().OpenNextBuild("Build_other");
    EXPECT_FALSE(Under("Place_lumber")->GetComponent<PlaceForBuild>()->CanBuilding());
    Hub().OpenNextBuild("Build_lumber");
    EXPECT_TRUE(Under("Place_lumber")->GetComponent<PlaceForBuild>()->CanBuilding());
    EXPECT_FALSE(Under("Place_serif")->GetComponent<PlaceForBuild>()->CanBuilding());
}

TEST_F(ArcadeBuildRecordsTest, TheAxeTraderOpensOnceAfterTheSheriffAndItsQuestThenHides) {
    SaveArcade arcade = Visited();
    // The trader needs two things in the save: the sheriff's site recorded as built, and a quest
    // with the trader's key that is complete with its reward taken.
    arcade.Builds->push_back(BuildSave("Stroika_serif(Clone)", false, true, "Stroika_serif(Clone)", "Build_seriff",
                                       engine::io::List<ResursDataSave>{}, Kind::buildingConstrictor));
    QuestData quest;
    quest.Code = "q1";
    quest.OpenSomethingAfterComplited = "OpenTemplateTraderAxe";
    quest.IsComplited = true;
    quest.isRewardTaked = true;
    // A copy of the first quest with another code and key, so the two differ only in what they
    // open and in the reward.
    QuestData carts = quest;
    carts.Code = "q2";
    carts.OpenSomethingAfterComplited = "OpenTelejki";
    carts.isRewardTaked = false;  // complete is enough for the carts
    arcade.Quests = engine::io::List<QuestData>{quest, carts};
    Enter(arcade);
    SaveArcade file = File();
    ASSERT_TRUE(file.TempSeller.has_value());
    EXPECT_EQ(file.TempSeller->NameBuildOpen.value_or(""), "Place_trader_1");
    EXPECT_EQ(file.TempSeller->Tool, Tool::AXE);
    EXPECT_EQ(CountNamed("Trader(Clone)"), 1);
    // The offer is the place's; a trader sold out (record gone) opens again with it.
    Under("Place_trader_1")->GetComponent<TemporarySellerToolsData>()->Data =
        BlackSmitDataSave(Tool::AXE, R::mainMoney, 90);
    // Clears the record alone and leaves the trader's object standing. The check that follows must
    // write the record again, now with the price of 90 from the place, without building a second
    // trader.
    Hub()._save.TempSeller.reset();
    Hub().CheckCanOpenNewTemporarySeller();  // after the next quest
    file = File();
    ASSERT_TRUE(file.TempSeller && file.TempSeller->GetBlackSmitData());
    EXPECT_EQ(file.TempSeller->GetBlackSmitData()->Count, 90);
    EXPECT_EQ(CountNamed("Trader(Clone)"), 1) << "a second trader was built over the first";
    // The quests opened the way and the carts: the temporary wall is gone, the cart stands.
    EXPECT_FALSE(engine::GameObject::FindByPath("builds/Temp")->activeSelf());
    engine::GameObject* cart = engine::GameObject::FindByPath("builds/Cart");
    // Switched off by hand, so that only the call below can bring it back.
    cart->SetActive(false);
    Hub().ShowTelejki();  // the quest key's call: half a second later
    // The delay is half a second, and the two steps of 0.3 s fall on either side of it: still off
    // at 0.3 s, on at 0.6 s.
    StepSeconds(0.3f);
    EXPECT_FALSE(cart->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(cart->activeSelf());

    // Hiding is delayed in the same way, so the trader must still stand after the first 0.3 s.
    Hub().HideTempSeller();
    StepSeconds(0.3f);
    EXPECT_TRUE(Under("Trader(Clone)")->activeSelf());
    StepSeconds(0.3f);
    EXPECT_EQ(Under("Trader(Clone)"), nullptr) << "still shown 0.6 s after the hide";
}

TEST_F(ArcadeBuildRecordsTest, WithoutTheQuestTheWallStaysAndNoTraderOpens) {
    // The default save holds neither the sheriff's record nor any quest, the reverse of the test
    // above, so the wall must stand and no trader may be recorded or built.
    Enter();
    EXPECT_TRUE(Under("Temp")->activeSelf());
    EXPECT_FALSE(File().TempSeller.has_value());
    EXPECT_EQ(CountNamed("Trader(Clone)"), 0);
}

}  // namespace
