/*
 * Carries a mounted gun through aim, fire and return, with gunState deciding what each frame does.
 * ChangeGunState starts either the swing toward the camera or the ReturnToRest coroutine, and
 * WeaponMount does the turning. While the state is Fire, Update follows the camera, spins the
 * crank and barrels, and shoots on touch at the pace of fireDelay. Fire leaves the ray and its
 * hits to HitScanRule and adds flash, shake and sound. The two directions share _swingToken and
 * one sequence slot, so a new aim can void a return that is still waiting.
 */
#include "game/weapons/Weapon/GatlingWeapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/UI/AimUI.h"
#include "game/UI/MainUI.h"
#include "game/weapons/Shake/ShakeGatling.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/Weapon/WeaponMount.h"

ENGINE_REGISTER_CLASS(GatlingWeapon)

namespace {

void Sound(std::string_view path) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(path);
}

}  // namespace

void GatlingWeapon::Start() {
    if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->transform();
    // Read before any swing has turned the parts, because these are the rest rotations.
    if (parts.main) startRotMain = parts.main->rotation();
    if (parts.top) startRotTop = parts.top->rotation();
    animator = GetComponent<engine::Animator>();
}

void GatlingWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim) {
        ToAimSwing();
    } else if (state == GunStates::ToIdle) {
        StartCoroutine(ReturnToRest(_swingToken));
    }
}

void GatlingWeapon::ToAimSwing() {
    ++_swingToken;  // a return still waiting never swings back or sends the camera to cover
    WeaponMount::ChangeCamAngle(parts.camEndPoint.get());
    Sound("sound/Gatling/Aim_start");
    gunState = GunStates::ToAim;
    // Ends a crank run left over from the last return; both speeds then climb from zero again.
    returnHand = false;
    currentHandSpeed = 0;
    currentBarrelSpeed = 0;
    // Two live sequences would turn the same parts against each other, so the old one ends first.
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    gunRotToCamSequence = WeaponMount::SwingIn(this, &GatlingWeapon::mainCamera);
}

engine::Routine GatlingWeapon::ReturnToRest(int token) {
    WeaponMount::ChangeCamAngle2(parts.camStartPoint.get());
    Sound("sound/Gatling/Aim_end");
    // The state changes before the wait, so Update stops tracking and firing at once, while
    // returnHand keeps Spin going from the speeds already reached.
    gunState = GunStates::ToIdle;
    returnHand = true;
    if (animator) animator->SetTrigger("out");
    co_await engine::WaitForSeconds(times.handWait);
    // A return started with token 3 that wakes to find 4 was overtaken by an aim; it ends here,
    // before it could kill the new swing.
    if (token != _swingToken) co_return;
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    gunRotToCamSequence = WeaponMount::SwingOut(this);
    if (CameraControll* cam = EntitiesLocator::Instance()->cameraControll.get()) cam->CameraMoveToCover();
}

void GatlingWeapon::Update() {
    if (gunState == GunStates::Fire) {
        if (parts.main && parts.top && mainCamera) {
            // Both rotations are worked out before either part is turned, so they come from the
            // same pose.
            const engine::Quaternion main = WeaponMount::Track(*parts.main, *mainCamera, weight);
            const engine::Quaternion top = WeaponMount::Track(*parts.top, *mainCamera, weight);
            WeaponMount::ApplySplit(*parts.main, *parts.top, main, top);
        }
        Spin();
        const CameraControll* cam = EntitiesLocator::Instance()->cameraControll.get();
        // After a shot at 10.0 s with a delay of 0.5, the next comes on the first touched frame
        // later than 10.5. Fire stores that frame's real time, so a long frame is not made up by
        // extra shots.
        if (engine::Time::time() > lastFireTime + fireDelay && cam != nullptr && cam->Touch()) Fire();
    }
    if (returnHand) Spin();
}

// The gain in speed is scaled by frame time, the turn itself is not. With both top speeds at 1,
// the crank needs a third of a second to reach its top and the barrels a thirtieth; at 60 frames a
// second that top is 60 degrees a second. Neither top speed may be negative, since std::clamp
// needs its lower bound not to exceed the upper.
void GatlingWeapon::Spin() {
    const float dt = engine::Time::deltaTime();
    currentHandSpeed = std::clamp(currentHandSpeed + dt * 3, 0.0f, handSpeed);
    currentBarrelSpeed = std::clamp(currentBarrelSpeed + dt * 30, 0.0f, barrelsSpeed);
    if (parts.rotHand) parts.rotHand->Rotate(engine::Vector3::right(), -currentHandSpeed);
    if (parts.barrel) parts.barrel->Rotate(engine::Vector3::forward(), currentBarrelSpeed);
    if (parts.hand) {
        parts.hand->setLocalEulerAngles(engine::Vector3::zero());
        const float yaw = parts.top ? parts.top->eulerAngles().y : 0;
        // Set in world angles, so the hand stays level however the gun body is pitched: a body yaw
        // of 30 gives the hand 210.
        parts.hand->setEulerAngles({0, yaw + 180, 0});
    }
    if (returnHand && parts.rotHand) {
        const engine::Vector3 e = parts.rotHand->localEulerAngles();
        const float x = WeaponMount::Signed(e.x);
        const float y = WeaponMount::Signed(e.y);
        // Both bounds are strict: a signed x of -10 ends the run, 0 or -12 does not. The sector is
        // wide enough for a crank turning 1 degree per frame not to step over it.
        if (x < 0 && x > -12 && y == 0) returnHand = false;
    }
}

void GatlingWeapon::Fire() {
    // Callers can reach this through IWeapon as well, so the state is tested again. The delay is
    // not: only Update checks it.
    if (gunState != GunStates::Fire) return;
    lastFireTime = engine::Time::time();
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get())
        if (AimUI* aim = ui->mainAim.get()) aim->PlayAimAnim();
    if (parts.firVFX) parts.firVFX->Play();
    bool counting = false;
    if (parts.shootPoint && mainCamera) {
        HitScanShot shot;
        const HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        shot.damage = hero != nullptr ? hero->GetDamagePower() : 0;
        engine::Transform* parent = transform()->parent();
        // Tracer and impact effect hang under the grandparent, so turning the gun does not drag
        // them along.
        shot.effectParent = parent != nullptr ? parent->parent() : nullptr;
        shot.effectFacesNormal = true;
        shot.hitsCollectibles = true;
        // The false switches off the tracer's box collider. ResolveShot empties _bulletEffect
        // first, then keeps the new impact effect there until a soldier's hit uses it.
        counting = HitScanRule::BonusWeaponShot(*mainCamera, *parts.shootPoint, shot.effectParent, shotRndAngle, false,
                                                shot, _bulletEffect);
    }
    // Vibration is kept for a soldier, barrel or trap; the shake and sound below come with every
    // shot, even one that hits nothing.
    if (counting)
        if (CamShake* shake = CamShake::Instance.get()) shake->Vibrate();
    if (ShakeGatling* shake = ShakeGatling::instance.get()) StartCoroutine(shake->Shake());
    Sound("sound/Gatling/Shoot_Combat_Helicopter");
}

void GatlingWeapon::Times::Bind(engine::ClassInfo<Times>& c) {
    c.Field("gunMoveTime", &Times::gunMoveTime);
    c.Field("handsStartTime", &Times::handsStartTime);
    c.Field("hideMesh", &Times::hideMesh);
    c.Field("showMesh", &Times::showMesh);
    c.Field("handWait", &Times::handWait);
}

void GatlingWeapon::Parts::Bind(engine::ClassInfo<Parts>& c) {
    c.Field("main", &Parts::main);
    c.Field("top", &Parts::top);
    c.Field("rotHand", &Parts::rotHand);
    c.Field("barrel", &Parts::barrel);
    c.Field("firVFX", &Parts::firVFX);
    c.Field("hand", &Parts::hand);
    c.Field("shootPoint", &Parts::shootPoint);
    c.Field("camStartPoint", &Parts::camStartPoint);
    c.Field("camEndPoint", &Parts::camEndPoint);
}

// The running sequence and _swingToken are left out: they are bookkeeping of the current run, not
// settings.
void GatlingWeapon::Bind(engine::ClassInfo<GatlingWeapon>& c) {
    c.Field("mainCamera", &GatlingWeapon::mainCamera);
    c.Field("gunState", &GatlingWeapon::gunState);
    c.Field("weaponContainer", &GatlingWeapon::weaponContainer);
    c.Field("weight", &GatlingWeapon::weight);
    c.Field("handSpeed", &GatlingWeapon::handSpeed);
    c.Field("currentHandSpeed", &GatlingWeapon::currentHandSpeed);
    c.Field("currentBarrelSpeed", &GatlingWeapon::currentBarrelSpeed);
    c.Field("barrelsSpeed", &GatlingWeapon::barrelsSpeed);
    c.Field("fireDelay", &GatlingWeapon::fireDelay);
    c.Field("shotRndAngle", &GatlingWeapon::shotRndAngle);
    c.Field("times", &GatlingWeapon::times);
    c.Field("parts", &GatlingWeapon::parts);
    c.Field("startRotMain", &GatlingWeapon::startRotMain);
    c.Field("startRotTop", &GatlingWeapon::startRotTop);
    c.Field("animator", &GatlingWeapon::animator);
    c.Field("returnHand", &GatlingWeapon::returnHand);
    c.Field("lastFireTime", &GatlingWeapon::lastFireTime);
    c.Field("_bulletEffect", &GatlingWeapon::_bulletEffect);
    c.Method("ReloadAnimEnd", &GatlingWeapon::ReloadAnimEnd);
}
