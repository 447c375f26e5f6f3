// The deathmatch results window with the platform services (the table, the claims, the ad press
// that finds no ad ready), and whole matches on the shipped scene 94: the replay by seed, the
// looks, the hunter's bullet on the hero.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothManager.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/WinWindow.h"
#include "game/foundation/SaveFile.h"
#include "game/Arcade/Shooter/Scripts/UI/ArenaRewarded.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "tests/platform/PlatformFixture.h"

namespace {

// Builds the two managers by hand on one object instead of loading a scene, so a test sets kills
// and money directly and then opens a results window on them. The order in a test matters:
// multiMoney and the kill counts first, then Window(), whose single frame already fills the table.
class DeathmatchResultsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // With no fill the ad press finds nothing ready. The ad test later raises this same value
        // to 1 on a copy for its second half.
        settings_.ads.fill = 0;
        Install();
        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
        managers_ = harness_->Create("LevelManager");
        // The object is made inactive before the managers are added, and both Instance pointers
        // are then assigned by hand, so the tests don't depend on the managers' own start-up.
        managers_->SetActive(false);
        level_ = managers_->AddComponent<Deathmatch::LevelManager>();
        Deathmatch::LevelManager::Instance = level_;
        roster_ = managers_->AddComponent<Deathmatch::EnemyManager>();
        Deathmatch::EnemyManager::Instance = roster_;
        // Five bots with ids 0 to 4, then the hero with id 5. He is last in the roster, so he
        // reaches the top row only by having more kills than the bots before him.
        for (int i = 0; i < 6; ++i) {
            auto e = std::make_shared<Deathmatch::EnemyData>();
            e->id = i;
            e->isHero = i == 5;
            e->playerName = e->isHero ? "ME" : "bot" + std::to_string(i);
            roster_->enemysDataList.push_back(e);
        }
        // Shares the last roster entry rather than copying it: kills set through mainPlayer are
        // the ones the table reads from the list.
        roster_->mainPlayer = roster_->enemysDataList.back();
    }
    void TearDown() override {
        // Static pointers outlive a test, so they are cleared before the base tears down the
        // objects they point to.
        Deathmatch::LevelManager::Instance = nullptr;
        Deathmatch::EnemyManager::Instance = nullptr;
        PlatformTest::TearDown();
    }
    /// A results window with eight rows of four texts and the two buttons; started (one frame).
    Deathmatch::WinWindow* Window() {
        engine::GameObject* root = harness_->Create("Win");
        auto* win = root->AddComponent<Deathmatch::WinWindow>();
        engine::GameObject* list = harness_->Create("list", root);
        // Eight rows for six fighters leave two spare ones, which lets a test check that rows past
        // the roster are not touched.
        for (int r = 0; r < 8; ++r) {
            engine::GameObject* row = harness_->Create("row", list);
            for (int c = 0; c < 4; ++c) harness_->Create("cell", row)->AddComponent<engine::Text>();
        }
        win->playerListContainer = list;
        win->claimButton = harness_->Create("claim", root)->AddComponent<engine::Button>();
        win->claimAdsButton = harness_->Create("ads", root)->AddComponent<engine::Button>();
        win->levelRewardText = harness_->Create("level", root)->AddComponent<engine::Text>();
        win->lootRewardText = harness_->Create("loot", root)->AddComponent<engine::Text>();
        // The fields must be wired before this frame, because the window reads its list, buttons
        // and reward texts when it starts.
        Step();
        return win;
    }
    // Row and cell count from 0, and the columns are place, name, kills and coins. Both indices
    // must lie inside the eight by four grid, since nothing here checks for a missing child.
    std::string Cell(Deathmatch::WinWindow* win, int row, int cell) const {
        return win->playerListContainer->transform()
            ->GetChild(row)
            ->GetChild(cell)
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text;
    }

    /// 3 kills at multiMoney 5 (the hero's row first, yellow with shadows), then the claim.
    void ClaimAndExpect(bool watched) {
        // A reference to the level's live save, not a copy: the claim adds to the 40 set here,
        // while the file keeps its own value until the claim writes it.
        Save& save = level_->GetSaveMainGame();
        save.multiMoney = 5;
        save.money = 40;
        roster_->mainPlayer->coutnKills = 3;
        Deathmatch::WinWindow* win = Window();
        EXPECT_EQ(Cell(win, 0, 1), "ME") << "the hero leads with 3 kills";
        engine::Text* name =
            win->playerListContainer->transform()->GetChild(0)->GetChild(1)->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(name->color, (engine::Color{1, 239.0f / 255.0f, 0, 1}));
        for (int c = 0; c < 4; ++c) {
            auto* shadow = win->playerListContainer->transform()
                               ->GetChild(0)
                               ->GetChild(c)
                               ->gameObject()
                               ->GetComponent<engine::Shadow>();
            // A fatal assertion returns from this helper at once, so the two checks below never
            // read through a null shadow.
            ASSERT_NE(shadow, nullptr) << c;
            EXPECT_EQ(shadow->effectDistance, (engine::Vector2{0, -6}));
            EXPECT_EQ(shadow->effectColor, (engine::Color{0, 0, 0, 0.2f}));
        }
        // The second row belongs to a bot with no kills. It must have no shadow, which shows that
        // the highlight goes to the hero's row alone.
        EXPECT_EQ(win->playerListContainer->transform()
                      ->GetChild(1)
                      ->GetChild(1)
                      ->gameObject()
                      ->GetComponent<engine::Shadow>(),
                  nullptr);
        // The flag alone stands for a watched ad; no ad is played in this case.
        win->x3_wached = watched;
        // Read from the file just before the claim, so the check during the count-up compares with
        // what was really stored and not with the 40 held in memory.
        const int filed = SaveFile::Load().money;
        win->Claim();
        // Both buttons lock as soon as the claim starts, so a second press can't pay again while
        // the count-up runs.
        EXPECT_FALSE(win->claimButton->interactable());
        EXPECT_FALSE(win->claimAdsButton->interactable());
        // The two waits straddle the 2 s count-up: at 1.9 s the file must be unchanged, at 2.1 s
        // it must hold the new sum.
        StepSeconds(1.9f);
        EXPECT_EQ(SaveFile::Load().money, filed) << "not before the count-up ends";
        StepSeconds(0.2f);
        // Loot 30 plus match reward 70 makes 100, or 300 after an ad, so the balance goes from 40
        // to 140 or 340. Memory and file must agree on it.
        const int paid = watched ? 300 : 100;
        EXPECT_EQ(level_->GetSaveMainGame().money, 40 + paid) << watched;
        EXPECT_EQ(SaveFile::Load().money, 40 + paid) << watched;
    }

    std::shared_ptr<platform::RecordingAnalytics> analytics_;
    engine::GameObject* managers_ = nullptr;
    Deathmatch::LevelManager* level_ = nullptr;
    Deathmatch::EnemyManager* roster_ = nullptr;
};

TEST_F(DeathmatchResultsTest, TheTableOrdersByKillsStablyAndPaysKillsTimesTheCoinValue) {
    level_->GetSaveMainGame().multiMoney = 5;
    // Bots 1 and 3 and the hero tie at 3 kills and must keep their roster order; bot 0 follows
    // with 1, ahead of bots 2 and 4 with none. At multiMoney 5 a kill is worth 10 coins, so 3
    // kills give 30.
    roster_->enemysDataList[1]->coutnKills = 3;
    roster_->enemysDataList[3]->coutnKills = 3;
    roster_->mainPlayer->coutnKills = 3;
    roster_->enemysDataList[0]->coutnKills = 1;
    Deathmatch::WinWindow* win = Window();
    EXPECT_EQ(win->lootReward, 30);
    EXPECT_EQ(win->levelReward, 70);
    EXPECT_EQ(Cell(win, 0, 1), "bot1");
    EXPECT_EQ(Cell(win, 1, 1), "bot3");
    EXPECT_EQ(Cell(win, 2, 1), "ME");
    EXPECT_EQ(Cell(win, 2, 3), "30");
    EXPECT_EQ(Cell(win, 3, 1), "bot0");
    // The place is the row index plus one, so the sixth and last fighter, at index 5, shows 6.
    EXPECT_EQ(Cell(win, 5, 0), "6");
    EXPECT_EQ(Cell(win, 6, 1), "") << "rows past the roster stay as they were";
    // The cast gives null when the row has a plain Transform, and the position is then not
    // checked.
    auto* third = dynamic_cast<engine::RectTransform*>(win->playerListContainer->transform()->GetChild(2));
    if (third != nullptr) {
        EXPECT_EQ(third->anchoredPosition(), (engine::Vector2{402, -237}));
    }
}

// 3 kills at multiMoney 5: 30 of loot and 70 for the match, three times after a watched ad; the
// money reaches the file when the 2 s count-up ends. The claim leaves for the campaign, so each
// case plays in a scene of its own.
TEST_F(DeathmatchResultsTest, ThePlainClaimPaysBothRewardsOnce) { ClaimAndExpect(false); }

TEST_F(DeathmatchResultsTest, TheClaimAfterAWatchedAdPaysThreeTimes) { ClaimAndExpect(true); }

TEST_F(DeathmatchResultsTest, AnAdPressWithNoAdReadyReportsItAndGivesThePlainClaimBack) {
    Deathmatch::WinWindow* win = Window();
    win->ShowAds(3);
    EXPECT_TRUE(win->claimButton->interactable());
    EXPECT_TRUE(win->checkAdsState);
    EXPECT_FALSE(win->claimAdsButton->interactable());
    bool reported = false;
    // The parameter value is a variant: get_if gives null for one that holds no string, so such
    // values are passed over. One matching event is enough.
    for (const auto& e : analytics_->Events())
        if (e.name == "video_ads_available")
            for (const auto& p : e.parameters)
                if (p.name == "result")
                    if (const auto* text = std::get_if<std::string>(&p.value)) reported |= *text == "not_available";
    EXPECT_TRUE(reported);
    // Once an ad has loaded, the poll (every 0.5 s) offers the ad button again.
    platform::AdSettings filled = settings_.ads;
    filled.fill = 1;
    // A second ad service replaces the empty one while the window stays open. It gets its key and
    // is initialised before it is installed, and the window has to notice the change through its
    // own poll.
    auto ads = std::make_shared<platform::SimulatedAdMediation>(filled);
    ads->SetSdkKey(settings_.keys.adSdkKey);
    ads->InitializeSdk();
    platform::AdMediation::SetService(ads);
    StepSeconds(0.5f);
    arena::LoadRewarded();
    // At 0.3 s after the request the ad is still loading. The next wait brings it to 1.5 s, enough
    // for the load to finish and for a 0.5 s poll to see it.
    StepSeconds(0.3f);
    EXPECT_FALSE(win->claimAdsButton->interactable()) << "still loading";
    StepSeconds(1.2f);
    EXPECT_TRUE(win->claimAdsButton->interactable());
}

}  // namespace

namespace {

// A whole match on the shipped scene 94 with five bots: the same seed twice gives the same results
// table, kills, coins and state; another seed gives another match.
class DeathmatchReplayTest : public PlatformTest {
protected:
    // What two matches are compared by. The table, kills and reward show where a replay went
    // apart, while the hash covers the harness's state as a whole.
    struct Outcome {
        std::uint64_t hash = 0;
        std::vector<std::string> table;  ///< The results rows: "place | name | kills | coins".
        std::vector<int> kills;          ///< In roster order.
        int lootReward = 0;
        int bots = 0;
    };
    /// Scene 94 for a level-15 player, with `save`'s other values.
    void LoadMatch(Save save = Save{}) {
        // Overrides any level the caller set; the save is taken by value, so the caller's own
        // stays unchanged. It is written to the file before the scene loads, because the scene
        // starts from the stored save.
        save.currLevel = 15;
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(harness_->LoadScene(94));
    }
    Outcome Play(int seed) {
        // The old harness is destroyed before the new one is built on the same folder, so nothing
        // of the previous match is left. The seed is set after that and before the load, so the
        // draws made while the scene starts come from it too.
        harness_.reset();
        harness_.emplace(temp_.path());
        engine::Random::InitState(seed);
        LoadMatch();
        // The start count takes 2.5 s and the clock 60 s, so the match ends at about 62.5 s and
        // the results window is filled by 65 s.
        StepSeconds(65);
        Outcome out;
        out.hash = harness_->StateHash();
        if (auto* roster = Deathmatch::EnemyManager::Instance.get())
            for (const auto& e : roster->EnemysDataList()) {
                out.kills.push_back(e->coutnKills);
                out.bots += e->isHero ? 0 : 1;
            }
        if (auto* win = Deathmatch::WinWindow::FindObjectOfType<Deathmatch::WinWindow>()) {
            out.lootReward = win->lootReward;
            // Takes every row, used or not, so the table has eight lines for six fighters.
            for (engine::Transform* row : win->playerListContainer->transform()->children()) {
                std::string line;
                for (int c = 0; c < 4; ++c)
                    line += (c ? " | " : "") + row->GetChild(c)->gameObject()->GetComponent<engine::Text>()->text;
                out.table.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(DeathmatchReplayTest, AFixedSeedReplaysTheSameMatchAndAnotherSeedDiffers) {
    Install();
    const Outcome first = Play(1);
    const Outcome again = Play(1);
    const Outcome other = Play(2);
    EXPECT_EQ(first.bots, 5);
    // Stops here if no results window was found: two empty tables would compare equal and the
    // replay checks would pass without showing anything.
    ASSERT_EQ(first.table.size(), 8u);
    EXPECT_EQ(first.table, again.table);
    EXPECT_EQ(first.kills, again.kills);
    EXPECT_EQ(first.lootReward, again.lootReward);
    EXPECT_EQ(first.hash, again.hash);
    EXPECT_NE(first.hash, other.hash);
    EXPECT_NE(first.table, other.table);
    for (const std::string& row : first.table) std::cout << "seed 1: " << row << "\n";
}

}  // namespace

namespace {

TEST_F(DeathmatchReplayTest, AtTimeOutTheResultsTableShowsEveryFighterAndBothRewards) {
    Install();
    LoadMatch();
    StepSeconds(65);
    auto* win = Deathmatch::WinWindow::FindObjectOfType<Deathmatch::WinWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isActiveAndEnabled());
    EXPECT_EQ(win->levelReward, 70);
    // Reads the shipped rows by their scene path, R0 being the first, so a renamed or missing row
    // breaks this lookup.
    auto cell = [&](int row, int c) {
        return harness_->Find("Canvas/Win/Results/List/R" + std::to_string(row))
            ->transform()
            ->GetChild(c)
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text;
    };
    for (int r = 0; r < 6; ++r) EXPECT_EQ(cell(r, 0), std::to_string(r + 1)) << r;
    EXPECT_EQ(cell(6, 0), "") << "six fighters, six rows";
    EXPECT_TRUE(win->claimButton->interactable());
}

}  // namespace

namespace {

// The shipped looks: a catalogue entry for every id a shop can set (0 a copy of 1), variant 0 the
// hero's hat and rifle ids, and a bot dressed again still wearing one hat and one rifle.
TEST_F(DeathmatchReplayTest, TheLooksCoverEveryShopIdAndARedressKeepsOneHatAndOneRifle) {
    Install();
    Save save;
    // 12 is the highest id that lists of 13 entries, 0 to 12, can hold. Both ids must come back
    // below in slot 0 of the enemy hat and gun tables.
    save.currSkinPers = 12;
    save.currSkinRiffle = 7;
    LoadMatch(save);
    StepSeconds(3);
    auto* looks = Deathmatch::FaceAndClothManager::instance.get();
    ASSERT_NE(looks, nullptr);
    for (const auto* list : {&looks->AllHeroHadMaterial(), &looks->AllHeroRiffles()}) {
        ASSERT_EQ(list->size(), 13u);
        EXPECT_EQ((*list)[0].get(), (*list)[1].get());
        for (const auto& entry : *list) EXPECT_TRUE(entry);
    }
    ASSERT_EQ(looks->AllHeroCloathTexture().size(), 13u);
    for (const auto& t : looks->AllHeroCloathTexture()) EXPECT_TRUE(t);
    EXPECT_EQ(looks->EnemyHatID()[0], 12);
    EXPECT_EQ(looks->EnemyGunID()[0], 7);
    Deathmatch::FaceAndClothController* dressed = nullptr;
    // The hero's entry has no bot script and is skipped; the first bot that carries the component
    // is taken.
    for (const auto& e : Deathmatch::EnemyManager::Instance->EnemysDataList())
        if (Deathmatch::EnemyBot* bot = e->botScript.get(); bot && !dressed)
            dressed = bot->GetComponent<Deathmatch::FaceAndClothController>();
    ASSERT_NE(dressed, nullptr);
    ASSERT_TRUE(dressed->face && dressed->skinnedMeshRenderer);
    // The bot is already dressed, so each call has to replace a hat and a rifle, not add to them.
    // The frame that follows lets removals that wait for the end of a frame take effect before the
    // children are counted.
    dressed->UpdateSkins();
    dressed->UpdateSkins();
    Step();
    EXPECT_EQ(dressed->hatContainer->childCount(), 1);
    EXPECT_EQ(dressed->riffleContainer->childCount(), 1);
    EXPECT_EQ(dressed->skinnedMeshRenderer->sharedMaterials.size(), 2u);
}

}  // namespace

namespace {

// The hunter's bonus is for bots: its bullet into the hero's hit zone deals its plain damage.
TEST_F(DeathmatchReplayTest, AHuntersBulletHitsTheHeroForItsPlainDamage) {
    Install();
    LoadMatch();
    StepSeconds(5);  // the match runs, the hero's shield is down
    Deathmatch::EnemyBot* hunter = nullptr;
    for (const auto& e : Deathmatch::EnemyManager::Instance->EnemysDataList())
        if (Deathmatch::EnemyBot* bot = e->botScript.get()) {
            // Keeps the first bot as the shooter of record. It is switched off like the others,
            // since the bullet only needs to refer to it.
            hunter = hunter ? hunter : bot;
            bot->gameObject()->SetActive(false);  // no other shot reaches the hero
        }
    ASSERT_NE(hunter, nullptr);
    hunter->isHunterDoubleDamage = true;
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_NE(hero, nullptr);
    // Made only when the hero has no zone yet. The box is 1.8 m high and centred at 0.9, so it
    // spans heights 0 to 1.8 and a bullet at height 1 meets it.
    if (hero->transform()->Find("HitTrigger") == nullptr) {  // the hero's hit zone, as the template gives it
        engine::GameObject* zone = harness_->Create("HitTrigger", hero->gameObject());
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->setSize({0.8f, 1.8f, 0.8f});
        box->setCenter({0, 0.9f, 0});
        box->setIsTrigger(true);
    }
    hero->transform()->setPosition({0, 0, 0});  // in the open: spawn points sit behind cover
    StepSeconds(2);                             // bullets already flying land or pass
    ASSERT_FALSE(hero->isShieldOn);
    // Read after the 2 s wait, so damage from bullets that were still in the air is not counted as
    // this bullet's.
    const float before = hero->HeroHealth();
    auto prefab = engine::Resources::Load<engine::GameObject>(Deathmatch::EnemyBot::kBulletPath);
    ASSERT_TRUE(prefab);
    // The bullet starts 3 m behind the hero on z, unrotated, so it flies along +z towards him. At
    // 20 m/s it needs about 0.15 s, well within the 0.5 s that the test waits.
    const engine::Vector3 at = hero->transform()->position() + engine::Vector3{0, 1, -3};
    auto* bullet = engine::Object::Instantiate(prefab.get(), at, engine::Quaternion::identity())
                       ->GetComponent<Deathmatch::EnemyBullet>();
    bullet->SetDamage(7);
    bullet->SetSpeed(20);
    bullet->shooter = hunter;
    StepSeconds(0.5f);
    // The loss must be exactly the 7 set on the bullet, although its shooter has the hunter flag
    // on; any bonus would take more.
    EXPECT_FLOAT_EQ(hero->HeroHealth(), before - 7);
}

}  // namespace
