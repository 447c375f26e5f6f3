/*
 * Runs a shot through three phases: a slow-motion launch, finger steering and a pause after the
 * stop. PlayScene spends a bullet and starts Launch, which bends time and music by curves until
 * AnimationEnd or StopBullet ends its loop. Update moves the bullet from the start of the shot
 * and, once the clip has ended, also steers it. StopBullet closes the flight and hands over to
 * StopPause, which restores time, calls the caller back and reports a win or a possible loss. The
 * flags _isStarted, _isEndAnim, _bulletFlyOn and _stopping tie the phases together, and the time
 * scale saved by Launch must be put back before another launch saves it again.
 */
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/weapons/BlurEffect/BlurCameraEffect.h"
#include "game/weapons/BlurEffect/CameraOrderedRenderBeh.h"
#include "game/weapons/SlowmoBulletEffect/RifleClone.h"

ENGINE_REGISTER_CLASS(SlowmoBulletFlyController)

using engine::Quaternion;
using engine::Vector3;

namespace {

// The hook is registered during static initialisation. It clears the static reference on a world
// reset, so the next level does not start with the previous level's rig.
[[maybe_unused]] const engine::HookId flightReset =
    engine::World::AddResetHook([] { SlowmoBulletFlyController::Instanse.reset(); });

constexpr float kLaunchTimerRate = 8.333f;

void Activate(const engine::Component* c, bool on) {
    if (c != nullptr) c->gameObject()->SetActive(on);
}

void PlayShotSound(float volume, float pitch) {
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Hero_riffle/Riffle_Shoot", volume, 0, nullptr, pitch);
}

// Scaling the physics step together with time keeps the number of physics steps per real second
// unchanged: a 0.02 step at scale 0.0369 becomes about 0.00074, still 50 steps a second.
// `baseStep` must be the saved unscaled step; passing the current one would shrink it again on
// every call.
void SetTimeScale(float scale, float baseStep) {
    engine::Time::setTimeScale(scale);
    engine::Time::setFixedDeltaTime(baseStep * scale);
}

}  // namespace

void SlowmoBulletFlyController::Awake() {
    _gc = GameController::gameController;
    if (EntitiesLocator* locator = EntitiesLocator::Instance()) _mainUI = locator->mainUI;
    // A restart before the first shot must find this rig (and know it saved nothing yet).
    Instanse = this;
    MainUI* ui = _mainUI.get();
    if (ui != nullptr)
        if (engine::Transform* parent = ui->transform()->parent())
            transform()->SetPositionAndRotation(parent->position(), parent->rotation());
    // The masks are read here, before any shot, because UblurCamera and AnimationEnd later
    // overwrite the foreground camera's mask with both masks combined. Launch puts these saved
    // values back for each shot.
    if (blurCamera) blurLayerMask = blurCamera->cullingMask;
    if (foregroundCamera) foregroundLayerMask = foregroundCamera->cullingMask;
    if (bullet) {
        // Read after the rig has been moved to the canvas parent's pose, since these are world
        // coordinates and the bullet moves with its root.
        _bulletStartPos = bullet->transform()->position();
        _bulletStartRot = bullet->transform()->rotation();
        if (engine::Transform* visible = bullet->transform()->Find("Main_bullet2_Low"))
            _bulletObj = visible->gameObject();
    }
    if (ui != nullptr)
        if (engine::Transform* hint = ui->transform()->Find("HELPER_curve")) _canvasHelper = hint->gameObject();
    if (ui != nullptr) ui->SetCameraForArrows(_cameraBullet.get(), this);
    gameObject()->SetActive(false);
    SetMusicPitch(1);
}

void SlowmoBulletFlyController::SetMusicPitch(float pitch) const {
    if (const GameController* gc = _gc.get())
        if (engine::AudioSource* music = gc->backGraundMusic.get()) music->pitch = pitch;
}

void SlowmoBulletFlyController::PlayScene(std::function<void()> done) {
    // A shot is also refused while the previous stop is still in its pause: time may still be
    // slowed then, and Launch would save the slowed scale as the default.
    if (_isStarted || _stopping) return;
    // Refused before anything changes, so a level out of shots cannot hang without an outcome.
    if (_bulletCount <= 0) return;
    KillCount_ = 0;
    if (blurCamera)
        if (auto* blur = blurCamera->gameObject()->GetComponent<BlurCameraEffect>()) {
            const engine::Ref<engine::Camera> fore = foregroundCamera;
            // The foreground camera is disabled below and drawn from this callback instead, after
            // the blur camera has rendered, which keeps the rifle sharp over the blurred picture.
            // The camera is captured as a Ref and looked up on each call, so the callback copes
            // with its being gone.
            blur->SetOnPostrenderCallback([fore] {
                if (engine::Camera* c = fore.get())
                    if (auto* ordered = c->gameObject()->GetComponent<CameraOrderedRenderBeh>()) ordered->Render();
            });
        }
    if (foregroundCamera) foregroundCamera->setEnabled(false);
    if (GameController* gc = _gc.get()) gc->SlowBulletBonusLevelStart = true;
    if (!_isFirstShot) {
        _isFirstShot = true;
        Instanse = this;
        if (bullet) _rb = bullet->GetComponent<engine::Rigidbody>();
        if (engine::Camera* chase = _cameraBullet.get()) {
            // The marker is a sibling of the chase camera, so its local pose can be copied
            // straight back, and its world position shows where the camera would rest now. It is
            // made once, at the first shot, before wall avoidance can move the camera.
            engine::GameObject* marker =
                engine::GameObject::Create("bulletCameraStartPos", chase->transform()->parent());
            marker->transform()->setLocalPosition(chase->transform()->localPosition());
            marker->transform()->setLocalEulerAngles(chase->transform()->localEulerAngles());
            bulletCameraStartPos = marker->transform();
            bulletCameraStartFov = chase->fieldOfView;
        }
    }
    if (bullet) bullet->transform()->SetPositionAndRotation(_bulletStartPos, _bulletStartRot);
    if (_bulletObj) _bulletObj->SetActive(true);
    _isStarted = true;
    _isEndAnim = false;
    _bulletFlyOn = true;
    _touch = false;
    // Awake and StopPause leave the rig inactive, so it is switched on before Launch is started on
    // it.
    gameObject()->SetActive(true);
    onComplete = std::move(done);
    foregroundLayer = engine::Layers::NameToLayer("SlowmoBulletForeground");
    if (animator) animator->setEnabled(false);
    // The shot is paid for at the start, so HasBulletLeft is already false while the last bullet
    // flies. StopPause relies on the reduced count when it decides whether to check for a loss.
    _bulletCount -= 1;
    if (MainUI* ui = _mainUI.get()) ui->SetSlowBulletUi(_bulletCount);
    StartCoroutine(Launch());
}

engine::Routine SlowmoBulletFlyController::Launch() {
    // Routines that wait hold a Ref to the rig and test it after each wait, because the rig can be
    // destroyed in between and its members must not be touched then.
    const engine::Ref<SlowmoBulletFlyController> self(this);
    // Lights that reach layer 0 are made to reach the rifle's layer too; for layer 9, a mask of 1
    // becomes 513. Setting a bit twice changes nothing, so repeating this on each shot is fine. A
    // negative index means the layer does not exist, and shifting by it would be undefined.
    if (foregroundLayer >= 0)
        for (engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>())
            if ((light->cullingMask & 1) != 0) light->cullingMask |= 1 << foregroundLayer;
    if (_rb) _rb->setVelocity(Vector3::zero());
    if (engine::Camera* blur = blurCamera.get()) {
        blur->cullingMask = blurLayerMask;
        Activate(blur, true);
    }
    if (engine::Camera* fore = foregroundCamera.get()) {
        Activate(fore, true);
        fore->cullingMask = foregroundLayerMask;
        fore->clearFlags = engine::CameraClearFlags::Depth;
    }
    if (engine::Camera* chase = _cameraBullet.get()) {
        Activate(chase, true);
        // The camera's object is active from here, but the camera itself draws nothing until
        // AnimationEnd enables it.
        chase->setEnabled(false);
    }
    if (animator) animator->setEnabled(true);
    if (bullet) bullet->transform()->setLocalPosition(Vector3::zero());

    if (bullet && shootPoint) {
        const Quaternion rotation = bullet->transform()->rotation();
        if (shootFxPrefab) {
            engine::GameObject* fx = engine::Object::Instantiate(shootFxPrefab.get(), shootPoint->position(), rotation);
            fx->transform()->setPosition(fx->transform()->position() - transform()->right() * 0.1f);
            engine::Object::Destroy(fx, 1);
        }
        if (shootFxPrefab2) {
            engine::GameObject* fx =
                engine::Object::Instantiate(shootFxPrefab2.get(), shootPoint->position(), rotation);
            if (gunContainer) fx->transform()->SetParent(gunContainer.get(), true);
            engine::Object::Destroy(fx, 1);
        }
    }
    // The clip is held almost still until the first slowed frame has ended; then it gets its real
    // speed and is restarted from time 0.
    if (animator) animator->speed = 0.0001f;
    // Both values must be saved before the first SetTimeScale call below. _launched then tells
    // StopRestart that there is something to restore.
    defaultTimeScale = engine::Time::timeScale();
    defaultFixedTimeStep = engine::Time::fixedDeltaTime();
    _launched = true;
    SetTimeScale(timeScale * timeScaleCurve.Evaluate(0), defaultFixedTimeStep);
    // The clone is made once and reused by later shots; between launches it is merely hidden.
    if (!gunMesh) MakeRifleClone();
    if (gunMesh) gunMesh->gameObject()->SetActive(true);
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;

    if (animator) {
        animator->speed = _animatorSpeed;
        animator->Play("shot", -1, 0);
    }
    // The same clip is played twice at different volumes and low pitches, layering two sounds into
    // one slowed shot.
    PlayShotSound(0.5f, 0.15f);
    PlayShotSound(1, 0.4f);
    isCameraCollisionEnabled = false;
    float launchTimer = 0;
    while (_bulletFlyOn && !_isEndAnim) {
        co_await engine::WaitForEndOfFrame{};
        if (!self) co_return;
        // The flags are tested again because a stop or the clip's end may have come during the
        // wait. Without this, one more SetTimeScale could overwrite the time scale that StopPause
        // has just restored.
        if (!_bulletFlyOn || _isEndAnim) break;
        // The timer runs on game time, so the slow motion slows its own curve: at a scale of
        // 0.0369 it gains about 0.31 per real second. When the loop ends through AnimationEnd, the
        // last scale set here stays in force while the player steers.
        launchTimer += engine::Time::deltaTime() * kLaunchTimerRate;
        SetTimeScale(timeScale * timeScaleCurve.Evaluate(launchTimer), defaultFixedTimeStep);
        SetMusicPitch(musicPitchCurve.Evaluate(launchTimer));
    }
    if (gunMesh) gunMesh->gameObject()->SetActive(false);
    if (animator) animator->setEnabled(false);
    // The rest pose is put back before wall avoidance is switched on, because the previous flight
    // may have left the camera pushed towards the bullet.
    if (engine::Camera* chase = _cameraBullet.get(); chase != nullptr && bulletCameraStartPos) {
        chase->transform()->setLocalPosition(bulletCameraStartPos->localPosition());
        chase->transform()->setLocalEulerAngles(bulletCameraStartPos->localEulerAngles());
        chase->fieldOfView = bulletCameraStartFov;
    }
    isCameraCollisionEnabled = true;
}

void SlowmoBulletFlyController::MakeRifleClone() {
    const EntitiesLocator* locator = EntitiesLocator::Instance();
    const HeroController* hero = locator != nullptr ? locator->heroController.get() : nullptr;
    if (hero == nullptr || !gunContainer) return;
    gunMesh = RifleClone::Make(hero->riffle.get(), gunContainer.get(), shootPoint.get(), foregroundLayer);
}

void SlowmoBulletFlyController::UblurCamera() {
    Activate(blurCamera.get(), false);
    // With the blur camera off, its post-render callback no longer draws the foreground camera.
    // That camera is therefore enabled in its own right and takes over the blur camera's layers
    // and clear flags, drawing the whole scene unblurred.
    if (engine::Camera* fore = foregroundCamera.get()) {
        fore->setEnabled(true);
        fore->cullingMask = foregroundLayerMask | blurLayerMask;
        if (blurCamera) fore->clearFlags = blurCamera->clearFlags;
    }
}

void SlowmoBulletFlyController::AnimationEnd() {
    // This flag does two things: it ends the loop in Launch and lets Update call Steer.
    _isEndAnim = true;
    if (animator) animator->setEnabled(false);
    if (MainUI* ui = _mainUI.get()) {
        ui->gameObject()->SetActive(true);
        ui->ShowObject("OPTIONS_Button");
        ui->SlowBulletHideOrShowUi(false);
    }
    TryShowHelper();
    if (engine::Camera* fore = foregroundCamera.get()) {
        fore->cullingMask = foregroundLayerMask | blurLayerMask;
        if (blurCamera) fore->clearFlags = blurCamera->clearFlags;
    }
    Activate(blurCamera.get(), false);
    Activate(foregroundCamera.get(), false);
    if (engine::Camera* chase = _cameraBullet.get()) {
        Activate(chase, true);
        chase->setEnabled(true);
        // The chase camera carries the main-camera tag while the player steers; StopPause takes it
        // away again.
        chase->gameObject()->setTag("MainCamera");
    }
}

void SlowmoBulletFlyController::TryShowHelper() {
    if (_helperShowed) return;
    _helperShowed = true;
    if (_canvasHelper) _canvasHelper->SetActive(true);
    // Kept on the canvas, not the rig, so a stop deactivating the rig does not end the timer early.
    if (MainUI* ui = _mainUI.get())
        ui->StartCoroutine(HideHelper());
    else
        StartCoroutine(HideHelper());
}

engine::Routine SlowmoBulletFlyController::HideHelper() {
    const engine::Ref<engine::GameObject> hint = _canvasHelper;
    // Real time is needed because the game is slowed here: at a scale of 0.0369, 3 game seconds
    // would last about 81 real ones. The hint was copied to a local Ref, so nothing of the rig is
    // read after the wait.
    co_await engine::WaitForSecondsRealtime{_timeHideCanvasHelper};
    if (hint) hint->SetActive(false);
}

void SlowmoBulletFlyController::Update() {
    const GameController* gc = _gc.get();
    if ((gc != nullptr && gc->pause) || !_isStarted) return;
    if (bullet) {
        // The bullet is moved through its transform, so any velocity physics has given the body is
        // cleared each frame to keep it from adding drift. At speed 20 and scale 0.0369, it covers
        // about 0.74 units per real second.
        if (_rb) _rb->setVelocity(Vector3::zero());
        engine::Transform* t = bullet->transform();
        t->setPosition(t->position() + t->forward() * (_bulletSpeed * engine::Time::deltaTime()));
    }
    if (_isEndAnim) Steer();
    // Runs after the move and the turn, so the camera check uses the bullet's pose of this frame.
    if (isCameraCollisionEnabled) KeepChaseCameraOutOfWalls();
}

void SlowmoBulletFlyController::Steer() {
    if (!engine::Input::GetMouseButton(0)) {
        _touch = false;
        return;
    }
    const engine::Camera* chase = _cameraBullet.get();
    // Viewport units make a drag turn the bullet by the same angle at every screen resolution.
    auto viewport = [chase](engine::Vector2 screen) {
        const Vector3 s{screen.x, screen.y, 0};
        return chase != nullptr ? chase->ScreenToViewportPoint(s)
                                : Vector3{screen.x / static_cast<float>(engine::Screen::width()),
                                          screen.y / static_cast<float>(engine::Screen::height()), 0};
    };
    // The first frame of a touch just records where it began. Turning starts with the next frame,
    // so putting a finger down never makes the bullet jump.
    if (!_touch) {
        if (engine::Input::touchCount() == 0) return;
        const engine::Touch first = engine::Input::GetTouch(0);
        _touchStartPosition = viewport(first.position);
        fingerId = first.fingerId;
        _touch = true;
        _touchLastEndPos = _touchStartPosition;
        return;
    }
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    _touchEndPosition = viewport(first.position);
    // If another finger has become touch 0, its position is ignored; otherwise the distance
    // between the two fingers would count as a drag. Steering resumes with a new finger after all
    // have been lifted.
    if (first.fingerId != fingerId || !bullet) return;
    const float dx = _touchEndPosition.x - _touchLastEndPos.x;
    const float dy = _touchEndPosition.y - _touchLastEndPos.y;
    _touchLastEndPos = _touchEndPosition;
    engine::Transform* t = bullet->transform();
    // A drag of a quarter of the screen width yaws by 0.25 * 40 = 10 degrees. The vertical part is
    // negated because a positive pitch points the nose down.
    t->setRotation(t->rotation() * Quaternion::Euler(-dy * _rotationSensY, dx * _rotationSensX, 0));
    const Vector3 e = t->eulerAngles();
    // Pitch is limited to -70..70 degrees. Euler angles come back as 0..360, so they are shifted
    // by 180 to make the range continuous across level flight: 350 gives 170 and then -10, 80
    // gives 260, capped at 250, and then 70, while 280 gives 100, which is below 110 and becomes
    // -70. Roll is reset to 0 so that combined turns do not tilt the view.
    const float p = std::fmod(e.x + 180.0f, 360.0f);
    const float pitch = p < 110 ? -70.0f : std::min(p, 250.0f) - 180.0f;
    t->setEulerAngles({pitch, e.y, 0});
}

void SlowmoBulletFlyController::KeepChaseCameraOutOfWalls() {
    engine::Camera* chase = _cameraBullet.get();
    if (chase == nullptr || !bullet || !bulletCameraStartPos) return;
    const Vector3 from = bullet->transform()->position();
    const float length = Vector3::Distance(from, bulletCameraStartPos->position());
    engine::RaycastHit hit;
    const Vector3 forward = chase->transform()->forward();
    // The ray runs from the bullet back towards the camera, as far as the camera's rest distance.
    // On a hit, the camera is placed 0.3 in front of the surface: with a rest distance of 2 and a
    // wall at 1.5, it sits 1.2 behind the bullet. With no hit, it returns to its rest position.
    if (engine::Physics::Raycast(from, -forward, hit, length, cameraPhysicsLayerMask))
        chase->transform()->setPosition(hit.point + forward * 0.3f);
    else
        chase->transform()->setLocalPosition(bulletCameraStartPos->localPosition());
}

void SlowmoBulletFlyController::StopBullet(bool win) {
    if (!_isStarted) {
        // No flight: a win reported now still ends the level, once.
        if (!win) return;
        // During the pause the win is just noted; StopPause reads the note at its end, so the
        // level's win is not run twice.
        if (_stopping) {
            _winAfterStop = true;
        } else if (GameController* gc = _gc.get()) {
            gc->WinSlowBulletEnd();
        }
        return;
    }
    // Cleared first of all, so a second miss reported for the same flight, say by the hit probe
    // and the limit sphere together, returns early above.
    _isStarted = false;
    _isEndAnim = false;
    _touch = false;
    _bulletFlyOn = false;
    if (animator) animator->setEnabled(false);
    if (_bulletObj) _bulletObj->SetActive(false);
    _stopping = true;
    _winAfterStop = win;
    StartCoroutine(StopPause(win));
}

engine::Routine SlowmoBulletFlyController::StopPause(bool win) {
    const engine::Ref<SlowmoBulletFlyController> self(this);
    if (!_slowTimeStopAfterWaitTime) {
        engine::Time::setTimeScale(defaultTimeScale);
        engine::Time::setFixedDeltaTime(defaultFixedTimeStep);
    }
    const float wait = win ? _timeWaitBackLastEnemy : _timeWaitBackWall;
    // The wait counts real seconds because time may still be slowed. With a wait of 0, the default
    // after a win, the routine goes on without suspending.
    if (wait > 0) co_await engine::WaitForSecondsRealtime{wait};
    if (!self) co_return;
    if (_slowTimeStopAfterWaitTime) {
        engine::Time::setTimeScale(defaultTimeScale);
        engine::Time::setFixedDeltaTime(defaultFixedTimeStep);
    }
    Activate(blurCamera.get(), false);
    Activate(foregroundCamera.get(), false);
    if (engine::Camera* chase = _cameraBullet.get()) {
        Activate(chase, false);
        chase->gameObject()->setTag("Untagged");
    }
    if (_canvasHelper) _canvasHelper->SetActive(false);
    if (MainUI* ui = _mainUI.get()) ui->SlowBulletHideOrShowUi(true);
    _stopping = false;
    // Read after the wait instead of using `win`, so that a win reported during a miss's pause
    // still counts.
    const bool won = _winAfterStop;
    _winAfterStop = false;
    if (onComplete) {
        // The callback is moved out and the field cleared before the call, so it runs once per
        // shot and a callback stored while it runs is not wiped.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        done();
    }
    GameController* gc = _gc.get();
    if (gc != nullptr) gc->HeadShotSlowCachePlay();
    if (CameraControll* camera = gc != nullptr ? gc->CameraController() : nullptr) camera->ShowSlowBulletEnd();
    engine::Log::Info("_bulletCount " + std::to_string(_bulletCount));
    // A win takes precedence even when the last bullet was used. A miss with bullets left reports
    // nothing, and the player can shoot again.
    if (gc != nullptr) {
        if (won)
            gc->WinSlowBulletEnd();
        else if (_bulletCount <= 0)
            gc->CheckLoseSlowBullet();
    }
    SetMusicPitch(1);
    // This comes last because deactivating the rig ends the routines running on it, this one
    // included.
    gameObject()->SetActive(false);
}

void SlowmoBulletFlyController::StopRestart() {
    if (!_launched) return;  // nothing saved in this scene: leave the time alone
    engine::Time::setTimeScale(defaultTimeScale);
    engine::Time::setFixedDeltaTime(defaultFixedTimeStep);
}

void SlowmoBulletFlyController::Bind(engine::ClassInfo<SlowmoBulletFlyController>& c) {
    c.Field("bullet", &SlowmoBulletFlyController::bullet);
    c.Field("blurCamera", &SlowmoBulletFlyController::blurCamera);
    c.Field("foregroundCamera", &SlowmoBulletFlyController::foregroundCamera);
    c.Field("_cameraBullet", &SlowmoBulletFlyController::_cameraBullet);
    c.Field("animator", &SlowmoBulletFlyController::animator);
    c.Field("shootFxPrefab", &SlowmoBulletFlyController::shootFxPrefab);
    c.Field("shootFxPrefab2", &SlowmoBulletFlyController::shootFxPrefab2);
    c.Field("gunContainer", &SlowmoBulletFlyController::gunContainer);
    c.Field("shootPoint", &SlowmoBulletFlyController::shootPoint);
    c.Field("gunMesh", &SlowmoBulletFlyController::gunMesh);
    c.Field("timeScale", &SlowmoBulletFlyController::timeScale);
    c.Field("timeScaleCurve", &SlowmoBulletFlyController::timeScaleCurve);
    c.Field("musicPitchCurve", &SlowmoBulletFlyController::musicPitchCurve);
    c.Field("cameraPhysicsLayerMask", &SlowmoBulletFlyController::cameraPhysicsLayerMask);
    c.Field("_animatorSpeed", &SlowmoBulletFlyController::_animatorSpeed);
    c.Field("_timeHideCanvasHelper", &SlowmoBulletFlyController::_timeHideCanvasHelper);
    c.Field("_rotationSensX", &SlowmoBulletFlyController::_rotationSensX);
    c.Field("_rotationSensY", &SlowmoBulletFlyController::_rotationSensY);
    c.Field("_bulletSpeed", &SlowmoBulletFlyController::_bulletSpeed);
    c.Field("_timeWaitBackWall", &SlowmoBulletFlyController::_timeWaitBackWall);
    c.Field("_timeWaitBackLastEnemy", &SlowmoBulletFlyController::_timeWaitBackLastEnemy);
    c.Field("_slowTimeStopAfterWaitTime", &SlowmoBulletFlyController::_slowTimeStopAfterWaitTime);
    c.Field("_bulletCount", &SlowmoBulletFlyController::_bulletCount);
    // The bound name has no trailing underscore, while the member needs one because KillCount is
    // already the accessor's name.
    c.Field("KillCount", &SlowmoBulletFlyController::KillCount_);
    c.Method("StopBullet", &SlowmoBulletFlyController::StopBullet);
    c.Method("StopRestart", &SlowmoBulletFlyController::StopRestart);
    c.Method("UblurCamera", &SlowmoBulletFlyController::UblurCamera);
    c.Method("AnimationEnd", &SlowmoBulletFlyController::AnimationEnd);
    c.Method("TryShowHelper", &SlowmoBulletFlyController::TryShowHelper);
}
