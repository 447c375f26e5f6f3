// Human_v2: firing points and loops, the delayed alarm, the wave release wait, the enemy sniper's
// cover shots, the grenadier's cycle, the horseman's ride and series, and the gunfights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/UI/GrenadeWaitBar.h"
#include "game/campaign/newEnemy/BulletForCivil.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "game/campaign/newEnemy/WaitPointHorse.h"
#include "game/weapons/BulletTrailEffectSniper.h"
#include "tests/game/campaign/HumanFixture.h"

namespace {

using Kind = Human_v2::TypeNewEnemyEnum;
using Role = Human::HumanBanditType;

// Matches by prefix, so a clone with a suffix such as "(Clone)" counts under its plain name.
int Count(const char* prefix) {
    int n = 0;
    // An object already marked for destruction is left out, so a bullet or grenade removed in this
    // frame no longer counts though the search may still return it.
    for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().starts_with(prefix) && !t->gameObject()->destroyPending()) ++n;
    return n;
}

}  // namespace

class HumanV2 : public HumanLevel {
protected:
    // Spawns a fighter with shared defaults. The configure callback runs after they are set, so a
    // test can replace any of them: several swap runNonStop for idleShot.
    Human_v2* Soldier(engine::Vector3 at, const std::function<void(Human_v2&)>& configure) {
        return Spawn<Human_v2>("prebaf/Human/Fighter", at, [&](Human_v2& h) {
            h._typeTargetAttack = Human_v2::TypeTargetAttackEnum::hero;  // a plain soldier
            h.humanBanditType = Role::runNonStop;
            h.speedWhenGoToShot = 5;
            h.shotWait = 0.5f;
            configure(h);
        });
    }
};

// Runs the same route without and then with Loop. Each shot is logged with the point the soldier
// stood at, so the order of the log shows where he stopped to fire.
TEST_F(HumanV2, AFiringPointTakesItsShotsThenTheRouteGoesOnOrLoops) {
    for (bool loop : {false, true}) {
        engine::Transform* a = Point("a", {0, 0, 5});
        engine::Transform* s2 = Point("s2", {5, 0, 5});
        engine::Transform* b = Point("b", {5, 0, 0});
        Human_v2* h = Soldier({0, 0, 0}, [&](Human_v2& s) {
            s.wayPointsBandit = {a, s2, b};
            s.Loop = loop;
        });
        harness_.StepFrames(1);
        h->attemptStart();
        std::vector<std::string> shotsAt;  // the point the soldier stood at for each shot
        int seen = 0;
        // 14 s at 60 frames a second, long enough for a looping soldier to reach s2 at least
        // twice.
        for (int frame = 0; frame < 60 * 14; ++frame) {
            harness_.StepFrames(1);
            // A shot is seen as a change of the soldier's own counter between two frames, so the
            // position read next is the one he fired from, to within a frame.
            if (h->_bossShotCount != seen) {
                seen = h->_bossShotCount;
                // s2 and b are 5 units apart, so with a radius of 0.6 both tests cannot hold at
                // once. A shot fired on the way between points is logged as "?" and fails the
                // checks below.
                const bool atS2 = engine::Vector3::Distance(h->transform()->position(), s2->position()) < 0.6f;
                const bool atB = engine::Vector3::Distance(h->transform()->position(), b->position()) < 0.6f;
                shotsAt.push_back(atS2 ? "s2" : atB ? "b" : "?");
            }
        }
        // Stops the test before entries 0 and 1 are read from a log that is too short.
        ASSERT_GE(shotsAt.size(), 3u) << loop;
        EXPECT_EQ(shotsAt[0], "s2");
        EXPECT_EQ(shotsAt[1], "s2");
        if (!loop) {
            // Without Loop the route ends at b, and every shot after the two at s2 has to come
            // from there.
            for (std::size_t i = 2; i < shotsAt.size(); ++i) EXPECT_EQ(shotsAt[i], "b") << i;
        } else {
            EXPECT_EQ(std::count(shotsAt.begin(), shotsAt.end(), "b"), 0) << "no end to fire at";
            EXPECT_GE(std::count(shotsAt.begin(), shotsAt.end(), "s2"), 4) << "two shots on every pass";
        }
        // The second round makes points with the same names. The soldier and the old points go
        // first, and one frame passes so that their destruction is done before the new ones
        // appear.
        engine::Object::Destroy(h->gameObject());
        for (engine::Transform* p : {a, s2, b}) engine::Object::Destroy(p->gameObject());
        harness_.StepFrames(1);
    }
}

// All three soldiers get the alarm in the same frame, so the differences in IsAttempt come from
// waitForStart and deadHumanWait alone.
TEST_F(HumanV2, TheAlarmWaitsForItsSecondsAndForAnotherPersonsDeath) {
    Human_v2* late = Soldier({0, 0, 0}, [](Human_v2& s) {
        s.humanBanditType = Role::idleShot;
        s.waitForStart = 3;
    });
    Human_v2* other = Soldier({4, 0, 0}, [](Human_v2& s) { s.humanBanditType = Role::idleShot; });
    // The soldier waited for has to exist before this one is configured, because deadHumanWait
    // takes his game object.
    Human_v2* waiter = Soldier({8, 0, 0}, [&](Human_v2& s) {
        s.humanBanditType = Role::idleShot;
        s.deadHumanWait = other->gameObject();
    });
    harness_.StepFrames(1);
    for (Human_v2* h : {late, other, waiter}) h->attemptStart();
    // The checks at 2.9 s and 3.1 s bracket the 3 s wait from both sides, so an early alarm fails
    // as well as a late one.
    Seconds(2.9f);
    EXPECT_FALSE(late->IsAttempt());
    Seconds(0.2f);
    EXPECT_TRUE(late->IsAttempt());
    EXPECT_FALSE(waiter->IsAttempt());
    // This call kills at once; it serves as the kill in the other tests too.
    other->addDamageExplosuv(false, std::nullopt);
    // The 0.4 s between two tests plus 0.05 s, which is three frames of slack.
    Seconds(0.45f);
    EXPECT_TRUE(waiter->IsAttempt()) << "found at the next test, 0.4 s at most";
}

// attemptStart is not called here: the release itself has to lead to the alarm, once
// stayWaitSecondBandit has run out.
TEST_F(HumanV2, AWaveReleaseAfterTheAlarmShowsAtOnceAndReactsLater) {
    Human_v2* h = Soldier({0, 0, 0}, [](Human_v2& s) {
        s.humanBanditType = Role::idleShot;
        s.stayWaitSecondBandit = 2;
    });
    // Set before the first frame, so the soldier is already hidden when that frame is over.
    h->SetWaveManager(nullptr, true);
    harness_.StepFrames(1);
    EXPECT_FALSE(h->gameObject()->activeSelf());
    h->EnableEnemyFromWaveManager(true);
    // No frame is stepped after the release, so the soldier has to be shown within the call
    // itself.
    EXPECT_TRUE(h->gameObject()->activeSelf());
    Seconds(1.9f);
    EXPECT_FALSE(h->IsAttempt());
    Seconds(0.2f);
    EXPECT_TRUE(h->IsAttempt());
}

// The camera state is left as the fixture set it, which counts as hiding. The later sniper test
// sets it to aiming to bring the hero out.
TEST_F(HumanV2, TheEnemySniperFiresHarmlessShotsWhileTheHeroHides) {
    Human_v2* sniper =
        Spawn<Human_v2>("prebaf/Human/EnemySniper_rifl", {0, 0, 10}, [](Human_v2& s) { s.coverShot = 3; });
    // The spawn leaves the role unset. It is after this first frame that the sniper has idleShot
    // and his own idle pose.
    harness_.StepFrames(1);
    EXPECT_EQ(sniper->humanBanditType, Role::idleShot) << "forced to stand";
    EXPECT_EQ(sniper->anim->GetInteger("idleType"), 2);
    sniper->attemptStart();
    std::vector<int> shots;
    int trails = 0;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        harness_.StepFrames(1);
        const int now = Count("sniper_bullet_trail");
        // A rise in the number of trails marks a shot. When old trails vanish the count falls,
        // which only lowers the base for the next comparison.
        if (now > trails) shots.push_back(frame);
        trails = now;
    }
    // Without this the loop over the gaps would pass with no shots at all.
    ASSERT_GE(shots.size(), 3u);
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR((shots[i] - shots[i - 1]) / 60.0f, 4.0f, 0.1f) << "3 s in cover plus the 1 s clip";
    EXPECT_TRUE(sniper->_notDamage);
}

// First measures the steady rhythm of throws, then kills the grenadier with a grenade pending and
// watches that none follows.
TEST_F(HumanV2, TheGrenadierThrowsEveryFourSecondsAndNotOnceDeadInTheFuse) {
    engine::Transform* landing = Point("Landing", {0, 0, -18});
    Point("spot", {0, 0, -18})->SetParent(landing);
    engine::Transform* s1 = Point("s1", {0, 0, 2});
    Human_v2* grenadier = Spawn<Human_v2>("prebaf/Human/Grenadier", {0, 0, 0}, [&](Human_v2& s) {
        s.wayPointsBandit = {s1};
        s.PointForTargetGrenade = landing;
        s.speedWhenGoToShot = 4;
    });
    harness_.StepFrames(1);
    grenadier->attemptStart();
    std::vector<int> throws;
    int grenades = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        harness_.StepFrames(1);
        const int now = Count("Granade");
        // Grenades are counted like the sniper's trails: only a rise is a throw, and a grenade
        // that goes off lowers the base.
        if (now > grenades) throws.push_back(frame);
        grenades = now;
    }
    ASSERT_GE(throws.size(), 3u);
    for (std::size_t i = 1; i < throws.size(); ++i)
        EXPECT_NEAR((throws[i] - throws[i - 1]) / 60.0f, 4.0f, 0.1f) << "fuse 2 s plus pause 2 s";
    // He started 2 units from s1, so this also shows that he reached it.
    EXPECT_LT(engine::Vector3::Distance(grenadier->transform()->position(), s1->position()), 0.6f) << "never moves on";

    // Killed while its fuse burns: no grenade from it, and its bar goes with it.
    const float fuse = grenadier->_waitAttackTimeInner;
    while (!(grenadier->_waitAttackGranade && grenadier->_waitAttackTimeInner > 1)) harness_.StepFrames(1);
    (void)fuse;
    grenadier->addDamageExplosuv(false, std::nullopt);
    // The base is taken after the kill, so a grenade that is still lying about from an earlier
    // throw is not held against him.
    int thrown = 0, grenadesNow = Count("Granade");
    // 4 s is a whole cycle of fuse and pause, so a living grenadier would have thrown within it.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        harness_.StepFrames(1);
        const int now = Count("Granade");
        if (now > grenadesNow) ++thrown;
        grenadesNow = now;
    }
    EXPECT_EQ(thrown, 0);
}

// ----- the horseman -----

class Horseman : public HumanLevel {
protected:
    // Spawns the horseman at the origin with his start, loop and exit routes, any of which may be
    // empty, and raises the alarm. All three speeds are 6 units a second, so ride times follow
    // from distances: 12 units take 2 s.
    Human_v2* Rider(const std::vector<engine::Transform*>& start, const std::vector<engine::Transform*>& loop,
                    const std::vector<engine::Transform*>& exit) {
        Human_v2* h = Spawn<Human_v2>("prebaf/Human/Horseman", {0, 0, 0}, [&](Human_v2& s) {
            for (auto* p : start) s._wayPointsStart.emplace_back(p);
            for (auto* p : loop) s._wayPointsLoop.emplace_back(p);
            for (auto* p : exit) s._wayPointsDead.emplace_back(p);
            s._speedStart = s._speedLoop = s._speedDead = 6;
            // No delay after the alarm, so the times in the tests count from the return of this
            // helper.
            s._waitAttemtHorsStart = 0;
        });
        harness_.StepFrames(1);
        h->attemptStart();
        return h;
    }
    // Shots fired (tracers made) during `seconds`.
    int ShotsDuring(float seconds) {
        int shots = 0, bullets = Count("Bullet");
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness_.StepFrames(1);
            const int now = Count("Bullet");
            // Adds the size of the rise, so two tracers made in one frame count as two shots.
            if (now > bullets) shots += now - bullets;
            bullets = now;
        }
        return shots;
    }
};

TEST_F(Horseman, WithoutAShootingPointHeNeverShoots) {
    // The start point is plain "in"; the series test below names it "in_sht", and there he does
    // shoot.
    Rider({Point("in", {0, 0, 5})}, {Point("l1", {5, 0, 5}), Point("l2", {-5, 0, 5})}, {});
    EXPECT_EQ(ShotsDuring(8), 0);
}

TEST_F(Horseman, ASeriesOfFiveShotsASecondApartFollowsTheArm) {
    // The first point is 2 units away, about a third of a second's ride, so the wait below
    // normally ends well before its limit.
    Human_v2* h = Rider({Point("in_sht", {0, 0, 2})}, {Point("l1", {8, 0, 8}), Point("l2", {-8, 0, 8})}, {});
    int frame = 0;
    while (!h->_canShotHorse && frame++ < 120) harness_.StepFrames(1);
    // The frame in which the flag came up is time zero for the four windows below. They follow
    // each other without a gap, so each one starts where the last ended.
    ASSERT_TRUE(h->_canShotHorse);
    // 1 s before the raise, 0.2 s of arm, 1 s, then a shot every second (each wait ends a frame
    // before its shot): 2.27, 3.30 ... 6.40 s; the arm drops during the 1 s pause and the next
    // series starts at 8.68 s.
    EXPECT_EQ(ShotsDuring(2.5f), 1);
    // Covers 2.5 s to 6.45 s, with the shots at about 3.30, 4.33, 5.37 and 6.40 s. Together with
    // the first window that makes the series of five.
    EXPECT_EQ(ShotsDuring(3.95f), 4);
    // Covers 6.45 s to 8.35 s, which lies wholly between the two series.
    EXPECT_EQ(ShotsDuring(1.9f), 0);
    // Covers 8.35 s to 8.85 s, around the first shot of the next series at 8.68 s.
    EXPECT_EQ(ShotsDuring(0.5f), 1);
}

TEST_F(Horseman, AWaitPointHoldsTheHorseOnEveryPass) {
    engine::Transform* stop = Point("l_stop", {6, 0, 0});
    // Added before the rider is spawned, so the wait is there when he first gets the route.
    stop->gameObject()->AddComponent<WaitPointHorse>()->Wait = 2;
    Human_v2* h = Rider({}, {stop, Point("l2", {-6, 0, 0})}, {});
    int standing = 0;
    // The stands last from 1 to 3 s and from 7 to 9 s. A third would start only at 13 s, so the 10
    // s run holds two whole stands and no part of another.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        harness_.StepFrames(1);
        if (h->_waitLoopPoint) ++standing;
    }
    // Rides 1 s, stands 2 s, rides 4 s round to it again, stands 2 s: two stands.
    EXPECT_NEAR(standing / 60.0f, 4.0f, 0.2f);
}

TEST_F(Horseman, TheRiderlessHorseRidesToTheEscapeThenItsExitAndGoes) {
    engine::Transform* exit = Point("exit", {20, 0, 0});
    // By l1 to l_escape is 10 units and on to the exit about 17 more. At 6 units a second that is
    // about 4.5 s, well within the 8 s limit below.
    Human_v2* h = Rider({}, {Point("l1", {4, 0, 0}), Point("l_escape", {4, 0, 6}), Point("l3", {0, 0, 6})}, {exit});
    Seconds(0.1f);
    h->addDamageExplosuv(false, std::nullopt);
    // No frame has passed since the hit, so death has to register within the call.
    ASSERT_TRUE(h->IsDead());
    // The horse destroys itself at the end: read it only while it is there.
    const engine::Ref<Human_v2> horse = h;
    bool reachedEscape = false;
    for (int frame = 0; frame < 60 * 8 && horse.get() != nullptr; ++frame) {
        harness_.StepFrames(1);
        // The reference is tested again after the step, because that very step may have destroyed
        // the horse. The flag going off is taken as the escape point reached.
        if (horse.get() != nullptr && !horse->_horseDeadAndFindEscape) reachedEscape = true;
    }
    EXPECT_TRUE(reachedEscape);
    EXPECT_EQ(engine::GameObject::Find("Horseman(Clone)"), nullptr) << "gone at the end of its exit path";
}

TEST_F(Horseman, WithoutLoopPointsHeStandsAndHisHorseLeavesByItsExitOrAtOnce) {
    // With no start and no loop points he has nowhere to ride, and with no exit points his horse
    // has no path to leave by.
    Human_v2* h = Rider({}, {}, {});
    Seconds(1);
    EXPECT_LT(engine::Vector3::Distance(h->transform()->position(), {0, 0, 0}), 0.01f);
    h->addDamageExplosuv(false, std::nullopt);
    // Three frames are far too few for a ride, so the horse has to be removed at once.
    harness_.StepFrames(3);
    EXPECT_EQ(engine::GameObject::Find("Horseman(Clone)"), nullptr);
}

// ----- gunfights -----

class Gunfight : public HumanLevel {
protected:
    // The default role makes the fighter stand, so distances and lines of fire stay as the test
    // placed them.
    Human_v2* Fighter(const char* path, engine::Vector3 at, Role role = Role::idleShot) {
        Human_v2* h = Spawn<Human_v2>(path, at, [role](Human_v2& s) {
            s.humanBanditType = role;
            s.shotWait = 0.5f;
        });
        return h;
    }
    void Register(Human_v2* h) { gc_->Register(engine::Ref<Human>(h)); }
};

// Only the ally gets the alarm. The enemy is a mere target that the test moves from 30 units to
// 20, across the limit of 25.
TEST_F(Gunfight, AnAllyWaitsOutOfRangeAndFiresOnceTheEnemyComesWithin25) {
    Human_v2* ally = Fighter("prebaf/Human/Ally", {0, 0, 0});
    Human_v2* enemy = Fighter("prebaf/Human/Fighter", {0, 0, 30});
    Register(ally);
    Register(enemy);
    harness_.StepFrames(1);
    ally->attemptStart();
    Seconds(1.5f);
    EXPECT_TRUE(ally->_noTargetBad);
    EXPECT_TRUE(ally->anim->GetBool("noTarget"));
    // Taken once the ally is in the pose, so the later checks measure only shots fired after this
    // moment.
    const int idleShots = ally->_bossShotCount;
    Seconds(1.5f);
    EXPECT_EQ(ally->_bossShotCount, idleShots) << "the pose fires nothing";
    enemy->transform()->setPosition({0, 0, 20});
    // 60 frames, nearly three times the 21 frames between searches.
    Seconds(1.0f);
    EXPECT_FALSE(ally->_noTargetBad) << "found at the next search";
    Seconds(2.0f);
    EXPECT_GT(ally->_bossShotCount, idleShots) << "back in its shot cycle";
    EXPECT_FALSE(ally->_noTargetBad) << "every shot had its target";
}

TEST_F(Gunfight, ACrateBlocksTheLineOfFireAndASoldierDoesNot) {
    Human_v2* ally = Fighter("prebaf/Human/Ally", {0, 0, 0});
    Human_v2* enemy = Fighter("prebaf/Human/Fighter", {0, 0, 10});
    // Starts 6 units to the side, so in the first half the crate alone stands in the line of fire.
    Human* bandit = Spawn("prebaf/Human/Bandit", {6, 0, 5});
    Register(ally);
    Register(enemy);
    gc_->Register(engine::Ref<Human>(bandit));
    engine::GameObject* crate = harness_.Create("crate");
    crate->transform()->setPosition({0, 1.2f, 7.5f});
    // Centred at z 7.5 and 0.5 deep, the crate fills z 7.25 to 7.75 across the line from the ally
    // at 0 to the enemy at 10.
    crate->AddComponent<engine::BoxCollider>()->setSize({2, 3, 0.5f});
    harness_.StepFrames(2);
    // Called directly, so the result does not depend on when the next timed search is due.
    ally->lookAt();
    EXPECT_FALSE(ally->_targetForCivilOrEnemy) << "the crate is in the way";
    // Behind the enemy now, while the bandit takes a place halfway along the line.
    crate->transform()->setPosition({0, 1.2f, 50});
    bandit->transform()->setPosition({0, 0, 5});
    harness_.StepFrames(2);
    ally->lookAt();
    // The bandit is registered and nearer, 5 units against 10, yet the ally passes over him as a
    // target too.
    EXPECT_EQ(ally->_targetForCivilOrEnemy.get(), enemy->gameObject()) << "a soldier in between does not block";
}

TEST_F(Gunfight, AlliesTargetOnlyEnemyFightersAndTheSearchRunsEvery21stFrame) {
    Human_v2* ally = Fighter("prebaf/Human/Ally", {0, 0, 0});
    Register(ally);
    // All three stand about 6.3 units away, well inside the range of 25, so distance cannot be why
    // they are passed over.
    for (const char* path : {"prebaf/Human/Bandit", "prebaf/Human/Target", "prebaf/Human/Boss_rifl"})
        gc_->Register(engine::Ref<Human>(Spawn(path, {2, 0, 6})));
    harness_.StepFrames(1);
    ally->_noTargetBad = true;
    ally->_noTargetBadInner = 20;
    // 30 frames hold at least one search, whatever the counter stood at.
    harness_.StepFrames(30);
    EXPECT_FALSE(ally->_targetForCivilOrEnemy);
    Human_v2* enemy = Fighter("prebaf/Human/Fighter", {0, 0, 8});
    Register(enemy);
    int frames = 0;
    // The limit of 60 ends the loop if no target is ever found; the check after it then fails.
    while (ally->_noTargetBad && frames < 60) {
        harness_.StepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(ally->_noTargetBad);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(ally->_targetForCivilOrEnemy.get(), enemy->gameObject());
}

// With 100 points a hit of 20 percent is 20. The body hit costs half of it, 100 to 90, and the
// head hit all of it, 90 to 70.
TEST_F(Gunfight, AFightersBulletCostsAShareOfTheAllysPointsAndEveryHitRaisesTheShelterEvent) {
    SetRecord(EnemyDataLevelHpSystem::EnemyType::standart_v1, 100, 0, 0);
    Human_v2* ally = Fighter("prebaf/Human/Ally", {0, 0, 0});
    harness_.StepFrames(1);
    int raised = 0;
    gc_->OnShelterDamageEvent.Add([&raised] { ++raised; });
    // Builds the hit from the part's own collider and rigidbody, so the damage code can tell head
    // from body as it would after a real raycast.
    auto hitOn = [&](const char* part) {
        engine::RaycastHit hit;
        engine::GameObject* o = ally->transform()->Find(part)->gameObject();
        hit.collider = o->GetComponent<engine::Collider>();
        hit.rigidbody = o->GetComponent<engine::Rigidbody>();
        ally->addDamage(hit, {0, 1, 10}, 20 * ally->MaxHP() / 100, false, false, true);
        Seconds(0.25f);
    };
    // An impossible value, so finding the full time afterwards proves that the hit on the ally set
    // the hero's timer.
    hero_->_timerToDamageHeroInner = -1;
    hitOn("Hips/Spine");
    EXPECT_EQ(ally->CurrHP(), 90);
    EXPECT_FLOAT_EQ(hero_->_timerToDamageHeroInner, hero_->_timerToDamageHero);
    hitOn("Hips/Spine/head");
    EXPECT_EQ(ally->CurrHP(), 70) << "a head hit takes the whole share";
    EXPECT_EQ(raised, 2);
}

TEST_F(HumanV2, TheEnemySniperShootsRealShotsSoonAfterTheHeroComesOutAndTheyLand) {
    Human_v2* sniper = Spawn<Human_v2>("prebaf/Human/EnemySniper_rifl", {0, 0, 10}, [](Human_v2& s) {
        // Longer than the 8 s run, so no cover shot can come due and upset the timing of the real
        // ones.
        s.coverShot = 30;
        s.firstShot = 1;
        s.nextShot = 2;
    });
    harness_.StepFrames(1);
    sniper->attemptStart();
    // Brings the hero out right after the alarm, so firstShot runs from about the first frame of
    // the loop.
    cam_->OperState() = StateOperType::aiming;
    const int hp = hero_->CurrHP();
    std::vector<int> landed;
    int last = hp;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        harness_.StepFrames(1);
        // Only a drop in health counts as a hit. The base follows the health every frame, so each
        // hit is logged once.
        if (hero_->CurrHP() < last) landed.push_back(frame);
        last = hero_->CurrHP();
    }
    ASSERT_GE(landed.size(), 2u) << "sniper shots land whatever the exposure delay";
    // 1 s, then the clip's 0.3 s to the shot and 0.3 s to the hit; then every 2 s (the exposed
    // timers run on through the clip; only a cover shot holds them).
    EXPECT_NEAR(landed[0] / 60.0f, 1.6f, 0.15f);
    // The gap equals nextShot: the 0.6 s from trigger to hit is the same for both shots and
    // cancels out.
    EXPECT_NEAR((landed[1] - landed[0]) / 60.0f, 2.0f, 0.1f);
}

TEST_F(Gunfight, HuntersTakeTheNearestLivingCivilianAndFireAtTheHeroWhenNoneIsLeft) {
    Human_v2* hunter = Spawn<Human_v2>("prebaf/Human/Fighter", {0, 0, 0}, [](Human_v2& s) {
        s._typeTargetAttack = Human_v2::TypeTargetAttackEnum::civil;
    });
    std::vector<CivilHumans*> civilians;
    // The farther civilian is registered first, so taking the first in the list instead of the
    // nearest would fail.
    for (float z : {9.0f, 4.0f}) {
        engine::GameObject* c = harness_.Create("civil");
        c->transform()->setPosition({0, 0, z});
        civilians.push_back(c->AddComponent<CivilHumans>());
        gc_->Register(engine::Ref<CivilHumans>(civilians.back()));
    }
    harness_.StepFrames(1);
    EXPECT_TRUE(hunter->ShotToCivilOrEnemy());
    EXPECT_EQ(hunter->_targetForCivilOrEnemy.get(), civilians[1]->gameObject()) << "the nearer one";
    // Only the flag changes. Both civilians stay registered and in place, so the search itself has
    // to skip the dead.
    for (CivilHumans* c : civilians) c->_isDead = true;
    EXPECT_FALSE(hunter->ShotToCivilOrEnemy()) << "no one left: the shot goes at the hero";
    // The earlier target has to be cleared as well, not just reported as missing.
    EXPECT_FALSE(hunter->_targetForCivilOrEnemy);
}
