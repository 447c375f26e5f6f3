/*
 * Drives FillBoxWindowsNew through its decline, claim, last-chance and daily-reward paths and
 * checks what each leaves in the save's equipment queue and in the analytics events. Most tests
 * write the queue into the save, open a hand-built window, which takes its item on opening, and
 * call its button handlers directly; stepping time then lets it fade and destroy itself. The two
 * tests on the shipped prefab check the real button, ad and preview camera instead. Queue and
 * rifles are reached through gc_, so Level() comes first in every fixture test.
 */
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/Save.h"
#include "game/progression/FillBoxWindowsNew.h"
#include "game/progression/dailyReward/DailyRewardManager.h"
#include "tests/game/foundation/AdsFixture.h"

using Equip = EquipForQueue::EquipTypeEnum;

class BundleWindowTest : public AdsTest {
protected:
    // Returns a reference into the live save: what a test writes here is what the next window
    // reads, and a window's changes are visible without a reload.
    QueueEquipsData& Queue() { return *gc_->GetSave().QueueEquips; }
    // Replaces the list alone. LastRiffleID and IdForCircleRiffle keep their values, so a test
    // that depends on them sets them itself.
    void SetQueue(std::vector<EquipForQueue> items) {
        Queue().Queue = engine::io::List<EquipForQueue>(items.begin(), items.end());
    }
    FillBoxWindowsNew* Open() {
        engine::GameObject* o = engine::GameObject::Create("FILLBOX");
        // Stays inactive until the button fields are assigned, so that activation finds _btnForAds
        // and _btnCancel in place; an earlier activation would start the window without them.
        o->SetActive(false);
        FillBoxWindowsNew* w = o->AddComponent<FillBoxWindowsNew>();
        engine::GameObject* claims = engine::GameObject::Create("claims");
        claims->transform()->SetParent(o->transform(), false);
        for (const char* b : {"CLAIM_Btn", "FREE_Btn"})
            engine::GameObject::Create(b)->transform()->SetParent(claims->transform(), false);
        w->_btnForAds = claims;
        w->_btnCancel = engine::GameObject::Create("cancel");
        w->_btnCancel->transform()->SetParent(o->transform(), false);
        o->SetActive(true);
        return w;
    }
    // Searches by id instead of indexing, and throws on an unknown id, so a wrong number stops the
    // test and cannot alter another rifle.
    HeroRiffleData& Rifle(int id) {
        for (HeroRiffleData& r : *gc_->GetSave().HeroRifflesData)
            if (r.Id == id) return r;
        throw std::runtime_error("no rifle");
    }
};

TEST_F(BundleWindowTest, DeclineRequeuesTheHeadWithLookZeroAndNamesIt) {
    Level();
    SetQueue({{3, Equip::GUN, 10, 14}, {2, Equip::SKIN, 1, 0}, {4, Equip::GUN, 5, 0}});
    // Read before any window opens, because the choice of upgrade alternates between windows:
    // whichever name the first event carries, the second must carry the other.
    const bool reload = gc_->isReloadUpdateBundle;
    FillBoxWindowsNew* w = Open();
    ASSERT_TRUE(w->Shown());
    EXPECT_EQ(w->Shown()->Id, 3);
    const engine::Ref<FillBoxWindowsNew> alive = w;
    w->CancelBandle();
    // The declined head moves to the back with its id, type and level 10 intact, but its last
    // field drops from 14 to 0.
    EXPECT_EQ(*Queue().Queue,
              (engine::io::List<EquipForQueue>{{2, Equip::SKIN, 1, 0}, {4, Equip::GUN, 5, 0}, {3, Equip::GUN, 10, 0}}));
    Step(0.6f);
    EXPECT_FALSE(static_cast<bool>(alive));  // faded out and destroyed
    // Declines skin 2, now at the head, so that there is a second event to compare the alternating
    // upgrade name with.
    Open()->CancelBandle();
    const auto events = Events("free_bundle_window");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["result"], "close");
    EXPECT_EQ(events[0]["skin_name"], "3");
    EXPECT_EQ(events[0]["skin_type"], "gun");
    EXPECT_EQ(events[0]["upgrade_name"], reload ? "reload_12" : "aim_12");
    EXPECT_EQ(events[1]["upgrade_name"], reload ? "aim_12" : "reload_12");
}

TEST_F(BundleWindowTest, AnOwnedSingleRifleIsDroppedAndTheNextWindowTopsUp) {
    struct Case {
        int lastRifle, currLevel, expectId, expectLevel;
    };
    // The refill continues from LastRiffleID: after 5 comes rifle 6, after 12 it wraps round to
    // rifle 1. The offered level follows the current one, 50 giving 40 and 51 giving 41.
    for (const Case c : {Case{5, 50, 6, 40}, Case{12, 51, 1, 41}}) {
        SCOPED_TRACE(c.lastRifle);
        Level();
        gc_->CurrLevel() = c.currLevel;
        // Ownership is what makes the decline drop the entry; otherwise the single rifle would
        // have gone back into the queue.
        Rifle(7).Open = true;
        SetQueue({{7, Equip::GUN, 3, 0}});
        Queue().LastRiffleID = c.lastRifle;
        Queue().IdForCircleRiffle = 20;
        Open()->CancelBandle();
        // The decline leaves the queue empty. Refilling happens when the next window opens, which
        // also raises IdForCircleRiffle's 20 to the 21 expected in the new entry.
        EXPECT_TRUE(Queue().IsEmpty());
        Step(0.6f);
        FillBoxWindowsNew* next = Open();
        ASSERT_TRUE(next->Shown());
        EXPECT_EQ(*next->Shown(), EquipForQueue(c.expectId, Equip::GUN, c.expectLevel, 21));
        // Window and controller both go before Level() runs again for the next case, and the short
        // step lets the destruction take effect.
        engine::Object::Destroy(next->gameObject());
        engine::Object::Destroy(gc_->gameObject());
        Step(0.02f);
    }
}

TEST_F(BundleWindowTest, ASingleSkinOrUnownedRifleStaysAfterADecline) {
    Level();
    // Moving the head of a one-entry queue to the back gives the same queue, so the skin is
    // offered again next time.
    SetQueue({{2, Equip::SKIN, 1, 0}});
    Open()->CancelBandle();
    EXPECT_EQ(Queue().Queue->size(), 1u);
}

TEST_F(BundleWindowTest, ClaimGrantsTheHeadOnceAndALastChanceClaimGrantsTheDeclinedItem) {
    Level();
    SetQueue({{3, Equip::GUN, 10, 14}, {2, Equip::SKIN, 1, 0}});
    FillBoxWindowsNew* w = Open();
    w->BundleForAdsComplited();
    w->BundleForAdsComplited();  // a second reward during the closing clip
    EXPECT_TRUE(Rifle(3).Open);
    // The entry's third and fourth fields end up on the rifle: 10 as its level and 14 as its
    // GetIdCurcle() value.
    EXPECT_EQ(Rifle(3).Level, 10);
    EXPECT_EQ(Rifle(3).GetIdCurcle(), 14);
    EXPECT_EQ(gc_->CurrSkinRiffle(), 3);
    // A repeated grant would also have taken skin 2 off the queue and logged a second unlock, so
    // one entry and one event prove the second call did nothing.
    EXPECT_EQ(Queue().Queue->size(), 1u);
    EXPECT_EQ(Events("skin_unlock").size(), 1u);
    EXPECT_EQ(Events("skin_unlock")[0]["unlock_type"], "bundle");
    Step(0.1f);

    StaticSetting::DevMenuEnable = true;
    // With the dev menu enabled, the stored 3 steers the decline into the last-chance branch. It
    // is stored before Open(), and the check on _playCancelType confirms that the branch was
    // reached.
    engine::io::Prefs::SetInt(DevelopConsole::FILL_BOX_KEY, 3);
    SetQueue({{2, Equip::SKIN, 1, 0}, {6, Equip::GUN, 5, 0}});
    FillBoxWindowsNew* last = Open();
    last->CancelBandle();
    EXPECT_EQ(last->_playCancelType, FillBoxWindowsNew::PlayCancelTypeEnum::LAST_CHANCE);
    last->BundleForAdsComplited();
    EXPECT_EQ(gc_->CurrSkinPers(), 2);
    // Only rifle 6 remains, so the claim followed the item that had been declined and did not take
    // whatever stood next in line.
    EXPECT_EQ(*Queue().Queue, (engine::io::List<EquipForQueue>{{6, Equip::GUN, 5, 0}}));
}

TEST_F(BundleWindowTest, DailyModeGivesSkinFiveFreeAndCannotBeDeclined) {
    Level();
    auto* daily = engine::GameObject::Create("DailyReward")->AddComponent<DailyRewardManager>();
    // Raised before Open(), since the flag decides whether the window shows the daily skin or the
    // queue's head, here rifle 3.
    daily->ShowPopapRewardHero = true;
    SetQueue({{3, Equip::GUN, 10, 0}});
    FillBoxWindowsNew* w = Open();
    ASSERT_TRUE(w->Shown());
    EXPECT_EQ(*w->Shown(), EquipForQueue(5, Equip::SKIN, 1, 0));
    EXPECT_FALSE(w->_btnCancel->activeInHierarchy());
    w->FreeBandleForDailyReward();
    EXPECT_FALSE(daily->ShowPopapRewardHero);
    EXPECT_EQ(gc_->CurrSkinPers(), 5);
    EXPECT_EQ(gc_->currFace, 0);
    // The daily gift bypasses the queue: rifle 3 is still waiting for an ordinary window.
    EXPECT_EQ(Queue().Queue->size(), 1u);
    for (const char* name : {"free_bundle_window", "skin_unlock", "skin_use"}) {
        ASSERT_EQ(Events(name).size(), 1u) << name;
        EXPECT_EQ(Events(name)[0]["skin_name"], "5") << name;
    }
    EXPECT_EQ(Events("skin_unlock")[0]["unlock_type"], "dailyreward");
}

TEST(BundleBackground, SpriteNameGivesTheIndexOrZero) {
    struct Case {
        const char* name;
        std::size_t index;
    };
    // The number after the prefix is one-based, so 4 gives index 3. With four backgrounds, 5 is
    // out of range and falls back to 0, and a written 0 must not become minus one in an unsigned
    // index.
    for (const Case c : {Case{"Back_icon_1", 0}, Case{"Back_icon_4", 3}, Case{"Back_icon_5", 0}, Case{"Back_icon_0", 0},
                         Case{"Back_icon_", 0}, Case{"Back_icon_x", 0}, Case{"Other_2", 0}, Case{"", 0}})
        EXPECT_EQ(FillBoxWindowsNew::BackgroundIndex(c.name, 4), c.index) << c.name;
}

TEST_F(BundleWindowTest, TheShippedWindowClaimsAfterItsAdAndClosesAfterItsClip) {
    Level();
    // The click below travels through the UI event path, which needs an EventSystem in the scene;
    // the hand-built windows above are called directly and do without.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    SetQueue({{2, Equip::SKIN, 1, 0}, {6, Equip::GUN, 5, 0}});
    engine::GameObject* window = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("prebaf/Level/FILLBOX_window_new").get());
    const engine::Ref<engine::GameObject> alive = window;
    Step(1.2f);  // the claim button's ad check
    ASSERT_TRUE(harness_->Click(window->name() + "/Claim/CLAIM_Btn"));
    // Long enough for the ad, the grant and the closing clip together; afterwards the window has
    // to be gone without any further call.
    Step(6);
    EXPECT_EQ(gc_->CurrSkinPers(), 2);
    EXPECT_EQ(*Queue().Queue, (engine::io::List<EquipForQueue>{{6, Equip::GUN, 5, 0}}));
    EXPECT_FALSE(static_cast<bool>(alive));
    const auto funnel = Funnel();
    ASSERT_FALSE(funnel.empty());
    EXPECT_EQ(funnel.back(), "video_ads_watch:watched@bundle");
    ASSERT_EQ(Events("free_bundle_window").size(), 1u);
    EXPECT_EQ(Events("free_bundle_window")[0]["result"], "claim");
}

TEST_F(BundleWindowTest, TheShippedWindowShowsTheSkinOnTheHeroThenTheRifleAloneThroughTheLayer15Camera) {
    Level();
    SetQueue({{2, Equip::SKIN, 1, 0}});
    engine::GameObject* window = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("prebaf/Level/FILLBOX_window_new").get());
    Step(0.1f);
    auto* w = window->GetComponent<FillBoxWindowsNew>();
    ASSERT_TRUE(w->_heroForCamera && w->_riffleForCamera && w->_hatsCont && w->_clothMesh);
    EXPECT_TRUE(w->_heroForCamera->activeSelf());
    EXPECT_FALSE(w->_riffleForCamera->activeSelf());
    ASSERT_EQ(w->_hatsCont->transform()->childCount(), 1);
    // The camera's mask holds the preview layer alone, so a hat or cloth mesh left on another
    // layer would be missing from the picture.
    EXPECT_EQ(w->_hatsCont->transform()->GetChild(0)->gameObject()->layer(), FillBoxWindowsNew::PreviewLayer);
    EXPECT_EQ(w->_clothMesh->gameObject()->layer(), FillBoxWindowsNew::PreviewLayer);
    // Skin 2 has two perks: the page's third row is not left showing empty.
    const std::string perks = window->name() + "/Hero_page/perks/Fill_perk_";
    EXPECT_TRUE(harness_->Find(perks + "2")->activeSelf());
    EXPECT_FALSE(harness_->Find(perks + "3")->activeSelf());

    auto* camera = harness_->Find(window->name() + "/Preview_camera")->GetComponent<engine::Camera>();
    auto* picture = harness_->Find(window->name() + "/Picture")->GetComponent<engine::RawImage>();
    ASSERT_TRUE(camera && picture && camera->targetTexture);
    EXPECT_EQ(camera->cullingMask, 1 << FillBoxWindowsNew::PreviewLayer);
    // Compares the texture objects themselves: the picture must display the very texture the
    // camera draws into, and the render count shows that it has been drawn at least once.
    EXPECT_EQ(picture->renderTexture.get(), camera->targetTexture.get());
    EXPECT_GT(camera->targetTexture->renderCount, 0);

    // Switches the open window from skin to rifle, so the hero has to be hidden again, or both
    // models would appear in the same picture.
    w->SetRifle({6, Equip::GUN, 5, 0});
    EXPECT_FALSE(w->_heroForCamera->activeSelf());
    EXPECT_TRUE(w->_riffleForCamera->activeSelf());
    ASSERT_EQ(w->_riffleForCamera->transform()->childCount(), 1);
    EXPECT_EQ(w->_riffleForCamera->transform()->GetChild(0)->gameObject()->layer(), FillBoxWindowsNew::PreviewLayer);
}
