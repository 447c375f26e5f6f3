// The arcade shops: prices of the random unlocks and the face tab's ordered purchases.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopChar.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopRiffle.h"
#include "tests/game/arcade/ArcadeFixture.h"

// Both prices rise in a straight line with the number already owned: a skin costs 800 + 50 per
// owned one, a rifle 800 + 100. Five owned give 800 + 250 = 1050 and 800 + 500 = 1300.
TEST(ArcadeShop, RandomUnlockPrices) {
    struct Case {
        int owned, skin, rifle;
    };
    for (auto [owned, skin, rifle] : {Case{0, 800, 800}, Case{5, 1050, 1300}, Case{12, 1400, 2000}}) {
        EXPECT_EQ(ArcadeUIShopChar::CostFor(owned), skin) << owned;
        EXPECT_EQ(ArcadeUIShopRiffle::CostFor(owned), rifle) << owned;
    }
}

namespace {
// The face tab stands alone here, without cells or buttons, so the test reads its results from the
// controller and not from what is shown.
constexpr const char* kShop = R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "Face", "components": [ { "type": "ArcadeUIShopFace" } ] } ] })";

class ArcadeFaceShop : public ArcadeSceneTest {
protected:
    // Only the money differs from a default Save, so no face is owned at the start.
    void Enter(int money) {
        Save save;
        save.money = money;
        EnterScene(kShop, save);
    }
    // Gc and Tab dereference what the loaded scene provides, so Enter has to come first in every
    // test.
    static ArcadeGameController& Gc() { return *ArcadeGameController::Instance; }
    static ArcadeUIShopFace& Tab() { return *engine::Object::FindObjectOfType<ArcadeUIShopFace>(); }
};
}  // namespace

TEST_F(ArcadeFaceShop, FacesInOrderAtRisingPrices) {
    Enter(10);
    // 10 is exactly the first price, so a balance equal to the price is enough; one unit less,
    // below, is not.
    EXPECT_TRUE(ArcadeUIShopFace::CanBay()) << "10 money and no face";
    Gc().SpendResurse(ResursTypeEnum::mainMoney, 1, false, false);
    EXPECT_FALSE(ArcadeUIShopFace::CanBay());
    // SetResurse adds to the balance instead of replacing it: 9 are left after the spend, and 801
    // more make 810 = 10 + 50 + 100 + 150 + 200 + 300.
    Gc().SetResurse(ResursTypeEnum::mainMoney, 810 - 9, false);  // the six prices in all
    int paid = 0;
    for (int cost : {10, 50, 100, 150, 200, 300}) {
        // The balance is read again in each round, so a wrong price shows up at its own step and
        // not only in the final sum.
        const int before = Gc().GetResurse(ResursTypeEnum::mainMoney);
        Tab().TryUnlockNext();
        EXPECT_EQ(before - Gc().GetResurse(ResursTypeEnum::mainMoney), cost);
        EXPECT_TRUE(Gc().OpenSkinFace()[static_cast<std::size_t>(paid)]) << paid;
        // A purchase also puts the new face on: ids run from 0 in the order of buying, so the
        // first purchase makes face 0 current.
        EXPECT_EQ(Gc().CurrFace(), paid);
        ++paid;
    }
    EXPECT_EQ(Gc().GetResurse(ResursTypeEnum::mainMoney), 0);
    EXPECT_FALSE(ArcadeUIShopFace::CanBay()) << "all owned";
    // Face 5 was bought last and is being worn, so choosing it again takes it off, and -1 stands
    // for no face. Choosing an owned face that is not worn, such as 2 below, puts it on.
    Tab().SwichFaceOrDisable(5);
    EXPECT_EQ(Gc().CurrFace(), -1) << "the current face taken off";
    Tab().SwichFaceOrDisable(2);
    EXPECT_EQ(Gc().CurrFace(), 2);
}

namespace {
// One tab with three pages of cells (ids 0-5, 6-11, 12-17), its arrows and switch, the shop's close
// button and face marker beside it.
std::string TabScene(const std::string& type, const std::string& prefix, const std::string& tabSwitch) {
    // Builds one page with six cells whose ids continue across the pages. Page 1 alone starts
    // active, which has to agree with the On1 and Off1 states passed further down.
    auto page = [&](int page, int first) {
        std::string cells;
        for (int id = first; id < first + 6; ++id) {
            // The comma goes before every cell but the first, because JSON allows none after the
            // last one.
            cells +=
                std::string(cells.empty() ? "" : ",") + R"({ "name": ")" + prefix + std::to_string(id) +
                R"(", "children": [ { "name": "Open", "active": false }, { "name": "Selection", "active": false } ] })";
        }
        return R"({ "name": "Page)" + std::to_string(page) + R"(", "active": )" + (page == 1 ? "true" : "false") +
               R"(, "components": [ { "type": "TweenTransforms", "fields": { "duration": 0.3, "TweenTransformProperty": 3 } } ],
                 "children": [ )" +
               cells + "] }";
    };
    // A dot is a pair of objects, On and Off, of which one is active at a time; the caller passes
    // opposite values for the two.
    auto dot = [](const char* name, bool on) {
        return R"({ "name": ")" + std::string(name) + R"(", "active": )" + (on ? "true" : "false") + " }";
    };
    // The "ref" paths start at the scene root, so renaming Shop, Tab or a page means changing them
    // too. Button_close and Attention_face are siblings of Tab, outside the tab's own children.
    return R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "Shop", "children": [
    { "name": "Button_close", "components": [ { "type": "Button" } ] },
    { "name": "Attention_face" },
    { "name": "Tab", "components": [ { "type": ")" +
           type + R"(", "fields": {
        "listItem_1": {"ref": "Shop/Tab/Page1"}, "listItem_2": {"ref": "Shop/Tab/Page2"},
        "listItem_3": {"ref": "Shop/Tab/Page3"},
        "_dot1_enable": {"ref": "Shop/Tab/On1"}, "_dot2_enable": {"ref": "Shop/Tab/On2"},
        "_dot3_enable": {"ref": "Shop/Tab/On3"}, "_dot1_disable": {"ref": "Shop/Tab/Off1"},
        "_dot2_disable": {"ref": "Shop/Tab/Off2"}, "_dot3_disable": {"ref": "Shop/Tab/Off3"} } } ],
      "children": [ )" +
           page(1, 0) + "," + page(2, 6) + "," + page(3, 12) + "," + dot("On1", true) + "," + dot("On2", false) + "," +
           dot("On3", false) + "," + dot("Off1", false) + "," + dot("Off2", true) + "," + dot("Off3", true) + R"(,
        { "name": "Button_arrow_l", "components": [ { "type": "Button" } ] },
        { "name": "Button_arrow_r", "components": [ { "type": "Button" } ] },
        { "name": ")" +
           tabSwitch + R"(", "children": [ { "name": "Btn", "components": [ { "type": "Button" } ] } ] } ] } ] } ] })";
}

// Holds what differs between the skin tab and the rifle tab, so that each test body runs unchanged
// for both.
struct TabKind {
    const char* type;
    const char* prefix;
    const char* tabSwitch;
    // The price with one look owned, as Enter sets it up: 800 + 50 = 850 for skins, 800 + 100 =
    // 900 for rifles.
    int firstPrice;
    // Called as (Gc().*kind.owned)(); the outer parentheses are required because a call binds
    // tighter than .* does. The returned reference lets a test change the ownership as well as
    // read it.
    std::vector<bool>& (ArcadeGameController::*owned)();
    int (ArcadeGameController::*current)() const;
};
// The switch on each tab is named after the other tab: the skin tab carries Tab_trails, the rifle
// tab Tab_chars.
const TabKind kTabs[] = {
    {"ArcadeUIShopChar", "Cell_char_", "Tab_trails", 850, &ArcadeGameController::OpenSkinPers,
     &ArcadeGameController::CurrSkinPers},
    {"ArcadeUIShopRiffle", "Cell_trail_", "Tab_chars", 900, &ArcadeGameController::OpenSkinRiffle,
     &ArcadeGameController::CurrSkinRiffle},
};

class ArcadeLookTabs : public ArcadeSceneTest {
protected:
    /// Loads `kind`'s tab with skins/rifles 0 owned and current, and `money`.
    void Enter(const TabKind& kind, int money) {
        Save save;
        save.money = money;
        save.openSkinPers->at(0) = true;
        save.openSkinRiffle->at(0) = true;
        // A fatal failure inside EnterScene would only leave EnterScene. The macro makes this
        // method return as well, before tab_ is read from a scene that did not load; callers wrap
        // Enter for the same reason.
        ASSERT_NO_FATAL_FAILURE(EnterScene(TabScene(kind.type, kind.prefix, kind.tabSwitch).c_str(), save));
        // Looked up through the common base class, so one pointer type serves both tabs. The loops
        // load a scene per kind, so the pointer is fetched again each time.
        tab_ = engine::GameObject::Find("Tab")->GetComponent<ArcadeUIShopRandomTab>();
    }
    static ArcadeGameController& Gc() { return *ArcadeGameController::Instance; }
    engine::GameObject* Cell(const TabKind& kind, int id) const {
        // Ids 0-5 lie on page 1, 6-11 on page 2, 12-17 on page 3; id 7 of the skin tab becomes
        // "Page2/Cell_char_7".
        const int page = id < 6 ? 1 : id < 12 ? 2 : 3;
        return tab_->transform()
            ->Find("Page" + std::to_string(page) + "/" + kind.prefix + std::to_string(id))
            ->gameObject();
    }
    bool Shown(const TabKind& kind, int id, const char* child) const {
        // activeSelf is the child's own flag, so the answer does not depend on whether its page is
        // showing. The path search also reaches inactive children, which is what makes a false
        // result possible.
        return Cell(kind, id)->transform()->Find(child)->gameObject()->activeSelf();
    }
    bool On(const char* button) const {
        return engine::GameObject::Find(button)->GetComponent<engine::Button>()->interactable();
    }
    int Money() const { return Gc().GetResurse(ResursTypeEnum::mainMoney); }
    ArcadeUIShopRandomTab* tab_ = nullptr;
};
}  // namespace

TEST_F(ArcadeLookTabs, OwnedLooksMarkedAndPriced) {
    for (const TabKind& kind : kTabs) {
        SCOPED_TRACE(kind.type);
        ASSERT_NO_FATAL_FAILURE(Enter(kind, 0));
        EXPECT_TRUE(Shown(kind, 0, "Open"));
        EXPECT_TRUE(Shown(kind, 0, "Selection")) << "the current look";
        EXPECT_FALSE(Shown(kind, 1, "Open"));
        EXPECT_EQ(tab_->_costNextOpen, kind.firstPrice) << "one look owned";
        // The first face costs 10 and the balance is 0, so the marker has nothing to announce.
        EXPECT_FALSE(engine::GameObject::FindByPath("Shop/Attention_face")->activeSelf()) << "no money for a face";
    }
}

TEST_F(ArcadeLookTabs, OneCandidateUnlocksAtOnceNoneChargesNothing) {
    for (const TabKind& kind : kTabs) {
        SCOPED_TRACE(kind.type);
        ASSERT_NO_FATAL_FAILURE(Enter(kind, 5000));
        // Ids 1-4 join the already owned 0, which leaves 5 as the one free cell on page 1.
        for (int id = 1; id < 5; ++id) {
            (Gc().*kind.owned)()[static_cast<std::size_t>(id)] = true;
        }
        // The ownership was changed directly in the controller, so the tab has to refresh before
        // its price is read. With five owned it asks 1050 for a skin or 1300 for a rifle.
        tab_->openAccessSkin();
        const int price = tab_->_costNextOpen;
        tab_->buyRandom();
        EXPECT_FALSE(tab_->_randomAlreadyStart) << "no roll for a single choice";
        EXPECT_EQ(Money(), 5000 - price);
        EXPECT_TRUE((Gc().*kind.owned)()[5]);
        EXPECT_EQ((Gc().*kind.current)(), 5);
        EXPECT_TRUE(Shown(kind, 5, "Open"));
        EXPECT_TRUE(Shown(kind, 5, "Selection"));
        EXPECT_FALSE(Shown(kind, 0, "Selection"));

        // At least 3700 is left and the next price is at most 1400, so money is not what stops the
        // second purchase. Pages 2 and 3 still have locked cells, but they do not count while page
        // 1 is showing.
        const int before = Money();
        tab_->buyRandom();  // page 1 is full
        EXPECT_EQ(Money(), before);
        EXPECT_FALSE(tab_->_randomAlreadyStart);
    }
}

TEST_F(ArcadeLookTabs, RollPaysFirstLocksTheShopAndUnlocksTheLastHighlight) {
    for (const TabKind& kind : kTabs) {
        SCOPED_TRACE(kind.type);
        // Twice the price leaves one full first price after paying, for example 1700 - 850 = 850.
        // The second buyRandom could pay that again, so it is the running roll that has to refuse
        // it.
        ASSERT_NO_FATAL_FAILURE(Enter(kind, 2 * kind.firstPrice));
        // The seed makes the roll repeatable and holds until the end of this loop round. The
        // checks accept any winner from 1 to 5, so they do not hang on the number chosen.
        engine::Random::SeedScope seed(7);
        tab_->buyRandom();
        EXPECT_TRUE(tab_->_randomAlreadyStart);
        EXPECT_EQ(Money(), kind.firstPrice) << "paid when the roll starts";
        for (const char* button : {"Button_close", "Button_arrow_l", "Button_arrow_r", "Btn"}) {
            EXPECT_FALSE(On(button)) << button;
        }
        const int money = Money();
        tab_->buyRandom();
        tab_->swichSkin(0);
        EXPECT_EQ(Money(), money) << "no second roll";

        // One second falls in the middle of the roll; with the 1.2 seconds below, 2.2 in all, the
        // roll has ended.
        StepSeconds(1.0f);
        int count = 0;
        // Counting starts at 1 because cell 0 is already owned and takes no part in the roll.
        for (int id = 1; id < 6; ++id) {
            count += Shown(kind, id, "Selection") ? 1 : 0;
        }
        EXPECT_EQ(count, 1) << "one highlight at a time";
        StepSeconds(1.2f);
        EXPECT_FALSE(tab_->_randomAlreadyStart);
        for (const char* button : {"Button_close", "Button_arrow_l", "Button_arrow_r", "Btn"}) {
            EXPECT_TRUE(On(button)) << button;
        }
        const int won = (Gc().*kind.current)();
        EXPECT_GE(won, 1);
        EXPECT_LE(won, 5);
        EXPECT_TRUE((Gc().*kind.owned)()[static_cast<std::size_t>(won)]);
        EXPECT_TRUE(Shown(kind, won, "Open"));
        EXPECT_TRUE(Shown(kind, won, "Selection"));
        for (int id = 1; id < 6; ++id) {
            EXPECT_EQ(Shown(kind, id, "Selection"), id == won) << "the last highlight is the unlock";
        }
        // The two are look 0 from the save and the one just won. begin() and end() come from
        // separate calls, which is valid only because the accessor returns a reference to one and
        // the same vector.
        EXPECT_EQ(std::count((Gc().*kind.owned)().begin(), (Gc().*kind.owned)().end(), true), 2) << "one unlock";
    }
}

TEST_F(ArcadeLookTabs, PagesSlideRoundWithTheirDots) {
    const TabKind& kind = kTabs[0];
    ASSERT_NO_FATAL_FAILURE(Enter(kind, 5000));
    auto active = [](const char* path) {
        return engine::GameObject::Find("Tab")->transform()->Find(path)->gameObject()->activeSelf();
    };
    tab_->startTweenLeft();
    // _dotCount is the page number from 1 to 3, and it changes when the slide starts, not when it
    // ends.
    EXPECT_EQ(tab_->_dotCount, 3) << "left from page 1 brings page 3";
    EXPECT_TRUE(active("Page3"));
    EXPECT_TRUE(active("Page1")) << "sliding out";
    EXPECT_TRUE(active("On3"));
    EXPECT_FALSE(active("Off3"));
    EXPECT_FALSE(active("On1"));
    EXPECT_TRUE(active("Off1"));
    // Had this been accepted, a step right from page 3 would wrap to 1, so a count still at 3
    // shows it was ignored.
    tab_->startTweenRight();
    EXPECT_EQ(tab_->_dotCount, 3) << "one slide at a time";
    // Longer than the 0.3 second duration in the scene, so the old page has finished sliding and
    // is switched off.
    StepSeconds(0.5f);
    EXPECT_FALSE(active("Page1"));
    EXPECT_FALSE(tab_->_tweenStart);

    // From page 3 the unlock picks among page 2's cells.
    tab_->buyRandom();
    EXPECT_TRUE(tab_->_randomAlreadyStart);
    StepSeconds(2.2f);
    const int won = Gc().CurrSkinPers();
    EXPECT_GE(won, 6);
    EXPECT_LE(won, 11);

    for (bool left : {true, false}) {
        // The row is the page minus one, the column 0 for left and 1 for right: page 1 goes left
        // to 3 and right to 2, page 3 goes left to 2 and right to 1.
        const int expected[3][2] = {{3, 2}, {1, 3}, {2, 1}};
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(ArcadeUIShopRandomTab::PageAfterSlide(page, left), expected[page - 1][left ? 0 : 1]);
        }
    }
}

// The id is the whole number at the end of the name, so two digits count as one id (14, not 4). A
// name without digits gives -1, which no real cell has, since ids start at 0.
TEST(ArcadeLookCells, IdFromTheNameEnd) {
    EXPECT_EQ(ArcadeUIShopRandomTab::CellId("Cell_char_7"), 7);
    EXPECT_EQ(ArcadeUIShopRandomTab::CellId("Cell_trail_14"), 14);
    EXPECT_EQ(ArcadeUIShopRandomTab::CellId("Cell_char_"), -1);
}
