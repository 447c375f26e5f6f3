#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBomb.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyStone.h"
#include "tests/game/Arcade/Shooter/FightRoom.h"

using namespace engine;

namespace {

bool Noticed(const Enemy* e) { return e->enemyState != EnemyStates::Idle && e->enemyState != EnemyStates::Walk; }

// Sight: within the sense radius and the 140° view, once the hero has moved; an axe man out of
// reach but within sense chases at once.
TEST(EnemySenses, SightNeedsTheHerosFirstMoveRangeAndView) {
    struct Case {
        const char* name;
        const char* kind;
        Vector3 hero;
        bool moved;
        bool noticed;
        EnemyStates state;
    };
    for (const Case& c : {
             Case{"in front within 7", "Pistol", {0, 0, 5}, true, true, EnemyStates::Aim},
             Case{"before the hero moved", "Pistol", {0, 0, 5}, false, false, EnemyStates::Idle},
             Case{"behind", "Pistol", {0, 0, -5}, true, false, EnemyStates::Idle},
             Case{"135 degrees off", "Pistol", {4.5f, 0, -4.5f}, true, true, EnemyStates::Aim},
             Case{"beyond 7", "Pistol", {0, 0, 7.5f}, true, false, EnemyStates::Idle},
             Case{"axe man out of reach", "Axe", {0, 0, 3}, true, true, EnemyStates::FollowHero},
             Case{"axe man, behind, out of reach", "Axe", {0, 0, -3}, true, true, EnemyStates::FollowHero},
         }) {
        FightRoom f;
        f.HeroAt(c.hero);
        Enemy* e = f.Spawn(c.kind, {0, 0, 0});
        f.StepFrames(1);
        if (c.moved) f.HeroMoved();
        f.StepFrames(2);
        EXPECT_EQ(Noticed(e), c.noticed) << c.name;
        if (c.noticed) {
            EXPECT_TRUE(e->isAgress) << c.name;
            if (c.state == EnemyStates::Aim)
                EXPECT_TRUE(e->enemyState == EnemyStates::Aim || e->enemyState == EnemyStates::Shoot) << c.name;
            else
                EXPECT_EQ(e->enemyState, c.state) << c.name;
        }
    }
}

// Hearing: a shot within 7 wakes an idle enemy 0.5 s later, a hit within 3.5 after 0.25 s, and
// each only once.
TEST(EnemySenses, HearingReactsLateAndOnce) {
    FightRoom f;
    f.HeroAt({0, 0, -5});  // behind all of them
    Enemy* shot = f.Spawn("Pistol", {0, 0, 0});
    Enemy* far = f.Spawn("Pistol", {-12, 0, 0});
    Enemy* nearHit = f.Spawn("Pistol", {10, 0, 0});
    Enemy* farHit = f.Spawn("Pistol", {-10, 0, 8});
    f.StepFrames(1);
    f.HeroMoved();
    for (Enemy* e : {shot, far}) e->CheckIfCanHear();
    nearHit->EnemyHitCheckIfCanHear({10, 0, 3.4f});
    farHit->EnemyHitCheckIfCanHear({-10, 0, 11.6f});
    f.Step(0.2f);
    EXPECT_FALSE(Noticed(nearHit)) << "a hit is heard 0.25 s later";
    f.Step(0.1f);
    EXPECT_TRUE(Noticed(nearHit));
    EXPECT_FALSE(Noticed(shot)) << "a shot is heard 0.5 s later";
    f.Step(0.25f);
    EXPECT_TRUE(Noticed(shot));
    EXPECT_FALSE(Noticed(far)) << "12 away";
    EXPECT_FALSE(Noticed(farHit)) << "3.6 from the hit";

    // Once only: back to idle, turned away, and the next shot is not heard.
    f.HeroAt({0, 0, 30});
    shot->Revive();
    shot->transform()->setRotation(Quaternion::Euler(0, 180, 0));
    f.StepFrames(2);
    shot->Revive();
    f.HeroAt({shot->transform()->position().x, 0, shot->transform()->position().z + 5});
    shot->CheckIfCanHear();
    f.Step(1);
    EXPECT_EQ(shot->enemyState, EnemyStates::Idle);
}

TEST(EnemySenses, APackChasesTogetherAndPackZeroNever) {
    FightRoom f;
    f.HeroAt({0, 0, -20});
    std::vector<Enemy*> enemies;
    for (int pack : {1, 1, 0, 2})
        enemies.push_back(f.Spawn("Pistol", {static_cast<float>(enemies.size()) * 3, 0, 0},
                                  [pack](Enemy& e) { e.packNumber = pack; }));
    f.StepFrames(1);
    f.HeroMoved();
    for (Enemy* e : enemies) e->CheckPackToAtackHero(1);
    f.StepFrames(1);
    EXPECT_EQ(enemies[0]->enemyState, EnemyStates::FollowHero);
    EXPECT_EQ(enemies[1]->enemyState, EnemyStates::FollowHero);
    EXPECT_EQ(enemies[2]->enemyState, EnemyStates::Idle);
    EXPECT_EQ(enemies[3]->enemyState, EnemyStates::Idle);
}

TEST(EnemyChase, APartialPathSendsTheChaserIdle) {
    FightRoom f;
    f.HeroAt({0, 0, 40});  // on the island
    Enemy* e = f.Spawn("Pistol", {0, 0, 0});
    f.StepFrames(1);
    f.HeroMoved();
    e->ReactionDelay();
    EXPECT_EQ(e->enemyState, EnemyStates::FollowHero);
    f.StepFrames(3);
    EXPECT_EQ(e->enemyState, EnemyStates::Idle);
}

// Creation times of the enemy bullets over `seconds`, and the bullets themselves.
struct Volley {
    std::vector<float> times;
    std::vector<Ref<EnemyBullet>> bullets;
};
Volley Watch(FightRoom& f, float seconds) {
    Volley v;
    std::size_t seen = 0;
    for (float t = 0; t < seconds; t += harness::Harness::kFrame) {
        f.StepFrames(1);
        std::vector<EnemyBullet*> now = f.Bullets();
        for (EnemyBullet* b : now) {
            bool known = false;
            for (const Ref<EnemyBullet>& k : v.bullets) known = known || k.get() == b;
            if (!known) {
                v.bullets.emplace_back(b);
                v.times.push_back(Time::time());
            }
        }
        seen = now.size();
    }
    (void)seen;
    return v;
}

TEST(EnemyAttack, TheFirstAttackComesHalfToTwoSecondsAfterFacingLaterOnesSooner) {
    for (int seed : {1, 2, 3, 4}) {
        FightRoom f;
        Random::InitState(seed);
        f.HeroAt({0, 0, 5});
        Enemy* e = f.Spawn("Pistol", {0, 0, 0}, [](Enemy& x) { x.fireRate = 1; });
        f.StepFrames(1);
        f.HeroMoved();
        float due = -1;
        for (int i = 0; i < 30 && due < 0; ++i) {
            f.StepFrames(1);
            if (e->enemyState == EnemyStates::Shoot) due = e->lastFireTime + e->firePause - Time::time();
        }
        EXPECT_GE(due, 0.5f - 0.02f) << seed;
        EXPECT_LE(due, 2.0f) << seed;
        // Out of reach and back: the next attack after facing him again comes 0.3 to 0.8 s later.
        f.Step(2.5f);
        f.HeroAt({0, 0, 14});
        float again = -1;
        for (int i = 0; i < 600 && again < 0; ++i) {
            const EnemyStates before = e->enemyState;
            f.StepFrames(1);
            if (before == EnemyStates::Aim && e->enemyState == EnemyStates::Shoot)
                again = e->lastFireTime + e->firePause - Time::time();
        }
        EXPECT_GE(again, 0.3f - 0.02f) << seed;
        EXPECT_LE(again, 0.8f) << seed;
    }
}

TEST(EnemyAttack, ThreeInARowFiresABurstThenPauses) {
    FightRoom f;
    f.HeroAt({0, 0, 5});
    f.Spawn("Rifle", {0, 0, 0}, [](Enemy& x) {
        x.fireRate = 1;
        x.firstShoot = false;  // no random first delay
    });
    f.StepFrames(1);
    f.HeroMoved();
    const Volley v = Watch(f, 4);
    ASSERT_GE(v.times.size(), 5u);
    const float frame = harness::Harness::kFrame;
    EXPECT_NEAR(v.times[1] - v.times[0], 1.0f / 3, 2 * frame);
    EXPECT_NEAR(v.times[2] - v.times[1], 1.0f / 3, 2 * frame);
    // The burst over, the pause of 1 s runs from the third bullet's trigger point.
    EXPECT_NEAR(v.times[3] - v.times[2], 1.0f + 0.1f, 2 * frame);
    EXPECT_NEAR(v.times[4] - v.times[3], 1.0f / 3, 2 * frame);
}

TEST(EnemyAttack, ThreeFannedSpreadsTwentyDegreesEachSide) {
    FightRoom f;
    f.HeroAt({0, 0, 5});
    f.Spawn("Pistol", {0, 0, 0}, [](Enemy& x) { x.shotType = ShotTypes::ThreeFanned; });
    f.StepFrames(1);
    f.HeroMoved();
    Volley v;
    for (int i = 0; i < 200 && v.bullets.empty(); ++i) v = Watch(f, harness::Harness::kFrame);
    ASSERT_EQ(v.bullets.size(), 3u);
    std::vector<float> yaws;
    for (const Ref<EnemyBullet>& b : v.bullets) {
        Vector3 d = b->transform()->forward();
        yaws.push_back(std::atan2(d.x, d.z) * 57.29578f);
    }
    EXPECT_NEAR(yaws[1] - yaws[0], 20, 0.01f);
    EXPECT_NEAR(yaws[2] - yaws[0], -20, 0.01f);
}

TEST(EnemyAttack, TheSniperFiresAtThePointLockedBeforeAndItsLineShows) {
    FightRoom f;
    f.HeroAt({0, 0, 8});
    Enemy* e = f.Spawn("Sniper", {0, 0, 0}, [](Enemy& x) { x.firstShoot = false; });
    f.StepFrames(1);
    f.HeroMoved();
    for (int i = 0; i < 120 && e->enemyState != EnemyStates::AimSniper; ++i) f.StepFrames(1);
    ASSERT_EQ(e->enemyState, EnemyStates::AimSniper);
    const float lockedAt = Time::time();
    const Vector3 locked = e->sniperShootHeroPos;
    EXPECT_EQ(locked, Vector3(0, 0, 8));
    LineRenderer* line = e->aimLineRenderer.get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->positionCount(), 9);
    f.HeroAt({4, 0, 8});  // he walks off: the shot still goes to where he stood
    Volley v;
    for (int i = 0; i < 240 && v.bullets.empty(); ++i) v = Watch(f, harness::Harness::kFrame);
    ASSERT_EQ(v.bullets.size(), 1u);
    EXPECT_GE(v.times[0] - lockedAt, 1.75f);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    const Vector3 d = v.bullets[0]->transform()->forward();
    EXPECT_NEAR(std::atan2(d.x, d.z), 0, 1e-3f) << "toward the locked point, not the hero";
}

// Bullets pass through enemies and other bullets and stop at the hero, walls and everything else;
// a hero against the muzzle is found by the look-back.
TEST(EnemyBulletFlight, StopsAtTheHeroAndWallsOnly) {
    struct Case {
        const char* name;
        float start;  // z of the bullet; the hero stands at z = 5
        bool wall;    // a wall at z = 3
        bool heroHurt;
    };
    for (const Case& c : {Case{"through an enemy and a bullet", 0, false, true}, Case{"into a wall", 0, true, false},
                          Case{"against the muzzle", 5.3f, false, true}}) {
        FightRoom f;
        f.HeroAt({0, 0, 5});
        f.hero->GetComponent<CapsuleCollider>()->setCenter({0, 1, 0});
        f.Spawn("Pistol", {0, 0, 2.5f})->transform()->setRotation(Quaternion::Euler(0, 180, 0));
        auto* other = f.LoadInto<EnemyBullet>("prebaf/Shooter/EnemyBullet", nullptr);
        other->transform()->setPosition({0, 1, 1.5f});
        other->Speed(0);
        if (c.wall) f.Box(f.room, "Wall", {0, 1, 3}, {4, 2, 0.2f});
        auto* bullet = f.LoadInto<EnemyBullet>("prebaf/Shooter/EnemyBullet", nullptr);
        bullet->transform()->setPosition({0, 1, c.start});
        bullet->Speed(20);
        bullet->Damage(7);
        const Ref<EnemyBullet> ref(bullet);
        f.Step(0.5f);
        EXPECT_EQ(f.hero->heroHealth, c.heroHurt ? 93 : 100) << c.name;
        EXPECT_FALSE(ref) << c.name << ": gone 0.1 s after its hit";
        EXPECT_TRUE(Ref<EnemyBullet>(other)) << c.name << ": the other bullet flies on";
    }
}

TEST(EnemyThrows, ABombLandsOnTheHerosPointAndHurtsEveryListedEnemyWithinTwo) {
    struct Case {
        const char* name;
        Vector3 hero;
        bool throwerHurt;
        bool walksOut;
    };
    for (const Case& c : {Case{"hero 5 away", {0, 0, 5}, false, false}, Case{"hero at 1.5", {0, 0, 1.5f}, true, false},
                          Case{"hero walks out", {0, 0, 5}, false, true}}) {
        FightRoom f;
        f.HeroAt(c.hero);
        Enemy* bomber = f.Spawn("Bomber", {0, 0, 0}, [](Enemy& x) { x.firstShoot = false; });
        Enemy* near = f.Spawn("Pistol", c.hero + Vector3{1.5f, 0, 0.5f});
        Enemy* far = f.Spawn("Pistol", c.hero + Vector3{2.5f, 0, 0.5f});
        f.StepFrames(1);
        // Only the bomber sees him: the others face away.
        for (Enemy* e : {near, far}) e->transform()->setRotation(Quaternion::Euler(0, 90, 0));
        bomber->HeroFirstMove(true);
        EnemyBomb* bomb = nullptr;
        for (int i = 0; i < 300 && bomb == nullptr; ++i) {
            f.StepFrames(1);
            for (EnemyBomb* b : Object::FindObjectsOfType<EnemyBomb>())
                if (b->isThrown) bomb = b;
        }
        ASSERT_NE(bomb, nullptr) << c.name;
        EXPECT_EQ(bomb->endPoint, c.hero) << c.name;
        if (c.walksOut) f.HeroAt(c.hero + Vector3{-2.5f, 0, 0});
        ASSERT_TRUE(bomb->lineTimer) << c.name;
        EXPECT_EQ(bomb->line->positionCount(), 50);
        EXPECT_NEAR(bomb->line->GetPosition(0).x, std::sin(20 * 0.0174533f) * 5, 1e-4f);
        const Ref<EnemyBomb> ref(bomb);
        for (int i = 0; i < 120 && ref && ref->isThrown; ++i) f.StepFrames(1);
        ASSERT_TRUE(ref) << c.name;
        EXPECT_NEAR(Vector3::Distance(ref->transform()->position(), c.hero), 0, 1e-4f) << c.name << ": landed";
        const float left = ref->explosionTime - Time::time();
        EXPECT_LT(left, 0.2f) << c.name << ": the blast is due as it lands";
        f.Step(std::max(left, 0.0f) + 2 * harness::Harness::kFrame);
        EXPECT_EQ(near->health, near->maxHealth - bomber->damage) << c.name;
        EXPECT_EQ(far->health, far->maxHealth) << c.name;
        EXPECT_EQ(bomber->health < bomber->maxHealth, c.throwerHurt) << c.name;
        EXPECT_EQ(f.hero->heroHealth, c.walksOut ? 100 : 100 - bomber->damage) << c.name;
        EXPECT_FALSE(ref->line) << c.name << ": the marker goes with the blast";
        f.Step(0.6f);
        EXPECT_NE(bomber->enemyParts.shootPoint->childCount(), 0) << c.name << ": a new bomb in hand";
    }
}

TEST(EnemyThrows, TheStonesColliderWakesATenthOfASecondAfterTheThrow) {
    FightRoom f;
    f.HeroAt({0, 0, 6});
    auto* stone = f.LoadInto<EnemyStone>("prebaf/Shooter/EnemyStone", nullptr);
    ASSERT_NE(stone, nullptr);
    stone->transform()->setPosition({0, 1, 0});
    f.StepFrames(1);
    auto* sphere = stone->transform()->GetChild(0)->gameObject()->GetComponent<SphereCollider>();
    EXPECT_FALSE(sphere->enabled());
    const Enemy::Throw launch = Enemy::BallisticThrow({0, 1, 0}, {0, 0, 6}, -9.81f);
    stone->Throw(launch.velocity);
    f.Step(0.05f);
    EXPECT_FALSE(sphere->enabled());
    f.Step(0.08f);
    EXPECT_TRUE(sphere->enabled());
    EXPECT_EQ(stone->gameObject()->layer(), 0);
    const Ref<EnemyStone> ref(stone);
    f.Step(launch.time + 0.1f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->stoneDestroyed) << "it broke where it landed";
    f.Step(1);
    EXPECT_FALSE(ref) << "gone 1 s after breaking";
}

// A stone that meets the hero in flight hurts him once and breaks; one landing where he has left
// breaks without harm.
TEST(EnemyThrows, AStoneHurtsTheHeroItMeetsOnce) {
    for (bool stays : {true, false}) {
        FightRoom f;
        f.HeroAt({0, 0, 6});
        f.hero->GetComponent<CapsuleCollider>()->setCenter({0, 1, 0});
        auto* stone = f.LoadInto<EnemyStone>("prebaf/Shooter/EnemyStone", nullptr);
        stone->transform()->setPosition({0, 1, 0});
        stone->Damage(8);
        f.StepFrames(1);
        const Enemy::Throw launch = Enemy::BallisticThrow({0, 1, 0}, {0, 0, 6}, -9.81f);
        stone->Throw(launch.velocity);
        if (!stays) f.HeroAt({4, 0, 6});
        f.Step(launch.time + 0.2f);
        EXPECT_TRUE(stone->stoneDestroyed) << stays;
        EXPECT_EQ(stone->isStoneHitHero, stays);
        EXPECT_EQ(f.hero->heroHealth, stays ? 92 : 100);
    }
}

TEST(EnemyDeath, CoinsLayersPushAndSinking) {
    FightRoom f;
    f.HeroAt({0, 0, -20});
    Enemy* e = f.Spawn("Pistol", {2, 0, 3});
    f.StepFrames(1);
    const Ref<Enemy> ref(e);
    const Vector3 head0 = e->enemyParts.headRB->transform()->position();
    e->SetDamage(e->health, {0, 0, 1});
    EXPECT_EQ(e->enemyState, EnemyStates::Dead);
    ASSERT_NE(f.coins->SystemOf(ParticleManager::ParticleTypes::Money), nullptr);
    std::vector<Particle> coins;
    f.coins->SystemOf(ParticleManager::ParticleTypes::Money)->GetParticles(coins);
    ASSERT_EQ(coins.size(), 3u);
    for (const Particle& p : coins) {
        EXPECT_NEAR(p.position.y, 0.5f, 1e-5f);
        EXPECT_LE(std::fabs(p.position.x - 2), 0.5f);
        EXPECT_LE(std::fabs(p.position.z - 3), 0.5f);
        EXPECT_GT(p.velocity.y, 0) << "a burst upward";
    }
    const int dead = Layers::NameToLayer("DeadEnemy");
    const int notPhysics = Layers::NameToLayer("NotPhisiks");
    EXPECT_EQ(e->gameObject()->layer(), dead);
    EXPECT_EQ(e->transform()->Find("Shadow")->gameObject()->layer(), notPhysics);
    EXPECT_EQ(e->transform()->Find("Body/Hips")->gameObject()->layer(), dead);
    EXPECT_EQ(e->transform()->parent(), f.lm->transform()) << "the body belongs to the mode controller";
    f.Step(0.2f);
    EXPECT_GT(e->enemyParts.headRB->transform()->position().z, head0.z + 0.5f) << "pushed along the shot";
    f.Step(1.4f);  // 1.6 s: sinking
    const float y0 = ref->transform()->position().y;
    f.Step(0.5f);
    ASSERT_TRUE(ref);
    EXPECT_LT(ref->transform()->position().y, y0 - 1);
    f.Step(0.6f);
    EXPECT_FALSE(ref) << "gone 2.5 s after death";
}

}  // namespace
