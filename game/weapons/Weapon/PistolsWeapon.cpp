/*
 * Drives a pair of revolvers whose shots arrive as calls to Fire with a muzzle index, while Update
 * only follows the camera and switches the shooting animation by touch. An aim swings the gun up
 * and ends in Fire; a return waits, then swings it back to rest. Fire counts bullets down and
 * hands the ray to HitScanRule, and an empty magazine leads to Reload, which sends the camera and
 * gun back and refills them later through ReloadAnimEnd. Each aim or return raises _swingToken, so
 * only the latest one started gets past its wait.
 */
#include "game/weapons/Weapon/PistolsWeapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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

ENGINE_REGISTER_CLASS(PistolsWeapon)

namespace {

CameraControll* SniperCamera() { return EntitiesLocator::Instance()->cameraControll.get(); }

AimUI* Crosshair() {
    MainUI* ui = EntitiesLocator::Instance()->mainUI.get();
    return ui != nullptr ? ui->mainAim.get() : nullptr;
}

void ShowHelper(bool shown) {
    if (CameraControll* cam = SniperCamera())
        if (engine::GameObject* helper = cam->Helper()) helper->SetActive(shown);
}

}  // namespace

void PistolsWeapon::Start() {
    if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->transform();
    // The end point of every return swing, so it has to be read before the first aim turns the
    // part.
    if (parts.main) startRotMain = parts.main->rotation();
    animator = GetComponentInChildren<engine::Animator>(true);
    if (parts.hand) parts.hand->SetActive(false);
    currentBullets = bullets;
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>("sound/Hero_pistol/Revolver_reload");
    // Looped because the sound has to last until ReloadAnimEnd stops it, whatever the length of
    // the clip.
    source->loop = true;
    source->playOnAwake = false;
    reloadSound = source;
}

void PistolsWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim) {
        ToAimSwing();
    } else if (state == GunStates::ToIdle) {
        // Raising the token here lets a newer return replace an older one too, not just an aim.
        StartCoroutine(ReturnToRest(++_swingToken));
    } else if (state == GunStates::Reload) {
        Reload();
    }
}

void PistolsWeapon::ToAimSwing() {
    ++_swingToken;  // a return still pausing never swings the revolvers down
    WeaponMount::ChangeCamAngle(parts.camEndPoint.get());
    gunState = GunStates::ToAim;
    returnHand = false;
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    const engine::Quaternion from = parts.main ? parts.main->rotation() : engine::Quaternion::identity();
    // The swing's function runs once per step, so these flags make the hand and body changes
    // happen once per swing. They live behind shared pointers because the lambda cannot change its
    // own captures and copies of it must agree.
    auto handsIn = std::make_shared<bool>(false);
    auto bodyShown = std::make_shared<bool>(true);
    const engine::Ref<PistolsWeapon> self(this);
    gunRotToCamSequence = WeaponMount::Swing(
        times.gunMoveTime,
        [self, from, handsIn, bodyShown](float t) {
            PistolsWeapon* w = self.get();
            if (w == nullptr) return;
            // The start is fixed but the goal is read at each step, so the swing ends on the
            // camera's rotation even if the camera has moved meanwhile.
            if (w->parts.main && w->mainCamera)
                w->parts.main->setRotation(engine::Quaternion::Slerp(from, w->mainCamera->rotation(), t));
            // The threshold is compared with the same t that feeds Slerp: 0.4 means 40 percent of
            // the turn, not 0.4 seconds.
            if (!*handsIn && t >= w->times.handsShowTime) {
                *handsIn = true;
                if (w->parts.hand) w->parts.hand->SetActive(true);
                if (w->animator) w->animator->SetTrigger("In");
            }
            // Strictly greater, unlike the hand's test: a hideMesh of 1 leaves the body visible
            // for t up to 1.
            if (*bodyShown && t > w->times.hideMesh) {
                *bodyShown = false;
                WeaponMount::HeroMesh(false);
            }
        },
        [self] {
            // Tracking and touch handling in Update begin only with this state, so nothing
            // competes with the swing for the part's rotation.
            if (PistolsWeapon* w = self.get()) w->gunState = GunStates::Fire;
        });
}

engine::Routine PistolsWeapon::ReturnToRest(int token) {
    WeaponMount::ChangeCamAngle2(parts.camStartPoint.get());
    if (animator) animator->SetTrigger("Out");
    // A return that belongs to a reload must keep Reload, which stands until ReloadAnimEnd; any
    // other return shows as ToIdle.
    if (gunState != GunStates::Reload) gunState = GunStates::ToIdle;
    co_await engine::WaitForSeconds(times.handPause);
    if (token != _swingToken) co_return;  // a later aim or return took over
    if (gunRotToCamSequence) gunRotToCamSequence->Kill();
    // Read after the pause, so the swing starts from the pose the part has then, without a jump.
    const engine::Quaternion from = parts.main ? parts.main->rotation() : engine::Quaternion::identity();
    auto handsOut = std::make_shared<bool>(false);
    auto bodyShown = std::make_shared<bool>(false);
    const engine::Ref<PistolsWeapon> self(this);
    // No end callback is given here, so finishing the swing leaves gunState as it is.
    gunRotToCamSequence = WeaponMount::Swing(times.gunMoveTime, [self, from, handsOut, bodyShown](float t) {
        PistolsWeapon* w = self.get();
        if (w == nullptr) return;
        if (w->parts.main) w->parts.main->setRotation(engine::Quaternion::Slerp(from, w->startRotMain, t));
        if (!*handsOut && t >= w->times.handsHideTime) {
            *handsOut = true;
            if (w->parts.hand) w->parts.hand->SetActive(false);
        }
        if (!*bodyShown && t > w->times.showMesh) {
            *bodyShown = true;
            WeaponMount::HeroMesh(true);
        }
    });
    if (CameraControll* cam = SniperCamera()) cam->CameraMoveToCover();
}

void PistolsWeapon::Update() {
    if (gunState != GunStates::Fire) return;
    if (parts.main && mainCamera) {
        const float a = engine::Vector3::Angle(parts.main->forward(), mainCamera->forward());
        // The farther the gun lags, the faster it catches up: 20 degrees off gives a factor of 4,
        // while 3 degrees would give 0.6 and is raised to 1, so small errors still close at the
        // plain weight.
        parts.main->setRotation(engine::Quaternion::Slerp(parts.main->rotation(), mainCamera->rotation(),
                                                          engine::Time::deltaTime() * weight * std::max(a / 5, 1.0f)));
    }
    const CameraControll* cam = SniperCamera();
    const bool touch = cam != nullptr && cam->Touch();
    // A trigger is set only when touch and animation state disagree, so a held finger starts the
    // shooting once instead of every frame.
    if (touch && pistolAnimState == PistolAnimStates::idle) {
        if (animator) animator->SetTrigger("Shoot");
        pistolAnimState = PistolAnimStates::fire;
    } else if (!touch && pistolAnimState == PistolAnimStates::fire) {
        if (animator) animator->SetTrigger("Idle");
        pistolAnimState = PistolAnimStates::idle;
    }
}

void PistolsWeapon::LateUpdate() {
    // Position follows the camera in every state, and after the frame's Update calls so that it
    // uses where the camera ended up; rotation is handled separately on parts.main.
    if (mainCamera) transform()->setPosition(mainCamera->position());
}

void PistolsWeapon::Fire(int shootOrder) {
    // A late shot event during the return costs a bullet; the bar never draws below zero.
    --currentBullets;
    if (AimUI* aim = Crosshair()) {
        aim->UpdateBulletCount(std::max(currentBullets, 0));
        aim->PlayAimAnim();
    }
    // Past this point the shot is real. An event outside Fire has already cost its bullet but
    // makes no ray, shake or sound, and starts no reload.
    if (gunState != GunStates::Fire) return;
    lastFireTime = engine::Time::time();
    // An order of -1 picks the first muzzle and 2 the second. If the list is too short for the
    // index, no ray is cast, yet the shot still shakes, sounds and counts.
    const std::size_t index = static_cast<std::size_t>(std::clamp(shootOrder, 0, 1));
    engine::Transform* muzzle = index < parts.shootPoint.size() ? parts.shootPoint[index].get() : nullptr;
    if (muzzle != nullptr && mainCamera) {
        HitScanShot shot;
        const HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        shot.damage = hero != nullptr ? hero->GetDamagePower() : 0;
        engine::Transform* parent = transform()->parent();
        shot.effectParent = parent != nullptr ? parent->parent() : nullptr;
        shot.hitsCollectibles = true;
        // The true keeps the tracer's box collider as the prefab has it. The result is not used:
        // vibration here goes with each shot, hit or miss.
        HitScanRule::BonusWeaponShot(*mainCamera, *muzzle, shot.effectParent, shotRndAngle, true, shot, _bulletEffect);
    }
    if (ShakeGatling* shake = ShakeGatling::instance.get()) StartCoroutine(shake->Shake());
    if (CamShake* shake = CamShake::Instance.get()) shake->Vibrate();
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound("sound/Hero_pistol/Revolver_shoot");
    // Not a test for exactly zero, because late events can already have taken the count below it:
    // from 0 the next shot gives -1 and must still reload.
    if (currentBullets <= 0) Reload();
}

void PistolsWeapon::Reload() {
    CameraControll* cam = SniperCamera();
    // At the end of the level the call changes nothing, neither state nor bullet count.
    if (cam != nullptr && cam->LevelEnd()) return;
    // Has to come before gunGoToPlace and the return below, since ReturnToRest spares the state
    // only if it is already Reload.
    gunState = GunStates::Reload;
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->enableReloadBarPistols();
    if (animator) animator->SetTrigger("Idle");
    // Without this, a finger held through the reload would find the state still at fire, and the
    // next aim would set no new "Shoot".
    pistolAnimState = PistolAnimStates::idle;
    if (cam != nullptr) {
        cam->IsReloadAmo() = true;
        cam->gunGoToPlace();  // asks this weapon for ToIdle; the state stays Reload
    }
    ShowHelper(false);
    // The weapon starts the return once more itself; the later start replaces the earlier one.
    StartCoroutine(ReturnToRest(++_swingToken));
    // The revolvers go down into their reload clip (its sound events) in place of the plain "Out";
    // a pending "Idle" would otherwise end the next "Shoot" at once.
    if (animator) {
        // These resets must follow StartCoroutine, because ReturnToRest sets "Out" before its
        // first wait.
        animator->ResetTrigger("Out");
        animator->ResetTrigger("Idle");
        animator->SetTrigger("Reload");
    }
    if (reloadSound) reloadSound->Play();
    // Called by name, so the string has to match the one registered in Bind.
    Invoke("ReloadAnimEnd", kReloadSeconds);
}

// Undoes what Reload set up: bar, helper, camera flag and looping sound, with a full magazine.
void PistolsWeapon::ReloadAnimEnd() {
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) ui->DisableBar();
    currentBullets = bullets;
    ShowHelper(true);
    // Idle rather than Fire: the gun is back at rest, and shooting needs a new ToAim.
    gunState = GunStates::Idle;
    if (CameraControll* cam = SniperCamera()) cam->IsReloadAmo() = false;
    if (reloadSound) reloadSound->Stop();
}

void PistolsWeapon::Times::Bind(engine::ClassInfo<Times>& c) {
    c.Field("gunMoveTime", &Times::gunMoveTime);
    c.Field("handsShowTime", &Times::handsShowTime);
    c.Field("handsHideTime", &Times::handsHideTime);
    c.Field("handPause", &Times::handPause);
    c.Field("hideMesh", &Times::hideMesh);
    c.Field("showMesh", &Times::showMesh);
}

void PistolsWeapon::Parts::Bind(engine::ClassInfo<Parts>& c) {
    c.Field("main", &Parts::main);
    c.Field("hand", &Parts::hand);
    c.Field("shootPoint", &Parts::shootPoint);
    c.Field("camStartPoint", &Parts::camStartPoint);
    c.Field("camEndPoint", &Parts::camEndPoint);
}

void PistolsWeapon::Bind(engine::ClassInfo<PistolsWeapon>& c) {
    c.Field("mainCamera", &PistolsWeapon::mainCamera);
    c.Field("gunState", &PistolsWeapon::gunState);
    c.Field("bullets", &PistolsWeapon::bullets);
    c.Field("weight", &PistolsWeapon::weight);
    c.Field("fireDelay", &PistolsWeapon::fireDelay);
    c.Field("shotRndAngle", &PistolsWeapon::shotRndAngle);
    c.Field("times", &PistolsWeapon::times);
    c.Field("parts", &PistolsWeapon::parts);
    c.Field("startRotMain", &PistolsWeapon::startRotMain);
    c.Field("startRotTop", &PistolsWeapon::startRotTop);
    c.Field("animator", &PistolsWeapon::animator);
    c.Field("returnHand", &PistolsWeapon::returnHand);
    c.Field("lastFireTime", &PistolsWeapon::lastFireTime);
    c.Field("currentBullets", &PistolsWeapon::currentBullets);
    c.Field("pistolAnimState", &PistolsWeapon::pistolAnimState);
    c.Field("reloadSound", &PistolsWeapon::reloadSound);
    c.Field("_bulletEffect", &PistolsWeapon::_bulletEffect);
    // Registered so that they can be reached by name; Reload's Invoke depends on the second.
    c.Method("Reload", &PistolsWeapon::Reload);
    c.Method("ReloadAnimEnd", &PistolsWeapon::ReloadAnimEnd);
}
