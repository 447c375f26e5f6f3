// The shipped weapon rigs: their templates wire every part, and their animators drive the shots;
// level 19's scene as the program loads it.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/weapons/FPS/HandControllerBonus.h"
#include "game/weapons/Weapon/CannonBullet.h"
#include "game/weapons/Weapon/CannonWeapon.h"
#include "game/weapons/Weapon/GatlingWeapon.h"
#include "game/weapons/Weapon/PistolsWeapon.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/weapons/FPS/AnimControllerHand.h"
#include "tests/game/campaign/HumanFixture.h"
#include "tests/platform/PlatformFixture.h"

namespace {

// Instantiates a template under a parent, or at the root when the parent is null. A missing
// template is recorded as a failure and null is returned; EXPECT is used because ASSERT only works
// in functions returning void.
engine::GameObject* Place(const char* path, engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    return prefab ? engine::Object::Instantiate(prefab.get(), parent) : nullptr;
}

// Counts the transforms found whose names begin with "Bullet(", wherever they hang, so a test
// either starts with none or compares with an earlier count.
int Tracers() {
    int n = 0;
    for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().starts_with("Bullet(")) ++n;
    return n;
}

}  // namespace

class WeaponRigs : public HumanLevel {};

TEST_F(WeaponRigs, TheTemplatesWireEveryPartWithTheLevelsTimings) {
    engine::Transform* parent = harness_.Create("HeroParent")->transform();
    auto* gatling = Place("prebaf/Weapons/Gatling", parent)->GetComponent<GatlingWeapon>();
    ASSERT_NE(gatling, nullptr);
    const auto& p = gatling->parts;
    // The wiring is checked in groups. firVFX stands alone and needs the cast, because the braced
    // list must hold one type and the && expressions are already bool.
    for (bool wired : {p.main && p.top && p.rotHand && p.barrel, static_cast<bool>(p.firVFX), p.hand && p.shootPoint,
                       p.camStartPoint && p.camEndPoint})
        EXPECT_TRUE(wired);
    EXPECT_FLOAT_EQ(gatling->times.handWait, 0.3f);
    auto* cannon = Place("prebaf/Weapons/Cannon", parent)->GetComponent<CannonWeapon>();
    ASSERT_NE(cannon, nullptr);
    ASSERT_TRUE(cannon->parts.bulletVFX);
    // Read through the cannon's own reference without firing a shot, so the check covers the
    // wiring as well as the ball's values.
    auto* ball = cannon->parts.bulletVFX->GetComponent<CannonBullet>();
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->speed, 40);
    EXPECT_TRUE(ball->explosionVFX);
    auto* revolvers = Place("prebaf/Weapons/Revolvers", parent)->GetComponent<PistolsWeapon>();
    ASSERT_NE(revolvers, nullptr);
    EXPECT_EQ(revolvers->bullets, 6);
    EXPECT_EQ(revolvers->parts.shootPoint.size(), 2u);
}

TEST_F(WeaponRigs, HeldDownTheRevolversShootAnimationFiresRightThenLeftTwiceASecond) {
    engine::Transform* parent = harness_.Create("HeroParent")->transform();
    auto* w = Place("prebaf/Weapons/Revolvers", parent)->GetComponent<PistolsWeapon>();
    harness_.StepFrames(1);
    w->parts.hand->SetActive(true);
    // The state is set by hand, with the finger reported as held, in place of a real press; from
    // here on the animation does the firing.
    w->gunState = IWeapon::GunStates::Fire;
    cam_->touch = true;
    Seconds(0.45f);  // one cycle: right at 0.05 s, left at 0.3 s
    EXPECT_EQ(w->currentBullets, 4);
    EXPECT_EQ(w->pistolAnimState, PistolsWeapon::PistolAnimStates::fire);
    // The cycle repeats each half second, so shots fall at about 0.05, 0.3, 0.55, 0.8, 1.05 and
    // 1.3 s. The first check at 0.45 s sees two spent and four left; this wait ends at 1.45 s,
    // after the sixth.
    Seconds(1.0f);
    EXPECT_EQ(w->currentBullets, 0);
    Seconds(0.1f);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload) << "the sixth shot reloads";
    // The revolvers go down into their reload clip, which plays on while the hand hides.
    harness_.StepFrames(2);
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Reload"));
    Seconds(0.5f);
    EXPECT_FALSE(w->parts.hand->activeSelf());
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Reload"));
    Seconds(1.2f);  // the clip and the reload are over: a new press fires at once
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Idle);
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    w->parts.hand->SetActive(true);
    w->gunState = IWeapon::GunStates::Fire;
    w->pistolAnimState = PistolsWeapon::PistolAnimStates::idle;
    // Long enough for the right-hand shot at 0.05 s and short of the left one at 0.3 s, so the
    // animator must still be in Shoot here.
    Seconds(0.2f);
    EXPECT_TRUE(w->animator->GetCurrentAnimatorStateInfo(0).IsName("Shoot")) << "a stale \"Idle\" ended the shot";
}

TEST(FirstPersonRig, TheHandsAlternateWhileTheFingerIsDownAndStopWhenItLifts) {
    harness::Harness h;
    // The rig is placed at the root of a fresh world, so the main camera looked up below, with
    // both its scripts, comes from the rig.
    Place("prebaf/Weapons/FPS_rig", nullptr);
    h.StepFrames(2);
    auto* cam = engine::Camera::main()->GetComponent<CameraControllFps>();
    auto* hands = engine::Camera::main()->GetComponent<HandControllerBonus>();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(hands->_leftHand && hands->_rightHand);
    h.Touch(0, engine::Input::FingerEvent::Down, {270, 480});
    // 0.62 s rounds to 37 frames. Each pair leaves two tracers, so two pairs make four.
    h.StepSeconds(0.62f);  // two pairs of shots
    EXPECT_EQ(Tracers(), 4);
    EXPECT_TRUE(cam->_pistolStartShoting);
    h.Touch(0, engine::Input::FingerEvent::Up, {270, 480});
    h.StepFrames(2);
    EXPECT_FALSE(hands->_rightHand->GetBool("shoting"));
    EXPECT_FALSE(hands->_leftHand->GetBool("shoting"));
}

TEST(FirstPersonRig, AfterDeathAndAReviveTheHandsLeaveDeadAndFireAgain) {
    harness::Harness h;
    Place("prebaf/Weapons/FPS_rig", nullptr);
    h.StepFrames(2);
    auto* cam = engine::Camera::main()->GetComponent<CameraControllFps>();
    auto* hands = engine::Camera::main()->GetComponent<HandControllerBonus>();
    // Death is told to the hands and to the camera separately, but the revive only to the camera,
    // so it is levelResuraction that must bring the hands back as well.
    hands->dead();
    cam->levelLose();
    h.StepSeconds(0.5f);
    ASSERT_TRUE(hands->_rightHand->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    cam->levelResuraction();
    h.StepFrames(2);
    EXPECT_TRUE(hands->_rightHand->GetCurrentAnimatorStateInfo(0).IsName("Hand_Idle"));
    EXPECT_TRUE(hands->_leftHand->GetCurrentAnimatorStateInfo(0).IsName("Hand_Idle"));
    const int before = Tracers();
    h.Touch(0, engine::Input::FingerEvent::Down, {270, 480});
    h.StepSeconds(0.3f);  // right at 0.05 s, left at 0.2 s
    EXPECT_EQ(Tracers() - before, 2) << "a pair of shots after the revive";
}

// The scene as the program loads it: six rounds, then a shot event during the reload flies its
// tracer but costs nothing.
class BonusLevelScenes : public PlatformTest {};

TEST_F(BonusLevelScenes, LevelNineteensHandsEmptyTheMagazineOfSixAndShotsDuringTheReloadCostNothing) {
    Install();
    ASSERT_TRUE(harness_->LoadScene(19));
    StepSeconds(1.6f);  // past the guard of the start's own refill
    GameController* gc = GameController::gameController.get();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->gameType, GameController::GameTypes::Bonus);
    auto* cam = EntitiesLocator::Instance()->cameraControllFps.get();
    HeroController* hero = EntitiesLocator::Instance()->heroController.get();
    ASSERT_TRUE(cam && hero);
    EXPECT_EQ(hero->_countAmo, 6) << "the scene's magazine";
    AnimControllerHand* right = nullptr;
    for (auto* hand : engine::Object::FindObjectsOfType<AnimControllerHand>())
        if (hand->mainHeand) right = hand;
    ASSERT_NE(right, nullptr);
    ASSERT_NE(right->_hero.get(), nullptr) << "the hands find the hero by its tag";
    // The shot events are called directly and no frame runs between them, so the magazine goes
    // from 6 down to 0 and the reload must start inside the sixth call.
    for (int shot = 0; shot < 6; ++shot) right->shoot();
    EXPECT_EQ(hero->_countAmo, 0);
    EXPECT_TRUE(cam->IsReloadAmo()) << "the sixth round starts the reload";
    const int tracers = Tracers();
    right->shoot();  // a late event of the shot clip
    EXPECT_EQ(Tracers(), tracers + 1) << "the tracer still flies";
    EXPECT_EQ(hero->_countAmo, 0) << "and nothing is spent";
    EXPECT_TRUE(cam->IsReloadAmo());
    // Ends the reload by a direct call, with no wait for a clip; the refill back to 6 and the end
    // of the reload state must both be done on return.
    cam->reloadEnd();
    EXPECT_EQ(hero->_countAmo, 6);
    EXPECT_FALSE(cam->IsReloadAmo());
}
