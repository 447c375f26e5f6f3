// The shipped building places, passages, wagon and building templates of "level_arcade_1": each sets
// itself up from the scene, and the hero's walk into a zone pays, builds and trades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Buildings/ColliderToContract.h"
#include "game/scripts/arcade/core/Buildings/ColliderToUpgrade.h"
#include "game/scripts/arcade/core/Buildings/PlaceForBuild.h"
#include "game/scripts/arcade/core/Passages/StayersOrGateBuilding.h"
#include "game/scripts/arcade/core/Producers/AdsResursViever.h"
#include "game/scripts/arcade/core/Producers/BuildAutoResours.h"
#include "game/scripts/arcade/core/Producers/FreeResurs.h"
#include "game/scripts/arcade/core/Producers/ProdactionBuild.h"
#include "game/scripts/arcade/core/Sellers/BlackSmit.h"
#include "game/scripts/arcade/core/Wagon/VagonSale.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {

using R = ResursTypeEnum;

// Drives the shipped level as a player would: Enter loads it, Hold fixes the hero's stock, StandIn
// puts him in a zone, and stepping frames lets the scene react. Hub, Built and StandIn work on the
// loaded scene, so each test enters it before using them.
class ArcadeBuildingsContentTest : public ArcadeSceneTest {
protected:
    void Enter() { EnterShippedScene(); }
    // Dereferences the scene's singleton, so it is valid only once a scene with a controller has
    // been loaded.
    static ArcadeGameController& Hub() { return *ArcadeGameController::Instance; }
    static engine::GameObject* Built(const std::string& name) { return engine::GameObject::Find("builds/" + name); }
    // Leaves the hero with exactly `count` of `type`. SetResurse adds to what is held, so the old
    // stock is spent first: with 7 held and a count of 5, 7 are spent and 5 added, where adding
    // alone would give 12.
    static void Hold(R type, int count) {
        Hub().SpendResurse(type, Hub().GetResurse(type), false, false);
        Hub().SetResurse(type, count, false);
    }
    /// Puts the hero, standing still and free to trade, in the middle of `zone`.
    static void StandIn(const engine::GameObject& zone) {
        HeroControllerArcade& hero = *HeroControllerArcade::instance;
        hero.transform()->setPosition(zone.transform()->position());
        // A site takes no payment while this flag is false, so standing in the zone would not be
        // enough. The zone itself responds only in the frames stepped afterwards.
        hero._canSpendResurs = true;
    }
    // Throws when the path is missing, so callers get a reference without a null check and the
    // failure names both the parent and the missing part. Inactive children are found too: tests
    // reach hidden price rows and boards through it.
    static engine::GameObject& Child(const engine::GameObject& parent, const std::string& path) {
        engine::Transform* t = parent.transform()->Find(path);
        if (!t) throw std::runtime_error(parent.name() + " has no " + path);
        return *t->gameObject();
    }
};

// What one place must ship with. `site` and `built` are template names; their copies in the scene
// carry the suffix "(Clone)". `open` tells whether the site already stands when the level is
// entered.
struct PlaceRow {
    const char* place;
    const char* site;
    const char* built;
    // The order matters: the first entry is compared with the first amount of the place and with
    // the board row Res_price_1.
    std::vector<ResursData> price;
    bool open;
};

const std::vector<PlaceRow>& Places() {
    static const std::vector<PlaceRow> rows = {
        {"Place_serif", "Stroika_seriff", "Build_seriff", {{500, R::mainMoney}}, true},
        {"Place_Update", "Stroika_Update", "Build_Update", {{150, R::mainMoney}, {10, R::wood}}, false},
        {"Place_blcksmth", "Stroika_blcksmth", "Build_blcksmth", {{200, R::mainMoney}, {20, R::wood}}, false},
        {"Place_mine", "Stroika_mine", "Building_mine", {{250, R::mainMoney}, {20, R::wood}}, false},
        {"Place_lumber", "Stroika_lumber", "Build_lumber", {{250, R::mainMoney}, {20, R::rock}}, false},
        {"Place_sawmill", "Stroika_sawmill", "Build_sawmill", {{300, R::mainMoney}, {40, R::wood}}, true},
    };
    return rows;
}

// Keeps the order and drops the kinds, so two price lists compare by their amounts in sequence:
// 150 money and 10 wood give {150, 10}.
std::vector<int> Counts(const std::vector<ResursData>& list) {
    std::vector<int> v;
    for (const ResursData& r : list) v.push_back(r.Count);
    return v;
}

// Follows each place from its own data to the site it makes. The place, the site and the price
// board must agree on the same amounts, and the finished building's template must load.
TEST_F(ArcadeBuildingsContentTest, EveryPlaceOpensIntoItsSiteWithItsPriceBoard) {
    Enter();
    for (const PlaceRow& row : Places()) {
        SCOPED_TRACE(row.place);
        engine::GameObject* placeObject = Built(row.place);
        ASSERT_NE(placeObject, nullptr);
        auto* place = placeObject->GetComponent<PlaceForBuild>();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->NameStroika(), row.site);
        EXPECT_EQ(place->NameCompliteBuild(), row.built);
        EXPECT_EQ(Counts(place->ResursNeed()), Counts(row.price));
        EXPECT_TRUE(engine::Resources::Load<engine::GameObject>("Arcade/" + std::string(row.built)));
        engine::GameObject* siteObject = Built(std::string(row.site) + "(Clone)");
        // A closed place must have no site yet. Opening it by hand and running one frame lets the
        // place make its site, so the checks below are the same for open and closed places.
        if (!row.open) {
            EXPECT_EQ(siteObject, nullptr);
            place->_canBuilding = true;  // as the unlock chain opens it
            Step(1);
            siteObject = Built(std::string(row.site) + "(Clone)");
        }
        ASSERT_NE(siteObject, nullptr);
        auto* site = siteObject->GetComponent<BuildingConstruction>();
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->NameCompliteBuild(), row.built);
        EXPECT_EQ(Counts(site->ResursNeed()), Counts(row.price));
        EXPECT_TRUE(site->_animBuild && site->_canvas && site->_backGroundImage);
        const engine::GameObject& board = Child(*siteObject, "Canvas_price");
        // Board rows count from 1 and prices from 0, hence `i - 1`. For Place_serif, row 1 is
        // shown with "500" and rows 2 and 3 must be hidden.
        for (size_t i = 1; i <= 3; ++i) {
            const engine::GameObject& priceRow = Child(board, "Res_price_" + std::to_string(i));
            EXPECT_EQ(priceRow.activeSelf(), i <= row.price.size()) << "row " << i;
            if (i <= row.price.size()) {
                EXPECT_EQ(priceRow.GetComponentInChildren<engine::Text>(true)->text,
                          std::to_string(row.price[i - 1].Count));
            }
        }
        // The background grows with the number of rows. Prices in the table have one or two kinds,
        // so two heights cover them: 90 for one and 169 for two.
        EXPECT_FLOAT_EQ(site->_backGroundImage->sizeDelta().y, row.price.size() == 1 ? 90 : 169);
    }
    // The trader's place is checked apart from the table, because it carries its offer in a
    // component of its own: an axe for 10 of the main money. It must start closed.
    auto* trader = Built("Place_trader_1")->GetComponent<PlaceForBuild>();
    ASSERT_NE(trader, nullptr);
    EXPECT_FALSE(trader->CanBuilding());
    auto* offer = Built("Place_trader_1")->GetComponent<TemporarySellerToolsData>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Data, (BlackSmitDataSave{BlackSmitDataSave::ToolsTypeEnum::AXE, R::mainMoney, 10}));
    EXPECT_TRUE(engine::Resources::Load<engine::GameObject>("Arcade/" + trader->NameCompliteBuild()));
}

// Checks passages, wagon and carts as they are right after entering, with no payment made, so the
// saved prices must still be the full ones.
TEST_F(ArcadeBuildingsContentTest, PassagesAndTheWagonFindTheirPartsAndPassagesWriteTheirFirstRecord) {
    Enter();
    struct Row {
        const char* name;
        StayersOrGateBuilding::TypeEnum type;
        ResursData price;
    };
    for (const Row& row : {Row{"Stairs_1", StayersOrGateBuilding::TypeEnum::stayer, {5, R::rock}},
                           Row{"Gate_1", StayersOrGateBuilding::TypeEnum::gate, {20, R::wood}}}) {
        SCOPED_TRACE(row.name);
        auto* passage = Built(row.name)->GetComponent<StayersOrGateBuilding>();
        ASSERT_NE(passage, nullptr);
        EXPECT_EQ(passage->Type, row.type);
        // The passage's own name must equal its object's name; the record looked up below is
        // matched by that same name.
        EXPECT_EQ(passage->NameForDependens, row.name);
        EXPECT_TRUE(passage->_stage_1 && passage->_stage_2 && passage->_animBuild && passage->_canvas);
        EXPECT_FALSE(passage->_stage_2->activeSelf());
        // The state to look for depends on the kind of passage, so a stair with a gate's animator
        // would fail here.
        EXPECT_TRUE(passage->_animBuild->HasState(
            0, row.type == StayersOrGateBuilding::TypeEnum::stayer ? "Builded_stairs" : "Builded_gates"));
        // Searches the save for the passage's record. A record without a name reads as "" and
        // matches neither passage; the pointer refers into the save's list and holds only while
        // that list is unchanged.
        const BuildSave* record = nullptr;
        for (const BuildSave& b : *Hub().SaveData().Builds)
            if (b.Name.value_or("") == row.name) record = &b;
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->BuildType, BuildSave::BuildTypeEnum::stayerOrGate);
        // The size is asserted before the first entry is read. One entry is expected because each
        // passage asks for a single kind, such as 5 rock for Stairs_1.
        ASSERT_TRUE(record->ResursNeed && record->ResursNeed->size() == 1);
        EXPECT_EQ((*record->ResursNeed)[0], (ResursDataSave{row.price.ResursType, row.price.Count}));
    }
    auto* wagon = engine::GameObject::Find("Vagon")->GetComponent<VagonSale>();
    ASSERT_NE(wagon, nullptr);
    EXPECT_TRUE(wagon->_inPoint && wagon->_outPoint && wagon->_animBuild);
    for (const char* name : {"FreeResurs_1", "FreeResurs_2"}) {
        // Hidden until the quest chain opens the carts.
        engine::GameObject* cart = engine::GameObject::FindByPath(std::string("builds/") + name);
        ASSERT_NE(cart, nullptr) << name;
        EXPECT_FALSE(cart->activeSelf()) << name;
        const FreeAdsBtnDataSave offer = cart->GetComponent<FreeResurs>()->_freeAdsData;
        // The offer reads as kind, count and respawn time: 10 wood, with a respawn time of 60.
        EXPECT_EQ(offer, (FreeAdsBtnDataSave{R::wood, 10, 60})) << name;
        EXPECT_NE(Child(*cart, "Res_pack").GetComponent<AdsResursViever>(), nullptr) << name;
    }
}

// Each finished building as the site makes it: the parts its code looks up by name are there.
TEST_F(ArcadeBuildingsContentTest, EveryFinishedBuildingFindsItsParts) {
    Enter();
    // Copies a finished building's template under "builds" and runs one frame, so its components
    // have started before their fields are read. The "play" state is checked here because each
    // building made below must have it.
    auto make = [this](const char* name) {
        engine::GameObject* copy = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>(std::string("Arcade/") + name).get(),
            engine::GameObject::Find("builds")->transform());
        Step(1);
        EXPECT_TRUE(Child(*copy, "Build").GetComponent<engine::Animator>()->HasState(0, "play")) << name;
        return copy;
    };
    EXPECT_NE(make("Build_seriff")->GetComponentInChildren<ColliderToContract>(), nullptr);
    EXPECT_NE(make("Build_Update")->GetComponentInChildren<ColliderToUpgrade>(), nullptr);
    // Mine and lumber mill run on the same component with the same capacity and upgrade prices;
    // only the kind they produce differs, so one loop checks both.
    for (auto [name, kind] : {std::pair{"Building_mine", R::rock}, std::pair{"Build_lumber", R::wood}}) {
        SCOPED_TRACE(name);
        auto* producer = make(name)->GetComponent<BuildAutoResours>();
        ASSERT_NE(producer, nullptr);
        EXPECT_EQ(producer->_resursType, kind);
        EXPECT_TRUE(producer->_outPoint && producer->_canvasAnim && producer->_textUi);
        // Asserted rather than expected, since the next line reads through it.
        ASSERT_TRUE(producer->_resursVisual);
        EXPECT_EQ(producer->_resursVisual->childCount(), 5);
        EXPECT_EQ(producer->GetMaxCapacityResurs(0, true), 40);
        EXPECT_EQ(Counts(producer->_resursForUpdate), (std::vector<int>{100, 200, 300}));
        EXPECT_NE(producer->transform()->Find("Pivot_canvas"), nullptr);
    }
    auto* sawmill = make("Build_sawmill")->GetComponent<ProdactionBuild>();
    ASSERT_NE(sawmill, nullptr);
    // The mill takes wood and gives boards. The walk-through test below depends on this pairing
    // when it loads wood and collects boards.
    EXPECT_EQ(sawmill->_resursInType, R::wood);
    EXPECT_EQ(sawmill->_resursOutType, R::woodBoard);
    EXPECT_TRUE(sawmill->_textUiIn);
    EXPECT_TRUE(sawmill->_textUiOut);
    EXPECT_TRUE(sawmill->_proccessBar);
    EXPECT_TRUE(sawmill->_animBuild);
    auto* smith = make("Build_blcksmth")->GetComponent<BlackSmit>();
    ASSERT_NE(smith, nullptr);
    EXPECT_TRUE(smith->_chestOpen && smith->_chestClose && smith->_canvasAds && smith->_toolsCont && smith->_costText &&
                smith->_animBuild && smith->_inPoint && smith->_buyObj);
    // A new smith offers no tool yet. Its offer is filled later, for instance by OpenPick in the
    // purchase test.
    EXPECT_EQ(smith->BLdata().ToolsType, BlackSmitDataSave::ToolsTypeEnum::NONE);
    EXPECT_EQ(smith->FreeAdsData(), (FreeAdsBtnDataSave{R::mainMoney, 100, 120}));
    // Guards the reads of the first entry, which must be the pickaxe at a cost of 30 with a model
    // to show.
    ASSERT_FALSE(smith->_toolsOpeningSetting.empty());
    EXPECT_EQ(smith->_toolsOpeningSetting[0].type, BlackSmitDataSave::ToolsTypeEnum::PICK);
    EXPECT_EQ(smith->_toolsOpeningSetting[0].costOpening.Count, 30);
    EXPECT_TRUE(smith->_toolsOpeningSetting[0].ToolsPrefab);
    auto* trader = make("TemporarySeller")->GetComponent<TemporarySellerBuild>();
    ASSERT_NE(trader, nullptr);
    EXPECT_TRUE(trader->_toolsCont && trader->_costText && trader->_inPoint && trader->_animBuild);
    // The model is looked up by name, and it fits the axe that Place_trader_1 offers.
    EXPECT_NE(trader->_toolsCont->Find("Base_Axe"), nullptr);
}

// The hero walks the sawmill from its place to boards in his backpack through the shipped zones.
TEST_F(ArcadeBuildingsContentTest, TheSawmillIsPaidFromItsZoneAndConvertsLoadedWood) {
    Enter();
    // Both stocks exceed the price of 300 money and 40 wood, so the remainders show exactly what
    // was taken: 1000 - 300 = 700 and 50 - 40 = 10.
    Hold(R::mainMoney, 1000);
    Hold(R::wood, 50);
    engine::GameObject* site = Built("Stroika_sawmill(Clone)");
    ASSERT_NE(site, nullptr);
    StandIn(Child(*site, "Zone"));
    // Wood is paid one unit per payment, so 40 payments must fit into these seconds, together with
    // the change from site to finished building.
    StepSeconds(4);
    EXPECT_EQ(Hub().GetResurse(R::mainMoney), 700);
    EXPECT_EQ(Hub().GetResurse(R::wood), 10);
    engine::GameObject* sawmillObject = Built("Build_sawmill(Clone)");
    ASSERT_NE(sawmillObject, nullptr);
    // The finished building replaces its site; both standing together would mean the site was
    // never removed.
    EXPECT_EQ(Built("Stroika_sawmill(Clone)"), nullptr);
    auto* sawmill = sawmillObject->GetComponent<ProdactionBuild>();

    // The 10 wood left after paying for the mill is now its input, so an empty stock shows that
    // all of it was loaded.
    StandIn(Child(*sawmillObject, "Zone_in"));
    StepSeconds(1);
    EXPECT_EQ(Hub().GetResurse(R::wood), 0);
    // With the second above, the mill has had 12 seconds to turn 10 wood into 5 boards. They wait
    // in its output until the hero fetches them, as he is still in the input zone.
    StepSeconds(11);
    EXPECT_EQ(sawmill->CurrCapacityOut(), 5);
    StandIn(Child(*sawmillObject, "Zone_out"));
    StepSeconds(1);
    // Boards were not set with Hold, so the exact 5 also relies on the hero entering the level
    // with none.
    EXPECT_EQ(Hub().GetResurse(R::woodBoard), 5);
}

TEST_F(ArcadeBuildingsContentTest, APassagePaidInItsZoneGoesUp) {
    struct Row {
        const char* name;
        R kind;
        int price;
    };
    for (const Row& row : {Row{"Stairs_1", R::rock, 5}, Row{"Gate_1", R::wood, 20}}) {
        SCOPED_TRACE(row.name);
        // Entered anew for each passage, so the second one starts from an unpaid scene. The
        // objects are looked up after this, as the ones from the previous pass belong to the old
        // scene.
        Enter();
        // Three more than the price shows that payment stops once nothing is owed: for Stairs_1, 8
        // rock are held, 5 are paid and 3 remain.
        Hold(row.kind, row.price + 3);
        engine::GameObject* passageObject = Built(row.name);
        StandIn(Child(*passageObject, "Zone"));
        StepSeconds(2);
        EXPECT_EQ(Hub().GetResurse(row.kind), 3);
        auto* passage = passageObject->GetComponent<StayersOrGateBuilding>();
        EXPECT_TRUE(passage->IsComplited());
        // The two stages swap: the built one is shown and the unbuilt one is hidden, so the
        // passage never shows both.
        EXPECT_TRUE(passage->_stage_2->activeSelf());
        EXPECT_FALSE(passage->_stage_1->activeSelf());
    }
}

}  // namespace

namespace {

// Makes a mine directly, without paying for a site, and gives it a known stock to collect.
TEST_F(ArcadeBuildingsContentTest, AMineHandsItsStockToTheHeroInItsZone) {
    Enter();
    engine::GameObject* mine = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("Arcade/Building_mine").get(), {-4, 0, -11},
        engine::Quaternion::identity(), engine::GameObject::Find("builds")->transform());
    Step(1);
    auto* producer = mine->GetComponent<BuildAutoResours>();
    // Sets a stock of 12 after the mine's first frame. Its own free offer is handed back
    // unchanged, because SetData takes all three values together.
    producer->SetData(1, 12, producer->FreeAdsData());
    StandIn(Child(*mine, "Zone"));
    StepSeconds(1);
    // Empty mine and full hero are checked together, so the 12 rock have moved: neither copied nor
    // lost on the way. The hero must have entered with no rock for the count to be exact.
    EXPECT_EQ(producer->CurrCapacity(), 0);
    EXPECT_EQ(Hub().GetResurse(R::rock), 12);
}

}  // namespace

namespace {

// Restores a finished stair from the save. The record is completed before the scene is entered,
// because the passage is set up from it during loading; nobody pays and no extra frame is run
// here.
TEST_F(ArcadeBuildingsContentTest, ABuiltStairComesBackBuilt) {
    SaveArcade arcade = Visited();
    BuildSave stair;
    stair.Name = "Stairs_1";
    stair.CanBuild = true;
    stair.IsBuilded = true;
    // A built passage owes nothing, so its single price entry is kept with an amount of 0.
    stair.ResursNeed = engine::io::List<ResursDataSave>{{R::rock, 0}};
    stair.BuildType = BuildSave::BuildTypeEnum::stayerOrGate;
    arcade.Builds->push_back(stair);
    EnterShippedScene(arcade);
    auto* passage = Built("Stairs_1")->GetComponent<StayersOrGateBuilding>();
    EXPECT_TRUE(passage->IsComplited());
    EXPECT_TRUE(passage->_stage_2->activeSelf());
}

}  // namespace

namespace {

/// The object under "builds" (or at the top) that a collider belongs to; a site or building made
/// by a place belongs to that place.
const engine::GameObject* Owner(const engine::GameObject& object) {
    // Climbs until the parent is "builds" or there is no parent, so a collider deep inside a
    // building is counted for the whole building.
    const engine::Transform* t = object.transform();
    while (t->parent() && t->parent()->gameObject()->name() != "builds") t = t->parent();
    const std::string& name = t->gameObject()->name();
    // A copy made by a place is traced back to that place by its template's name. The added "("
    // makes the whole name match: "Stroika_mine(Clone)" starts with "Stroika_mine(", while a
    // longer template name with the same beginning would not.
    if (name.ends_with("(Clone)"))
        for (PlaceForBuild* place : engine::Object::FindObjectsOfType<PlaceForBuild>())
            if (name.starts_with(place->NameStroika() + "(") || name.starts_with(place->NameCompliteBuild() + "("))
                return place->gameObject();
    return t->gameObject();
}

// Every place is shown as its site and as its finished building at once, so any mix of built and
// unbuilt places is covered; a place's own site and building never stand together.
TEST_F(ArcadeBuildingsContentTest, NoTriggerZoneOverlapsAnotherPlacesZone) {
    Enter();
    for (PlaceForBuild* place : engine::Object::FindObjectsOfType<PlaceForBuild>()) {
        engine::Transform* at = place->transform();
        // Both names are tried in turn. An empty one is skipped, as it names no template to load.
        for (const std::string& name : {place->NameStroika(), place->NameCompliteBuild()})
            if (!name.empty())
                engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Arcade/" + name).get(),
                                            at->position(), at->rotation(), at);
    }
    // Lets the new copies start before their colliders are collected, so that parts they hide in
    // their first frame are not counted.
    Step(1);
    struct Zone {
        const engine::Collider* collider;
        const engine::GameObject* owner;
    };
    std::vector<Zone> zones;
    for (const engine::Collider* c : engine::Object::FindObjectsOfType<engine::Collider>()) {
        const engine::GameObject* owner = Owner(*c->gameObject());
        // The quest marker and its targets follow the quest; the pieces fly.
        if (!c->isTrigger() || !c->isActiveAndEnabled() || owner->name() == "QuestMarker" ||
            owner->name() == "QuestPoints" || c->attachedRigidbody())
            continue;
        // Only active triggers that stay in place get here. Those attached to a rigidbody are left
        // out because they move, so their overlaps say nothing about the layout.
        zones.push_back({c, owner});
    }
    // Without a minimum count, the pair check below would pass on an empty list.
    ASSERT_GT(zones.size(), 20u);
    constexpr float kSlack = 0.01f;  // touching edges are not an overlap
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            // Zones of one place may overlap freely, and this includes its site and its finished
            // building, which stand on the same spot only in this test.
            if (zones[i].owner == zones[j].owner) continue;
            engine::Bounds a = zones[i].collider->bounds(), b = zones[j].collider->bounds();
            // Pulls each face of the first box in by 0.01. Boxes spanning 0 to 2 and 2 to 4 on an
            // axis share an edge; the first then ends at 1.99 and no longer counts as overlapping.
            a.extents = a.extents - engine::Vector3{kSlack, kSlack, kSlack};
            EXPECT_FALSE(a.Intersects(b))
                << zones[i].owner->name() << "/" << zones[i].collider->gameObject()->name() << " overlaps "
                << zones[j].owner->name() << "/" << zones[j].collider->gameObject()->name();
        }
}

}  // namespace

namespace {

// Follows a purchase through its stages: the smith offers the pickaxe, the hero pays in the tool
// zone and owns it, and its model flies to him and disappears.
TEST_F(ArcadeBuildingsContentTest, ABoughtToolFliesFromTheSellerToTheHeroAndIsGone) {
    Enter();
    engine::GameObject* smithObject = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("Arcade/Build_blcksmth").get(), {4, 0, -6},
        engine::Quaternion::identity(), engine::GameObject::Find("builds")->transform());
    Step(1);
    Hub()._save.ToolsOpen->push_back(BlackSmitDataSave::ToolsTypeEnum::AXE);
    auto* smith = smithObject->GetComponent<BlackSmit>();
    smith->OpenPick();
    ASSERT_EQ(smith->BLdata().ToolsType, BlackSmitDataSave::ToolsTypeEnum::PICK);
    // Holds exactly the price, read from the offer itself, so the test does not depend on what the
    // pickaxe costs.
    Hold(R::wood, smith->BLdata().Count);
    StandIn(Child(*smithObject, "Zone_tools"));
    // Steps one frame at a time and stops in the very frame the tool is owned, because the model
    // exists only briefly and a longer step could pass over its flight. The limit of 200 frames
    // keeps a failed purchase from looping forever.
    for (int i = 0; i < 200 && !Hub().HaveTool(BlackSmitDataSave::ToolsTypeEnum::PICK); ++i) Step(1);
    ASSERT_TRUE(Hub().HaveTool(BlackSmitDataSave::ToolsTypeEnum::PICK));
    engine::GameObject* flying = engine::GameObject::Find("PickAxe(Clone)");
    ASSERT_NE(flying, nullptr) << "the pickaxe's model flies";
    // The model flies as a sibling of the hero, not as a child of the smith or of the hero
    // himself.
    EXPECT_EQ(flying->transform()->parent(), HeroControllerArcade::instance->transform()->parent());
    StepSeconds(2);
    EXPECT_EQ(engine::GameObject::Find("PickAxe(Clone)"), nullptr) << "it is gone once it reached the hero";
}

TEST_F(ArcadeBuildingsContentTest, APassagesWallStandsUntilItIsBuilt) {
    Enter();
    Hold(R::rock, 5);
    engine::GameObject* stair = Built("Stairs_1");
    // The wall is checked before payment as well, so its absence at the end is a change caused by
    // building the stair.
    EXPECT_TRUE(Child(*stair, "Wall").activeSelf());
    StandIn(Child(*stair, "Zone"));
    StepSeconds(2);
    // Asserted first, so a stair that was never finished is reported as such and not as a wall
    // left standing.
    ASSERT_TRUE(stair->GetComponent<StayersOrGateBuilding>()->IsComplited());
    EXPECT_FALSE(Child(*stair, "Wall").activeSelf());
}

}  // namespace

namespace {

// The upgrade house's "!" follows what the hero can afford; its name board shows while he stands by.
TEST_F(ArcadeBuildingsContentTest, TheUpgradeHouseMarksAnAffordableUpgradeAndShowsItsBoard) {
    Enter();
    engine::GameObject* house = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("Arcade/Build_Update").get(), {-4, 0, -6},
        engine::Quaternion::identity(), engine::GameObject::Find("builds")->transform());
    Step(1);
    // Both parts are fetched once and kept, since they are only switched on and off. The board is
    // found even though it starts hidden.
    engine::GameObject& attention = Child(*house, "Attention_upgrade/Attention");
    engine::GameObject& board = Child(*house, "Canvas_label");
    EXPECT_FALSE(board.activeSelf());
    Hold(R::mainMoney, 100000);
    StepSeconds(1);
    EXPECT_TRUE(attention.activeSelf());
    // The mark must go out again when the money is gone, so it follows the current stock and is
    // not merely set once.
    Hold(R::mainMoney, 0);
    StepSeconds(1);
    EXPECT_FALSE(attention.activeSelf());

    StandIn(Child(*house, "Zone_label"));
    StepSeconds(0.2f);
    EXPECT_TRUE(board.activeSelf());
    // Moves the hero well clear of the house at z -6. The board fades before it is hidden, so a
    // full second passes before the check.
    HeroControllerArcade::instance->transform()->setPosition({0, 0, 5});
    StepSeconds(1);
    EXPECT_FALSE(board.activeSelf()) << "faded out after the hero left";
}

}  // namespace
