// The deathmatch's match flow, roster, HUD clock, coins and ad events, through a small scene of
// the mode loaded from text with the platform services installed and the save seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Fighters/FighterBody.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroBullet.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/ParticleManager.h"
#include "game/Arcade/Deathmatch/Scripts/Test/DevUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/OptionsUI.h"
#include "game/Arcade/Deathmatch/Scripts/World/Walls.h"
#include "engine/physics/Physics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Device.h"
#include "tests/game/arcade/ArenaFixture.h"

namespace {

/// A bot that only stands there (no senses, no path, no fire).
class StandingBot : public Deathmatch::EnemyBot {
public:
    void Start() override {}
    void FixedUpdate() override {}
    static void Bind(engine::ClassInfo<StandingBot>& c) { c.Base<Deathmatch::EnemyBot>(); }
};
ENGINE_REGISTER_CLASS(StandingBot)

/// A stick a test holds at a given tilt (no canvas, no pointer).
class DmHeldStick : public FloatingJoystick {
public:
    void Start() override { joystikController = this; }
    void Hold(engine::Vector2 tilt) { input_ = tilt; }
    static void Bind(engine::ClassInfo<DmHeldStick>& c) { c.Base<FloatingJoystick>(); }
};
ENGINE_REGISTER_CLASS(DmHeldStick)

using Deathmatch::EnemyManager;
using Deathmatch::GameManager;
using DmLevel = Deathmatch::LevelManager;
using Deathmatch::MainUI;

// A bare hero: the model's two children and the ring.
constexpr std::string_view kHero = R"({ "name": "Hero", "components": [ { "type": "Deathmatch.HeroController" } ],
    "children": [ { "name": "Model0" }, { "name": "Model1" }, { "name": "Ring" } ] })";

// The mode's services and canvas; the spawn container's children come from `spawnPoints`.
std::string Scene(const std::string& spawnPoints, std::string_view hero = kHero) {
    return R"({ "objects": [
  { "name": "MaxAds", "components": [ { "type": "MaxAds" } ] },
  { "name": "TimerForAds", "components": [ { "type": "TimerForAds" } ] },
  { "name": "soundBack", "components": [ { "type": "AudioSource", "fields": { "loop": true } } ] },
  { "name": "LevelManager", "components": [ { "type": "Deathmatch.LevelManager" } ] },
  { "name": "GameManager", "components": [ { "type": "Deathmatch.GameManager" } ] },
  { "name": "Canvas", "components": [ { "type": "Deathmatch.MainUI", "fields": {
      "header": { "ref": "Canvas/Header", "component": "Deathmatch.TopVeiwHeader" },
      "timerText": { "ref": "Canvas/Header/Timer", "component": "Text" },
      "moneyText": { "ref": "Canvas/Money", "component": "Text" },
      "winLayer": { "ref": "Canvas/Win" },
      "helper": { "ref": "Canvas/Helper" },
      "fadeLayer": { "ref": "Canvas/Fade" },
      "settingWindows": { "ref": "Canvas/Settings" },
      "exitLayer": { "ref": "Canvas/Exit" } } } ],
    "children": [
      { "name": "Header", "components": [ { "type": "Deathmatch.TopVeiwHeader", "fields": {
          "countDown": { "ref": "Canvas/Header/Start/Count", "component": "Text" },
          "countFinish": { "ref": "Canvas/Header/Finish/Count", "component": "Text" } } } ],
        "children": [
          { "name": "Timer", "components": [ { "type": "Text" } ] },
          { "name": "Start", "active": false, "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] },
          { "name": "Finish", "active": false, "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] } ] },
      { "name": "Money", "components": [ { "type": "Text" } ] },
      { "name": "Win", "active": false },
      { "name": "Helper", "active": false },
      { "name": "Settings", "active": false, "components": [ { "type": "Deathmatch.OptionsUI" } ] },
      { "name": "Fade", "components": [ { "type": "CanvasGroup" } ] },
      { "name": "Exit", "active": false },
      { "name": "DevButton" },
      { "name": "DevPanel", "active": false },
      { "name": "Dev", "components": [ { "type": "Deathmatch.DevUI", "fields": {
          "devButton": { "ref": "Canvas/DevButton" }, "devLayer": { "ref": "Canvas/DevPanel" } } } ] } ] },
  )" + std::string(hero) +
           R"(,
  { "name": "EnemyManager", "components": [ { "type": "Deathmatch.EnemyManager", "fields": {
      "activePlayers": 0, "spawnPoints": { "ref": "EnemyManager/Spawns" } } } ],
    "children": [ { "name": "Spawns", "children": [ )" +
           spawnPoints + R"( ] } ] } ] })";
}

std::string Points(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += std::string(i ? ", " : "") + R"({ "name": "P)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(10 * i) + ", 0, 0] }";
    return out;
}

// The arena's fixture: services, recorded analytics and its event helpers.
class DeathmatchTest : public ArenaTest {
protected:
    void Enter(Save save = Save{}, int spawnPoints = 9, float seconds = 0.1f, std::string_view hero = kHero) {
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(harness_->LoadSceneText(Scene(Points(spawnPoints), hero), "deathmatch"));
        StepSeconds(seconds);
    }
    // A standing bot 6 m ahead of the hero at the origin, in his view, in a running match.
    StandingBot* BotAhead(Deathmatch::HeroController& hero) {
        hero.transform()->setPosition({0, 0, 0});
        hero.trapezoidPoints = {engine::Vector3{30, 0, 30}, {30, 0, -30}, {-30, 0, -30}, {-30, 0, 30}};
        engine::GameObject* body = engine::GameObject::Create("Bot");
        body->setTag("Enemy");
        body->transform()->setPosition({0, 0, 6});
        body->AddComponent<engine::BoxCollider>()->setSize({1, 3, 1});
        auto* bot = body->AddComponent<StandingBot>();
        bot->health = 1000;
        bot->startScaleSize = {1, 1, 1};  // a hit's punch returns to it (the standing bot skips its set-up)
        EnemyManager* roster = Roster();
        roster->activePlayers = 1;
        roster->BuildRoster("Me");
        auto entry = roster->EnemysDataList().front();
        entry->trnsfrm = body->transform();
        entry->botScript = bot;
        entry->inReserve = false;
        GameManager::Instance->StartGame();
        return bot;
    }
    // The shipped scene 94 for a level-15 player.
    void EnterShipped(float seconds) {
        Save save;
        save.currLevel = 15;
        save.currFace = 3;
        ASSERT_TRUE(SaveFile::Write(save));
        ASSERT_TRUE(harness_->LoadScene(94));
        StepSeconds(seconds);
    }
    DmLevel* Level() const { return DmLevel::Instance.get(); }
    EnemyManager* Roster() const { return EnemyManager::Instance.get(); }
    std::string TextAt(std::string_view path) const {
        engine::GameObject* go = harness_->Find(path);
        const engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

}  // namespace

TEST(DeathmatchDifficulty, TheCycleTableAndItsThreeLookups) {
    const int table[13] = {1, 1, 2, 3, 3, 4, 4, 3, 2, 3, 4, 5, 4};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(DmLevel::DifficultyAt(i), table[i]) << i;
    EXPECT_EQ(DmLevel::DifficultyAt(-1), -1);
    EXPECT_EQ(DmLevel::DifficultyAt(13), -1);
    struct Case {
        int difficulty, lead;
        float radius, interval;
    };
    for (const Case c : {Case{1, -1, 35, 20}, Case{2, -1, 30, 15}, Case{3, 0, 25, 10}, Case{4, 3, 25, 10},
                         Case{5, 4, 15, 10}, Case{0, -1, 35, 20}, Case{6, -1, 35, 10}, Case{-3, -1, 35, 20}}) {
        EXPECT_EQ(DmLevel::HunterLeadFor(c.difficulty), c.lead) << c.difficulty;
        EXPECT_EQ(DmLevel::FightRadiusFor(c.difficulty), c.radius) << c.difficulty;
        EXPECT_EQ(DmLevel::EnemyPowerUpIntervalFor(c.difficulty), c.interval) << c.difficulty;
    }
}

TEST_F(DeathmatchTest, TheMatchCounterSetsTheDifficultyAndAStrayValueKeepsTheStoredOne) {
    struct Case {
        int level, stored, expected;
    };
    for (const Case c : {Case{0, 4, 1}, Case{11, 1, 5}, Case{12, 1, 4}, Case{13, 3, 3}, Case{-2, 2, 2}}) {
        Save save;
        save.currentIOLevel = c.level;
        save.difficultyIO = c.stored;
        Enter(save);
        EXPECT_EQ(Level()->GetSaveMainGame().difficultyIO, c.expected) << c.level;
    }
}

TEST_F(DeathmatchTest, TheClaimAdvancesTheCountersAndBooksExactlyOneNextMatch) {
    struct Case {
        int level, global, loop, currLevel;
        int level2, global2, loop2;
    };
    for (const Case c : {Case{0, 0, 0, 15, 1, 1, 0}, Case{12, 20, 1, 30, 2, 21, 2}, Case{5, 7, 0, 75, 6, 8, 0}}) {
        Save save;
        save.currentIOLevel = c.level;
        save.currentIOLevelGlobal = c.global;
        save.currentIOLoop = c.loop;
        save.currLevel = c.currLevel;
        save.DeathMatchDataChalange.emplace();
        save.DeathMatchDataChalange->emplace_back(3, 10, ChalengeDataDescription::TypeChalange::DeathMatch, "x");
        save.DeathMatchDataChalange->emplace_back(4, 12, ChalengeDataDescription::TypeChalange::DeathMatch, "y");
        Enter(save);
        Level()->UpdateNextLevelData();
        const Save& s = Level()->GetSaveMainGame();
        EXPECT_EQ(s.currentIOLevel, c.level2);
        EXPECT_EQ(s.currentIOLevelGlobal, c.global2);
        EXPECT_EQ(s.currentIOLoop, c.loop2);
        ASSERT_TRUE(s.DeathMatchDataChalange);
        ASSERT_EQ(s.DeathMatchDataChalange->size(), 1u);
        const ChalengeDataDescription& next = s.DeathMatchDataChalange->front();
        EXPECT_EQ(next.LevelChalange, c.global2);
        EXPECT_EQ(next.OpenLevel, c.currLevel + 5);
        EXPECT_EQ(next.TypeChalage, ChalengeDataDescription::TypeChalange::DeathMatch);
        EXPECT_EQ(next.NameScreen.value_or(""), "empty");
        // Nothing reaches the file until the claim saves.
        EXPECT_EQ(SaveFile::Load().currentIOLevelGlobal, c.global);
    }
}

TEST_F(DeathmatchTest, TheStartCountThenTheClockThenTheTimeOut) {
    Enter(Save{}, 9, 0);
    Step(1);
    GameManager* game = GameManager::Instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(TextAt("Canvas/Header/Timer"), "01:00");
    StepSeconds(1.1f);
    EXPECT_EQ(TextAt("Canvas/Header/Start/Count"), "3");
    EXPECT_TRUE(harness_->Find("Canvas/Header/Start")->activeSelf());
    StepSeconds(0.5f);
    EXPECT_EQ(TextAt("Canvas/Header/Start/Count"), "2");
    EXPECT_EQ(game->GameState(), GameManager::GameStates::init);
    StepSeconds(1.0f);  // 2.6 s
    EXPECT_EQ(game->GameState(), GameManager::GameStates::ingame);
    EXPECT_FALSE(harness_->Find("Canvas/Header/Start")->activeSelf());
    EXPECT_EQ(TextAt("Canvas/Header/Timer"), "01:00");
    StepSeconds(0.5f);  // 59.4 s left
    EXPECT_EQ(TextAt("Canvas/Header/Timer"), "00:59");
    StepSeconds(54.0f);  // 5.4 s left
    EXPECT_EQ(TextAt("Canvas/Header/Finish/Count"), "5");
    EXPECT_EQ(game->GameState(), GameManager::GameStates::ingame);
    StepSeconds(5.6f);
    EXPECT_EQ(game->GameState(), GameManager::GameStates::endGame);
    EXPECT_EQ(TextAt("Canvas/Header/Timer"), "00:00");
    EXPECT_FALSE(harness_->Find("Canvas/Header")->activeSelf());
    EXPECT_TRUE(harness_->Find("Canvas/Win")->activeSelf());
}

TEST_F(DeathmatchTest, TheExitWindowStopsTheClockAndItsConfirmWritesNothing) {
    Save save;
    save.currLevel = 15;
    save.money = 123;
    Enter(save, 9, 4);
    MainUI* ui = MainUI::Instance.get();
    const float left = ui->timer;
    ui->OpenExitWindow();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ui->timer, left);
    Level()->GetSaveMainGame().money = 999;  // the confirm must not write the copy
    ui->LoadMainGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(SaveFile::Load().money, 123);
    EXPECT_TRUE(Events("video_ads_available").empty());
}

TEST_F(DeathmatchTest, TheRosterHasFiveDistinctBotsAndTheHeroLast) {
    Enter();
    EnemyManager* roster = Roster();
    roster->activePlayers = 5;
    roster->BuildRoster("Me");
    const auto& list = roster->EnemysDataList();
    ASSERT_EQ(list.size(), 6u);
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->id, i);
        EXPECT_TRUE(list[static_cast<std::size_t>(i)]->inReserve);
        EXPECT_FALSE(list[static_cast<std::size_t>(i)]->isHero);
        names.insert(list[static_cast<std::size_t>(i)]->playerName);
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_TRUE(list.back()->isHero);
    EXPECT_FALSE(list.back()->inReserve);
    EXPECT_EQ(list.back()->id, 5);
    EXPECT_EQ(list.back()->playerName, "Me");
    EXPECT_EQ(roster->MainPlayer(), list.back());
}

// The draw covers children 0..n-2; an empty container gives no point (and spawns nothing).
TEST_F(DeathmatchTest, SpawnPointsNeverIncludeTheLastChild) {
    struct Case {
        int children;
        std::set<float> xs;
    };
    for (const Case& c : {Case{4, {0, 10, 20}}, Case{1, {0}}, Case{0, {}}}) {
        Enter(Save{}, c.children);
        std::set<float> seen;
        for (int i = 0; i < 200; ++i) {
            engine::Vector3 p;
            if (Roster()->TryGetRandomSpawnPoint(p)) seen.insert(p.x);
        }
        EXPECT_EQ(seen, c.xs) << c.children;
    }
}

TEST_F(DeathmatchTest, ASpawnNeedsFiveMetresToEveryBodyAndAlwaysAdvancesItsTime) {
    struct Case {
        int children;
        float bodyX;
        bool spawns;
    };
    for (const Case c : {Case{2, 5.0f, true}, Case{2, 4.99f, false}, Case{0, 100.0f, false}}) {
        Enter(Save{}, c.children);
        EnemyManager* roster = Roster();
        roster->activePlayers = 1;
        roster->BuildRoster("Me");
        engine::GameObject* other = engine::GameObject::Create("Body");
        other->transform()->setPosition({c.bodyX, 0, 0});
        roster->MainPlayer()->trnsfrm = other->transform();
        engine::GameObject* bot = engine::GameObject::Create("BotTemplate");
        roster->enemyPrefabList = {bot};
        roster->SpawnAttempt(7);
        EXPECT_EQ(roster->spawnTime, 7);
        EXPECT_EQ(roster->spawnCount, c.spawns ? 1 : 0) << c.bodyX;
        EXPECT_EQ(roster->EnemysDataList().front()->inReserve, !c.spawns) << c.bodyX;
    }
}

TEST(DeathmatchAim, TheLeadIsTheEnemyPositionPlusItsVelocityTimesTheFlightTime) {
    using V = engine::Vector3;
    const V a = EnemyManager::PredictShootPosition({0, 0, 0}, {10, 0, 0}, {0, 0, 2}, 20);
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_FLOAT_EQ(a.z, 1);
    const V b = EnemyManager::PredictShootPosition({1, 2, 3}, {4, 5, 6}, {0, 0, 0}, 16);
    EXPECT_FLOAT_EQ(b.x, 4);
    EXPECT_FLOAT_EQ(b.y, 5);
    EXPECT_FLOAT_EQ(b.z, 6);
}

// The flight speed only grows: a step longer than the radius must still land, not hop over.
TEST(DeathmatchCoins, ACoinLandsAtAnySpeed) {
    for (const float speed : {10.0f, 300.0f, 5000.0f}) {
        engine::Vector3 coin{30, 0, 0};
        const engine::Vector3 target{0, 1, 0};
        bool arrived = false;
        for (int step = 0; step < 200 && !arrived; ++step)
            arrived = Deathmatch::ParticleManager::StepCoin(coin, target, speed * 0.02f);
        EXPECT_TRUE(arrived) << speed;
    }
    engine::Vector3 near{0, 3.01f, 0};
    EXPECT_FALSE(Deathmatch::ParticleManager::StepCoin(near, {0, 1, 0}, 0));
    engine::Vector3 in{0, 2.99f, 0};
    EXPECT_TRUE(Deathmatch::ParticleManager::StepCoin(in, {0, 1, 0}, 0));
}

TEST(DeathmatchHud, TimerTextAndCoinValue) {
    struct T {
        float seconds;
        const char* text;
    };
    for (const T t : {T{60, "01:00"}, T{59.4f, "00:59"}, T{59.5f, "01:00"}, T{58.5f, "00:58"}, T{0, "00:00"},
                      T{-1, "00:00"}, T{125, "02:05"}})
        EXPECT_EQ(MainUI::TimerText(t.seconds), t.text) << t.seconds;
    struct K {
        float multi;
        int k;
    };
    for (const K k : {K{5, 10}, K{10, 20}, K{20, 40}}) EXPECT_EQ(MainUI::CoinsPerKill(k.multi), k.k) << k.multi;
}

TEST_F(DeathmatchTest, TheDeveloperPanelIsGoneWithoutTheDeveloperMenu) {
    for (const bool dev : {false, true}) {
        StaticSetting::DevMenuEnable = dev;
        Enter();
        EXPECT_EQ(harness_->Find("Canvas/DevButton") != nullptr, dev);
        EXPECT_EQ(harness_->Find("Canvas/DevPanel") != nullptr, dev);
    }
    StaticSetting::DevMenuEnable = false;
}

TEST_F(DeathmatchTest, TheModesSenderKeepsTextAndOrderAndAddsNothing) {
    Enter();
    Level()->SendEvent("video_ads_watch", EventParameters{{"result", "failedToDisplay"}, {"level_number", 7}});
    const auto sent = Events("video_ads_watch");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Names(sent[0]), (std::vector<std::string>{"result", "level_number"}));
    EXPECT_EQ(Param(sent[0], "result"), "failedToDisplay");
    EXPECT_EQ(Param(sent[0], "level_number"), "7");
    Level()->SendEvent("plain", nullptr);
    ASSERT_EQ(Events("plain").size(), 1u);
    EXPECT_TRUE(Events("plain")[0].parameters.empty());
}

TEST_F(DeathmatchTest, TheReturnAfterAMatchShowsTheInterstitialWithTheModesKeys) {
    Save save;
    save.currLevel = 6;
    save.currentIOLevelGlobal = 3;
    save.currentIOLoop = 1;
    Enter(save, 9, 8);  // the ads have loaded by now
    Level()->LoadMainGame(true);
    const auto available = Events("video_ads_available");
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(Names(available[0]), (std::vector<std::string>{"ad_type", "placement", "result", "connection"}));
    EXPECT_EQ(Param(available[0], "placement"), "death_match");
    const auto started = Events("video_ads_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(Names(started[0]), (std::vector<std::string>{"ad_type", "placement", "result", "connection"}));
    StepSeconds(6);
    const auto watch = Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(Names(watch[0]), (std::vector<std::string>{"ad_type", "placement", "result", "connection", "level_number",
                                                         "level_name", "level_count", "level_loop", "level_type"}));
    EXPECT_EQ(Param(watch[0], "placement"), "death_match");
    EXPECT_EQ(Param(watch[0], "result"), "canceled");
    EXPECT_EQ(Param(watch[0], "level_number"), "3");
    EXPECT_EQ(Param(watch[0], "level_count"), "0");
    EXPECT_EQ(Param(watch[0], "level_loop"), "1");
    EXPECT_EQ(Param(watch[0], "level_type"), "normal");
}

// The readiness is still asked (and reported) at level 5; the exit's return never asks.
TEST_F(DeathmatchTest, NoInterstitialAtLevelFive) {
    Save save;
    save.currLevel = 5;
    Enter(save, 9, 8);
    Level()->LoadMainGame(true);
    EXPECT_EQ(Events("video_ads_available").size(), 1u);
    EXPECT_TRUE(Events("video_ads_started").empty());
}

TEST(DeathmatchView, TheTrapezoidHoldsItsInsideAndItsEdges) {
    using V = engine::Vector3;
    // A screen-shaped trapezoid: wider at the top (far, +z) than at the bottom.
    const std::array<V, 4> corners{V{10, 0, 8}, V{6, 0, -6}, V{-6, 0, -6}, V{-10, 0, 8}};
    struct Case {
        V p;
        bool inside;
    };
    for (const Case c : {Case{{0, 0, 0}, true}, Case{{9, 0, 7}, true}, Case{{0, 0, 8}, true}, Case{{0, 0, -6}, true},
                         Case{{7, 0, 0}, true}, Case{{8, 0, 0}, false}, Case{{9, 0, -5}, false}, Case{{0, 0, 9}, false},
                         Case{{-11, 0, 0}, false}})
        EXPECT_EQ(Deathmatch::HeroController::InTrapezoid(corners, {}, c.p), c.inside) << c.p.x << "," << c.p.z;
    // Placed around the rig's position.
    EXPECT_TRUE(Deathmatch::HeroController::InTrapezoid(corners, {100, 0, 100}, {100, 0, 100}));
    EXPECT_FALSE(Deathmatch::HeroController::InTrapezoid(corners, {100, 0, 100}, {0, 0, 0}));
}

TEST_F(DeathmatchTest, TheHerosLifeShieldDeathAndRespawn) {
    for (const int difficulty : {3, 4}) {
        Save save;
        save.currentIOLevel = difficulty == 3 ? 3 : 5;
        Enter(save, 9, 0.7f);  // set up at 0.5 s
        auto* hero = Deathmatch::HeroController::instance.get();
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->isInit);
        EXPECT_EQ(hero->StartHealth(), difficulty >= 4 ? 90 : 100) << difficulty;
        EXPECT_TRUE(hero->isShieldOn);
        hero->SetDamage(50, {}, nullptr);
        EXPECT_EQ(hero->HeroHealth(), hero->StartHealth());  // shielded
        StepSeconds(1.9f);                                   // 2.1 s after the set-up
        EXPECT_TRUE(hero->isShieldOn);
        StepSeconds(0.5f);  // 2.6 s
        EXPECT_FALSE(hero->isShieldOn);
        EXPECT_FALSE(hero->isShieldOn);
    }
    auto* hero = Deathmatch::HeroController::instance.get();
    auto shooter = Roster()->EnemysDataList().front();
    hero->SetDamage(30, {}, shooter);
    EXPECT_EQ(hero->HeroHealth(), 60);
    hero->HealthPowerUp(0.1f);
    EXPECT_EQ(hero->HeroHealth(), 90);  // always full
    hero->SetDamage(200, {}, shooter);
    EXPECT_EQ(hero->HeroHealth(), 0);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(shooter->coutnKills, 1);
    hero->SetDamage(10, {}, shooter);  // dead: ignored
    EXPECT_EQ(shooter->coutnKills, 1);
    StepSeconds(2.4f);
    EXPECT_TRUE(hero->IsDead());
    StepSeconds(0.3f);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->HeroHealth(), 90);
    EXPECT_TRUE(hero->isShieldOn);  // 4 s after a respawn

    // With no spawn point to go to he comes back where he fell.
    Enter(Save{}, 0, 3.2f);
    hero = Deathmatch::HeroController::instance.get();
    hero->transform()->setPosition({3, 0, 4});
    hero->SetDamage(200, {}, nullptr);
    StepSeconds(2.7f);
    ASSERT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->transform()->position(), (engine::Vector3{3, 0, 4}));
}

// The shipped scene 94 through a real load: its parts are wired and a whole match plays out.
TEST_F(DeathmatchTest, TheShippedSceneLoadsAndPlaysAMatchToItsEnd) {
    engine::LogCapture log;
    EnterShipped(1);
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isInit);
    ASSERT_NE(Roster(), nullptr);
    ASSERT_FALSE(Roster()->EnemysDataList().empty());
    EXPECT_TRUE(Roster()->EnemysDataList().back()->isHero);
    // The hero stands on a spawn point (the roster places him after the rig's start position).
    bool onSpawn = false;
    for (engine::Transform* p : harness_->Find("EnemyManager/SpawnPoints")->transform()->children())
        onSpawn = onSpawn || engine::Vector3::Distance(p->position(), hero->transform()->position()) < 0.5f;
    EXPECT_TRUE(onSpawn);
    // He wears the save's face; the bots' bullets have his hit box to hurt.
    engine::GameObject* face = harness_->Find("Hero/Armature/Hips/Spine/Head/Face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetComponent<engine::Renderer>()->material()->mainTextureOffset(), (engine::Vector2{0.25f, 0.75f}));
    engine::GameObject* hitBox = harness_->Find("Hero/HitTrigger");
    ASSERT_NE(hitBox, nullptr);
    EXPECT_TRUE(hitBox->GetComponent<engine::Collider>()->isTrigger());
    // The set-up's shield is up, with a renderer for its colour.
    EXPECT_TRUE(hero->isShieldOn);
    EXPECT_TRUE(hero->shieldRenderer);
    EXPECT_TRUE(harness_->Find("Hero/Force_Shield")->activeSelf());
    auto* sounds = Deathmatch::AudioManager::Instance.get();
    ASSERT_NE(sounds, nullptr);
    for (int i = 0; i <= static_cast<int>(SoundTypesDeathmatch::RevolverReload); ++i) {
        const std::string_view name = SoundTypeDeathmatchName(static_cast<SoundTypesDeathmatch>(i));
        const bool listed = std::any_of(sounds->soundsList.begin(), sounds->soundsList.end(), [&](const auto& s) {
            std::string n = s.name;
            std::replace(n.begin(), n.end(), ' ', '_');
            return n == name && !s.audioClips.empty() && s.audioClips.front();
        });
        EXPECT_TRUE(listed) << name;
    }
    EXPECT_FALSE(harness_->Find("Canvas/DevButton"));  // no developer menu in a player's build
    // The time-out at 62.5 s: the header goes, the results layer comes, "Win" plays on the hero.
    GameManager* game = GameManager::Instance.get();
    while (game->GameState() != GameManager::GameStates::endGame && engine::Time::time() < 70) harness_->StepFrames(1);
    EXPECT_EQ(game->GameState(), GameManager::GameStates::endGame);
    EXPECT_NEAR(engine::Time::time(), 62.5f, 0.1f);
    EXPECT_TRUE(harness_->Find("Canvas/Win")->activeSelf());
    EXPECT_FALSE(harness_->Find("Canvas/Header")->activeSelf());
    const auto win = std::find_if(sounds->soundsList.begin(), sounds->soundsList.end(),
                                  [](const auto& e) { return e.name == "Win"; });
    ASSERT_NE(win, sounds->soundsList.end());
    bool playing = false;
    for (const engine::AudioSource* source : hero->GetComponents<engine::AudioSource>())
        playing = playing || (source->isPlaying() && source->clip.get() == win->audioClips.front().get());
    EXPECT_TRUE(playing) << "Win on the hero";
    for (const auto& line : log.lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

// Nothing is aimed at before the player first moves the stick; then the bot in view and sight is.
TEST_F(DeathmatchTest, TheHeroAimsOnlyAfterHisFirstMove) {
    Enter(Save{}, 9, 0.7f);
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_TRUE(hero && hero->isInit);
    StandingBot* bot = BotAhead(*hero);
    StepSeconds(0.5f);
    EXPECT_FALSE(hero->_targetShooting);
    EXPECT_NE(hero->EnemysInTrapezoid()[0], nullptr);
    EXPECT_TRUE(bot->IsInHeroTrapezoid());
    // Then his revolvers: 10 a hit at 16 m/s, the first shot at once, then one a second.
    hero->firstMove = true;
    std::vector<float> hits;
    float t = 0;
    bool checkedBullet = false;
    for (float last = bot->health; t < 2.6f; t += 1.0f / 60) {
        harness_->StepFrames(1);
        for (const auto* b : engine::Object::FindObjectsOfType<Deathmatch::HeroBullet>())
            if (!checkedBullet) {
                EXPECT_EQ(b->damage, 10);
                EXPECT_EQ(b->speed, 16);
                checkedBullet = true;
            }
        if (bot->health < last) {
            EXPECT_FLOAT_EQ(last - bot->health, 10);
            hits.push_back(t);
            last = bot->health;
        }
    }
    EXPECT_EQ(hero->_targetShooting.get(), bot);
    EXPECT_EQ(hero->CurrentHeroState(), Deathmatch::HeroController::HeroState::shoot);
    EXPECT_TRUE(checkedBullet);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_LT(hits[0], 0.6f);  // turning to him and 6 m of flight
    EXPECT_NEAR(hits[1] - hits[0], 1, 0.05f);
    EXPECT_NEAR(hits[2] - hits[1], 1, 0.05f);
}

namespace {

// A hero with a body, a bone under his model, the shield, and a ragdoll template whose torso
// (child 1 -> child 0) shares the bone's name; the health pickup's effect on the spawner.
constexpr std::string_view kBodyHero = R"({ "name": "Hero", "components": [
      { "type": "Rigidbody", "fields": { "useGravity": false } }, { "type": "CapsuleCollider" },
      { "type": "Deathmatch.HeroController", "fields": { "shootingParts": {
          "heroRagdollPrefab": { "ref": "Ragdoll" }, "shield": { "ref": "Hero/Force_Shield" } } } } ],
    "children": [
      { "name": "Model0", "children": [ { "name": "Spine", "position": [0.5, 1.2, 0], "rotation": [0, 90, 0] },
                                        { "name": "Holster", "active": false } ] },
      { "name": "Model1" }, { "name": "Ring" },
      { "name": "Force_Shield", "active": false, "components": [ { "type": "MeshRenderer" } ] } ] },
  { "name": "Ragdoll", "position": [100, 0, 100], "children": [
      { "name": "Holster" },
      { "name": "Hips", "children": [ { "name": "Spine", "components": [
          { "type": "Rigidbody", "fields": { "useGravity": false } } ] } ] } ] },
  { "name": "HealVfx", "position": [0, -50, 0] },
  { "name": "Spawner", "components": [ { "type": "SuperPowerSpawner", "fields": {
      "healthVFXPrefab": { "ref": "HealVfx" } } } ] })";

engine::Color ShieldColorOf(const Deathmatch::HeroController& hero) {
    engine::MaterialPropertyBlock block;
    hero.shieldRenderer->GetPropertyBlock(block);
    return block.GetColor("_Color");
}

}  // namespace

// The shield's colour holds for its time, then fades to black over 0.5 s and the shield goes.
TEST_F(DeathmatchTest, TheShieldHoldsItsColourThenFadesToBlack) {
    Enter(Save{}, 9, 1.0f, kBodyHero);  // set up at 0.5 s: shield until 2.5 s, faded by 3 s
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_TRUE(hero && hero->shieldRenderer);
    engine::GameObject* shield = harness_->Find("Hero/Force_Shield");
    const engine::Color on{1, 199.0f / 255.0f, 0, 1};
    EXPECT_EQ(ShieldColorOf(*hero), on);
    EXPECT_TRUE(shield->activeSelf());
    StepSeconds(1.75f);  // 2.75 s: half way through the fade
    const engine::Color mid = ShieldColorOf(*hero);
    EXPECT_GT(mid.r, 0.05f);
    EXPECT_LT(mid.r, 0.95f);
    EXPECT_TRUE(hero->isShieldOn);
    StepSeconds(0.35f);
    EXPECT_EQ(ShieldColorOf(*hero), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(hero->isShieldOn);
    EXPECT_FALSE(shield->activeSelf());
    // The respawn's shield starts from the full colour again.
    hero->TurnOnShield(3.5f);
    EXPECT_EQ(ShieldColorOf(*hero), on);
}

// A hit flashes the active parts only; the fall poses the ragdoll like the body, pushes its torso
// away from the shot and takes the body out of play until the respawn; the pickup's effect goes.
TEST_F(DeathmatchTest, TheHitFlashTheRagdollsFallAndTheHealingEffect) {
    Enter(Save{}, 9, 3.2f, kBodyHero);  // the set-up shield is gone by 3 s
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_TRUE(hero && !hero->isShieldOn);
    hero->transform()->setPosition({2, 0, 3});
    const int flash = engine::Layers::NameToLayer("HitLightLayer");
    const int normal = engine::Layers::NameToLayer("HeroShooter");
    ASSERT_GE(flash, 0);
    engine::GameObject* holster = harness_->Find("Hero/Model0/Holster");
    const int holsterLayer = holster->layer();
    auto shooter = Roster()->EnemysDataList().front();
    hero->SetDamage(10, {}, shooter);
    EXPECT_EQ(hero->gameObject()->layer(), flash);
    EXPECT_EQ(harness_->Find("Hero/Model0/Spine")->layer(), flash);
    EXPECT_EQ(holster->layer(), holsterLayer);  // inactive: left alone
    StepSeconds(0.15f);
    EXPECT_EQ(hero->gameObject()->layer(), normal);
    EXPECT_EQ(harness_->Find("Hero/Model0/Spine")->layer(), normal);

    hero->SetDamage(200, {1, 0, 3}, shooter);  // shot from the -x side
    ASSERT_TRUE(hero->IsDead());
    engine::GameObject* ragdoll = hero->ragDoll.get();
    ASSERT_NE(ragdoll, nullptr);
    engine::Transform* torso = ragdoll->transform()->GetChild(1)->GetChild(0);
    const engine::Transform* bone = harness_->Find("Hero/Model0/Spine")->transform();
    EXPECT_LT(engine::Vector3::Distance(torso->position(), bone->position()), 1e-4f);
    EXPECT_GT(std::abs(engine::Quaternion::Dot(torso->rotation(), bone->rotation())), 0.9999f);
    EXPECT_TRUE(hero->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(hero->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(harness_->Find("Hero/Model0")->activeSelf());
    StepSeconds(0.2f);
    const engine::Vector3 v = torso->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.x, 1);  // 150 + 100 + 100 along +x
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
    StepSeconds(2.5f);
    ASSERT_FALSE(hero->IsDead());
    EXPECT_FALSE(hero->ragDoll);
    EXPECT_FALSE(hero->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(hero->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_TRUE(harness_->Find("Hero/Model0")->activeSelf());

    const int children = hero->transform()->childCount();
    hero->HealthPowerUp(0.2f);
    ASSERT_EQ(hero->transform()->childCount(), children + 1);
    EXPECT_EQ(hero->transform()->GetChild(children)->position(), hero->transform()->position());
    StepSeconds(4.1f);
    EXPECT_EQ(hero->transform()->childCount(), children);
}

// The touch hint: shown at the set-up; a new finger hides it and brings it back 2 s later, a
// finger during the wait starts the 2 s again, and a hint hidden with nothing pending stays hidden.
TEST_F(DeathmatchTest, TheTouchHintHidesOnATouchAndComesBack) {
    Enter(Save{}, 9, 0.7f);
    GameManager::Instance->StartGame();
    engine::GameObject* hint = harness_->Find("Canvas/Helper");
    EXPECT_TRUE(hint->activeSelf());
    auto tap = [this] {
        harness_->Touch(0, engine::Input::FingerEvent::Down, {100, 100});
        harness_->StepFrames(2);
        harness_->Touch(0, engine::Input::FingerEvent::Up, {100, 100});
        harness_->StepFrames(2);
    };
    tap();
    EXPECT_FALSE(hint->activeSelf());
    StepSeconds(1.5f);
    tap();  // during the wait: the 2 s start again
    StepSeconds(1.5f);
    EXPECT_FALSE(hint->activeSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(hint->activeSelf());
    MainUI::Instance->SetHelperState(false);
    tap();
    StepSeconds(2.5f);
    EXPECT_FALSE(hint->activeSelf());
}

// In the shipped scene a bot a few metres ahead is aimed at and shot: the bullets are content too.
TEST_F(DeathmatchTest, TheHeroShootsABotNearHimInTheShippedScene) {
    engine::LogCapture log;
    EnterShipped(3);  // the match runs from 2.5 s
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_TRUE(hero && Roster());
    std::shared_ptr<Deathmatch::EnemyManager::EnemyData> bot;
    for (const auto& e : Roster()->EnemysDataList())
        if (!e->isHero && !e->inReserve && e->botScript) bot = e;
    ASSERT_TRUE(bot) << "no bot in play";
    hero->firstMove = true;
    int bullets = 0;
    for (int i = 0; i < 60 && bullets == 0; ++i) {
        // Keep him 3 m in front of the bot, inside the view and with nothing between.
        hero->transform()->setPosition(bot->trnsfrm->position() + engine::Vector3{0, 0.4f, -3});
        harness_->StepFrames(1);
        for (const auto* b : engine::Object::FindObjectsOfType<Deathmatch::HeroBullet>()) bullets += b != nullptr;
    }
    EXPECT_GT(bullets, 0);
    for (const auto& line : log.lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

// The scene opens black and fades in after the hero's set-up; the music is quiet in the match and
// back to full when the mode is left; the settings window writes its switches when it closes.
TEST_F(DeathmatchTest, TheOpeningFadeTheMusicAndTheSettingsWindow) {
    Save save;
    save.currLevel = 15;
    Enter(save, 9, 0);
    harness_->StepFrames(1);
    engine::GameObject* fade = harness_->Find("Canvas/Fade");
    auto* group = fade->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_EQ(group->alpha, 1);
    auto* hero = Deathmatch::HeroController::instance.get();
    StepSeconds(0.45f);
    EXPECT_FALSE(hero->isInit);
    StepSeconds(0.1f);  // 0.55 s
    EXPECT_TRUE(hero->isInit);
    EXPECT_EQ(group->alpha, 1);
    StepSeconds(0.35f);  // 0.9 s
    EXPECT_FALSE(fade->activeSelf());
    engine::AudioSource* music = harness_->Find("soundBack")->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    const auto clip = engine::AudioClip::Create("music", 1000, 1, 1000);
    music->clip = engine::Ref<engine::AudioClip>(clip.get());
    music->Play();

    engine::GameObject* settings = harness_->Find("Canvas/Settings");
    MainUI::Instance->ShowSettingUI();
    ASSERT_TRUE(settings->activeSelf());
    auto* options = settings->GetComponent<Deathmatch::OptionsUI>();
    options->MusicSetState(false);
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(SaveFile::Load().musucEnable) << "written on close only";
    settings->SetActive(false);
    EXPECT_FALSE(SaveFile::Load().musucEnable);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    options->MusicSetState(true);
    EXPECT_FALSE(music->isPaused());
    EXPECT_FLOAT_EQ(music->volume, 1);  // not the match's 0.25

    // The two pages on the privacy host.
    auto* device = dynamic_cast<platform::SimulatedDevice*>(&platform::Services::device());
    ASSERT_NE(device, nullptr);
    options->goToGDPR();
    options->goToGDPTerm();
    const std::string host = platform::Services::settings().keys.privacyHost;
    EXPECT_EQ(device->openedUrls(), (std::vector<std::string>{host + "/policy#privacy", host + "/policy#terms"}));

    music->volume = 0.25f;
    Level()->LoadMainGame(false);
    EXPECT_FLOAT_EQ(music->volume, 1);
}

// The sound table: an entry (blanks read as "_") sets up and plays a source that goes with its
// clip; the music switch off mutes it; a kind without an entry stays silent and stays.
TEST_F(DeathmatchTest, TheSoundTableFindsMutesAndRemovesItsSources) {
    Enter(Save{}, 9, 0.1f);
    auto* sounds = harness_->Create("Sounds")->AddComponent<Deathmatch::AudioManager>();
    ASSERT_EQ(Deathmatch::AudioManager::Instance.get(), sounds);
    const auto clip = engine::AudioClip::Create("coins", 1000, 1, 1000);  // 1 s
    Deathmatch::AudioManager::Sounds coins;
    coins.name = "Get coins";
    coins.volume = 0.7f;
    coins.audioClips = {engine::Ref<engine::AudioClip>(clip.get())};
    sounds->soundsList = {coins};
    engine::GameObject* on = harness_->Create("On");
    for (const bool music : {true, false}) {
        Level()->GetSaveMainGame().musucEnable = music;
        engine::AudioSource* s = sounds->AddAudioSourceByType(SoundTypesDeathmatch::Get_coins, on, true, -1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->clip.get(), clip.get());
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->volume, music ? 0.7f : 0) << music;
    }
    engine::AudioSource* none = sounds->AddAudioSourceByType(SoundTypesDeathmatch::Win, on, true, -1);
    EXPECT_FALSE(none->isPlaying());
    StepSeconds(1.1f);
    EXPECT_EQ(on->GetComponents<engine::AudioSource>().size(), 1u);  // the two coin sources went
}

// Running while shooting blends the animator's "direction": 1 when the step opens the distance to
// the target, 0 when it keeps or closes it; 3 a second for 0.3 s, then exactly the value.
TEST_F(DeathmatchTest, TheRunAndShootBlendFollowsTheStepsDirection) {
    struct Case {
        engine::Vector3 step;
        float val;
    };
    for (const Case& c : {Case{{0, 0, -0.1f}, 1}, Case{{0, 0, 0.1f}, 0}, Case{{0.1f, 0, 0}, 1}, Case{{}, 0}})
        EXPECT_EQ(fighters::RunDirection({0, 0, 0}, c.step, {0, 0, 5}), c.val) << c.step.x << " " << c.step.z;

    Enter(Save{}, 9, 0.1f);
    auto* anim = harness_->Create("Figure")->AddComponent<engine::Animator>();
    anim->controller = engine::Resources::Load<engine::AnimatorController>("anim/Fighter");
    ASSERT_TRUE(anim->controller);
    auto* hero = Deathmatch::HeroController::instance.get();
    hero->StartCoroutine(fighters::BlendDirection(anim, 1));
    harness_->StepFrames(9);  // 0.15 s: half way
    EXPECT_NEAR(anim->GetFloat("direction"), 0.45f, 0.06f);
    StepSeconds(0.3f);
    EXPECT_EQ(anim->GetFloat("direction"), 1);
}

// A shotgun pickup of 5 shots: 5 spreads of 3 pellets at its own pace, then the revolvers again.
TEST_F(DeathmatchTest, AShotgunPickupFiresItsSpreadsThenTheRevolversReturn) {
    Enter(Save{}, 9, 0.7f);
    auto* hero = Deathmatch::HeroController::instance.get();
    BotAhead(*hero);
    StepSeconds(0.2f);
    hero->ShotgunPowerUp(5, 30, 10, 1.3f, 2);
    hero->firstMove = true;
    std::set<int> pellets, revolver;
    std::vector<int> perFrame;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        harness_->StepFrames(1);
        int fresh = 0;
        for (const auto* b : engine::Object::FindObjectsOfType<Deathmatch::HeroBullet>()) {
            const bool pellet = b->gameObject()->name().find("shotgun") != std::string::npos;
            if ((pellet ? pellets : revolver).insert(b->GetInstanceID()).second && pellet) {
                ++fresh;
                EXPECT_FLOAT_EQ(b->damage, 13);
                EXPECT_EQ(b->speed, 30);
            }
        }
        if (fresh) perFrame.push_back(fresh);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{3, 3, 3, 3, 3}));
    EXPECT_EQ(hero->powerUpType, Deathmatch::HeroController::PowerUpMode::Empty);
    EXPECT_FALSE(revolver.empty()) << "back to the revolvers";
}

// Without run-and-shoot a walking hero holds his fire and shoots once the stick is let go.
TEST_F(DeathmatchTest, AWalkingHeroHoldsFireUntilTheStickIsReleased) {
    Enter(Save{}, 9, 0.7f);
    auto* stick = harness_->Create("Stick")->AddComponent<DmHeldStick>();
    harness_->StepFrames(1);
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_FALSE(hero->runAndShoot);
    StandingBot* bot = BotAhead(*hero);
    stick->Hold({1, 0});  // sideways, the bot stays in view
    auto shots = [] { return engine::Object::FindObjectsOfType<Deathmatch::HeroBullet>().size(); };
    for (int frame = 0; frame < 45; ++frame) {
        harness_->StepFrames(1);
        ASSERT_EQ(shots(), 0u) << "fired while walking, frame " << frame;
    }
    EXPECT_EQ(hero->CurrentHeroState(), Deathmatch::HeroController::HeroState::walk);
    EXPECT_GT(hero->transform()->position().x, 2);
    stick->Hold({0, 0});
    StepSeconds(1);  // he turns to the bot, fires, the bullet flies
    EXPECT_EQ(hero->_targetShooting.get(), bot);
    EXPECT_EQ(hero->CurrentHeroState(), Deathmatch::HeroController::HeroState::shoot);
    EXPECT_LT(bot->health, 1000) << "no shot after the release";
}

// A bot that goes behind a wall after being in the line of fire stays the target, unshot, for
// 2 s, and is then dropped.
TEST_F(DeathmatchTest, ABotBehindAWallIsKeptTwoSecondsUnshotThenDropped) {
    Enter(Save{}, 9, 0.7f);
    auto* hero = Deathmatch::HeroController::instance.get();
    StandingBot* bot = BotAhead(*hero);
    hero->firstMove = true;
    StepSeconds(0.8f);  // aimed and fired
    ASSERT_EQ(hero->_targetShooting.get(), bot);
    ASSERT_LT(bot->health, 1000);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->setPosition({0, 1, 3});
    wall->AddComponent<engine::BoxCollider>()->setSize({4, 4, 0.5f});
    StepSeconds(0.5f);  // the bullet in the air lands or stops at the wall
    const float health = bot->health;
    StepSeconds(1.3f);  // 1.8 s behind the wall
    EXPECT_EQ(hero->_targetShooting.get(), bot);
    EXPECT_EQ(bot->health, health);
    StepSeconds(0.4f);
    EXPECT_EQ(hero->_targetShooting.get(), nullptr);
    EXPECT_EQ(hero->CurrentHeroState(), Deathmatch::HeroController::HeroState::idle);
}

// The shipped hero falls as the ragdoll template, posed like him and pushed from the shot.
TEST_F(DeathmatchTest, TheShippedHeroFallsAsHisRagdoll) {
    EnterShipped(3.2f);  // the set-up's shield is gone
    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_TRUE(hero && !hero->isShieldOn);
    const engine::Vector3 hips = harness_->Find("Hero/Armature/Hips")->transform()->position();
    hero->SetDamage(1000, hero->transform()->position() + engine::Vector3{0, 0, -2}, nullptr);
    ASSERT_TRUE(hero->IsDead());
    ASSERT_TRUE(hero->ragDoll);
    engine::Transform* torso = hero->ragDoll->transform()->GetChild(1)->GetChild(0);
    EXPECT_LT(engine::Vector3::Distance(torso->position(), hips), 1e-3f);
    harness_->StepFrames(6);
    EXPECT_GT(torso->GetComponent<engine::Rigidbody>()->velocity().z, 1) << "pushed away from the shot";
    StepSeconds(2.7f);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FALSE(hero->ragDoll);
}

// The start count ticks four times: at "3", "2", "1" and at its end, which starts the match.
TEST_F(DeathmatchTest, TheStartCountTicksFourTimes) {
    EnterShipped(0.5f);
    auto* sounds = Deathmatch::AudioManager::Instance.get();
    ASSERT_NE(sounds, nullptr);
    const auto tick = std::find_if(sounds->soundsList.begin(), sounds->soundsList.end(),
                                   [](const auto& e) { return e.name == "TimeTick"; });
    ASSERT_NE(tick, sounds->soundsList.end());
    engine::GameObject* header = harness_->Find("Canvas/Header");
    std::set<int> ticks;
    for (int frame = 0; frame < 150; ++frame) {  // to 3 s
        harness_->StepFrames(1);
        for (const engine::AudioSource* s : header->GetComponents<engine::AudioSource>())
            if (s->clip.get() == tick->audioClips.front().get()) ticks.insert(s->GetInstanceID());
    }
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(GameManager::Instance->GameState(), GameManager::GameStates::ingame);
}

// The closing walls are the square's drawn walls: at the start each stands on the floor's edge,
// and at 40 s the first thing a ray from the centre meets in each direction is one of them, drawn,
// where the linear close puts it; nothing undrawn stands anywhere on those rays. At 63 s, past the
// match's last respawn, every fighter's spawn point and every pickup point is still inside them.
TEST_F(DeathmatchTest, TheClosingWallsAreTheDrawnBoundaryFromTheStart) {
    EnterShipped(0.1f);
    const auto all = engine::Object::FindObjectsOfType<Walls>();
    ASSERT_EQ(all.size(), 1u);
    const Walls& walls = *all.front();
    ASSERT_EQ(walls.walls.size(), 4u);
    constexpr float kEdge = 20;  // the floor's half-width
    for (const auto& wall : walls.walls) {
        const engine::GameObject* go = wall->gameObject();
        ASSERT_NE(go->GetComponent<engine::Renderer>(), nullptr) << go->name();
        EXPECT_FALSE(go->isStatic()) << go->name() << ": a static box is batched and left behind";
        const engine::Vector3 p = wall->position(), s = wall->localScale();
        const float inner = std::max(std::abs(p.x) - s.x / 2, std::abs(p.z) - s.z / 2);
        EXPECT_NEAR(inner, kEdge, 1e-3f) << go->name();
    }
    StepSeconds(39.9f);
    const float expected = 20.5f * (1 - (40 - 3) / walls.moveTime) - 0.5f;
    engine::Physics::SyncTransforms();
    for (const engine::Vector3 dir : {engine::Vector3{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}) {
        const auto hits = engine::Physics::RaycastAll({0, 1.5f, 0}, dir, 30, engine::Physics::kDefaultRaycastLayers,
                                                      engine::QueryTriggerInteraction::Ignore);
        float nearestWall = 1e9f;
        for (const engine::RaycastHit& hit : hits) {
            const engine::GameObject* go = hit.gameObject();
            if (go->GetComponentInParent<Deathmatch::HeroController>() || go->CompareTag("Enemy") ||
                go->GetComponentInParent<Deathmatch::EnemyBot>())
                continue;  // a fighter in the way
            EXPECT_NE(go->GetComponent<engine::Renderer>(), nullptr) << go->name() << " at " << hit.distance;
            if (go->transform()->parent() == walls.transform()) nearestWall = std::min(nearestWall, hit.distance);
        }
        EXPECT_NEAR(nearestWall, expected, 0.05f) << dir.x << " " << dir.z;
    }

    StepSeconds(23);
    std::vector<const engine::Transform*> points;
    for (const char* container : {"EnemyManager/SpawnPoints", "SuperPowerSpawner/Points"}) {
        const engine::GameObject* go = harness_->Find(container);
        ASSERT_NE(go, nullptr) << container;
        for (int i = 0; i < go->transform()->childCount(); ++i) points.push_back(go->transform()->GetChild(i));
    }
    constexpr float kRoom = 0.5f;  // a fighter's radius
    for (const auto& wall : walls.walls) {
        const engine::Vector3 p = wall->position(), s = wall->localScale();
        const bool acrossX = s.x < s.z;  // the wall's thin side faces the centre
        const float side = acrossX ? p.x : p.z;
        const float face = std::abs(side) - (acrossX ? s.x : s.z) / 2;
        EXPECT_GT(face, 5) << wall->gameObject()->name() << ": the square still has room at the end";
        for (const engine::Transform* point : points) {
            const float out = (acrossX ? point->position().x : point->position().z) * (side < 0 ? -1.0f : 1.0f);
            EXPECT_LT(out + kRoom, face) << point->gameObject()->name() << " is behind " << wall->gameObject()->name();
        }
    }
}

// Every sound the mode plays has a clip of its own; the running hero's feet sound twice a run
// cycle, 0.3 s apart, and a standing hero makes no steps.
TEST_F(DeathmatchTest, EachPlayedSoundHasItsOwnClipAndTheRunningHeroIsHeard) {
    EnterShipped(3);  // the match runs from 2.5 s
    auto* sounds = Deathmatch::AudioManager::Instance.get();
    ASSERT_NE(sounds, nullptr);
    const auto clipOf = [&](SoundTypesDeathmatch type) -> const engine::AudioClip* {
        for (const auto& s : sounds->soundsList) {
            std::string n = s.name;
            std::replace(n.begin(), n.end(), ' ', '_');
            if (n == SoundTypeDeathmatchName(type) && !s.audioClips.empty()) return s.audioClips.front().get();
        }
        return nullptr;
    };
    using S = SoundTypesDeathmatch;
    std::set<const engine::AudioClip*> clips;
    for (const S played : {S::Bullet_hit_wall, S::Hero_revolver_shot, S::Hero_hit, S::Enemy_hit, S::Get_coins,
                           S::Get_Power_Up, S::Win, S::TimeTick, S::FootStep}) {
        const engine::AudioClip* clip = clipOf(played);
        ASSERT_NE(clip, nullptr) << SoundTypeDeathmatchName(played);
        EXPECT_TRUE(clips.insert(clip).second) << SoundTypeDeathmatchName(played) << " shares its clip";
    }

    auto* hero = Deathmatch::HeroController::instance.get();
    ASSERT_NE(hero, nullptr);
    auto* stick = harness_->Create("HeldStick")->AddComponent<DmHeldStick>();
    hero->_joystik = stick;  // the hero took the scene's own stick when he started
    harness_->StepFrames(1);
    const engine::AudioClip* step = clipOf(S::FootStep);
    std::set<int> heard;
    std::vector<float> times;
    const auto listen = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness_->StepFrames(1);
            for (const engine::AudioSource* s : hero->GetComponents<engine::AudioSource>())
                if (s->clip.get() == step && heard.insert(s->GetInstanceID()).second)
                    times.push_back(engine::Time::time());
        }
    };
    stick->Hold({1, 0});
    listen(1.5f);
    ASSERT_GE(times.size(), 4u) << "steps while running";
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.3f, 0.02f) << i;
    stick->Hold({0, 0});
    listen(0.2f);  // out of the run
    times.clear();
    listen(1);
    EXPECT_TRUE(times.empty()) << times.size() << " steps while standing";
}
