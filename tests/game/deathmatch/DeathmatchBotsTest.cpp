// The deathmatch bots' senses, targeting, stats, fire and wounds, the power-up throttle, the
// results arithmetic, the HUD widgets' rules, the looks and the closing walls, on bots and a
// roster built in code (the managers sit on inactive objects so only the bots act).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpItem.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"
#include "game/Arcade/Deathmatch/Scripts/UI/ArrowsUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/EnemyListUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/LeadBoardUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/WinWindow.h"
#include "game/Arcade/Deathmatch/Scripts/World/Walls.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "tests/harness/Harness.h"

using Deathmatch::EnemyBot;
using Deathmatch::EnemyData;
using Deathmatch::EnemyStates;
using engine::GameObject;
using engine::Vector3;

namespace {

// The harness owns the objects and the engine statics point into it, so a test builds its scene
// with the helpers and then steps frames to let the bots act. The roster entries tie the parts
// together: they record name, kills and reserve state, and a bot and its hits share the same entry
// through a shared pointer.
class DeathmatchBotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws the same on each run. The stats test needs this,
        // because it expects both possible health values among just eight bots.
        engine::Random::InitState(1);
        managers_ = h_.Create("Managers");
        managers_->SetActive(false);
        game_ = managers_->AddComponent<Deathmatch::GameManager>();
        game_->gameState = Deathmatch::GameManager::GameStates::ingame;
        Deathmatch::GameManager::Instance = game_;
        // The roster is also published through its static Instance, so the entries the helpers
        // push onto roster_ are the ones reached through that pointer.
        roster_ = managers_->AddComponent<Deathmatch::EnemyManager>();
        Deathmatch::EnemyManager::Instance = roster_;
        GameObject* centre = h_.Create("centre", managers_);
        roster_->walkingPointsCenter = centre->transform();
        roster_->walkingPointsRadius = 15;
    }
    // The statics outlive the fixture while h_ and its objects do not, so pointers left here would
    // dangle into the next test. The hero is cleared even when HeroRecord was not called. Statics
    // not listed here, such as the spawner's and the level's, are reset by the tests that set
    // them.
    void TearDown() override {
        Deathmatch::GameManager::Instance = nullptr;
        Deathmatch::EnemyManager::Instance = nullptr;
        Deathmatch::HeroController::instance = nullptr;
    }

    /// A bot in play at `at` with its roster entry, its set-up run (one frame).
    EnemyBot* Bot(Vector3 at, const std::string& name = "bot", bool withBody = false) {
        GameObject* body = h_.Create(name);
        body->setTag("Enemy");
        body->transform()->setPosition(at);
        // The centre at 1 m and the height of 2 m make the capsule run from y 0 to y 2, so the bot
        // stands with its feet at `at`.
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->setCenter({0, 1, 0});
        capsule->setHeight(2);
        capsule->setRadius(0.4f);
        if (withBody) {  // as the templates: moved by the physics step, no gravity
            auto* rigid = body->AddComponent<engine::Rigidbody>();
            rigid->setUseGravity(false);
            rigid->setFreezeRotation(true);
        }
        auto* bot = body->AddComponent<EnemyBot>();
        auto entry = std::make_shared<EnemyData>();
        // The id is the list size before the push, so the first bot gets 0 and the next 1,
        // matching their index. It starts again at 0 after a test clears the list.
        entry->id = static_cast<int>(roster_->enemysDataList.size());
        entry->playerName = name;
        entry->trnsfrm = body->transform();
        entry->botScript = bot;
        entry->inReserve = false;
        roster_->enemysDataList.push_back(entry);
        // The entry must be attached before the frame below, because that frame runs the bot's
        // set-up. The frame also advances the clock by 1/60 s and lets bots created earlier act,
        // so a bot may already have a target when a later call to Bot returns.
        bot->enemyData = entry;
        h_.StepFrames(1);
        return bot;
    }
    /// A box that blocks sight, `size` wide, at `at`.
    GameObject* Wall(Vector3 at, Vector3 size = {0.5f, 4, 4}) {
        // No frame is stepped here. A test that queries the scene right after adding a wall steps
        // one first, so that the collider is in place.
        GameObject* wall = h_.Create("wall");
        wall->transform()->setPosition(at);
        wall->AddComponent<engine::BoxCollider>()->setSize(size);
        return wall;
    }
    /// The hero's record only: damage and health as given, his object inactive.
    Deathmatch::HeroController* HeroRecord(float damage = 10) {
        GameObject* go = h_.Create("hero", managers_);
        auto* hero = go->AddComponent<Deathmatch::HeroController>();
        hero->damage = damage;
        Deathmatch::HeroController::instance = hero;
        auto entry = std::make_shared<EnemyData>();
        // An id of 99 stays clear of the bots' ids, which count up from 0.
        entry->id = 99;
        entry->isHero = true;
        entry->inReserve = false;
        entry->playerName = "HERO";
        entry->trnsfrm = go->transform();
        entry->heroScript = hero;
        // The list and mainPlayer hold the same entry, so kills set through mainPlayer also show
        // when the list is read.
        roster_->enemysDataList.push_back(entry);
        roster_->mainPlayer = entry;
        return hero;
    }

    harness::Harness h_;
    GameObject* managers_ = nullptr;
    Deathmatch::GameManager* game_ = nullptr;
    Deathmatch::EnemyManager* roster_ = nullptr;
};

// With a half side of 7, x may be exactly 7 or -7, but z must stay strictly between them: 6.99 is
// inside, 7 and -7 are not. So a point straight ahead along z at exactly the half side counts as
// outside.
TEST(DeathmatchSquares, TheFirstBoundIsInclusiveTheSecondExclusive) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    for (const Case c : {Case{{7, 0, 0}, true}, Case{{-7, 5, 6.99f}, true}, Case{{0, 0, 7}, false},
                         Case{{0, 0, -7}, false}, Case{{7.01f, 0, 0}, false}}) {
        EXPECT_EQ(EnemyBot::InsideSquare({0, 0, 0}, c.point, 7), c.inside)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

TEST(DeathmatchEscape, EverySampleOfThePathKeepsOneMetreFromTheCrowd) {
    const std::vector<Vector3> fighters{{0, 0, 2}};
    // The fighter stands at z 2. This path starts 1.1 m from him and leads away, so it keeps its
    // metre.
    EXPECT_TRUE(EnemyBot::PathKeepsClear({{0, 0, 0.9f}, {0, 0, -5}}, fighters, 1));
    // Both ends are clear, at 2 m and 3 m from him, so checking the corners alone would pass this
    // path. The samples in between are what reject it.
    EXPECT_FALSE(EnemyBot::PathKeepsClear({{0, 0, 0}, {0, 0, 5}}, fighters, 1)) << "the sample at 2 m is on him";
    // Here a middle corner fails: z 1.2 is just 0.8 m from the fighter, although both ends are far
    // away.
    EXPECT_FALSE(EnemyBot::PathKeepsClear({{0, 0, -5}, {0, 0, 1.2f}, {5, 0, 1.2f}}, fighters, 1));
}

// The hero's damage of 10 sets the scale: a plain bot's maximum health lies 10 either side of 100,
// while a hunter ends up with 110 health and 11 damage. The hero's record must exist before the
// first bot is made, since the stats are settled in the bot's set-up frame.
TEST_F(DeathmatchBotsTest, NonHuntersGetTheHerosDamageEitherWayAndTheHunterMore) {
    HeroRecord(10);
    std::vector<float> seen;
    // The bots stand 20 m apart, well beyond the ranges at which the other tests let bots sense
    // each other, so fighting does not disturb the run.
    for (int i = 0; i < 8; ++i) seen.push_back(Bot({static_cast<float>(i) * 20, 0, 0})->maxHealth);
    for (float h : seen) EXPECT_TRUE(h == 90 || h == 110) << h;
    // Counting both values shows that the choice really varies. A bot that always took the same
    // side would still pass the check in the loop above.
    EXPECT_NE(std::count(seen.begin(), seen.end(), 90.0f), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 110.0f), 0);

    GameObject* body = h_.Create("hunter");
    auto* hunter = body->AddComponent<EnemyBot>();
    // SetHunter comes before the frame that runs the set-up, and the stats are read after it. This
    // body has no roster entry, so a hunter must also set itself up without one.
    hunter->SetHunter(2);
    h_.StepFrames(1);
    EXPECT_FLOAT_EQ(hunter->damage, 11);
    EXPECT_FLOAT_EQ(hunter->health, 110);
    EXPECT_FLOAT_EQ(hunter->maxHealth, 110);
    EXPECT_EQ(hunter->hunterLeadPoints, 2);
    EXPECT_EQ(hunter->name().rfind("EnemyBot ", 0), 0u) << hunter->name();
}

TEST_F(DeathmatchBotsTest, TheShieldHoldsTwoAndAHalfSecondsThenHitsCountDownToZero) {
    EnemyBot* bot = Bot({0, 0, 0});
    bot->health = bot->maxHealth = 100;
    // An empty entry as the attacker means a hit that nobody is credited with. The bot is one
    // frame old here, so its shield is still up and the 50 points are lost on it.
    bot->SetDamage(50, {1, 0, 0}, std::shared_ptr<EnemyData>{});
    EXPECT_FLOAT_EQ(bot->health, 100) << "shielded";
    h_.StepSeconds(2.6f);
    EXPECT_FALSE(bot->isShieldOn);
    bot->health = 0.5f;
    // Health keeps its fraction: 0.5 less 0.4 leaves about 0.1, which is still alive. Rounding to
    // whole points would kill the bot here or heal it.
    bot->SetDamage(0.4f, {1, 0, 0}, std::shared_ptr<EnemyData>{});
    EXPECT_NEAR(bot->health, 0.1f, 1e-6f);
    EXPECT_NE(bot->enemyState, EnemyStates::Dead);
    // In float arithmetic 0.5 - 0.4 comes out a hair below 0.1, so this hit takes health slightly
    // under zero. The exact comparison with 0 therefore holds only if the bot clamps its health.
    bot->SetDamage(0.1f, {1, 0, 0}, std::shared_ptr<EnemyData>{});
    EXPECT_EQ(bot->health, 0);
    EXPECT_EQ(bot->enemyState, EnemyStates::Dead);
    bot->SetDamage(10, {1, 0, 0}, std::shared_ptr<EnemyData>{});
    EXPECT_EQ(bot->health, 0) << "a dead bot ignores hits";
}

TEST_F(DeathmatchBotsTest, AKillCreditsTheKillerOnceAndAFallCreditsNobody) {
    EnemyBot* killer = Bot({-20, 0, 0}, "killer");
    EnemyBot* victim = Bot({20, 0, 0}, "victim");
    EnemyBot* faller = Bot({0, 0, 20}, "faller");
    // The shields must be down before the hit, or the 1000 points would do nothing. The bots have
    // no rigidbody, so without a floor they still stay at their height during the wait.
    h_.StepSeconds(2.6f);
    victim->SetDamage(1000, {1, 0, 0}, killer->enemyData);
    // The second hit lands in the same frame, on a bot that is already dead. It must not raise the
    // count to 2.
    victim->SetDamage(1000, {1, 0, 0}, killer->enemyData);
    EXPECT_EQ(killer->enemyData->coutnKills, 1);
    // The fall is staged by moving the bot 1.01 m below the level it stood on. It dies within two
    // frames without a call to SetDamage from the test, so there is no attacker to credit.
    faller->transform()->setPosition({0, -1.01f, 20});
    h_.StepFrames(2);
    EXPECT_EQ(faller->enemyState, EnemyStates::Dead);
    for (const auto& e : roster_->enemysDataList)
        if (e != killer->enemyData) {
            EXPECT_EQ(e->coutnKills, 0) << e->playerName;
        }
}

TEST_F(DeathmatchBotsTest, SightTakesTheNearestHitWhateverTheQueryOrder) {
    // The three bots stand in one line along x, so a ray to `far` also meets `between`. That is
    // what makes the choice of the nearest hit matter.
    EnemyBot* looker = Bot({0, 0, 0}, "looker");
    EnemyBot* between = Bot({2, 0, 0}, "between");
    EnemyBot* far = Bot({4, 0, 0}, "far");
    (void)far;
    {
        Deathmatch::TargetRef t = looker->GetEnemy();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->targetScript.get(), between) << "the nearest in sight";
    }
    // A wall between the looker and both: nothing, whatever the order of the hits.
    GameObject* wall = Wall({1, 1, 0});
    // The wall is 0.5 m thick at x 1, so it fills 0.75 to 1.25 and fits between the looker's
    // capsule, which ends at 0.4, and that of `between`, which starts at 1.6.
    h_.StepFrames(1);
    EXPECT_FALSE(looker->GetEnemy());
    engine::Object::Destroy(wall);
    h_.StepFrames(1);
    // A living bot in front of a farther candidate counts as a clear view of it.
    roster_->enemysDataList[1]->inReserve = true;  // `between` is no candidate, still in the way
    Deathmatch::TargetRef t = looker->GetEnemy();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->targetScript.get(), far);
}

// The current target stands 10 m away. A candidate at 9.6 m is 0.4 m nearer and is ignored, one at
// 9.4 m is 0.6 m nearer and wins. The margin keeps a bot from flipping between two targets at
// nearly equal distance.
TEST_F(DeathmatchBotsTest, TheBotSwitchesOnlyToACandidateMoreThanHalfAMetreNearer) {
    struct Case {
        float nearer;
        bool switches;
    };
    for (const Case c : {Case{9.6f, false}, Case{9.4f, true}}) {
        // The entries of the round before refer to bots destroyed at its end, so the list must be
        // emptied before new ones are made.
        roster_->enemysDataList.clear();
        EnemyBot* looker = Bot({0, 0, 0}, "looker");
        EnemyBot* first = Bot({10, 0, 0}, "first");
        // The second bot waits at 30 m, so the first look is certain to choose the one at 10 m.
        EnemyBot* second = Bot({0, 0, 30}, "second");
        looker->isInHeroTrapezoid = true;
        looker->CheckTarget();
        ASSERT_TRUE(looker->enemyTarget);
        ASSERT_EQ(looker->enemyTarget->targetScript.get(), first);
        // The candidate moves to the opposite side of the looker, so neither bot stands in the
        // line of sight to the other.
        second->transform()->setPosition({-c.nearer, 0, 0});
        h_.StepFrames(1);
        looker->CheckTarget();
        ASSERT_TRUE(looker->enemyTarget);
        EXPECT_EQ(looker->enemyTarget->targetScript.get(), c.switches ? second : first) << c.nearer;
        for (EnemyBot* b : {looker, first, second}) engine::Object::Destroy(b->gameObject());
        h_.StepFrames(1);
    }
}

// The target stays 5 m away and the test changes the size of the sense square instead: 2 puts it
// outside, 7 puts it back inside. A timer value of 0 means that no loss is being counted.
TEST_F(DeathmatchBotsTest, AnUnseenTargetIsDroppedAfterTwoSecondsAndASightingResetsTheTimer) {
    EnemyBot* looker = Bot({0, 0, 0}, "looker");
    EnemyBot* other = Bot({5, 0, 0}, "other");
    h_.StepFrames(1);
    ASSERT_TRUE(looker->enemyTarget);
    looker->sensSqr = 2;  // the target is out of the sense square from now on
    other->sensSqr = 2;
    h_.StepSeconds(1.5f);
    EXPECT_TRUE(looker->enemyTarget);
    EXPECT_NE(looker->aimLoseTimeOut, 0);
    looker->sensSqr = 7;
    h_.StepFrames(1);
    EXPECT_EQ(looker->aimLoseTimeOut, 0) << "back in sight: the timer resets";
    looker->sensSqr = 2;
    // The two unseen spells add up to 3.4 s, so without the reset the target would be gone by now.
    // Counted from the sighting it is 1.9 s, and the next step brings it to 2.1 s, past the limit.
    h_.StepSeconds(1.9f);
    EXPECT_TRUE(looker->enemyTarget);
    h_.StepSeconds(0.2f);
    EXPECT_FALSE(looker->enemyTarget);
}

// The burst is read from lastFireTime alone. While a burst runs the bot holds that field far in
// the future, and it puts back a real time when the burst is over, so a jump up marks the start
// and a drop marks the end.
TEST_F(DeathmatchBotsTest, TheMachineGunFiresBurstsOfFiveThenSingleShots) {
    EnemyBot* shooter = Bot({0, 0, 0}, "shooter");
    EnemyBot* target = Bot({0, 0, 4}, "target");
    target->sensSqr = 0;  // it never aims back
    // The target has to outlive the whole power-up, because a death would cut a burst short.
    target->health = target->maxHealth = 1e6f;
    shooter->MachinePowerUp(10, 5, 11, 1, 4, 8);
    EXPECT_EQ(shooter->powerUpType, PowerUpTypes::MachineGunAmmo);
    EXPECT_FLOAT_EQ(shooter->firePause, 0.25f);
    float firstBurst = -1, burstEnd = -1;
    // The limit of 30 s at 60 frames a second makes a bot that never uses up its shots fail the
    // checks below instead of looping for ever.
    for (int frame = 0; frame < 60 * 30 && shooter->powerUpType != PowerUpTypes::Empty; ++frame) {
        const float before = shooter->lastFireTime;
        h_.StepFrames(1);
        // A normal shot moves the field by about a second, so a jump of more than 100 can only be
        // the mark of a burst. Only the first burst is timed.
        if (firstBurst < 0 && shooter->lastFireTime > before + 100) firstBurst = engine::Time::time();
        if (firstBurst >= 0 && burstEnd < 0 && shooter->lastFireTime < before) burstEnd = engine::Time::time();
    }
    ASSERT_GE(firstBurst, 0) << "it fired";
    // Five waits of 0.125 s, each ending on the first 1/60 s frame at or after it.
    EXPECT_NEAR(burstEnd - firstBurst, 0.625f, 3.0f / 60) << "five waits of 0.125 s";
    // A wait of 0.125 s is 7.5 frames and so takes 8. Five of them make 40 frames or about 0.667
    // s, which is above 0.625 and within the three frames allowed.
    EXPECT_GE(burstEnd - firstBurst, 0.625f);
    EXPECT_EQ(shooter->powerUpType, PowerUpTypes::Empty);
    EXPECT_EQ(shooter->powerUpBullets, 0);
    EXPECT_FLOAT_EQ(shooter->firePause, 1) << "back to single shots at fireRate";
}

// A drop shows as a change of lastHealthDrop. At 60 of 100 health nothing drops and at 40 a pack
// does. The third kill comes about 9 s after that drop and is refused, the fourth about 10.1 s
// after it and is allowed.
TEST_F(DeathmatchBotsTest, AHeroKillAtLowHealthDropsAPackUnlessOneDroppedWithinTenSeconds) {
    Deathmatch::HeroController* hero = HeroRecord();
    GameObject* spawnerObject = h_.Create("spawner", managers_);
    auto* spawner = spawnerObject->AddComponent<SuperPowerSpawner>();
    SuperPowerSpawner::Instance = spawner;
    std::shared_ptr<EnemyData> heroEntry = roster_->mainPlayer;
    struct Case {
        float heroHealth;
        float waitBefore;
        bool throttleMoves;
    };
    h_.StepSeconds(2.6f);
    for (const Case c : {Case{60, 0, false}, Case{40, 0, true}, Case{40, 9, false}, Case{40, 1.1f, true}}) {
        h_.StepSeconds(c.waitBefore);
        EnemyBot* victim = Bot({0, 0, 0}, "victim");
        // A new bot starts with its shield up, which would swallow the killing hit, so it is
        // switched off by hand rather than waited out.
        victim->isShieldOn = false;
        hero->startHealth = 100;
        hero->heroHealth = c.heroHealth;
        const float before = spawner->lastHealthDrop;
        victim->SetDamage(10000, {0, 0, 1}, heroEntry);
        EXPECT_EQ(spawner->lastHealthDrop != before, c.throttleMoves) << c.heroHealth << " after " << c.waitBefore;
    }
    // The fixture's TearDown does not reset this static, so the test has to clear it before its
    // spawner goes away.
    SuperPowerSpawner::Instance = nullptr;
}

TEST_F(DeathmatchBotsTest, BulletsPassTheHerosBodyAndHitTheNearestThingInFront) {
    EnemyBot* target = Bot({0, 0, 6}, "target");
    target->isShieldOn = false;
    target->health = target->maxHealth = 100;
    // A thin box with the Hero tag stands in for his body at 2 m, squarely in the bullet's way.
    // The tag is what sets it apart from the wall added later at 4 m, which has no tag.
    GameObject* heroBody = Wall({0, 1, 2}, {2, 2, 0.2f});
    heroBody->setTag("Hero");
    auto fire = [&](float dmg) {
        GameObject* go = h_.Create("Enemy bullet");
        go->setTag("Bullet");
        go->transform()->setPosition({0, 1, 0});
        auto* bullet = go->AddComponent<Deathmatch::EnemyBullet>();
        // Speed and damage are set before the first frame moves the bullet. At 20 m/s for one
        // second it can cover 20 m, far more than the 6 m to the target.
        bullet->SetSpeed(20);
        bullet->SetDamage(dmg);
        h_.StepSeconds(1);
    };
    fire(7);
    EXPECT_FLOAT_EQ(target->health, 93) << "through the hero's body into the bot";
    Wall({0, 1, 4}, {2, 2, 0.2f});
    h_.StepFrames(1);
    fire(7);
    // Health is still 93 from the first shot. A second bullet getting through would have left 86.
    EXPECT_FLOAT_EQ(target->health, 93) << "the wall in front takes it";
}

// The edges count as on screen, so the corner (0, 1) still gives 1.5, while 1.01 or -0.01 gives 2.
// The third value is the depth: at -1 the point is behind the camera and gives 2, although its x
// and y are in the middle.
TEST(DeathmatchBullets, AHuntersBulletHitsHarderOffScreen) {
    struct Case {
        Vector3 viewport;
        float multiplier;
    };
    for (const Case c : {Case{{0.5f, 0.5f, 5}, 1.5f}, Case{{0, 1, 5}, 1.5f}, Case{{1.01f, 0.5f, 5}, 2},
                         Case{{0.5f, -0.01f, 5}, 2}, Case{{0.5f, 0.5f, -1}, 2}}) {
        EXPECT_EQ(Deathmatch::EnemyBullet::HunterMultiplier(c.viewport), c.multiplier)
            << c.viewport.x << "," << c.viewport.y << "," << c.viewport.z;
    }
}

// A call that answers true also records the time, and one that answers false leaves the record
// alone. The last call comes 10.1 s after the first. Had the refused call at 9 s moved the record,
// it would be only 1.1 s and fail.
TEST(DeathmatchThrottle, APackDropsOnlyMoreThanTheDelayAfterTheLast) {
    harness::Harness h;
    auto* spawner = h.Create("spawner")->AddComponent<SuperPowerSpawner>();
    EXPECT_TRUE(spawner->CheckHealthPackDropDelay()) << "the first can drop at once";
    const float first = spawner->lastHealthDrop;
    h.StepSeconds(9);
    EXPECT_FALSE(spawner->CheckHealthPackDropDelay());
    EXPECT_EQ(spawner->lastHealthDrop, first);
    h.StepSeconds(1.1f);
    EXPECT_TRUE(spawner->CheckHealthPackDropDelay());
}

// Multipliers 5 and 6 share a coin value of 10 but pay 70 and 80, so the reward cannot be worked
// out from the coin value alone.
TEST(DeathmatchResults, CoinValueAndMatchRewardFollowTheMultiplier) {
    struct Case {
        int multiMoney, k, reward;
    };
    for (const Case c : {Case{5, 10, 70}, Case{6, 10, 80}, Case{10, 20, 120}, Case{15, 30, 190}, Case{20, 40, 280},
                         Case{30, 80, 550}}) {
        EXPECT_EQ(Deathmatch::WinWindow::KillCoinValue(c.multiMoney), c.k) << c.multiMoney;
        EXPECT_EQ(Deathmatch::WinWindow::MatchReward(c.multiMoney), c.reward) << c.multiMoney;
    }
}

// The overshoot past the 0 to 1 range, times the multiplier, is taken from alpha in full and from
// the scale at 0.65. A y of 1.3 with multiplier 2 gives 0.6, so alpha is 0.4 and the scale 1 -
// 0.39 = 0.61. The overshoot is capped at 1: x at 5 gives alpha 0 and scale 0.35, not negative
// values.
TEST(DeathmatchArrows, AlphaAndScaleShrinkWithTheDistanceBeyondTheEdge) {
    struct Case {
        float x, y, multiplier, alpha, scale;
    };
    for (const Case c : {Case{0.5f, -0.3f, 1, 0.7f, 0.805f}, Case{0.5f, 1.3f, 2, 0.4f, 0.61f},
                         Case{1.05f, 0.5f, 1, 0.95f, 0.9675f}, Case{5, 0.5f, 1, 0, 0.35f}}) {
        const auto p = Deathmatch::ArrowsUI::PlaceFor(c.x, c.y, c.multiplier);
        EXPECT_NEAR(p.alpha, c.alpha, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(p.scale, c.scale, 1e-5f) << c.x << "," << c.y;
    }
}

TEST(DeathmatchLooks, FaceIdsPickTheirAtlasCell) {
    engine::Material m;
    // The id -1 is a valid choice that shrinks the texture to nothing. The next id must therefore
    // write the scale as well as the offset, or the face would stay invisible.
    EXPECT_TRUE(Deathmatch::FaceAndClothController::ApplyFace(m, -1));
    EXPECT_EQ(m.mainTextureScale(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(Deathmatch::FaceAndClothController::ApplyFace(m, 3));
    EXPECT_EQ(m.mainTextureOffset(), (engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(m.mainTextureScale(), (engine::Vector2{0.25f, 0.25f}));
    // An id without a cell answers false and must not touch the material, so the offset set for id
    // 3 is still there.
    EXPECT_FALSE(Deathmatch::FaceAndClothController::ApplyFace(m, 6)) << "other ids leave the face";
    EXPECT_EQ(m.mainTextureOffset(), (engine::Vector2{0.25f, 0.75f}));
}

TEST(DeathmatchWalls, WallsCloseOnWhereTheCentreWasAtThreeSeconds) {
    harness::Harness h;
    GameObject* centre = h.Create("centre");
    GameObject* wall = h.Create("wall");
    wall->transform()->setPosition({30, 0, 0});
    auto* walls = h.Create("walls")->AddComponent<Walls>();
    walls->walls = {wall->transform()};
    walls->center = centre->transform();
    h.StepSeconds(3.05f);
    // The centre moves just after the 3 s mark, when its position has already been taken. If the
    // walls followed it live, the wall's z would leave 0.
    centre->transform()->setPosition({0, 0, 100});
    h.StepSeconds(2);
    EXPECT_NEAR(wall->transform()->position().x, 29, 0.1f) << "0.5 m/s";
    EXPECT_NEAR(wall->transform()->position().z, 0, 1e-4f) << "the moved centre changes nothing";
    // From 30 m at 0.5 m/s the wall needs 60 s, so it arrives about 63 s into the run. The check
    // comes at about 65 s and also shows that the wall stops there instead of running past the
    // centre.
    h.StepSeconds(60);
    EXPECT_NEAR(wall->transform()->position().x, 0, 1e-3f);
}

// Three entries tie at 2 kills, and the tie has to keep their order in the list: bot0, bot2, then
// the hero, who was added last. bot1 has no kills and falls to the fourth row, which is hidden.
TEST_F(DeathmatchBotsTest, TheLeaderListSortsStablyHidesNoKillsAndMarksTheHero) {
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_shared<EnemyData>();
        e->id = i;
        e->playerName = "bot" + std::to_string(i);
        roster_->enemysDataList.push_back(e);
    }
    HeroRecord();
    roster_->enemysDataList[0]->coutnKills = 2;
    roster_->enemysDataList[2]->coutnKills = 2;
    roster_->mainPlayer->coutnKills = 2;
    GameObject* board = h_.Create("board");
    auto* leaders = board->AddComponent<LeadBoardUI>();
    // The order of creation fixes the child indices: the icon is 0, the name holder 1 and the
    // count 2. The board finds its texts by position, so the order matters.
    for (int r = 0; r < 5; ++r) {
        GameObject* row = h_.Create("row", board);
        h_.Create("icon", row);
        GameObject* holder = h_.Create("nameHolder", row);
        h_.Create("name", holder)->AddComponent<engine::Text>();
        h_.Create("count", row)->AddComponent<engine::Text>();
        leaders->leadersPlaces.emplace_back(row);
    }
    h_.StepFrames(1);
    leaders->UpdateLeadersBoard();
    auto name = [&](int r) {
        return leaders->leadersPlaces[r]
            ->transform()
            ->GetChild(1)
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::Text>();
    };
    EXPECT_EQ(name(0)->text, "bot0");
    EXPECT_EQ(name(1)->text, "bot2");
    EXPECT_EQ(name(2)->text, "HERO");
    // The hero's row is told apart by its colour alone, while the other rows keep white.
    EXPECT_EQ(name(2)->color, (engine::Color{1, 239.0f / 255.0f, 0, 1}));
    EXPECT_EQ(name(0)->color, engine::Color::white());
    EXPECT_FALSE(leaders->leadersPlaces[3]->activeSelf()) << "0 kills: hidden";
}

TEST(DeathmatchFeed, ARowStaysTwoSecondsThenFadesOverOne) {
    harness::Harness h;
    GameObject* feed = h.Create("feed");
    GameObject* row = h.Create("row");
    row->AddComponent<engine::CanvasGroup>();
    // The children stand in the order killer, icon, victim, so the names are read back from
    // children 0 and 2. Both come out in capitals.
    for (const char* n : {"killer", "icon", "victim"}) h.Create(n, row)->AddComponent<engine::Text>();
    // The row is only a template that AddEnemyName copies, so it is kept inactive and outside the
    // feed. The children of the feed are then just the copies.
    row->SetActive(false);
    auto* list = feed->AddComponent<EnemyListUI>();
    list->enemysNamesPrefab = row;
    h.StepFrames(1);
    list->AddEnemyName("ann", "bob", 2);
    ASSERT_EQ(feed->transform()->childCount(), 1);
    engine::GameObject* made = feed->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(made->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, "ANN");
    EXPECT_EQ(made->transform()->GetChild(2)->gameObject()->GetComponent<engine::Text>()->text, "BOB");
    auto* group = made->GetComponent<engine::CanvasGroup>();
    h.StepSeconds(1.95f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // This makes 2.5 s in total, half way through the fade, hence an alpha of 0.5. The next step
    // reaches 3.1 s, when the row has been removed from the feed.
    h.StepSeconds(0.55f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    h.StepSeconds(0.6f);
    EXPECT_EQ(feed->transform()->childCount(), 0);
}

}  // namespace

namespace {

// The prefabs are checked as they are loaded, because the bot finds some of its parts by their
// place in the hierarchy. A template with a reordered badge or a missing reference would fail
// here.
TEST_F(DeathmatchBotsTest, TheShippedBotTemplatesSetThemselvesUp) {
    for (const char* path : {"prebaf/Deathmatch/Bot_1", "prebaf/Deathmatch/Bot_2", "prebaf/Deathmatch/Bot_3"}) {
        auto prefab = engine::Resources::Load<GameObject>(path);
        ASSERT_TRUE(prefab) << path;
        GameObject* body = engine::Object::Instantiate(prefab.get());
        auto* bot = body->GetComponent<EnemyBot>();
        ASSERT_NE(bot, nullptr) << path;
        auto entry = std::make_shared<EnemyData>();
        entry->playerName = "Ann";
        // The entry is attached before the first frame, since the set-up in that frame copies the
        // name onto the health bar.
        bot->enemyData = entry;
        h_.StepFrames(1);
        EXPECT_EQ(bot->name().rfind("EnemyBot ", 0), 0u) << path;
        // The bar's first text is the name; the badge (the count's parent) hides until a power-up.
        auto* bar = bot->healthBar.get();
        ASSERT_NE(bar, nullptr) << path;
        EXPECT_EQ(bar->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "Ann") << path;
        ASSERT_NE(bot->powerUpCountText.get(), nullptr) << path;
        // Children 1 and 2 of the badge are the weapon icons, and taking a power-up shows one and
        // hides the other. The shotgun is given while the machine gun is still held, so the switch
        // between them is covered too.
        GameObject* badge = bot->powerUpCountText->transform()->parent()->gameObject();
        EXPECT_FALSE(badge->activeSelf()) << path;
        bot->MachinePowerUp(10, 5, 11, 1, 4, 8);
        EXPECT_TRUE(badge->activeSelf()) << path;
        EXPECT_EQ(bot->powerUpCountText->text, "10") << path;
        EXPECT_TRUE(badge->transform()->GetChild(1)->gameObject()->activeSelf()) << "the machine gun";
        EXPECT_FALSE(badge->transform()->GetChild(2)->gameObject()->activeSelf()) << "the shotgun";
        bot->ShotgunPowerUp(1, 11, 10, 1, 2);
        EXPECT_FALSE(badge->transform()->GetChild(1)->gameObject()->activeSelf()) << path;
        EXPECT_TRUE(badge->transform()->GetChild(2)->gameObject()->activeSelf()) << path;
        bot->CheckPowerUpEnd();
        EXPECT_FALSE(badge->activeSelf()) << "the last shot hides it";
        // Only one frame has been stepped since the bot was made, so the shield must still be up.
        // The 2.6 s below then take it past its time.
        EXPECT_TRUE(bot->isShieldOn) << path;
        EXPECT_TRUE(bot->enemyParts.shootPointLeft && bot->enemyParts.shootPointRight && bot->enemyParts.headRB &&
                    bot->enemyParts.bodyRB && bot->enemyParts.healthPackPrefab)
            << path;
        EXPECT_NE(bot->healthBar.get(), nullptr) << path;
        h_.StepSeconds(2.6f);
        EXPECT_FALSE(bot->isShieldOn) << path;
        EXPECT_FALSE(bot->enemyParts.shield->activeSelf()) << path;
    }
    // These prefabs are loaded by path, so a renamed or missing one would otherwise show only when
    // it is first needed in play.
    for (const char* path : {EnemyBot::kBulletPath, EnemyBot::kShotgunBulletPath, "prebaf/Deathmatch/HealthPack",
                             "prebaf/Deathmatch/ShotgunPickup", "prebaf/Deathmatch/MachineGunPickup"})
        EXPECT_TRUE(engine::Resources::Load<GameObject>(path)) << path;
}

}  // namespace

namespace {

// With a lead of 2, a hunter three kills ahead of the hero gets no bonus, but one kill ahead does.
// With a lead of 1, being level is enough. A lead of 0 gives none, even five kills behind.
TEST_F(DeathmatchBotsTest, TheHuntersBonusNeedsALeadAndBotsHealOnlyByTheirFraction) {
    HeroRecord();
    struct Case {
        int lead, heroKills, ownKills;
        bool bonus;
    };
    for (const Case c : {Case{0, 5, 0, false}, Case{2, 0, 3, false}, Case{2, 2, 3, true}, Case{1, 1, 1, true}}) {
        EnemyBot* hunter = Bot({0, 0, 0}, "hunter");
        EnemyBot* prey = Bot({3, 0, 0}, "prey");
        hunter->hunter = true;
        hunter->hunterLeadPoints = c.lead;
        hunter->enemyData->coutnKills = c.ownKills;
        roster_->mainPlayer->coutnKills = c.heroKills;
        auto chase = std::make_shared<Deathmatch::TargetStruct>();
        chase->targetTransform = prey->transform();
        chase->targetScript = prey;
        // The chase target and the state are set by hand and Hunter is called directly, so the
        // result does not depend on what the bot would choose to do in a frame.
        hunter->chaseEnemy = chase;
        hunter->enemyState = EnemyStates::Hunter;
        hunter->Hunter();
        EXPECT_EQ(hunter->isHunterDoubleDamage, c.bonus) << c.lead << " " << c.heroKills << " " << c.ownKills;
        for (EnemyBot* b : {hunter, prey}) engine::Object::Destroy(b->gameObject());
        h_.StepFrames(1);
    }
    EnemyBot* bot = Bot({0, 0, 0}, "wounded");
    bot->maxHealth = 100;
    bot->health = 50;
    // The fraction is taken of the maximum: 0.1 of 100 adds 10 and gives 60, where a tenth of the
    // current 50 would give 55. From 95 the same pack would reach 105 and is cut to 100.
    bot->HealthPowerUp(0.1f);
    EXPECT_FLOAT_EQ(bot->health, 60);
    bot->health = 95;
    bot->HealthPowerUp(0.1f);
    EXPECT_FLOAT_EQ(bot->health, 100);
}

TEST_F(DeathmatchBotsTest, ABotWalkingOverAPickupLeavesIt) {
    EnemyBot* bot = Bot({0, 0, 0}, "walker");
    auto prefab = engine::Resources::Load<GameObject>("prebaf/Deathmatch/ShotgunPickup");
    ASSERT_TRUE(prefab);
    GameObject* pickup = engine::Object::Instantiate(prefab.get());
    h_.StepFrames(1);
    auto* item = pickup->GetComponent<PowerUpItem>();
    ASSERT_NE(item, nullptr);
    // The trigger is called directly with the bot's collider, so the outcome does not hang on the
    // physics step noticing an overlap.
    item->OnTriggerEnter(*bot->GetComponent<engine::CapsuleCollider>());
    EXPECT_FALSE(item->isCollected);
    EXPECT_EQ(bot->powerUpType, PowerUpTypes::Empty);
}

}  // namespace

namespace {

// A floor `size` m square with its navmesh.
void Floor(harness::Harness& h, float size = 40) {
    GameObject* ground = h.Create("Ground");
    auto* surface = ground->AddComponent<engine::NavMeshSurface>();
    GameObject* slab = h.Create("Slab", ground);
    // The slab is 1 m thick and centred at -0.5, so its top lies at y 0, the height at which the
    // bots are placed.
    slab->transform()->setPosition({0, -0.5f, 0});
    slab->AddComponent<engine::BoxCollider>()->setSize({size, 1, size});
    // A failed assertion here leaves only this helper, not the test that called it. ASSERT_TRUE is
    // allowed because the function returns void.
    ASSERT_TRUE(surface->BuildNavMesh());
}

TEST_F(DeathmatchBotsTest, ACrowdedIdleBotWalksAwayOnAPathThatKeepsItsDistance) {
    Floor(h_);
    EnemyBot* bot = Bot({0, 0, 0}, "crowded", true);
    EnemyBot* other = Bot({1.5f, 0, 0}, "crowder", true);
    other->sensSqr = 0;
    bot->sensSqr = 0;  // no targets: only the crowding acts
    // With a stop radius of 0 the other bot does not feel crowded and stays put. If both walked
    // off, the distance measured below would not show that the tested bot moved away by itself.
    other->stopRadius = 0;
    h_.StepFrames(2);
    EXPECT_EQ(bot->enemyState, EnemyStates::Walk);
    EXPECT_LT(bot->pointToMove.x, -1) << "away from the crowder";
    // The plan is checked with the same rule that the bot's escape must satisfy, one metre of
    // clearance along the path, against where the crowder stands now.
    EXPECT_TRUE(EnemyBot::PathKeepsClear(bot->path.corners, {other->transform()->position()}, 1));
    h_.StepSeconds(3);
    ASSERT_NE(bot->enemyState, EnemyStates::Dead) << "it stays on the floor";
    EXPECT_GT(engine::Vector3::Distance(bot->transform()->position(), other->transform()->position()), 2.5f);
}

// On a 3 m floor no escape of 5 m or more exists: after seven tries the bot plans to where it
// stands and stays there.
TEST_F(DeathmatchBotsTest, ACrowdedBotWithNoWayOutStaysWhereItIs) {
    Floor(h_, 3);
    EnemyBot* bot = Bot({0, 0, 0}, "cornered", true);
    EnemyBot* other = Bot({1, 0, 0}, "crowder", true);
    for (EnemyBot* b : {bot, other}) b->sensSqr = 0;
    other->stopRadius = 0;
    h_.StepFrames(2);
    EXPECT_LT(engine::Vector3::Distance(bot->pointToMove, {0, 0, 0}), 0.2f) << "its own position";
    h_.StepSeconds(2);
    ASSERT_NE(bot->enemyState, EnemyStates::Dead);
    Vector3 at = bot->transform()->position();
    // The height is dropped, so settling on the floor does not count as walking away.
    at.y = 0;
    EXPECT_LT(at.magnitude(), 0.1f) << "it stays where it stood";
    EXPECT_NE(bot->enemyState, EnemyStates::Walk) << "not walking on the spot";
}
}  // namespace

namespace {

// The inclusive test accepts 0 and 1 as in view, the strict one does not, so a point exactly on
// the edge gets different answers. Both refuse a negative depth, even when x and y are in the
// middle of the screen.
TEST(DeathmatchPickups, ThePickupSeesTheScreenEdgeTheGrantDoesNot) {
    struct Case {
        Vector3 viewport;
        bool pickup, grant;
    };
    for (const Case c :
         {Case{{0, 0.5f, 10}, true, false}, Case{{0.5f, 1, 10}, true, false}, Case{{0.5f, 0.5f, 10}, true, true},
          Case{{0.5f, 0.5f, -10}, false, false}, Case{{-0.01f, 0.5f, 10}, false, false}}) {
        EXPECT_EQ(SuperPowerSpawner::InViewInclusive(c.viewport), c.pickup) << c.viewport.x << "," << c.viewport.y;
        EXPECT_EQ(SuperPowerSpawner::InViewStrict(c.viewport), c.grant) << c.viewport.x << "," << c.viewport.y;
    }
}

}  // namespace

namespace {

// The game times at which `bot` fired during `seconds`, frame by frame.
std::vector<float> ShotTimes(harness::Harness& h, EnemyBot* bot, float seconds) {
    std::vector<float> shots;
    // A shot is noticed as a change of lastFireTime over one frame, so at most one is recorded per
    // frame. A burst also moves that field when it starts and ends, so the result counts shots
    // only for single fire. The length is cut to whole frames: 3.5 s makes 210.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        const float before = bot->lastFireTime;
        h.StepFrames(1);
        if (bot->lastFireTime != before) shots.push_back(engine::Time::time());
    }
    return shots;
}

TEST_F(DeathmatchBotsTest, ABotFiresOnceASecondOnlyFacingItsTargetWithAClearRayInsideItsSquare) {
    struct Case {
        const char* what;
        Vector3 target;
        bool wall, fires;
    };
    // Both angles keep the target 4 m away and differ only in direction. One lies just under 10
    // degrees from the shooter's facing and fires, the other just over and does not.
    const float r9 = 9 * engine::Mathf::Deg2Rad, r11 = 11 * engine::Mathf::Deg2Rad;
    for (const Case c : {Case{"ahead", {0, 0, 4}, false, true},
                         Case{"9 degrees off", {4 * std::sin(r9), 0, 4 * std::cos(r9)}, false, true},
                         Case{"11 degrees off", {4 * std::sin(r11), 0, 4 * std::cos(r11)}, false, false},
                         Case{"sensed, outside the shoot square", {0, 0, 6.5f}, false, false},
                         Case{"behind a wall", {0, 0, 4}, true, false}}) {
        roster_->enemysDataList.clear();
        EnemyBot* shooter = Bot({0, 0, 0}, "shooter");
        // Without this the bot would turn towards its target, and the 11 degree case would soon be
        // facing it.
        shooter->rotationSpeed = 0;  // it keeps facing +z
        EnemyBot* target = Bot(c.target, "target");
        target->sensSqr = 0;  // it never aims back
        GameObject* wall = c.wall ? Wall({0, 1, 2}, {4, 4, 0.5f}) : nullptr;
        const std::vector<float> shots = ShotTimes(h_, shooter, 3.5f);
        EXPECT_EQ(!shots.empty(), c.fires) << c.what;
        // The small allowance covers the rounding of game times held as floats.
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 1 - 1e-4f) << c.what;
        if (c.fires) {
            // Three shots in 3.5 s at one per second mean that the first does not come at once:
            // shots at 0, 1, 2 and 3 s would make four.
            EXPECT_EQ(shots.size(), 3u) << c.what;
        }
        for (GameObject* go : {shooter->gameObject(), target->gameObject(), wall})
            if (go) engine::Object::Destroy(go);
        // Bullets still in flight would carry over into the next case and could hit its bots.
        for (auto* b : engine::Object::FindObjectsOfType<Deathmatch::EnemyBullet>())
            engine::Object::Destroy(b->gameObject());
        h_.StepFrames(1);
    }
}

TEST_F(DeathmatchBotsTest, AShotgunBlastLeavesAtMinusFiveZeroAndPlusFiveDegrees) {
    EnemyBot* bot = Bot({0, 0, 0}, "blaster");
    bot->ShotgunPowerUp(10, 11, 10, 1, 2);
    bot->ShotgunShot({0, 1, 0}, {0, 0, 1});
    std::vector<float> yaws;
    for (auto* pellet : engine::Object::FindObjectsOfType<Deathmatch::EnemyBullet>()) {
        const Vector3 f = pellet->transform()->forward();
        // The arguments are x before z, so the angle is measured from +z, the direction of the
        // shot, and grows towards +x.
        yaws.push_back(std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg);
    }
    // The search promises no order, so the angles are sorted before they are compared one by one.
    std::sort(yaws.begin(), yaws.end());
    ASSERT_EQ(yaws.size(), 3u);
    EXPECT_NEAR(yaws[0], -5, 1e-3f);
    EXPECT_NEAR(yaws[1], 0, 1e-3f);
    EXPECT_NEAR(yaws[2], 5, 1e-3f);
    EXPECT_EQ(bot->powerUpBullets, 9) << "one blast, one shot of the power-up";
}

TEST_F(DeathmatchBotsTest, ABurstCutShortByItsTargetsDeathStillUsesOneShot) {
    EnemyBot* shooter = Bot({0, 0, 0}, "shooter");
    EnemyBot* target = Bot({0, 0, 4}, "target");
    target->firePause = 1000;  // it never fires back
    // The target must be unshielded before the power-up starts, because the hit in the middle of
    // the burst has to kill it.
    h_.StepSeconds(2.6f);      // both shields down
    shooter->MachinePowerUp(10, 5, 11, 1, 4, 8);
    float started = -1;
    for (int frame = 0; frame < 120 && started < 0; ++frame) {
        h_.StepFrames(1);
        // A fire time more than 100 s ahead of the clock is the mark of a running burst.
        if (shooter->lastFireTime > engine::Time::time() + 100) started = engine::Time::time();
    }
    ASSERT_GE(started, 0) << "the burst began";
    auto bullets = [] { return engine::Object::FindObjectsOfType<Deathmatch::EnemyBullet>().size(); };
    // Single shots from the wait above may still be flying, so the burst is counted against a
    // baseline. The burst's first bullet already exists at this point and is taken off, which
    // makes the later differences count it.
    const std::size_t before = bullets() - 1;  // the burst's first bullet is out
    h_.StepSeconds(0.13f);
    EXPECT_EQ(bullets() - before, 2u) << "the second bullet is out";
    target->SetDamage(1e6f, {0, 0, 1}, shooter->enemyData);
    ASSERT_EQ(target->enemyState, EnemyStates::Dead);
    // The third bullet would be due about 0.25 s into the burst. This step goes beyond that, to
    // about 0.33 s, so a burst that ignored the death would show an extra bullet.
    h_.StepSeconds(0.2f);
    // Two of five bullets left the gun, yet one shot is charged, as for a full burst. The power-up
    // goes on with nine left and keeps its shorter pause.
    EXPECT_EQ(shooter->powerUpBullets, 9);
    EXPECT_EQ(shooter->powerUpType, PowerUpTypes::MachineGunAmmo);
    // A full burst would keep the far future mark for at least 0.625 s. A normal time at this
    // point shows that it was taken off early, so the bot can fire again.
    EXPECT_LT(shooter->lastFireTime, started + 0.4f) << "the burst ended at its next step";
    EXPECT_FLOAT_EQ(shooter->firePause, 0.25f);
    EXPECT_EQ(bullets() - before, 2u) << "no bullet after the death";
}

}  // namespace

namespace {

// A camera at the origin looking along +z: one spawn point 10 m ahead (visible), one behind.
TEST(DeathmatchPickups, AMapPickupEveryFiveSecondsOnAFreeVisiblePointBlockedTenSecondsAfterCollection) {
    harness::Harness h;
    engine::Random::InitState(3);
    auto* cam = h.Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->setTag("MainCamera");
    GameObject* points = h.Create("Points");
    h.Create("Ahead", points)->transform()->setPosition({0, 0, 10});
    h.Create("Behind", points)->transform()->setPosition({0, 0, -10});
    auto* spawner = h.Create("SuperPowerSpawner")->AddComponent<SuperPowerSpawner>();
    spawner->spawnPointsContainer = points->transform();
    spawner->shotgunPowerPrefab = engine::Resources::Load<GameObject>("prebaf/Deathmatch/ShotgunPickup");
    spawner->machineGunPowerPrefab = engine::Resources::Load<GameObject>("prebaf/Deathmatch/MachineGunPickup");
    auto items = [] { return engine::Object::FindObjectsOfType<PowerUpItem>(); };
    h.StepSeconds(4.9f);
    EXPECT_TRUE(items().empty());
    h.StepSeconds(0.2f);
    ASSERT_EQ(items().size(), 1u);
    PowerUpItem* first = items().front();
    EXPECT_EQ(first->spawnPointIndex, 0) << "only the visible point";
    // The pickup floats 1 m above its spawn point, which lies at y 0.
    EXPECT_EQ(first->transform()->position(), (Vector3{0, 1, 10}));
    EXPECT_NE(first->itemType, PowerUpTypes::HealthPack);
    // The clock now stands at about 10.1 s, so the second draw has passed. It may not stack a
    // pickup on the taken point or fall back on the one behind the camera.
    h.StepSeconds(5);
    EXPECT_EQ(items().size(), 1u) << "the visible point is taken, the other is off screen";
    // Collected at about 10.1 s: the point stays blocked until about 20.1 s, so the 15 s and 20 s
    // draws find nothing and the 25 s one places the next pickup.
    spawner->FreeSpawnPoint(first->spawnPointIndex);
    engine::Object::Destroy(first->gameObject());
    h.StepSeconds(10.4f);
    EXPECT_TRUE(items().empty()) << "blocked through the 20 s draw";
    // From about 20.5 s this goes to about 25.2 s, just past the next draw, when the point is free
    // again.
    h.StepSeconds(4.7f);
    EXPECT_EQ(items().size(), 1u);
}

}  // namespace

namespace {

// Difficulty 2: a grant about every 15 s (plus the frame after a grant), only to the bot off
// screen; the one in front of the camera never gets one.
TEST_F(DeathmatchBotsTest, AtDifficultyTwoABotOffScreenGetsAPowerUpAboutEveryFifteenSeconds) {
    auto* level = managers_->AddComponent<Deathmatch::LevelManager>();
    Deathmatch::LevelManager::Instance = level;
    // The difficulty is written into the save data before any frame is stepped, so the spawner
    // works with 2 from its first frame.
    level->GetSaveMainGame().difficultyIO = 2;
    auto* cam = h_.Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->setTag("MainCamera");
    EnemyBot* behind = Bot({0, 0, -10}, "behind");
    EnemyBot* ahead = Bot({0, 0, 10}, "ahead");
    // Without targets the two bots do not fight, so both live through the 50 s and stay on their
    // side of the camera.
    for (EnemyBot* b : {behind, ahead}) b->sensSqr = 0;
    h_.Create("SuperPowerSpawner")->AddComponent<SuperPowerSpawner>();
    std::vector<float> grants;
    // Fifty seconds leave room for grants near 15, 30 and 45 s, the three that the check below
    // needs for two gaps.
    for (int frame = 0; frame < 50 * 60; ++frame) {
        h_.StepFrames(1);
        if (behind->powerUpType != PowerUpTypes::Empty) {
            grants.push_back(engine::Time::time());
            behind->powerUpType = PowerUpTypes::Empty;  // spent at once, so the next shows
            behind->powerUpBullets = 0;
        }
        // This is checked in each frame, because a look at the end would miss a power-up that was
        // given and used up in between.
        ASSERT_EQ(ahead->powerUpType, PowerUpTypes::Empty) << "on screen at " << engine::Time::time();
    }
    ASSERT_GE(grants.size(), 3u);
    for (std::size_t i = 1; i < grants.size(); ++i) EXPECT_NEAR(grants[i] - grants[i - 1], 15, 0.1f) << i;
    Deathmatch::LevelManager::Instance = nullptr;
}

}  // namespace

namespace {

// On the player's screen a bot's shot at the hero depends on the ray alone: the square gives way
// to the distance for him, not for a bot at the same range.
TEST_F(DeathmatchBotsTest, OnScreenTheShotAtTheHeroIgnoresTheSquare) {
    Deathmatch::HeroController* hero = HeroRecord();
    // The hero's record hangs on an inactive object, so a separate body with the Hero tag and a
    // collider gives the ray something to hit. The target below joins the two.
    GameObject* heroBody = h_.Create("heroBody");
    heroBody->setTag("Hero");
    // Off the z axis: straight along it |dz| equals the distance and the square's exclusive bound fails.
    heroBody->transform()->setPosition({1, 0, 20});
    auto* capsule = heroBody->AddComponent<engine::CapsuleCollider>();
    capsule->setCenter({0, 1, 0});
    capsule->setHeight(2);
    capsule->setRadius(0.4f);
    EnemyBot* far = Bot({20, 0, 0}, "far");
    EnemyBot* shooter = Bot({0, 0, 0}, "shooter");
    h_.StepFrames(1);
    // The targets are built by hand, so the method is tested on exactly these and not on what the
    // shooter would pick for itself.
    auto toHero = std::make_shared<Deathmatch::TargetStruct>();
    toHero->targetTransform = heroBody->transform();
    toHero->targetHeroController = hero;
    auto toBot = std::make_shared<Deathmatch::TargetStruct>();
    toBot->targetTransform = far->transform();
    toBot->targetScript = far;
    struct Case {
        bool onScreen;
        Deathmatch::TargetRef target;
        bool clear;
    };
    // The hero is about 20.02 m away. On screen that distance takes the place of the half side,
    // and his z of 20 fits inside it. Off screen the shoot square applies and he is far outside,
    // as is the bot at 20 m even on screen.
    for (const Case& c : {Case{true, toHero, true}, Case{false, toHero, false}, Case{true, toBot, false}}) {
        shooter->isInHeroTrapezoid = c.onScreen;
        EXPECT_EQ(shooter->CheckShotPossibilityRayCast(c.target, shooter->shootSqr), c.clear)
            << c.onScreen << (c.target == toHero ? " hero" : " bot");
    }
}

}  // namespace
