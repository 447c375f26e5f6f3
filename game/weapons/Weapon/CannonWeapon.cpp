/*
 * Runs a mounted cannon through aiming, tracking, firing and returning to rest. ChangeGunState
 * starts a swing towards the camera or a return, and both share `gunRotToCamSequence`, so each
 * kills the other's swing before starting its own. Update and Fire work only while `gunState` is
 * Fire. A shot creates a ball that flies on its own, then adds the flash, the field-of-view kick,
 * the shake and the sound.
 */
#include "game/weapons/Weapon/CannonWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/UI/AimUI.h"
#include "game/UI/MainUI.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/Weapon/WeaponMount.h"

ENGINE_REGISTER_CLASS(CannonWeapon)

namespace {

void Sound(std::string_view path) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(path);
}

}  // namespace

// The rest rotations have to be taken here, before tracking or a swing turns the parts. They are
// world rotations.
void CannonWeapon::Start() {
    if (engine::Camera* camera = engine::Camera::main()) {
        mainCamera = camera;
        mainCameraTr = camera->transform();
    }
    if (parts.main) startRotMain = parts.main->rotation();
    if (parts.top) startRotTop = parts.top->rotation();
    animator = GetComponent<engine::Animator>();
    currentBullets = bullets;
}

// Other states are ignored. The return gets the token by value, which lets it notice a later aim.
void CannonWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim) {
        ToAimSwing();
    } else if (state == GunStates::ToIdle) {
        StartCoroutine(ReturnToRest(_swingToken));
    }
}

void CannonWeapon::ToAimSwing() {
    ++_swingToken;  // a return still waiting for the frame's end never swings back
    const OperatorController* scope = EntitiesLocator::Instance()->operatorController.get();
    WeaponMount::ChangeCamAngle(scope != nullptr ? scope->transform() : nullptr);
    Sound("sound/Gatling/Aim_start");
    gunState = GunStates::ToAim;
    // The old swing must end first, or two sequences would turn the same parts at once.
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    gunRotToCamSequence = WeaponMount::SwingIn(this, &CannonWeapon::mainCameraTr);
}

engine::Routine CannonWeapon::ReturnToRest(int token) {
    WeaponMount::ChangeCamAngle2(parts.camStartPoint.get());
    Sound("sound/Gatling/Aim_end");
    gunState = GunStates::ToIdle;
    if (animator) animator->SetTrigger("out");
    // Everything above has already happened when the wait begins, so a cancelled return has still
    // played its sound and trigger; only the swing and the camera's move to cover are dropped.
    co_await engine::WaitForEndOfFrame();
    // If the return began with token 3 and the player aims again during the wait, the token is 4
    // and the return stops here.
    if (token != _swingToken) co_return;
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    gunRotToCamSequence = WeaponMount::SwingOut(this);
    if (CameraControll* cam = EntitiesLocator::Instance()->cameraControll.get()) cam->CameraMoveToCover();
}

void CannonWeapon::Update() {
    if (gunState != GunStates::Fire || !parts.main || !parts.top || !mainCameraTr) return;
    // Both rotations are worked out before either is applied, so the barrel's is taken from the
    // pose at the start of the frame, not from a base that has already turned.
    const engine::Quaternion main = WeaponMount::Track(*parts.main, *mainCameraTr, weight);
    const engine::Quaternion top = WeaponMount::Track(*parts.top, *mainCameraTr, weight);
    WeaponMount::ApplySplit(*parts.main, *parts.top, main, top);
}

void CannonWeapon::Fire() {
    // A call that comes too early is dropped, not queued: after a shot at 10.0 s with a delay of
    // 0.5, the next one counts from 10.5 s.
    if (gunState != GunStates::Fire || engine::Time::time() < lastFireTime + fireDelay) return;
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get())
        if (AimUI* aim = ui->mainAim.get()) aim->PlayAimAnim();
    // Recorded before the ball is made, so the delay applies even when a part needed for the ball
    // is not set.
    lastFireTime = engine::Time::time();
    if (parts.firVFX) parts.firVFX->Play();
    if (parts.shootPoint && mainCameraTr && parts.bulletVFX) {
        const engine::Vector3 direction =
            HitScanRule::AimWithSpread(*mainCameraTr, *parts.shootPoint, 150, shotRndAngle);
        // Without a usable direction the ball leaves along the muzzle's own rotation.
        const engine::Quaternion facing = engine::Vector3::ApproximatelyZero(direction)
                                              ? parts.shootPoint->rotation()
                                              : engine::Quaternion::LookRotation(direction);
        // The ball goes under this object's grandparent, so turning the weapon or its direct
        // parent doesn't drag it along in flight. With no parent, null is passed.
        engine::Transform* parent = transform()->parent();
        engine::Object::Instantiate(parts.bulletVFX.get(), parts.shootPoint->position(), facing,
                                    parent != nullptr ? parent->parent() : nullptr);
    }
    if (GameController* gc = GameController::gameController.get()) gc->AttamptEnemy();
    if (engine::Camera* camera = mainCamera.get()) {
        if (fovChangeSequence) fovChangeSequence->Kill();
        // The kick returns to the value read here, for example 60 to 61 and back to 60. It lasts
        // 0.2 s by default; keep `fireDelay` longer than twice `fovChangeTime`, so that the view
        // is at rest when the next shot reads it.
        const float from = camera->fieldOfView;
        fovChangeSequence = engine::Tweens::NewSequence();
        fovChangeSequence->Append(
            engine::Tweens::FieldOfView(camera, from + fovChange, fovChangeTime)->SetEase(engine::Ease::OutQuart));
        // The easings mirror each other: the view jumps out fast and slows, then starts back
        // slowly and speeds up.
        fovChangeSequence->Append(
            engine::Tweens::FieldOfView(camera, from, fovChangeTime)->SetEase(engine::Ease::InQuart));
    }
    if (CamShake* shake = CamShake::Instance.get()) {
        shake->Vibrate();
        shake->Shake(ShakeType::Cannon_shot, false);
    }
    Sound("sound/Cannon/Shoot_canon_2");
}

void CannonWeapon::Times::Bind(engine::ClassInfo<Times>& c) {
    c.Field("gunMoveTime", &Times::gunMoveTime);
    c.Field("handsStartTime", &Times::handsStartTime);
    c.Field("hideMesh", &Times::hideMesh);
    c.Field("showMesh", &Times::showMesh);
}

void CannonWeapon::Parts::Bind(engine::ClassInfo<Parts>& c) {
    c.Field("main", &Parts::main);
    c.Field("top", &Parts::top);
    c.Field("firVFX", &Parts::firVFX);
    c.Field("shootPoint", &Parts::shootPoint);
    c.Field("camStartPoint", &Parts::camStartPoint);
    c.Field("bulletVFX", &Parts::bulletVFX);
}

// The sequences and the swing token are left out, as they only have meaning while the cannon runs.
void CannonWeapon::Bind(engine::ClassInfo<CannonWeapon>& c) {
    c.Field("mainCameraTr", &CannonWeapon::mainCameraTr);
    c.Field("mainCamera", &CannonWeapon::mainCamera);
    c.Field("gunState", &CannonWeapon::gunState);
    c.Field("weaponContainer", &CannonWeapon::weaponContainer);
    c.Field("weight", &CannonWeapon::weight);
    c.Field("fireDelay", &CannonWeapon::fireDelay);
    c.Field("bullets", &CannonWeapon::bullets);
    c.Field("shotRndAngle", &CannonWeapon::shotRndAngle);
    c.Field("fovChange", &CannonWeapon::fovChange);
    c.Field("fovChangeTime", &CannonWeapon::fovChangeTime);
    c.Field("times", &CannonWeapon::times);
    c.Field("parts", &CannonWeapon::parts);
    c.Field("startRotMain", &CannonWeapon::startRotMain);
    c.Field("startRotTop", &CannonWeapon::startRotTop);
    c.Field("animator", &CannonWeapon::animator);
    c.Field("lastFireTime", &CannonWeapon::lastFireTime);
    c.Field("currentBullets", &CannonWeapon::currentBullets);
}
