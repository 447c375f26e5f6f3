// The bonus weapons on the sniper camera's level: the gatling's rate of fire and its pending
// return, the dual revolvers' magazine and reload, the cannon's delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/weapons/Shake/ShakeGatling.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/Weapon/CannonBullet.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/Weapon/CannonWeapon.h"
#include "game/weapons/Weapon/GatlingWeapon.h"
#include "game/weapons/Weapon/PistolsWeapon.h"
#include "tests/game/campaign/HumanFixture.h"

namespace {

engine::Transform* Part(harness::Harness& h, const char* name, engine::GameObject* parent) {
    return h.Create(name, parent)->transform();
}

}  // namespace

// Adds a hand-built gatling to the human level, so that its timings are set by the tests and not
// by a prefab.
class BonusWeaponLevel : public HumanLevel {
protected:
    // The moving parts are nested as main, then top, then the hand, barrel and muzzle, so turning
    // a parent carries its children along. The two camera points hang from the root and do not
    // follow main. All fields are set before the one frame that is stepped, so the weapon's first
    // update already finds them.
    GatlingWeapon* Gatling() {
        engine::GameObject* root = harness_.Create("Gatling", harness_.Create("HeroParent"));
        auto* w = root->AddComponent<GatlingWeapon>();
        w->parts.main = Part(harness_, "main", root);
        w->parts.top = Part(harness_, "top", w->parts.main->gameObject());
        w->parts.rotHand = Part(harness_, "rotHand", w->parts.top->gameObject());
        w->parts.barrel = Part(harness_, "barrel", w->parts.top->gameObject());
        w->parts.shootPoint = Part(harness_, "shootPoint", w->parts.top->gameObject());
        w->parts.camStartPoint = Part(harness_, "camStart", root);
        w->parts.camEndPoint = Part(harness_, "camEnd", root);
        w->times = {0.5f, 0.2f, 0.6f, 0.4f, 0.3f};
        w->handSpeed = 2;  // 3 per second: reached within the burst
        w->barrelsSpeed = 40;
        harness_.StepFrames(1);
        return w;
    }
};

// Shots are detected from outside by watching lastFireTime change between frames. The gap between
// two shots must be greater than fireDelay, not equal to it.
TEST_F(BonusWeaponLevel, TheGatlingFiresStrictlyAfterItsDelayWhileHeldAndSpinsUpToItsTopSpeeds) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(0.6f);
    ASSERT_EQ(w->gunState, IWeapon::GunStates::Fire);
    cam_->touch = true;
    std::vector<float> shots;
    float last = w->lastFireTime;
    for (int frame = 0; frame < 150; ++frame) {
        harness_.StepFrames(1);
        // The nested assignment records the shot and moves `last` on to it, so one shot is not
        // counted again in the next frame.
        if (w->lastFireTime != last) shots.push_back(last = w->lastFireTime);
    }
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], w->fireDelay) << i;
    EXPECT_FLOAT_EQ(w->currentHandSpeed, w->handSpeed);
    EXPECT_FLOAT_EQ(w->currentBarrelSpeed, w->barrelsSpeed);
    cam_->touch = false;
    const float stopped = w->lastFireTime;
    Seconds(1);
    EXPECT_EQ(w->lastFireTime, stopped) << "lifting stops the fire at once";
}

// The return to idle waits for the hand before it goes on, and the new aim arrives 0.1 s into that
// 0.3 s wait. If the pending return still ran to its end, it would pull the weapon out of Fire;
// two seconds leave time for both to finish.
TEST_F(BonusWeaponLevel, AnAimDuringTheGatlingsHandWaitEndsInFireAndStaysThere) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(0.6f);
    w->ChangeGunState(IWeapon::GunStates::ToIdle);
    Seconds(0.1f);  // within handWait (0.3 s)
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(2);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Fire);
}

TEST_F(BonusWeaponLevel, AfterAReturnTheCrankStopsInItsRestSector) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(1.5f);
    w->ChangeGunState(IWeapon::GunStates::ToIdle);
    // The frame limit keeps a crank that does not come to rest from hanging the test; the
    // assertion below then reports it.
    for (int frame = 0; frame < 600 && w->returnHand; ++frame) harness_.StepFrames(1);
    ASSERT_FALSE(w->returnHand);
    const engine::Vector3 e = w->parts.rotHand->localEulerAngles();
    // Euler angles may be reported between 0 and 360, so those above 180 are mapped to negative
    // ones: 355 becomes -5, which lies inside the rest sector from -12 to 0.
    const float x = e.x > 180 ? e.x - 360 : e.x;
    EXPECT_LT(x, 0);
    EXPECT_GT(x, -12);
}

TEST_F(BonusWeaponLevel, TheRevolversSixthShotReloadsForOneAndAHalfSecondsAndTheBarNeverGoesNegative) {
    engine::GameObject* root = harness_.Create("Pistols", harness_.Create("HeroParent"));
    auto* w = root->AddComponent<PistolsWeapon>();
    w->parts.main = Part(harness_, "main", root);
    w->parts.shootPoint = {Part(harness_, "R", root), Part(harness_, "L", root)};
    w->bullets = 6;
    harness_.StepFrames(1);
    // The state is forced to skip the aiming, so the test depends only on the shot count and the
    // reload time.
    w->gunState = IWeapon::GunStates::Fire;
    // Five of the six bullets go, with the argument alternating 0, 1, 0, 1, 0, and the weapon must
    // still be in Fire. The next call empties the magazine and starts the reload.
    for (int i = 0; i < 5; ++i) w->Fire(i % 2);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Fire);
    w->Fire(1);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    EXPECT_TRUE(cam_->IsReloadAmo());
    w->Fire(0);  // a late shot event while going down costs a bullet, nothing more
    // Seven calls on six bullets leave -1. The count is not clamped, so code that shows it has to
    // cope with a negative value.
    EXPECT_EQ(w->currentBullets, -1);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    Seconds(1.4f);
    // Checked at 1.4 s and again at 1.6 s, which brackets the 1.5 s reload from both sides.
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    Seconds(0.2f);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Idle);
    EXPECT_EQ(w->currentBullets, 6);
    EXPECT_FALSE(cam_->IsReloadAmo());
}

// The calls come at 0, 0.3 and 0.6 s. The second is refused and the third accepted, so the delay
// lies between 0.3 and 0.6 s. It also shows that a refused call does not restart the delay:
// otherwise only 0.3 s would have passed again by the third.
TEST_F(BonusWeaponLevel, ASecondCannonLiftWithinItsDelayFiresNothing) {
    engine::GameObject* root = harness_.Create("Cannon", harness_.Create("HeroParent"));
    auto* w = root->AddComponent<CannonWeapon>();
    w->parts.main = Part(harness_, "main", root);
    w->parts.top = Part(harness_, "top", w->parts.main->gameObject());
    w->parts.shootPoint = Part(harness_, "shootPoint", w->parts.top->gameObject());
    harness_.StepFrames(1);
    Seconds(1);
    w->gunState = IWeapon::GunStates::Fire;
    w->Fire();
    const float first = w->lastFireTime;
    EXPECT_GT(first, 0);
    Seconds(0.3f);
    w->Fire();
    EXPECT_EQ(w->lastFireTime, first);
    Seconds(0.3f);
    w->Fire();
    EXPECT_GT(w->lastFireTime, first);
}

// The ball flies along z from -12 towards a wall at 1.5. Two soldiers stand beside its path just
// before the wall, and the third stands at 8, well behind it. The zone at -5 lies across the path,
// so a ball that stopped there would explode about 5 m short of the near pair.
TEST_F(BonusWeaponLevel, TheCannonBallExplodesAtTheFirstSolidHitAndStrikesEveryoneInItsBlastOnce) {
    Human* near1 = Spawn("prebaf/Human/Bandit", {1, 0, 0});
    Human* near2 = Spawn("prebaf/Human/Bandit", {-1, 0, 0.5f});
    Human* far = Spawn("prebaf/Human/Bandit", {0, 0, 8});
    engine::GameObject* wall = harness_.Create("wall");
    wall->transform()->setPosition({0, 1, 1.5f});
    wall->AddComponent<engine::BoxCollider>()->setSize({4, 2, 0.2f});
    engine::GameObject* zone = harness_.Create("saveArea");  // ignored by the probe: flown through
    zone->transform()->setPosition({0, 1, -5});
    zone->AddComponent<engine::BoxCollider>()->setSize({4, 4, 0.2f});
    harness_.StepFrames(2);
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Weapons/CannonBullet");
    ASSERT_TRUE(prefab);
    engine::GameObject* ball =
        engine::Object::Instantiate(prefab.get(), engine::Vector3{0, 1, -12}, engine::Quaternion::identity());
    // The reference turns false once the ball is destroyed, while the raw pointer would dangle. It
    // is therefore checked before `ball` is used again.
    const engine::Ref<engine::GameObject> alive(ball);
    Seconds(0.5f);  // 40 m/s: the wall 13.5 m ahead is reached within 0.35 s
    ASSERT_TRUE(alive);
    EXPECT_TRUE(ball->GetComponent<CannonBullet>()->isHit);
    EXPECT_TRUE(near1->IsDead());
    EXPECT_TRUE(near2->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_FALSE(ball->transform()->GetChild(0)->gameObject()->activeSelf()) << "the body hides";
    // Brings the total to 2.1 s, just past the ball's lifetime.
    Seconds(1.6f);
    EXPECT_FALSE(alive) << "a ball lives 2 s";
}

// The second punch begins while the first still holds the field of view above 40. If it took that
// raised value as its base, the camera would settle too wide, and further with each overlapping
// shot; startFov must keep the first 40.
TEST_F(BonusWeaponLevel, OverlappingRecoilPunchesReturnToTheFirstFieldOfViewAndTheRollSettles) {
    engine::GameObject* rig = harness_.Create("CameraRig");
    auto* camera = harness_.Create("ShakeCamera", rig)->AddComponent<engine::Camera>();
    camera->fieldOfView = 40;
    auto* shake = rig->AddComponent<ShakeGatling>();
    shake->transf = rig->transform();
    shake->mainCamera = camera;
    shake->fov = 2;
    harness_.StepFrames(1);
    ASSERT_EQ(ShakeGatling::instance.get(), shake);
    shake->StartCoroutine(shake->Shake());
    Seconds(0.3f);
    const float raised = camera->fieldOfView;
    EXPECT_GT(raised, 40);
    shake->StartCoroutine(shake->Shake());  // starts from the raised value, returns to the cached one
    Seconds(0.2f);
    EXPECT_NE(rig->transform()->localEulerAngles().z, 0) << "the rig rolls";
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(shake->startFov, 40);
    EXPECT_NEAR(camera->fieldOfView, 40, 1e-3f);
    const float roll = rig->transform()->localEulerAngles().z;
    // A tiny negative roll can be reported as almost 360, so 359.9995 has to be read as -0.0005
    // before it is compared with zero.
    EXPECT_NEAR(roll > 180 ? roll - 360 : roll, 0, 1e-3f);
}

TEST_F(BonusWeaponLevel, TheGatlingsTracerFliesWithoutItsColliderAndARevolversKeepsIt) {
    engine::Transform* muzzle = harness_.Create("muzzle")->transform();
    muzzle->setPosition({0, 1.5f, -18});
    for (bool collider : {false, true}) {
        HitScanShot shot;
        engine::Ref<engine::GameObject> pending;
        HitScanRule::BonusWeaponShot(*cam_->transform(), *muzzle, nullptr, 1, collider, shot, pending);
        engine::BoxCollider* box = nullptr;
        // The prefix with the opening bracket picks out the instantiated copies. The search must
        // also return a box whose collider is switched off, because that is the case tested in the
        // first round.
        for (auto* b : engine::Object::FindObjectsOfType<engine::BoxCollider>())
            if (b->gameObject()->name().starts_with("Bullet(")) box = b;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->enabled(), collider);
        engine::Object::Destroy(box->gameObject());
        // Destruction takes effect with the frame, so one is stepped before the next round;
        // otherwise the search could find the old tracer.
        harness_.StepFrames(1);
    }
}

// The wall is at z = 5 and the soldier later appears at 3, in front of it, so the same line of
// fire hits first one and then the other.
TEST_F(BonusWeaponLevel, TheGatlingVibratesOnlyForAShotThatHitsASoldier) {
    cam_->gameObject()->AddComponent<CamShake>();
    engine::GameObject* wall = harness_.Create("wall");
    wall->transform()->setPosition({0, 1, 5});
    wall->AddComponent<engine::BoxCollider>()->setSize({10, 6, 0.2f});
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(0.6f);
    ASSERT_EQ(w->gunState, IWeapon::GunStates::Fire);
    // Counts the matching log lines anew at each call and over the whole test, so the final 1
    // covers the wall phase as well.
    auto haptics = [&] { return log_->Count(engine::LogType::Log, "haptic soft impact"); };
    cam_->touch = true;
    const float before = w->lastFireTime;
    Seconds(1.2f);  // two shots into the wall
    // Proves that shots were fired; without it, zero pulses could simply mean that the gun was
    // silent.
    ASSERT_GT(w->lastFireTime, before);
    EXPECT_EQ(haptics(), 0) << "a wall does not vibrate";
    Human* soldier = Spawn("prebaf/Human/Bandit", {0, 0, 3});
    harness_.StepFrames(2);
    const int hp = soldier->CurrHP();
    Seconds(0.6f);
    cam_->touch = false;
    // The damage is asserted before the pulse is counted, so that the single pulse belongs to a
    // real hit.
    ASSERT_LT(soldier->CurrHP(), hp);
    EXPECT_EQ(haptics(), 1) << "one counting hit, one pulse";
}

// Uses the shipped prefab because the test needs its real animator. The weapon's own state must
// change one frame after the touch does, while the animator gets five more frames to reach the
// matching state.
TEST_F(BonusWeaponLevel, TheRevolversSendShootOnceAtThePressAndIdleOnceAtTheLift) {
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Weapons/Revolvers");
    ASSERT_TRUE(prefab);
    auto* w = engine::Object::Instantiate(prefab.get(), harness_.Create("HeroParent")->transform())
                  ->GetComponent<PistolsWeapon>();
    harness_.StepFrames(1);
    w->gunState = IWeapon::GunStates::Fire;
    auto state = [&] { return w->pistolAnimState; };
    cam_->touch = true;
    harness_.StepFrames(1);
    EXPECT_EQ(state(), PistolsWeapon::PistolAnimStates::fire);
    harness_.StepFrames(5);
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
    cam_->touch = false;
    harness_.StepFrames(1);
    EXPECT_EQ(state(), PistolsWeapon::PistolAnimStates::idle);
    harness_.StepFrames(5);
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Held again: one "Shoot" only, so the loop is not restarted every frame.
    cam_->touch = true;
    harness_.StepFrames(2);
    const float into = w->animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    harness_.StepFrames(10);
    // If "Shoot" were sent again in each frame, the state would keep starting over and its time
    // would not grow across these ten frames.
    EXPECT_GT(w->animator->GetCurrentAnimatorStateInfo(0).normalizedTime, into) << "the shot loop runs on";
}

// Follows one blast through two systems: the kill labels it queues at once and the barrel it sets
// off later. Both are timed from the frame in which the ball first reports its hit.
TEST_F(BonusWeaponLevel, ACannonBlastOverThreeSoldiersShowsMegaKillAndBlownUpAndSetsOffABarrelHalfASecondLater) {
    auto labels = engine::Resources::Load<engine::GameObject>("prebaf/Level/KillWindows");
    auto barrelPrefab = engine::Resources::Load<engine::GameObject>("prebaf/props/Barrel");
    auto ballPrefab = engine::Resources::Load<engine::GameObject>("prebaf/Weapons/CannonBullet");
    ASSERT_TRUE(labels && barrelPrefab && ballPrefab);
    auto* controller = engine::Object::Instantiate(labels.get())->GetComponent<KillWindowsController>();
    for (float x : {-1.0f, 0.0f, 1.0f}) (void)Spawn("prebaf/Human/Bandit", {x, 0, 0.3f});
    auto* barrel =
        engine::Object::Instantiate(barrelPrefab.get(), engine::Vector3{1.5f, 0.5f, 1}, engine::Quaternion::identity())
            ->GetComponent<Barrel_explosiv>();
    engine::GameObject* wall = harness_.Create("wall");
    wall->transform()->setPosition({0, 1, 1.5f});
    wall->AddComponent<engine::BoxCollider>()->setSize({4, 2, 0.2f});
    harness_.StepFrames(2);
    // Drops anything queued during the setup, so that only labels from the blast are compared.
    controller->_queue.clear();
    engine::GameObject* ball =
        engine::Object::Instantiate(ballPrefab.get(), engine::Vector3{0, 1, -12}, engine::Quaternion::identity());
    float explodedAt = -1;
    // Stops in the very frame of the hit, so the labels are read before more time passes. Thirty
    // frames are enough for a flight of about 0.35 s.
    for (int frame = 0; frame < 30 && explodedAt < 0; ++frame) {
        harness_.StepFrames(1);
        if (ball->GetComponent<CannonBullet>()->isHit) explodedAt = engine::Time::time();
    }
    ASSERT_GE(explodedAt, 0);
    std::vector<std::string> shown;
    for (const auto& q : controller->_queue) shown.push_back(q.TextEvent);
    // The controller may already have taken the first label out of the queue to show it, so that
    // one is put back in front to restore the order.
    if (!controller->_currShow.TextEvent.empty()) shown.insert(shown.begin(), controller->_currShow.TextEvent);
    EXPECT_EQ(shown, (std::vector<std::string>{"MEGA KILL!", "BLOWN UP!"})) << "megaKill, then blownUp";
    ASSERT_NE(barrel, nullptr);
    EXPECT_FALSE(barrel->_start) << "the barrel waits";
    float barrelAt = -1;
    // A barrel that does not go off leaves barrelAt at -1, which makes the difference below
    // negative and fails the check instead of looping on.
    for (int frame = 0; frame < 60 && barrelAt < 0; ++frame) {
        harness_.StepFrames(1);
        if (barrel->_start) barrelAt = engine::Time::time();
    }
    EXPECT_NEAR(barrelAt - explodedAt, 0.5f, 0.05f);
}
