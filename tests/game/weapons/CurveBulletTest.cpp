// The steered curve bullet: its shots and time scale, steering, chase camera, limit sphere, hit
// probe and the level's outcome.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/LimitBulletSphere.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "tests/game/weapons/CurveBulletFixture.h"

using engine::Vector3;
using Finger = engine::Input::FingerEvent;

namespace {

// Folds an angle reported in 0 to 360 into a signed one, so a nose raised by 40, read as 320,
// compares as -40, and a tiny negative error near 360 still counts as close to 0.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Each pass is a whole shot: PlayScene takes a bullet and slows time, AnimationEnd opens the
// steering phase, and StopBullet(false) ends it as a miss. The same rig serves all four, so every
// pass also proves that the one before left it ready to launch again.
TEST_F(CurveLevel, FourShotsCountDownThenTheLevelIsLostAndAFifthIsRefused) {
    SlowmoBulletFlyController* rig = MakeRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->gameObject()->activeSelf()) << "idle until the first shot";
    for (int shot = 1; shot <= 4; ++shot) {
        rig->PlayScene([this] { completed_ += 1; });
        EXPECT_EQ(rig->_bulletCount, 4 - shot) << "the count drops before the flight";
        EXPECT_NEAR(engine::Time::timeScale(), 0.03686916f, 1e-6f);
        // The physics step shrinks with the time scale, to about 0.00074 s of game time, so slow
        // motion keeps the same number of physics steps per real second.
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f * 0.03686916f, 1e-7f);
        harness_.StepFrames(2);
        rig->AnimationEnd();
        harness_.StepFrames(1);
        rig->StopBullet(false);
        // The two waits bracket the pause: at 0.1 s the callback must not have run, at 0.25 s it
        // must have. A pause counted in game time at the launch scale would last over 5 real
        // seconds and fail the second check.
        harness_.StepSeconds(0.1f);
        EXPECT_EQ(completed_, shot - 1) << "the miss's pause is 0.2 s of real time";
        harness_.StepSeconds(0.15f);
        EXPECT_EQ(completed_, shot);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
        EXPECT_EQ(cam_->LevelEnd(), shot == 4) << "lost at the fourth miss, not before";
    }
    EXPECT_FALSE(gc_->LevelWIN());
    EXPECT_FALSE(rig->HasBulletLeft());
    rig->PlayScene([this] { completed_ += 10; });
    EXPECT_FALSE(rig->IsStarted()) << "no bullet left: refused";
    // A refused shot must leave the count at 0 and not take it to -1.
    EXPECT_EQ(rig->_bulletCount, 0);
}

// The x of the finger stays at 270 until the last drag, so the early checks see pitch alone.
// Negative x in the Euler angles is nose up.
TEST_F(CurveLevel, ADragOfTheScreensHeightRaisesTheNoseFortyDegreesClampedAtSeventy) {
    SlowmoBulletFlyController* rig = MakeRig();
    rig->PlayScene({});
    harness_.StepFrames(1);
    harness_.Touch(0, Finger::Down, {270, 0});
    harness_.StepFrames(1);
    harness_.Touch(0, Finger::Move, {270, 960});
    harness_.StepFrames(1);
    engine::Transform* bullet = rig->bullet->transform();
    EXPECT_NEAR(Signed(bullet->eulerAngles().x), 0, 1e-3f) << "no steering during the launch";
    // Lifted before the steering phase opens, so that the next Down begins a new drag and nothing
    // carries over from the launch.
    harness_.Touch(0, Finger::Up, {270, 960});
    harness_.StepFrames(1);

    rig->AnimationEnd();
    harness_.Touch(0, Finger::Down, {270, 0});
    harness_.StepFrames(1);
    // Finger 0 is still held without moving here. If finger 1 steered, its 860 of 960 pixels would
    // raise the nose by about 36 degrees.
    harness_.Touch(1, Finger::Down, {100, 100});
    harness_.Touch(1, Finger::Move, {100, 960});
    harness_.StepFrames(1);
    EXPECT_NEAR(Signed(bullet->eulerAngles().x), 0, 1e-3f) << "a second finger does not steer";
    harness_.Touch(1, Finger::Up, {100, 960});
    harness_.Touch(0, Finger::Move, {270, 960});
    harness_.StepFrames(1);
    EXPECT_NEAR(Signed(bullet->eulerAngles().x), -40, 0.05f) << "nose up by 40";
    EXPECT_NEAR(Signed(bullet->eulerAngles().z), 0, 1e-3f);
    harness_.Touch(0, Finger::Up, {270, 960});
    harness_.StepFrames(1);
    // Drags add up: the nose is already at -40, so another full-height drag would reach -80
    // without the clamp. This one also goes 270 pixels sideways, so the roll is checked under a
    // mixed movement.
    harness_.Touch(0, Finger::Down, {270, 0});
    harness_.StepFrames(1);
    harness_.Touch(0, Finger::Move, {540, 960});
    harness_.StepFrames(1);
    EXPECT_NEAR(Signed(bullet->eulerAngles().x), -70, 0.05f) << "never past 70";
    EXPECT_NEAR(Signed(bullet->eulerAngles().z), 0, 1e-3f) << "the roll stays 0";
}

// Speed is distance over elapsed game time, which makes the result independent of the time scale
// the flight runs at.
TEST_F(CurveLevel, TheBulletFliesTwentyUnitsASecondOfGameTimeAndTheChaseCameraStaysOutOfWalls) {
    SlowmoBulletFlyController* rig = MakeRig();
    Launch(rig);
    harness_.StepFrames(1);
    engine::Transform* bullet = rig->bullet->transform();
    const float z0 = bullet->position().z, t0 = engine::Time::time();
    harness_.StepFrames(60);
    EXPECT_NEAR((bullet->position().z - z0) / (engine::Time::time() - t0), 20, 0.05f);

    engine::Camera* chase = rig->CameraBullet();
    EXPECT_NEAR(chase->transform()->position().z, bullet->position().z - 1, 1e-3f) << "rest pose, no wall";
    // The camera rests 1 behind the bullet, so a face 0.5 behind it stands between the two. The
    // bullet has already passed this point, so the wall blocks only the camera and does not end
    // the flight.
    const float wallFace = bullet->position().z - 0.5f;
    // The centre lies half the 0.1 thickness behind the face, which puts the side nearer the
    // bullet exactly at wallFace.
    Wall("wall_collider", {0, 1.5f, wallFace - 0.05f}, {4, 4, 0.1f});
    harness_.StepFrames(2);
    EXPECT_NEAR(chase->transform()->position().z, wallFace + 0.3f, 0.01f) << "0.3 along its forward from the wall";
    EXPECT_TRUE(chase->gameObject()->CompareTag("MainCamera"));
}

TEST_F(CurveLevel, LeavingTheLimitSphereIsAMiss) {
    engine::GameObject* area = harness_.Create("LimitBulletSphere");
    area->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
    auto* sphere = area->AddComponent<LimitBulletSphere>();
    // The radius is set before Awake is called by hand, so that Awake runs with 3 in place.
    sphere->_radius = 3;
    sphere->Awake();
    SlowmoBulletFlyController* rig = MakeRig();
    rig->timeScale = 0.2f;  // 0.07 m a frame: the 0.2 m probe misses nothing
    Launch(rig);
    // At 20 * 0.2 = 4 units a second, and at height 1.5 in a sphere of radius 3 round the origin,
    // the bullet leaves near z = 2.6 after about 0.65 s. Without the limit it would fly on towards
    // 4 in this second.
    harness_.StepSeconds(1.0f);
    EXPECT_FALSE(rig->IsStarted()) << "out of the sphere";
    EXPECT_LT(rig->bullet->transform()->position().z, 4);
    harness_.StepSeconds(0.25f);
    EXPECT_EQ(completed_, 1);
}

TEST_F(CurveLevel, TheProbeKillsTwoInLineFliesOnAndStopsAtTheWall) {
    // Stands 10 to the side of the flight line and beyond the wall, so its survival shows that
    // only what the bullet meets is killed.
    Human* target = Spawn("prebaf/Human/Target", {10, 0, 40});
    Human* first = Spawn("prebaf/Human/Bandit", {0, 0, 3});
    Human* second = Spawn("prebaf/Human/Bandit", {0, 0, 6});
    gc_->setCountEnemyInLevel();
    harness_.StepFrames(1);
    SlowmoBulletFlyController* rig = MakeRig();
    rig->timeScale = 0.2f;  // 0.07 m a frame: the 0.2 m probe misses nothing
    Wall("wall_collider_b", {0, 1.5f, 9}, {4, 4, 0.2f});
    Launch(rig);
    // The wall is about 9 units away at 4 units a second, some 2.25 s of flight. A bullet that
    // stopped at the first bandit would leave the second alive and end near z = 3.
    harness_.StepSeconds(2.5f);
    EXPECT_TRUE(first->IsDeadF());
    EXPECT_TRUE(second->IsDeadF());
    EXPECT_FALSE(target->IsDeadF());
    EXPECT_EQ(rig->KillCount(), 2);
    EXPECT_FALSE(rig->IsStarted()) << "the wall stops it";
    // The near face is at 9 - 0.1 = 8.9; the tolerance allows for the reach of the probe and the
    // step per frame.
    EXPECT_NEAR(rig->bullet->transform()->position().z, 8.9f, 0.4f);
}

TEST_F(CurveLevel, StruckObjectsEndTheFlightByKind) {
    // The yaw is the launch direction, body adds a rigidbody so that the push can be measured, and
    // lost is the expected outcome for the level.
    struct Case {
        const char* name;
        const char* tag;
        float yaw;
        bool body;
        bool lost;
    };
    SlowmoBulletFlyController* rig = MakeRig();
    rig->timeScale = 0.2f;  // 0.07 m a frame: the 0.2 m probe misses nothing
    // One flight per direction, the hero last: his death ends the level.
    for (auto [name, tag, yaw, body, lost] :
         {Case{"box_props", "Untagged", 0, true, false}, Case{"rock", "Untagged", 90, false, false},
          Case{"Hero", "Player", -90, false, true}}) {
        SCOPED_TRACE(name);
        // The hero must be the level's own object, as his death decides the outcome; the other two
        // are plain new objects.
        engine::GameObject* thing = std::string_view(name) == "Hero" ? gc_->hero.get() : harness_.Create(name);
        thing->setTag(tag);
        // A yaw of 0 puts the object at z = 2, 90 at x = 2 and -90 at x = -2, so objects left from
        // earlier passes are out of the way of later flights.
        const Vector3 ahead = engine::Quaternion::Euler(0, yaw, 0) * Vector3{0, 0, 2};
        thing->transform()->setPosition(Vector3{0, 1.5f, 0} + ahead);
        thing->AddComponent<engine::BoxCollider>()->setSize({1, 1, 1});
        engine::Rigidbody* rb = nullptr;
        if (body) {
            rb = thing->AddComponent<engine::Rigidbody>();
            // Keeps the box at the flight height of 1.5 during the 0.4 s or so before the bullet
            // arrives.
            rb->setUseGravity(false);
        }
        // Must be set before the launch, which starts the flight along this rotation.
        rig->_bulletStartRot = engine::Quaternion::Euler(0, yaw, 0);
        Launch(rig);
        harness_.StepSeconds(0.6f);
        EXPECT_FALSE(rig->IsStarted());
        const Vector3 at = rig->bullet->transform()->position() - Vector3{0, 1.5f, 0};
        // A unit cube centred 2 away has its near face at 1.5, so 1.6 leaves no room for the
        // bullet to pass into it.
        EXPECT_LT(at.magnitude(), 1.6f) << "stopped at the near face";
        EXPECT_EQ(cam_->LevelEnd() && !gc_->LevelWIN(), lost);
        if (rb != nullptr) {
            EXPECT_GT(rb->velocity().z, 1) << "pushed away from the chase camera";
        }
        // Lets the pause after the stop run out, so the next pass launches an idle rig.
        harness_.StepSeconds(0.3f);
    }
}

// Runs one flight into a barrel; the distance of the only bandit decides whether the blast wins
// the level or the shot is a plain miss.
class CurveBarrel : public CurveLevel {
protected:
    void Run(bool blastWins) {
        Human* bandit = Spawn("prebaf/Human/Bandit", {blastWins ? 1.0f : 15.0f, 0, 2.5f});
        gc_->setCountEnemyInLevel();
        // With the target already reported dead, the bandit is the one thing left between the
        // level and a win.
        gc_->targetIsDead();
        harness_.StepFrames(1);
        auto barrelTemplate = engine::Resources::Load<engine::GameObject>("prebaf/props/Barrel");
        ASSERT_TRUE(barrelTemplate);
        engine::GameObject* barrel = engine::Object::Instantiate(barrelTemplate.get());
        barrel->transform()->setPosition({0, 1.5f, 2});
        // Holds the barrel at the bullet's height; otherwise gravity would drop it out of the line
        // of flight.
        barrel->GetComponent<engine::Rigidbody>()->setIsKinematic(true);
        SlowmoBulletFlyController* rig = MakeRig();
        rig->timeScale = 0.2f;
        Launch(rig);
        harness_.StepSeconds(0.6f);
        EXPECT_FALSE(rig->IsStarted());
        EXPECT_EQ(bandit->IsDeadF(), blastWins);
        harness_.StepSeconds(0.8f);
        EXPECT_EQ(gc_->LevelWIN(), blastWins);
        // SetUp puts in three missions and a win takes one. A win counted twice, by the blast and
        // by the end of the flight, would leave 1.
        EXPECT_EQ(MissionsLeft(), blastWins ? 2 : 3);
        EXPECT_EQ(completed_, 1) << "one flight end";
    }
};

TEST_F(CurveBarrel, ABarrelAheadIsAMiss) { Run(false); }

TEST_F(CurveBarrel, ABarrelWhoseBlastKillsTheLastBanditWinsOnce) { Run(true); }

TEST_F(CurveLevel, AWinAfterTheStopEndsTheLevelWonOnce) {
    SlowmoBulletFlyController* rig = MakeRig();
    Launch(rig);
    rig->StopBullet(false);
    // No enemy was spawned, so the target's death is enough for the win test.
    gc_->TargetDead() = true;
    gc_->ChechWinSlowBullet();  // a chained barrel during the miss's pause
    gc_->ChechWinSlowBullet();
    rig->StopBullet(false);  // no flight: no second pause
    harness_.StepSeconds(0.3f);
    EXPECT_TRUE(gc_->LevelWIN());
    EXPECT_EQ(MissionsLeft(), 2) << "won once";
    EXPECT_EQ(completed_, 1);
}

TEST_F(CurveLevel, AnIdleRigStillWinsAndAKillBoxDeathRunsTheTest) {
    Spawn("prebaf/Human/Bandit", {0, 0, 3});
    gc_->setCountEnemyInLevel();
    SlowmoBulletFlyController* rig = MakeRig();
    gc_->targetIsDead();
    EXPECT_FALSE(gc_->LevelWIN());
    // Reports the death straight to the controller with no flight running; the win must not depend
    // on a bullet being in the air.
    gc_->enemyIsDead();  // the last counted enemy, killed by a kill box
    EXPECT_TRUE(gc_->LevelWIN());
    EXPECT_EQ(MissionsLeft(), 2);
    EXPECT_FALSE(rig->IsStopping());
}

TEST_F(CurveLevel, ARestartPutsBackOnlyWhatALaunchSaved) {
    SlowmoBulletFlyController* rig = MakeRig();
    engine::Time::setTimeScale(0.5f);
    rig->StopRestart();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "no launch in this scene";
    // Put back to 1 first, since the restart restores the scale that was in force at the launch.
    engine::Time::setTimeScale(1);
    Launch(rig);
    rig->StopRestart();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// The first twelve levels map one to one; after that only entries 1 to 11 repeat, in a cycle of
// 11. Level 13 (index 12) gives entry 1, level 23 entry 11 and level 24 entry 1 again, so entry 0
// is played once.
TEST(CurveLevelList, LevelNumbersFoldIntoTheTwelveScenes) {
    SlowBulletLevelSetting setting;
    for (int i = 1; i <= 12; ++i) setting.AllLevel.push_back("level_curve_" + std::to_string(i));
    struct Case {
        int level;
        int entry;
    };
    for (auto [level, entry] : {Case{1, 0}, Case{12, 11}, Case{13, 1}, Case{23, 11}, Case{24, 1}})
        EXPECT_EQ(setting.GetCurrLevel(level - 1, 11), setting.AllLevel[entry]) << level;
}

}  // namespace
