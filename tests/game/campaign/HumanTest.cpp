// Human: hit points by case and the one-shot lowering, patrol, the alarm by role, cover, the shot
// cycle, the boss's cycle, pause, damage by game type, crits, armour, death bookkeeping and blasts.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/campaign/HealthBar2.h"
#include "game/foundation/PerkDataSave.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "tests/game/campaign/HumanFixture.h"

namespace {

using Role = Human::HumanBanditType;
using GameTypes = GameController::GameTypes;

// A ray hit on `object` (its rigid body when it has one).
engine::RaycastHit HitOn(engine::GameObject* object) {
    // Fills just the collider, the rigid body and the point; the other fields keep their defaults.
    // The rigid body stays null on a part without one.
    engine::RaycastHit hit;
    hit.collider = object->GetComponent<engine::Collider>();
    hit.rigidbody = object->GetComponent<engine::Rigidbody>();
    hit.point = object->transform()->position();
    return hit;
}

// Finds a body part by its path below the person. A missing part is reported by a non-fatal check,
// since ASSERT cannot be used in a function that returns a value, and the caller then gets null.
engine::GameObject* Child(Human* h, const std::string& path) {
    engine::Transform* t = h->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? t->gameObject() : nullptr;
}

// Answers "?" when the bar, its label or its text is missing, so that a test fails on the
// comparison and does not crash.
std::string BarLabel(Human* h) {
    engine::Transform* label = h->_healthBarNew ? h->_healthBarNew->transform()->Find("body/LVL/Text_LVL") : nullptr;
    auto* text = label != nullptr ? label->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
    return text != nullptr ? text->text : "?";
}

// The newest floating damage text's number.
std::string LastDamageText() {
    // Keeps the last match of the search, so "newest" rests on the order in which the objects are
    // returned. "none" means that no damage text exists.
    std::string last = "none";
    for (auto* text : engine::Object::FindObjectsOfType<engine::TextMesh>())
        if (text->gameObject()->name().starts_with("textDamage")) last = text->text;
    return last;
}

// Looks at animator layer 0, and is false for a person without an animator.
bool InState(Human* h, const char* state) { return h->anim && h->anim->GetCurrentAnimatorStateInfo(0).IsName(state); }

}  // namespace

TEST(HumanRules, BossHitPointsGrowWithTheHerosShot) {
    struct Case {
        int damage, base, points;
    };
    // The cases fit base × (damage + 20) / 200: 130 on a base of 500 gives 375, and each 50 points
    // of damage add a quarter of the base. With 80 on 501 the result is 250.5, which has to come
    // out as 250.
    for (auto [damage, base, points] :
         {Case{80, 500, 250}, Case{130, 500, 375}, Case{180, 500, 500}, Case{30, 500, 125}, Case{80, 501, 250}}) {
        EXPECT_EQ(Human::BossHitPoints(damage, base), points) << damage << " / " << base;
    }
}

TEST(HumanRules, EnemyBulletHitsMissesOrTriesAgainByTheExposureDelay) {
    using Out = Human::BulletOutcome;
    struct Case {
        bool canBeHurt;
        float left;
        Out outcome;
    };
    // A hero who can be hurt is hit at zero or less. When he cannot be, a short delay of up to 0.3
    // s is a miss, while 0.5 s, or no delay at all, gives another try.
    for (auto [canBeHurt, left, outcome] :
         {Case{true, 0, Out::HitsNow}, Case{true, -3, Out::HitsNow}, Case{false, 0.2f, Out::Misses},
          Case{false, 0.3f, Out::Misses}, Case{false, 0.5f, Out::TriesLater}, Case{false, 0, Out::TriesLater}}) {
        EXPECT_EQ(Human::EnemyBulletRule(canBeHurt, left), outcome) << canBeHurt << " " << left;
    }
}

TEST(HumanRules, FiringPointNamesCarryTheirShotCount) {
    struct Case {
        const char* name;
        std::optional<int> shots;
    };
    // A name counts when it is a lower-case "s" followed by digits and nothing else, from its
    // first character to its last. A leading zero is allowed, so "s05" means 5; the other names
    // give no count.
    for (auto [name, shots] : {Case{"s3", 3}, Case{"s12", 12}, Case{"s2_left", std::nullopt}, Case{"s", std::nullopt},
                               Case{"stone", std::nullopt}, Case{"a_s2", std::nullopt}, Case{"s05", 5}}) {
        EXPECT_EQ(Human_v2::FiringPointShots(name), shots) << name;
    }
}

// The record gives 100 + 50 × 3 = 250 points at level 3. An untouched bandit shows level 4 on its
// bar, while one that is lowered goes 250, 200, 150 until one shot of 160 is enough, and shows 1.
TEST_F(HumanLevel, HitPointsAndBarLevelByRoleLevelAndFlag) {
    SetDamageLevel(14);  // full shot 160
    gc_->isEscapeLevel = true;
    Human* target = Spawn("prebaf/Human/Target", {0, 0, 0}, [](Human& h) {
        h._typeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::escape;
        h.speed = 2;
    });
    // This bandit keeps its 250 points although a shot does 160: without the flag, a plain bandit
    // on this level is not lowered.
    Human* bandit = Spawn("prebaf/Human/Bandit", {3, 0, 0});
    Human* fixed = Spawn("prebaf/Human/Bandit", {6, 0, 0}, [](Human& h) { h.FixHpForOneShot = true; });
    // Whatever shapes the hit points is set before this frame: the level flag, the records and the
    // persons' own fields. The results are read after it.
    harness_.StepFrames(1);

    EXPECT_EQ(target->MaxHP(), 150) << "250 takes two shots of 160: lowered twice";
    EXPECT_EQ(BarLabel(target), "1");
    EXPECT_FLOAT_EQ(target->speed, 1.8f);
    EXPECT_EQ(bandit->MaxHP(), 250);
    EXPECT_EQ(BarLabel(bandit), "4");
    EXPECT_EQ(fixed->MaxHP(), 150);
    EXPECT_EQ(BarLabel(fixed), "1");
    EXPECT_EQ(fixed->CurrHP(), 150);
}

TEST_F(HumanLevel, BossLevelBanditsAreOneShotAndTheBossFollowsTheHerosDamage) {
    SetDamageLevel(14);
    // The accessor returns a reference, so this sets the level's flag. It alone brings the bandit
    // down to 150; `FixHpForOneShot` is not set here.
    gc_->IsBoss() = true;
    Human* boss = Spawn("prebaf/Human/Boss_rifl", {0, 0, 0});
    Human* bandit = Spawn("prebaf/Human/Bandit", {3, 0, 0});
    harness_.StepFrames(1);
    EXPECT_EQ(bandit->MaxHP(), 150);
    EXPECT_EQ(BarLabel(bandit), "1");
    EXPECT_EQ(boss->MaxHP(), Human::BossHitPoints(hero_->GetDamagePower(), gc_->BossMaxHPEnemy));
}

TEST_F(HumanLevel, ARecordThatDoesNotGrowStopsTheLoweringAtOnce) {
    SetDamageLevel(14);
    // With no growth per level the bandit has 300 points at any level, so lowering could go on
    // without ever reaching the shot's 160. It has to stop, with the points unchanged.
    SetRecord(EnemyDataLevelHpSystem::EnemyType::standart_v1, 300, 0, 3.0f);
    Human* flat = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [](Human& h) { h.FixHpForOneShot = true; });
    // At level 2 this gives -1000 + 1400 = 400, above the shot, so one step down is taken; -1000 +
    // 700 = -300 is then held at 1.
    SetRecord(EnemyDataLevelHpSystem::EnemyType::escape, -1000, 700, 2.0f);  // 400, then -300 a level down
    gc_->isEscapeLevel = true;
    Human* shrinking = Spawn("prebaf/Human/Target", {3, 0, 0},
                             [](Human& h) { h._typeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::escape; });
    harness_.StepFrames(1);
    EXPECT_EQ(flat->MaxHP(), 300);
    EXPECT_EQ(BarLabel(flat), "3");
    EXPECT_EQ(shrinking->MaxHP(), 1) << "a step down below 1 point stops at 1";
    EXPECT_EQ(BarLabel(shrinking), "1");
}

TEST_F(HumanLevel, GunLevelsTakeTheScenesHitPointsAndShowNoArrows) {
    gc_->gameType = GameTypes::Gatling;
    // The scene's 70 must win over the 250 that the record would give.
    gc_->maxHPEnemy = 70;
    Human* bandit = Spawn("prebaf/Human/Bandit", {0, 0, 0});
    harness_.StepFrames(1);
    EXPECT_EQ(bandit->MaxHP(), 70);
    EXPECT_EQ(BarLabel(bandit), "4") << "the bar's level still comes from the record";
    EXPECT_FALSE(bandit->_arrowAdded);
}

TEST_F(HumanLevel, AnAllyHasNoRandomLooks) {
    // Allies are told apart by what `ItIsGoodMan` answers, and they also get no arrow.
    Human* ally = Spawn("prebaf/Human/Ally", {0, 0, 0});
    harness_.StepFrames(1);
    EXPECT_TRUE(ally->ItIsGoodMan());
    EXPECT_FALSE(ally->hatToThrow) << "setMesh leaves an ally alone";
    EXPECT_FALSE(ally->_arrowAdded);
}

// ----- patrol, alarm and cover -----

TEST_F(HumanLevel, RunAndStopStandsAtEachPointAndFiresAtTheLast) {
    engine::Transform* a = Point("a", {0, 0, 4});
    engine::Transform* b = Point("b", {0, 0, 8});
    engine::Transform* c = Point("c", {0, 0, 12});
    Human* bandit = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [&](Human& h) {
        h.humanBanditType = Role::runAndStop;
        h.wayPointsBandit = {a, b, c};
        h.speedWhenGoToShot = 4;
        h.stayWaitSecondBandit = 2;
    });
    harness_.StepFrames(1);
    bandit->attemptStart();
    int idleFrames = 0, firstShotFrame = -1;
    // Three legs of 4 m at 4 m/s and two stands of 2 s take about 7 s, so roughly half of the 15 s
    // is left for firing at the last point.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        harness_.StepFrames(1);
        if (bandit->_isIdle) ++idleFrames;
        if (firstShotFrame < 0 && bandit->_bossShotCount > 0) firstShotFrame = frame;
    }
    EXPECT_NEAR(idleFrames / 60.0f, 4.0f, 0.1f) << "two stands of 2 s, none at the last point";
    ASSERT_GE(firstShotFrame, 0);
    // Measured at the end of the run, so it shows that the bandit reached the last point and was
    // still there while firing.
    EXPECT_NEAR(engine::Vector3::Distance(bandit->transform()->position(), c->position()), 0, 0.8f);
    EXPECT_GE(bandit->_bossShotCount, 4) << "keeps firing at the last point";
}

TEST_F(HumanLevel, RunNonStopNeverStopsAndAnUpperCaseCoverPointHoldsTheRunner) {
    engine::Transform* a = Point("a", {0, 0, 4});
    engine::Transform* cover = Point("wall_H", {4, 0, 4});
    engine::Transform* c = Point("c", {8, 0, 4});
    Human* runner = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [&](Human& h) {
        h.humanBanditType = Role::runNonStop;
        // The runner's way is 4 + 4 + 12 = 20 m, about 5 s at 4 m/s, so the 8 s below let it
        // finish and begin to shoot.
        h.wayPointsBandit = {a, Point("b", {-4, 0, 4}), c};
        h.speedWhenGoToShot = 4;
    });
    Human* coverer = Spawn("prebaf/Human/Bandit", {4, 0, 0}, [&](Human& h) {
        h.humanBanditType = Role::runAndStop;
        h.wayPointsBandit = {cover, c};
        // With no waiting time the coverer would leave an ordinary point at once, so staying here
        // is the work of the cover point and not of a stand.
        h.stayWaitSecondBandit = 0;
        h.speedWhenGoToShot = 4;
    });
    harness_.StepFrames(1);
    runner->attemptStart();
    coverer->attemptStart();
    bool runnerStood = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        harness_.StepFrames(1);
        // Collected over all frames, because a stand in the middle of the run would be over by the
        // time the checks are made.
        runnerStood = runnerStood || runner->_isIdle;
    }
    EXPECT_FALSE(runnerStood);
    EXPECT_TRUE(runner->_isShotting);
    EXPECT_TRUE(coverer->_isShotting);
    EXPECT_TRUE(InState(coverer, "attempt_aim")) << "the cover pose";
    EXPECT_LT(engine::Vector3::Distance(coverer->transform()->position(), cover->position()), 0.8f)
        << "never goes on to the last point";
}

TEST_F(HumanLevel, IdleShotFiresAtTheAlarmAndIdleNotShotOnlyPoses) {
    Human* shooter = Spawn("prebaf/Human/Bandit", {0, 0, 0});
    Human* poser = Spawn("prebaf/Human/Bandit", {3, 0, 0}, [](Human& h) {
        h.humanBanditType = Role::idleNOTSHOT;
        h.attempIdleType = Human::HumanAttempIdleTypeEnum::behindShelter;
    });
    // No points are given to this runner. The alarm must still be noted, which `IsAttempt` shows,
    // without a shot.
    Human* lost = Spawn("prebaf/Human/Bandit", {6, 0, 0}, [](Human& h) { h.humanBanditType = Role::runAndStop; });
    harness_.StepFrames(1);
    for (Human* h : {shooter, poser, lost}) h->attemptStart();
    Seconds(1);
    EXPECT_GE(shooter->_bossShotCount, 1);
    EXPECT_EQ(poser->_bossShotCount, 0);
    EXPECT_TRUE(InState(poser, "attempt_behind_shelter"));
    EXPECT_EQ(lost->_bossShotCount, 0) << "a runner without points does nothing";
    EXPECT_TRUE(lost->IsAttempt());
}

TEST_F(HumanLevel, ShotPausesLieWithinFifteenPercentOfShotWaitAndOnlyRiflemenReload) {
    Human* pistol = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [](Human& h) { h.shotWait = 1; });
    Human* rifle = Spawn("prebaf/Human/Bandit_rifl", {3, 0, 0}, [](Human& h) { h.shotWait = 1; });
    harness_.StepFrames(1);
    pistol->attemptStart();
    rifle->attemptStart();
    std::vector<int> shotFrames;
    int seen = 0, reloadAfterShots = -1, pistolReloads = 0;
    // A shot comes at most 0.6 + 1.15 = 1.75 s after the one before, so 12 s hold the five shots
    // needed and leave time for the rifleman's reload.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        harness_.StepFrames(1);
        if (pistol->_bossShotCount != seen) {
            seen = pistol->_bossShotCount;
            shotFrames.push_back(frame);
        }
        // Latched on the first frame of the reload, so it holds the number of shots fired before
        // it, and later shots do not change it.
        if (reloadAfterShots < 0 && InState(rifle, "reload")) reloadAfterShots = rifle->_bossShotCount;
        if (InState(pistol, "reload")) ++pistolReloads;
    }
    ASSERT_GE(shotFrames.size(), 5u);
    for (std::size_t i = 1; i < shotFrames.size(); ++i) {
        // Frames turned into seconds at 60 a second. With a `shotWait` of 1 the gap lies between
        // 1.45 and 1.75 s, and the 0.02 s allowed on either side is a little over one frame.
        const float gap = static_cast<float>(shotFrames[i] - shotFrames[i - 1]) / 60.0f;
        EXPECT_GE(gap, 0.6f + 0.85f - 0.02f) << "the 0.6 s clip plus the pause, shot " << i;
        EXPECT_LE(gap, 0.6f + 1.15f + 0.02f) << "shot " << i;
    }
    EXPECT_EQ(reloadAfterShots, 5);
    EXPECT_EQ(pistolReloads, 0);
}

TEST_F(HumanLevel, TheBossFiresThreeWaitsAndCirclesItsPoints) {
    engine::Transform* a = Point("a", {0, 0, 5});
    engine::Transform* b = Point("b", {5, 0, 5});
    Human* boss = Spawn("prebaf/Human/Boss_rifl", {0, 0, 0}, [&](Human& h) {
        h.wayPointsBandit = {a, b};
        h.speedWhenGoToShot = 5;
        h.shotWait = 0.5f;
    });
    harness_.StepFrames(1);
    boss->attemptStart();
    std::vector<int> arrivals;  // bandit point index after each arrival
    bool wasShooting = false;
    int maxShots = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        harness_.StepFrames(1);
        // Noted only when shooting begins, so each stop adds one entry however many frames it
        // lasts.
        if (boss->_isShotting && !wasShooting) arrivals.push_back(boss->wayPointBanditInner);
        wasShooting = boss->_isShotting;
        // The counter falls back when the boss moves on, so its peak is kept: it has to reach
        // three and must not pass it.
        maxShots = std::max(maxShots, boss->_bossShotCount);
    }
    EXPECT_EQ(maxShots, 3) << "three shots at each point";
    ASSERT_GE(arrivals.size(), 3u);
    // With two points the index can only swap between 0 and 1, and the third entry proves that the
    // route goes round and does not end at the last point.
    EXPECT_EQ(arrivals[0], 1);
    EXPECT_EQ(arrivals[1], 0);
    EXPECT_EQ(arrivals[2], 1) << "wraps to the first point after the last";
}

TEST_F(HumanLevel, ABossWithoutPointsKeepsFiringWhereItStands) {
    Human* boss = Spawn("prebaf/Human/Boss_rifl", {0, 0, 0}, [](Human& h) { h.shotWait = 0.5f; });
    harness_.StepFrames(1);
    boss->attemptStart();
    int series = 0;
    int last = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        harness_.StepFrames(1);
        // A counter lower than on the frame before marks the end of one series, so two drops mean
        // the boss has started over at least twice.
        if (boss->_bossShotCount < last) ++series;  // the move-on reset
        last = boss->_bossShotCount;
    }
    EXPECT_GE(series, 2);
    EXPECT_LT(engine::Vector3::Distance(boss->transform()->position(), {0, 0, 0}), 0.1f);
}

TEST_F(HumanLevel, APausedWalkerFreezesAndResumesAtItsSpeed) {
    Human* walker = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [&](Human& h) {
        h.humanType = Human::HumanType::walkNonStop;
        h.speed = 2;
        // The points lie 10 m out on either side, so after one second at 2 m/s the walker is far
        // from a turn and the pause catches it in mid-stride.
        h.wayPoints = {Point("w1", {0, 0, 10}), Point("w2", {0, 0, -10})};
    });
    Seconds(1);
    auto* follower = walker->GetComponent<engine::PathFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_FLOAT_EQ(follower->maxSpeed, 2);
    gc_->pause = true;
    // Two frames let the pause take hold before the position is noted; a step made while stopping
    // would otherwise count as movement.
    harness_.StepFrames(2);
    const engine::Vector3 frozen = walker->transform()->position();
    Seconds(1);
    EXPECT_LT(engine::Vector3::Distance(walker->transform()->position(), frozen), 0.05f);
    EXPECT_EQ(walker->anim->speed, 0);
    gc_->pause = false;
    harness_.StepFrames(2);
    // The follower must get back the walker's own speed, not some default, and the animator must
    // play at normal rate again.
    EXPECT_FLOAT_EQ(follower->maxSpeed, 2);
    EXPECT_EQ(walker->anim->speed, 1);
}

// ----- damage and death -----

class HumanDamage : public HumanLevel {
protected:
    // Sets the same hit points in both places they can come from: the scene's value, used on the
    // gun levels, and a record without growth at level 0. The game type has to be set before the
    // person is made and has its first frame.
    Human* Target(GameTypes type, int hp = 1000, const std::string& path = "prebaf/Human/Bandit") {
        gc_->gameType = type;
        gc_->maxHPEnemy = hp;
        SetRecord(EnemyDataLevelHpSystem::EnemyType::standart_v1, hp, 0, 0);
        Human* h = Spawn(path, {0, 0, 0});
        harness_.StepFrames(1);
        return h;
    }
    // One hit, then the 0.2 s guard runs out.
    void Hit(Human* h, const std::string& part, int damage, bool superCrit = false) {
        // The hit is sent from the hero's position in this level, and it lands on whichever body
        // part the path names.
        h->addDamage(HitOn(Child(h, part)), {0, 1.5f, -20}, damage, superCrit, true, false);
        Seconds(0.25f);
    }
    static constexpr const char* kHead = "Hips/Spine/head";
    static constexpr const char* kBody = "Hips/Spine";
};

TEST_F(HumanDamage, SniperBodyHitsTakeHalfRoundedUpAndHeadshotsTakeAll) {
    Human* h = Target(GameTypes::Sniper);
    Hit(h, kBody, 100);
    EXPECT_EQ(h->CurrHP(), 950);
    EXPECT_EQ(LastDamageText(), "50");
    // Half of 101 is 50.5 and is rounded up to 51, so 950 becomes 899. The headshot after it takes
    // its full 100 and leaves 799.
    Hit(h, kBody, 101);
    EXPECT_EQ(h->CurrHP(), 899);
    EXPECT_EQ(LastDamageText(), "51");
    Hit(h, kHead, 100);
    EXPECT_EQ(h->CurrHP(), 799);
    EXPECT_EQ(LastDamageText(), "100");
    // Put below zero first, so that finding the full delay afterwards can only come from the hit.
    hero_->_timerToDamageHeroInner = -1;
    Hit(h, kBody, 10);
    EXPECT_FLOAT_EQ(hero_->_timerToDamageHeroInner, hero_->_timerToDamageHero) << "every hit restarts the delay";
}

TEST_F(HumanDamage, GatlingAndPistolHeadshotsCountTwiceAndSlowBulletHeadshotsKill) {
    for (GameTypes type : {GameTypes::Gatling, GameTypes::Pistol}) {
        Human* h = Target(type);
        // The head takes 2 × 40 = 80. The body hit below takes the full 40, unlike on sniper
        // levels, where it would be halved.
        Hit(h, kHead, 40);
        EXPECT_EQ(h->CurrHP(), 920) << static_cast<int>(type);
        EXPECT_EQ(LastDamageText(), "80");
        Hit(h, kBody, 40);
        EXPECT_EQ(h->CurrHP(), 880);
        // The next target is made on the same spot, so this one is removed first.
        engine::Object::Destroy(h->gameObject());
    }
    Human* slow = Target(GameTypes::SlowBullet);
    // Counted after the target is made, so its bar label and the texts left from earlier hits are
    // already included. A kill by 1 point of damage must add none.
    const int texts = static_cast<int>(engine::Object::FindObjectsOfType<engine::TextMesh>().size());
    Hit(slow, kHead, 1);
    EXPECT_TRUE(slow->IsDead());
    EXPECT_EQ(static_cast<int>(engine::Object::FindObjectsOfType<engine::TextMesh>().size()), texts) << "no text";
}

TEST_F(HumanDamage, CriticalHitsMultiplyByThePerkAndSuperCritsDouble) {
    auto& skin = (*gc_->_saveGame.HeroSkinsData)[0];
    if (!skin.Perks) skin.Perks.emplace();
    PerkDataSave chance;
    chance.PerkType = PerkTypeEnum::CRIT_CHANCE;
    // At 100 the chance leaves nothing to luck, so the exact hit points below can be expected on
    // each run.
    chance.StartValue = 100;  // every roll succeeds
    chance.Open = true;
    skin.Perks->push_back(chance);
    Human* h = Target(GameTypes::Sniper);
    Hit(h, kHead, 100);
    EXPECT_EQ(h->CurrHP(), 875) << "1.25 without the damage perk";
    // The factor comes before the halving: 100 × 1.25 = 125, then 62.5 rounded up to 63, which
    // takes 875 to 812.
    Hit(h, kBody, 100);
    EXPECT_EQ(h->CurrHP(), 812) << "125, halved up to 63";
    // A super crit and an ordinary crit multiply: 100 × 2 × 1.25 = 250.
    Hit(h, kHead, 100, true);
    EXPECT_EQ(h->CurrHP(), 562) << "doubled, then 1.25";

    PerkDataSave damage;
    damage.PerkType = PerkTypeEnum::CRIT_DMG;
    damage.StartValue = 20;
    damage.Open = true;
    // Added between two hits on the same person, so the perks have to be read at the moment of the
    // hit. A value of 20 means a fifth more: 1.25 × 1.2 = 1.5, so the next headshot takes 150.
    skin.Perks->push_back(damage);
    Hit(h, kHead, 100);
    EXPECT_EQ(h->CurrHP(), 412) << "1.25 x 1.2";
    Hit(h, kBody, 100);
    EXPECT_EQ(h->CurrHP(), 337) << "150, halved to 75";
}

TEST_F(HumanDamage, TheArmourPlateHalvesOnceThenFliesOff) {
    Human* plated = Target(GameTypes::Sniper, 300, "prebaf/Human/Bandit_armoured");
    Human* helmeted = Spawn("prebaf/Human/Bandit_armoured", {4, 0, 0});
    harness_.StepFrames(1);
    ASSERT_TRUE(plated->DefenseEnable);
    // The plate costs the bandit half of its points before the hit counts: 300 becomes 150, and
    // the halved hit of 50 leaves 100.
    Hit(plated, "Hips/Spine/Plate_brake", 100);
    EXPECT_EQ(plated->CurrHP(), 100) << "half of 300, less 50";
    EXPECT_FALSE(plated->DefenseEnable);
    // No longer kinematic, so physics moves the plate from here on.
    EXPECT_FALSE(Child(plated, "Hips/Spine/Plate_brake")->GetComponent<engine::Rigidbody>()->isKinematic());
    // The bandit has exactly 100 points left. A halved hit would leave 50, so its death shows that
    // the headshot was taken in full once the plate was gone.
    Hit(plated, kHead, 100);
    EXPECT_TRUE(plated->IsDead()) << "the next headshot counts in full";

    // Hitting the head does not halve the points as the plate does: 300 less a halved hit of 50 is
    // 250.
    Hit(helmeted, kHead, 100);
    EXPECT_EQ(helmeted->CurrHP(), 250) << "a headshot on a plated bandit is a body hit";
    EXPECT_FALSE(helmeted->DefenseEnable) << "any hit takes the plate";
}

TEST_F(HumanDamage, AHorsemansBodyBonesTakeATenth) {
    gc_->gameType = GameTypes::Bonus;
    SetRecord(EnemyDataLevelHpSystem::EnemyType::standart_v1, 1000, 0, 0);
    gc_->maxHPEnemy = 1000;
    Human* rider = Spawn("prebaf/Human/Horseman", {0, 0, 0});
    harness_.StepFrames(1);
    struct Case {
        int damage, left;
    };
    int hp = 1000;
    // A tenth is rounded down but never falls below 1: 15 costs 1, 35 costs 3 and 5 still costs 1,
    // so 1000 goes to 999, 996 and 995. The second value of each case is the damage taken.
    for (auto [damage, taken] : {Case{15, 1}, Case{35, 3}, Case{5, 1}}) {
        rider->addDamage(HitOn(Child(rider, "Rider/Hips/Bip001_Spine")), {}, damage, false, true, false);
        Seconds(0.25f);
        hp -= taken;
        EXPECT_EQ(rider->CurrHP(), hp) << damage;
    }
}

TEST_F(HumanDamage, ASecondHitWithinTheGuardChangesNothing) {
    Human* h = Target(GameTypes::Sniper);
    // Sent directly and not through `Hit`, which would wait until the guard has run out. The
    // headshot below would otherwise bring 950 down to 850.
    h->addDamage(HitOn(Child(h, kBody)), {}, 100, false, true, false);
    const std::string text = LastDamageText();
    h->addDamage(HitOn(Child(h, kHead)), {}, 100, false, true, false);
    EXPECT_EQ(h->CurrHP(), 950);
    int texts = 0;
    for (auto* t : engine::Object::FindObjectsOfType<engine::TextMesh>())
        if (t->gameObject()->name().starts_with("textDamage")) ++texts;
    EXPECT_EQ(texts, 1);
}

TEST_F(HumanDamage, KillsAddTheLeagueScoreButAnAllysDeathOnlyGrieves) {
    Human* bandit = Target(GameTypes::Sniper, 120);
    Human* ally = Spawn("prebaf/Human/Ally", {4, 0, 0});
    harness_.StepFrames(1);
    // Leaves 20 of the 120 points, so this headshot does not kill; the next one does and is
    // counted.
    Hit(bandit, kHead, 100);
    EXPECT_EQ(gc_->HeadShotCount(), 0) << "a headshot that does not kill is not counted";
    Hit(bandit, kHead, 200);
    EXPECT_TRUE(bandit->IsDead());
    EXPECT_EQ(gc_->HeadShotCount(), 1);
    EXPECT_EQ(gc_->CountKillEnemy(), 1);
    // The score equals the bandit's 120 hit points, not the 300 points of damage thrown at it.
    EXPECT_EQ(gc_->CurrLevelScoreLeaderBoard, 120);
    EXPECT_FALSE(bandit->GetComponent<engine::Animator>()->enabled()) << "a ragdoll";
    // Far more than the ally's hit points, to kill at one blow. The counters must stay as they
    // were, and the level remembers who fell.
    ally->addDamage(HitOn(Child(ally, kHead)), {}, 10000, false, false, true);
    EXPECT_TRUE(ally->IsDead());
    EXPECT_EQ(gc_->CountKillEnemy(), 1) << "no counter for an ally";
    EXPECT_EQ(gc_->CurrLevelScoreLeaderBoard, 120);
    EXPECT_EQ(gc_->LastDeadCivilOrFriends.get(), ally->gameObject());
}

TEST_F(HumanDamage, BlastsKillBanditsAndCostTheBossTwiceTheHerosShotUntilTheSkip) {
    Human* bandit = Target(GameTypes::Sniper);
    Human* boss = Spawn("prebaf/Human/Boss_rifl", {5, 0, 0});
    harness_.StepFrames(1);
    bandit->addDamageExplosuv(false, engine::Vector3(0, 0, 1));
    EXPECT_TRUE(bandit->IsDead());
    const int before = boss->CurrHP();
    boss->addDamageExplosuv(false, engine::Vector3(5, 0, 1));
    EXPECT_FALSE(boss->IsDead());
    const int power = hero_->GetDamagePower();
    // Twice the shot, halved as a body hit, comes back to one full shot: with a power of 95, the
    // boss loses 95.
    EXPECT_EQ(before - boss->CurrHP(), static_cast<int>(std::ceil(2 * power * 0.5f))) << "a body hit of twice the shot";
    // Waits out the 0.2 s guard, so that the next blast is not ignored.
    Seconds(0.25f);
    // The first argument marks the level skip, which kills even the boss and needs no blast
    // position.
    boss->addDamageExplosuv(true, std::nullopt);
    EXPECT_TRUE(boss->IsDead()) << "the level skip";
}

// ----- the enemy bullet against the hero's exposure -----

TEST_F(HumanLevel, TheEnemyBulletLandsOnlyOnAnExposedHeroWhoseDelayHasRunOut) {
    Human* bandit = Spawn("prebaf/Human/Bandit", {0, 0, 0});
    harness_.StepFrames(1);
    // The hero counts as exposed, so the remaining delay alone decides the cases below.
    cam_->ReadyToAttack() = true;
    struct Case {
        float left;
        bool lands;
        const char* why;
    };
    // With 0.5 s left the bullet tries again 0.3 s later and finds 0.2 s left, which is a miss.
    // Only the case without delay costs hit points.
    for (auto [left, lands, why] : {Case{0, true, "at once"}, Case{0.2f, false, "0.2 s left: too late"},
                                    Case{0.5f, false, "0.5 s left: 0.2 s are still left at the retry"}}) {
        hero_->_timerToDamageHeroInner = left;
        const int before = hero_->CurrHP();
        bandit->effectShotPlay();
        // Checked before time moves on, because this bullet has to land within the call itself.
        if (lands) {
            EXPECT_LT(hero_->CurrHP(), before) << why;
        }
        // Longer than the 0.3 s until the retry, so a late hit would be seen by the check below.
        Seconds(0.35f);
        EXPECT_EQ(hero_->CurrHP() < before, lands) << why;
        hero_->_timerToDamageHeroInner = 0;
        hero_->_timerToDamageHero = 100;  // a landed hit restarts the delay; keep it out of the next case
    }
}

TEST_F(HumanLevel, NoShotIsQueuedOnceTheLevelHasEnded) {
    Human* bandit = Spawn("prebaf/Human/Bandit", {0, 0, 0}, [](Human& h) { h.shotWait = 0.5f; });
    harness_.StepFrames(1);
    bandit->attemptStart();
    Seconds(2);
    ASSERT_GE(bandit->_bossShotCount, 1);
    cam_->LevelEnd() = true;
    // A shot already under way needs at most 0.6 + 0.5 × 1.15 = 1.175 s with its pause, so it is
    // over before the count is taken.
    Seconds(1.2f);  // the clip in flight may still fire
    const int shots = bandit->_bossShotCount;
    // A bandit still firing would get off at least two more shots in this time, so an unchanged
    // count means that none was queued.
    Seconds(3);
    EXPECT_EQ(bandit->_bossShotCount, shots);
}

// The level's moving-target draw: the mark goes on the head with the drawn kind, and leaves with
// the super-critical hit that passed it.
TEST_F(HumanDamage, TheSuperHeadshotMarkMovesByTheDrawnKindAndGoesWithTheSuperHit) {
    // Without the mark's template there is nothing to draw, so the test is skipped and does not
    // fail.
    if (!engine::Resources::Load<engine::GameObject>("prebaf/props/collectables/Super_headshot"))
        GTEST_SKIP() << "the mark's template comes with the level props";
    Human* h = Target(GameTypes::Sniper);
    // A list with one kind leaves the draw a single outcome.
    h->AddSuperPricel({static_cast<int>(SuperHeadShotLogic::LogicTypeEnum::Circle)});
    ASSERT_TRUE(h->_superPricel);
    EXPECT_EQ(h->_superPricel->LogicType(), SuperHeadShotLogic::LogicTypeEnum::Circle);
    EXPECT_TRUE(h->_superPricel->_init);
    // The doubled hit takes 200 of 1000 points, so the bandit lives on and the mark goes because
    // of the super hit, not because of a death. It is switched off, not destroyed, and can still
    // be asked about.
    Hit(h, kHead, 100, true);
    EXPECT_FALSE(h->_superPricel->gameObject()->activeSelf());
}
