/*
 * Runs the player's aim, shot, recoil and cover cycle in a campaign level. Each frame MoveStep
 * turns the touch into a target rotation, lerpOperator, and Smooth eases the "Operator" pivot
 * towards it. Releasing the touch may call shot(), which walks the ray's hits, then Recoil(),
 * whose end calls AfterShot() to re-arm, reload or drop to cover. Slow-bullet levels hand the view
 * to a flight rig instead. The steps are gated by shared flags such as _readyToAttack, _busy,
 * goToPlayStarted and _operState. Initialize must run first, as aiming needs the pivot it finds.
 */
#include "game/campaign/CameraControll.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "game/UI/MainUI.h"
#include "game/campaign/DragLook.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/OperatorController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/Shake/ObjectShaker.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/BottleTrap.h"

ENGINE_REGISTER_CLASS(CameraControll)

using Types = GameController::GameTypes;
using engine::Input;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kShotDistance = 150;
// A layer index, not a mask; ShotRay shifts it into a bit and inverts the result.
constexpr int kShotLayerLeftOut = 8;
constexpr const char* kImpactEffect = "prebaf/VFX/Bullet_Explosion_Fire";
constexpr const char* kSuperEffect = "prebaf/VFX/superPricelVFX";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void PlaySound(std::string_view path, float volume, float delay, float pitch, bool randomize) {
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound(path, volume, delay, nullptr, pitch, randomize);
}

// Hits the shot walks past without effect.
bool Skipped(const engine::RaycastHit& hit, std::string_view name, std::string_view tag) {
    // An exact match, while the list below matches any part of a name. Both are case-sensitive.
    if (name == "collider") return true;
    for (std::string_view part : {"killBoxExplosiv", "saveArea", "Escape_Zone", "Riffle", "Revolver", "killBox"})
        if (Contains(name, part)) return true;
    // A loose hat lets the shot through unmarked, but a hat tagged as part of a human still counts
    // as a hit on him.
    if (Contains(name, "Hat") && tag != "human") return true;
    const engine::Collider* collider = hit.collider.get();
    return collider != nullptr && Contains(collider->gameObject()->name(), "Super_headshot");
}

// The first T on `object` or above it, hidden parts included.
template <class T>
T* Above(engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInParent<T>(true) : nullptr;
}

// Touch 0 is read without a check, so callers must first see that touchCount is above 0.
engine::Vector2 TouchViewport(const engine::Camera* camera) {
    return DragLook::ToViewport(Input::GetTouch(0).position, camera);
}

}  // namespace

void CameraControll::Awake() {
    // Registered in Awake so that others can find the rig through the locator before Initialize
    // has run.
    EntitiesLocator::Instance()->cameraControll = this;
    _camMain = GetComponent<engine::Camera>();
    if (!_camMain) _camMain = GetComponentInChildren<engine::Camera>(true);
}

// Null until Initialize has found the object, and in scenes without one; callers check it.
engine::Transform* CameraControll::Pivot() const { return _operator ? _operator->transform() : nullptr; }

void CameraControll::Initialize() {
    _hc = EntitiesLocator::Instance()->heroController;
    _mainUI = EntitiesLocator::Instance()->mainUI;
    _gc = GameController::gameController;

    // The pivot is the rig's ancestor of that name; a scene may also hold it elsewhere.
    for (engine::Transform* t = transform()->parent(); t != nullptr && !_operator; t = t->parent())
        if (t->gameObject()->name() == "Operator") _operator = t->gameObject();
    if (!_operator) _operator = engine::GameObject::Find("Operator");
    if (engine::Transform* pivot = Pivot()) {
        // The starting pose serves three later uses: its pitch goes into the aim limits, its
        // position is restored after a revival, and its rotation is the first target, so Smooth
        // does not turn the view before the first drag.
        _operatorEuler = pivot->localEulerAngles();
        _startOperatorPos = pivot->position();
        lerpOperator = pivot->localRotation();
    } else {
        engine::Log::Error("CameraControll: no object \"Operator\" above the camera; aiming is off in this scene");
    }
    _helper = engine::GameObject::Find("HELPER");
    _optionButton = engine::GameObject::Find("OPTIONS_Button");
    _smallCross = engine::GameObject::Find("CROSS");
    if (MainUI* ui = _mainUI.get(); ui != nullptr && ui->scope)
        if (engine::Transform* exit = ui->scope->transform()->Find("EXIT_btn")) _exitBtn = exit->gameObject();

    const GameController* gc = _gc.get();
    const bool slowBulletLevel = gc != nullptr && gc->gameType == Types::SlowBullet;
    // The hero rig carries both templates: the flight rig for curve levels, the kill-cam elsewhere.
    if (slowBulletLevel) {
        // One of the two rigs is created per level. ShotSlowBullet looks for slowBulletMod and the
        // kill-cam branch of shot() looks for slowmoBullet, so the other pointer staying empty
        // switches that path off.
        if (slowBulletModPref) slowBulletMod = engine::Object::Instantiate(slowBulletModPref.get());
        Show(_smallCross, false);
    } else if (slowmoBulletPref) {
        slowmoBullet = engine::Object::Instantiate(slowmoBulletPref.get());
    }
    // A negative value keeps CanShowSlowMoCinema false until another value is set.
    _headShotCinemaFirebase = -1;
    if (GameController* level = _gc.get()) level->CheckSlowCinemaStart(-1);
    _aimInertiaSpeed = 1;
    // Kept just for its presence: in a level with an escape zone, killing the target earns the
    // NoEscape label in shot().
    _esc = engine::GameObject::Find("Escape_Zone");
}

void CameraControll::Update() {
    const GameController* gc = _gc.get();
    if (gc != nullptr && gc->pause) return;
    MoveStep();
    StaticSetting::CheckCivilOrAssistand();
}

void CameraControll::MoveStep() {
    GameController* gc = _gc.get();
    const MainUI* ui = _mainUI.get();
    // Leaving early here and below also skips Smooth, so the view stands still while a window is
    // open, after the level has ended or while a slow bullet flies.
    if (ui != nullptr && (ui->ShopIsActive() || (ui->winWindows && ui->winWindows->activeInHierarchy()))) return;
    if (gc != nullptr &&
        (gc->LoseEscape() || gc->LoseFriends || gc->CanShowTutorForNewShop() || gc->PopupWindowsBonusLevelIsOpen()))
        return;
    if (_levelEnd || _slowBulletShooting) return;
    engine::Transform* pivot = Pivot();
    if (pivot == nullptr) return;

    if (Input::GetMouseButton(0)) {
        if (Input::GetMouseButtonDown(0)) {
            // The drag is measured from the pose at the press, so the view carries on from where
            // it is instead of jumping to the finger.
            cameraStartRot = pivot->localEulerAngles();
            if (Input::touchCount() > 0) {
                touchStartPosition = TouchViewport(_camMain.get());
                fingerId = Input::GetTouch(0).fingerId;
                touch = true;
                addAngle = Vector3::zero();
            }
        }
        // Drops a GoToCoverDelay left over from the last release, so pressing again within 0.25 s
        // keeps the hero up.
        CancelInvoke();
        if (touch) {
            if (Input::touchCount() > 0) {
                touchEndPosition = TouchViewport(_camMain.get());
                // A second finger took over: end the aim rather than jump to it.
                if (Input::GetTouch(0).fingerId != fingerId) {
                    gunGoToPlace();
                    // With the flag cleared, lifting the remaining finger does not enter the
                    // release branch and fires nothing.
                    touch = false;
                    return;
                }
            }
            // Rebuilt each frame from the fixed start pose and the whole drag so far, not added up
            // frame by frame. Anything that must shift the aim during a drag therefore has to
            // change cameraStartRot or addAngle, because a change to lerpOperator is overwritten
            // here.
            lerpOperator = DragLook::DragTarget(cameraStartRot + addAngle, touchStartPosition, touchEndPosition,
                                                cameraSpeed, _moveX, _moveY);
            ApplyLimits();
            // Waits for _startToShot, which gunGoToShot sets, so a drag before the first raise of
            // the rifle cannot turn at the edges.
            if (_startToShot) EdgeTurning();
        }
    } else if (touch) {
        const Types type = gc != nullptr ? gc->gameType : Types::Sniper;
        // The weapon fires on release, and the drop to cover follows 0.25 s later unless a new
        // press cancels it.
        if (type == Types::Cannon) {
            if (HeroController* hero = _hc.get(); hero != nullptr && hero->Weapone() != nullptr)
                hero->Weapone()->Fire();
            Invoke("GoToCoverDelay", 0.25f);
        } else if (type == Types::Sniper) {
            // A sniper shoots on release. shot() checks its own conditions again, so this call may
            // still end without a shot.
            if (_readyToAttack) shot();
            // Released before the scope was in: the rifle goes down without a shot.
            if (_operState == StateOperType::runningToAim) gunGoToPlace();
        } else {
            Invoke("GoToCoverDelay", 0.25f);
        }
        if (ui != nullptr) {
            Show(ui->leftArrow, false);
            Show(ui->RightArrow, false);
        }
        // Makes the release branch run once per touch.
        touch = false;
    }
    // Runs with or without a touch, so the pivot goes on catching up with its target after the
    // finger has left.
    Smooth();
}

// Runs after each new drag target and before Smooth, so the pivot is not eased towards a rotation
// outside the limits. A turn added by EdgeTurning is clamped here on the following frame.
void CameraControll::ApplyLimits() {
    lerpOperator = DragLook::Clamp(lerpOperator, _operatorEuler.x,
                                   {_limitAngleXMinus, _limitAngleXPlus, _limitAngleYMinus, _limitAngleYPlus});
}

// Lets the player keep turning once the finger has no room left. The outer 15% of the view on each
// side turns it by 10° per second: at x = 0.9 a 0.02 s frame adds 0.2° of yaw. The step goes into
// cameraStartRot because the target is rebuilt from it on the next frame.
void CameraControll::EdgeTurning() {
    const MainUI* ui = _mainUI.get();
    const float dt = engine::Time::deltaTime();
    const bool left = touchEndPosition.x < 0.15f;
    const bool right = touchEndPosition.x > 0.85f;
    if (left) cameraStartRot.y -= 10 * dt;
    if (right) cameraStartRot.y += 10 * dt;
    if (ui != nullptr) {
        // Both arrows are set each frame, so moving back to the middle hides them again.
        Show(ui->leftArrow, left);
        Show(ui->RightArrow, right);
    }
}

void CameraControll::Smooth() {
    engine::Transform* pivot = Pivot();
    if (pivot == nullptr) return;
    // The default record's weight stands in when the templates are missing or do not know the
    // current rifle.
    float weight = RiflesTemplates::HeroRifles{}.weight;
    if (GameController* gc = _gc.get(); gc != nullptr && RiflesTemplates::Instance)
        if (const auto* rifle = RiflesTemplates::Instance->Rifle(gc->CurrSkinRiffle())) weight = rifle->weight;
    DragLook::Smooth(*pivot, lerpOperator, weight * _aimInertiaSpeed, engine::Time::deltaTime());
}

void CameraControll::gunGoToShot() {
    GameController* gc = _gc.get();
    if (!_isFirstPricel && DevelopConsole::DebugAutoWin()) {
        // Set before leaving, so the debug win happens on the first raise and later calls take the
        // normal path.
        _isFirstPricel = true;
        if (gc != nullptr) gc->delevelopWin();
        return;
    }
    // Refuses to raise the rifle when it is already armed, during a reload, after the level has
    // ended, or while _fovOut is false, which gunGoToPlace causes in sniper levels.
    if (_readyToAttack || _isReloadAmo || _levelEnd || !_fovOut) return;
    // MoveStep reads this state on release: letting go while it still holds lowers the rifle
    // without a shot.
    _operState = StateOperType::runningToAim;
    if (_exitBtn)
        if (auto* trigger = _exitBtn->GetComponent<engine::EventTrigger>()) trigger->setEnabled(false);
    if (gc != nullptr && gc->gameType == Types::SlowBullet)
        ShotSlowBUller();
    else if (HeroController* hero = _hc.get())
        hero->startToSniper();
    _startToShot = true;
    // The first raise counts as the start of the level: the interface changes over and the start
    // event is sent once, however often the rifle goes up afterwards.
    if (!_isFirstPricel) {
        _isFirstPricel = true;
        if (MainUI* ui = _mainUI.get()) {
            ui->HideAndShowAllElementOnStartLevel();
            Show(ui->shotWindows, true);
        }
        if (gc != nullptr) gc->SendEventLevelStart();
    }
    Show(_helper, false);
    Show(_optionButton, false);
    Show(_smallCross, false);
}

void CameraControll::gunGoToPlace() {
    // Turns away a second call while the hero is already going down. The exception is needed
    // because gunGoToShot does not clear goToPlayStarted: a rifle on its way up with that flag
    // still set must remain able to come down.
    if (goToPlayStarted && _operState != StateOperType::runningToAim) return;
    _operState = StateOperType::runningToCover;
    goToPlayStarted = true;
    GameController* gc = _gc.get();
    // After a win the zoom punch is cut short here; otherwise it would go on changing the field of
    // view while the hero takes cover.
    if (gc != nullptr && gc->LevelWIN() && fovSequence) fovSequence->Kill();
    if (HeroController* hero = _hc.get()) hero->goToCover();
    const Types type = gc != nullptr ? gc->gameType : Types::Sniper;
    if (type == Types::Sniper)
        if (MainUI* ui = _mainUI.get(); ui != nullptr && ui->scope)
            if (auto* animator = ui->scope->GetComponent<engine::Animator>()) animator->SetBool("ToShot", false);
    if (type != Types::SlowBullet) Show(_smallCross, true);
    _readyToAttack = false;
    _busy = false;
    // Blocks gunGoToShot until the flag is set again, so a sniper cannot raise the rifle in the
    // middle of lowering it.
    if (type == Types::Sniper) _fovOut = false;
}

void CameraControll::GoToCoverDelay() {
    // Checked again when the delay runs out, in case a new touch has begun by then.
    if (!touch) gunGoToPlace();
}

// Closes the shot cycle and picks one of three ways on: an empty magazine starts a reload in
// cover, a held button re-arms for another shot, and a released one waits a moment before cover.
// It has to run after each shot that set _busy, or later shots would play no recoil.
void CameraControll::AfterShot() {
    HeroController* hero = _hc.get();
    if (hero != nullptr && hero->IsEmptyAmo()) {
        _isReloadAmo = true;
        // An empty magazine after the win or loss still sends the hero to cover, but without a
        // reload bar over the result window.
        if (!_levelEnd)
            if (MainUI* ui = _mainUI.get()) ui->enableReloadBar();
        gunGoToPlace();
    } else if (Input::GetMouseButton(0)) {
        _busy = false;
        StartCoroutine(ReArm());
    } else {
        StartCoroutine(AfterShotWait());
    }
    // shot() hid the button for the length of the recoil.
    Show(_exitBtn, true);
}

engine::Routine CameraControll::AfterShotWait() {
    co_await engine::WaitForSeconds(StaticSetting::WaitToBack);
    // The player may have pressed again during the wait; he then stays up and re-arms instead of
    // being pulled into cover.
    if (Input::GetMouseButton(0)) {
        _busy = false;
        StartCoroutine(ReArm());
    } else {
        gunGoToPlace();
    }
}

engine::Routine CameraControll::ReArm() {
    co_await engine::WaitForSeconds(0.2f);
    // Only while still aiming: a drop to cover in the meantime must not leave him exposed.
    if (_operState == StateOperType::aiming) _readyToAttack = true;
}

void CameraControll::reloadEnd() {
    // Until this is cleared gunGoToShot refuses to raise the rifle.
    _isReloadAmo = false;
    // A reload that ends after the win or the loss must not put the hint over the result window.
    if (!_levelEnd) Show(_helper, true);
    if (HeroController* hero = _hc.get()) hero->reloadAmo();
    if (MainUI* ui = _mainUI.get()) ui->DisableBar();
}

void CameraControll::levelLose() {
    // This one flag stops MoveStep, gunGoToShot and shot() together; levelResuraction lifts it
    // again.
    _levelEnd = true;
    Show(_helper, false);
    Show(_smallCross, false);
    if (MainUI* ui = _mainUI.get()) ui->LoseUI();
}

void CameraControll::levelWin(int moneyLevel, int moneyHeadShot) {
    _levelEnd = true;
    Show(_helper, false);
    Show(_smallCross, false);
    if (MainUI* ui = _mainUI.get()) ui->winUI(moneyLevel, moneyHeadShot);
}

void CameraControll::levelResuraction() {
    GameController* gc = _gc.get();
    _levelEnd = false;
    Show(_helper, true);
    if (gc == nullptr || gc->gameType != Types::SlowBullet) Show(_smallCross, true);
    if (CamShake* shake = CamShake::Instance.get()) shake->ResetShakeObjectPosition();
    // These three values are what gunGoToShot asks for, so the revived player can raise the rifle
    // at once, whatever the loss interrupted.
    _fovOut = true;
    _readyToAttack = false;
    _isReloadAmo = false;
    if (gc != nullptr && gc->LoseEscape()) {
        if (engine::Transform* pivot = Pivot()) pivot->setPosition(_startOperatorPos);
        // LoseEscape() hands out a reference. Left true, it would make MoveStep return early on
        // each frame and the revived player could not aim.
        gc->LoseEscape() = false;
    }
}

// Kicks the aim when the hero is hit, in a direction that depends on where the shot came from. The
// kick goes into cameraStartRot, which the aim reads while a drag is on, so without a touch it
// does not show.
void CameraControll::HitHeroShakeDir(Vector3 startOfTheShot) {
    Vector3 v = startOfTheShot - transform()->position();
    const engine::Transform* eye = _camMain ? _camMain->transform() : transform();
    const Vector3 f = eye->forward();
    const float ff = Vector3::Dot(f, f);
    // Removes the part of the direction that lies along the view, leaving how far the shooter is
    // to the side or above.
    if (ff >= engine::Mathf::Epsilon) v -= f * (Vector3::Dot(v, f) / ff);
    // A shooter straight ahead or behind leaves almost nothing, and zero avoids dividing by that
    // tiny length.
    v = v.magnitude() > 1e-5f ? v / v.magnitude() : Vector3::zero();
    // Turns an offset into rotation axes: a shot from above, (0, 1, 0), gives (1, 0, 0) and
    // changes pitch, while one from the side changes yaw. At 40 per second a 0.02 s frame adds
    // 0.8°.
    const Vector3 push(v.y, -v.x, 0);
    // The tween may outlive the rig, so the callback asks this reference each time instead of
    // using a raw pointer.
    const engine::Ref<CameraControll> self(this);
    engine::Tweens::Value(0, 1, 0.005f,
                          [self, push](float) {
                              if (CameraControll* rig = self.get())
                                  rig->cameraStartRot += push * 40 * engine::Time::deltaTime();
                          })
        ->SetEase(engine::Ease::OutSine)
        ->SetTarget(this);
}

void CameraControll::PlayAimExitSound() { PlaySound("sound/Hero_riffle_2/Riffle_Draw_2", 0.6f, 0, 1, false); }

// Collects everything along the view axis, nearest first. CheckCanShotToCivil and shot() share it,
// so the refusal and the damage are judged on the same ray.
std::vector<engine::RaycastHit> CameraControll::ShotRay() const {
    const engine::Camera* camera = _camMain ? _camMain.get() : engine::Camera::main();
    if (camera == nullptr) return {};
    const engine::Transform* eye = camera->transform();
    const auto found =
        engine::Physics::RaycastAll(eye->position(), eye->forward(), kShotDistance, ~(1 << kShotLayerLeftOut));
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    // The walk in shot() stops at the first blocking object, so it depends on this order. The
    // stable sort keeps hits at equal distance in the order the query gave them.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

// True means that a protected person is on the ray and the shot must be held back, the opposite of
// what the name suggests. The whole ray is searched, so someone standing behind another object
// counts as well.
bool CameraControll::CheckCanShotToCivil() {
    // With this setting on nobody is protected, and the ray is not cast.
    if (StaticSetting::CAN_KILL_CIVIL_AND_ASSISTANT) return false;
    for (const engine::RaycastHit& hit : ShotRay()) {
        engine::GameObject* object = hit.gameObject();
        if (object == nullptr || !object->CompareTag("human")) continue;
        if (Above<CivilHumans>(object) != nullptr) return true;
        if (const Human* human = Above<Human>(object); human != nullptr && human->ItIsGoodMan()) return true;
    }
    return false;
}

// Zero allows the scene each time, a positive value allows it while the level has shown none yet,
// and a negative value forbids it.
bool CameraControll::CanShowSlowMoCinema() const {
    if (_headShotCinemaFirebase == 0) return true;
    const GameController* gc = _gc.get();
    return _headShotCinemaFirebase > 0 && gc != nullptr && gc->GetSlowBulletCinemaCountLevelShot() == 0;
}

namespace {

// An effect from `path` at `point` under `parent`, gone after `seconds`; null when the template is missing.
engine::GameObject* Effect(const char* path, Vector3 point, Quaternion rotation, engine::Transform* parent,
                           float seconds) {
    auto effectTemplate = engine::Resources::Load<engine::GameObject>(path);
    if (!effectTemplate) return nullptr;  // the load has logged why
    engine::GameObject* effect = engine::Object::Instantiate(effectTemplate.get(), point, rotation, parent);
    // Destruction is scheduled right away, so the returned pointer is for immediate use and must
    // not be stored.
    engine::Object::Destroy(effect, seconds);
    return effect;
}

}  // namespace

// Fires one round. After the guards it walks the hits from near to far, applying damage, traps and
// pushes until something solid stops the bullet. Then come the rewards, sound and recoil. A
// headshot on the last enemy may leave early into the kill-cam, which deals the damage itself.
void CameraControll::shot() {
    if (!_readyToAttack || _levelEnd || goToPlayStarted) return;
    // Comes before the attempt is counted and the ammunition drops, so a refused shot costs
    // nothing.
    if (CheckCanShotToCivil()) return;
    GameController* gc = _gc.get();
    HeroController* hero = _hc.get();
    if (gc != nullptr) gc->AttamptEnemy();
    // Taken off before anything else, so the IsEmptyAmo checks here and in AfterShot already
    // include this round.
    if (hero != nullptr) hero->minusAmo();
    _isFirstShoot = true;
    _effectAdded = false;
    _killEnemy = 0;

    engine::Camera* camera = _camMain ? _camMain.get() : engine::Camera::main();
    // The blood turns to this camera, the main one: found once rather than per hit.
    engine::Camera* eyeCamera = camera;
    const Vector3 gunPos = camera != nullptr ? camera->transform()->position() : transform()->position();
    engine::Transform* parent = transform()->parent();
    // Effects hang two levels above the camera rig; with fewer ancestors they get no parent.
    engine::Transform* effects = parent != nullptr ? parent->parent() : nullptr;
    KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get();

    bool super = false;
    Vector3 superPoint;
    int superKind = 0;
    bool humanDamaged = false;
    int damage = -1;  // the same for every hit of this shot: reckoned at the first
    const std::vector<engine::RaycastHit> hits = ShotRay();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const engine::RaycastHit& hit = hits[i];
        engine::GameObject* object = hit.gameObject();
        if (object == nullptr) continue;
        const std::string name = object->name();
        const std::string tag = object->tag();
        const std::string lower = Lower(name);
        // A skipped hit does not stop the bullet; the walk goes on to the next one.
        if (Skipped(hit, name, tag)) continue;

        Human* human = nullptr;
        if (tag == "human") {
            if (name == "superPricel") {
                // The mark deals no damage itself. It is remembered and passed to addDamage for
                // people further along the ray, and its reward is given after the walk if someone
                // was damaged.
                super = true;
                superPoint = hit.point;
                superKind = static_cast<int>(SuperHeadShotLogic::KindOf(object));
                continue;
            }
            human = Above<Human>(object);
            // A dead man, one already in the escape zone, or a "human" object without a Human
            // component goes to ShotToCivil instead and adds nothing to the kill count.
            if (human != nullptr && !human->IsDead() && !human->TargetInEscape()) {
                IKillCam* killCam = slowmoBullet ? slowmoBullet->GetComponent<IKillCam>() : nullptr;
                // The scene needs four things at once: a kill-cam rig, a head hit, the last enemy,
                // and permission from CanShowSlowMoCinema.
                if (killCam != nullptr && Human::IsHeadShotHit(hit) && gc != nullptr && gc->IslastEnemy() &&
                    CanShowSlowMoCinema()) {
                    engine::GameObject* eye = camera != nullptr ? camera->gameObject() : gameObject();
                    // The kill-cam takes over the picture. The first callback below must run to
                    // switch this camera on again and clear SlowBulletStart.
                    eye->SetActive(false);
                    gc->SlowBulletStart = true;
                    slowmoBullet->transform()->SetPositionAndRotation(eye->transform()->position(),
                                                                      eye->transform()->rotation());
                    // The callbacks can run after shot() has returned and after a level change, so
                    // they hold checked references. The hit is captured by copy, because the hits
                    // vector is gone by then.
                    const engine::Ref<engine::GameObject> eyeRef(eye);
                    const engine::Ref<Human> target(human);
                    const engine::Ref<HeroController> shooter(hero);
                    const engine::Ref<GameController> level(gc);
                    killCam->PlayScene(
                        human,
                        [eyeRef, level] {
                            if (engine::GameObject* e = eyeRef.get()) e->SetActive(true);
                            if (GameController* g = level.get()) g->SlowBulletStart = false;
                        },
                        [target, shooter, hit, gunPos] {
                            if (Human* h = target.get())
                                h->addDamage(hit, gunPos, shooter ? shooter->GetDamagePower() : 0, false, true, false);
                        },
                        hero, hit, gc->backGraundMusic.get());
                    // This path skips Recoil, which normally leads to AfterShot, so the cycle is
                    // closed here.
                    AfterShot();
                    return;
                }
                // Read before the damage, since a man killed by it may no longer count as running.
                const bool wasRunning = human->IsRun();
                engine::GameObject* effect = Effect(kImpactEffect, hit.point, Quaternion::identity(), effects, 1);
                // Keeps the general impact code further down from adding a second effect.
                _effectAdded = true;
                StaticSetting::BulletEffectNew(effect, Human::IsHeadShotHit(hit), eyeCamera);
                if (damage < 0) damage = StaticSetting::GetCritDamage(hero != nullptr ? hero->GetDamagePower() : 0);
                human->addDamage(hit, gunPos, damage, super, true, false);
                humanDamaged = true;
                // He was alive on entering this branch, so being dead now means that this shot
                // killed him.
                if (human->IsDead()) {
                    ++_killEnemy;
                    if (labels != nullptr) {
                        // The label for the target in an escape level takes precedence over the
                        // one for a running man, so one kill sets one label.
                        if (human->humanBanditType == Human::HumanBanditType::target && _esc)
                            labels->SetParams(KillAchiveDate::TypeEventEnum::NoEscape);
                        else if (wasRunning)
                            labels->SetParams(KillAchiveDate::TypeEventEnum::gotYa);
                    }
                }
            } else {
                StaticSetting::ShotToCivil(hit, gunPos, true);
            }
            if (Contains(lower, "brake")) {
                engine::GameObject* effect = Effect(kImpactEffect, hit.point, Quaternion::identity(), effects, 1);
                if (human != nullptr) StaticSetting::BulletEffectNew(effect, Human::IsHeadShotHit(hit), eyeCamera);
                // A part with "brake" in its name stops the bullet, although other parts of a
                // human let it through.
                break;
            }
        } else if (tag == "grenate") {
            if (auto* grenade = object->GetComponent<GrenadeLogic>()) grenade->Hit();
        } else if (Contains(name, "props")) {
            // The push is not normalised, so it grows with distance: a body 5 units away gets an
            // impulse of 50, one 20 units away gets 200.
            if (engine::Rigidbody* body = hit.rigidbody.get())
                body->AddForce((body->transform()->position() - gunPos) * 10, engine::ForceMode::Impulse);
        } else if (Contains(name, "bottle")) {
            if (auto* bottle = object->GetComponent<BottleTrap>()) bottle->startEffect();
        } else if (tag == "explosiv") {
            if (auto* barrel = object->GetComponent<Barrel_explosiv>()) barrel->startExolosiv();
        } else if (tag == "traps") {
            StaticSetting::ActivationTraps(object, 1);
        } else if (tag == "collectebles") {
            CollectebleObject::HitByShot(hit);
        }

        // The impact mark belongs to the first object on the ray. A leading "collider" object does
        // not take that place, so the second hit may still have the mark.
        const bool firstSeen =
            i == 0 || (i == 1 && hits[0].gameObject() != nullptr && hits[0].gameObject()->name() == "collider");
        if (!_effectAdded && (firstSeen || tag == "human")) {
            // LookRotation needs a direction, so a hit without a usable normal gets the identity
            // rotation.
            const Quaternion facing =
                hit.normal.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(hit.normal) : Quaternion::identity();
            engine::GameObject* effect = Effect(kImpactEffect, hit.point, facing, effects, 1);
            if (tag == "human" && human != nullptr)
                StaticSetting::BulletEffectNew(effect, Human::IsHeadShotHit(hit), eyeCamera);
        }
        // People, explosives, traps and hat meshes let the bullet through to what stands behind
        // them; anything else ends the walk. A wall in front of a man therefore protects him,
        // while two men in line can both be hit.
        const bool passes = tag == "human" || tag == "explosiv" || tag == "traps" || Contains(lower, "hat_mesh");
        if (!passes) break;
    }

    // Hitting the mark alone earns nothing; a living human on the same ray must have been damaged
    // too.
    if (super && humanDamaged) {
        Effect(kSuperEffect, superPoint, Quaternion::identity(), effects, 1.5f);
        StaticSetting::SuperHeadShotSetKillOne(superKind, 1);
        PlaySound("sound/Hero_riffle/Magic_hit", 1, 0, 1, true);
    }
    if (_killEnemy > 0 && labels != nullptr) labels->CheckShotSniper(_killEnemy);
    // While an earlier recoil is still playing, the damage above counts but no second recoil,
    // shake or sound starts.
    if (_busy) return;

    // Blocks the next shot until ReArm or a new raise of the rifle; _busy stays set until
    // AfterShot or gunGoToPlace clears it.
    _readyToAttack = false;
    _busy = true;
    Show(_exitBtn, false);
    if (CamShake* shake = CamShake::Instance.get()) shake->Shake(ShakeType::Hero_gun_shoot, false, Vector3::zero());
    PlaySound("sound/Hero_riffle/Riffle_shoot", 1, 0, 1, true);
    // The reload sound, 0.25 s after the bang, is left out for the last round, as AfterShot then
    // starts a full reload.
    if (hero != nullptr && !hero->IsEmptyAmo())
        PlaySound("sound/Hero_riffle_2/Riffle_Reload", 0.7f, 0.25f, 0.95f, true);
    if (MainUI* ui = _mainUI.get()) ui->ShowFlareShot();
    Recoil();
}

// Plays up to four motions side by side: the muzzle's jump, the scope graphic's growth and shake,
// and the zoom punch. The muzzle sequence alone carries the cycle on, since its completion calls
// AfterShot; the others are for show.
void CameraControll::Recoil() {
    const HeroController* hero = _hc.get();
    const RecoilTemplates::RecoilTemplate* record =
        hero != nullptr && hero->RecoilTemplate() ? &*hero->RecoilTemplate() : nullptr;
    if (record == nullptr) {
        // A rifle whose recoil kind has no record: no recoil, and the aim cycle goes on at once.
        engine::Log::Warning("CameraControll: the rifle's recoil kind has no record; the shot plays without recoil");
        // Without this call _busy would stay set and the exit button hidden.
        AfterShot();
        return;
    }
    const RecoilTemplates::RecoilTemplate r = *record;
    engine::Camera* camera = _camMain.get();
    engine::Transform* eye = camera != nullptr ? camera->transform() : transform();
    const engine::Ref<CameraControll> self(this);
    auto afterShot = [self] {
        if (CameraControll* rig = self.get()) rig->AfterShot();
    };

    // 1. The muzzle's jump and return.
    auto toss = engine::Tweens::NewSequence();
    if (!r.bypassToss) {
        oldRotation = eye->localRotation();
        const Vector3 range = StaticSetting::GetStabilyParamsTowerUpPowerRandom();
        const Vector3 power = StaticSetting::GetStabilyParamsTowerUpPower();
        // The random part varies the kick. With power.x = 2 and range.x = 1 the pitch drops by 2
        // to 3°. Yaw varies to both sides of power.y, while roll can just add to power.z.
        const float r1 = engine::Random::Range(0.0f, range.x);
        const float r2 = engine::Random::Range(-range.y, range.y);
        const float r3 = engine::Random::Range(0.0f, range.z);
        const Vector3 e = oldRotation.eulerAngles();
        const Quaternion kick = Quaternion::Euler(e.x - (power.x + r1), e.y + power.y + r2, e.z + power.z + r3);
        // The return value sets how much of the kick is undone: at 1 the muzzle comes back fully,
        // at 0.75 a quarter of the way stays.
        Quaternion back = Quaternion::Lerp(kick, oldRotation, StaticSetting::GetStabilyParamsReturnValue());
        if (!r.returnToCenter) {
            // Keeps the sideways part of the kick. This is the quaternion's y component, not an
            // angle in degrees.
            back.y = kick.y;
            // Swapping one component leaves no rotation; bring it back to unit length.
            const float length = std::sqrt(Quaternion::Dot(back, back));
            if (length > 1e-6f) back = Quaternion(back.x / length, back.y / length, back.z / length, back.w / length);
        }
        toss->Append(engine::Tweens::LocalRotateQuaternion(eye, kick, r.tossUpTime)->SetEase(r.tossUpEase));
        toss->Append(engine::Tweens::LocalRotateQuaternion(eye, back, r.tossReturnTime)->SetEase(r.tossReturnEase));
        const engine::Ref<engine::Transform> eyeRef(eye);
        toss->OnComplete([self, eyeRef] {
            CameraControll* rig = self.get();
            engine::Transform* t = eyeRef.get();
            if (rig == nullptr) return;
            // The residual kick becomes part of the aim.
            if (t != nullptr) {
                // The world rotation has to be read before the eye is reset. Moving it to the
                // pivot leaves the picture unchanged, while the eye is back at identity, ready for
                // the next kick.
                const Quaternion world = t->rotation();
                t->setLocalRotation(Quaternion::identity());
                if (engine::Transform* pivot = rig->Pivot()) {
                    pivot->setRotation(world);
                    // A drag still in progress now starts from the kicked pose; otherwise the next
                    // frame would pull the aim back to where it was before the shot.
                    rig->cameraStartRot = pivot->localEulerAngles();
                }
            }
            // Goes with the new start pose: the drag made so far is already part of it and would
            // be counted twice.
            if (Input::touchCount() > 0) rig->touchStartPosition = TouchViewport(rig->_camMain.get());
            rig->AfterShot();
        });
    } else {
        // Without a toss the eye settles to its neutral rotation in the same total time, so
        // AfterShot comes no earlier than with one.
        toss->Append(
            engine::Tweens::LocalRotateQuaternion(eye, Quaternion::identity(), r.tossUpTime + r.tossReturnTime));
        toss->OnComplete(afterShot);
    }
    toss->SetUpdate(true)->SetTarget(this);

    // 2 and 3. The scope graphic grows and shakes.
    const MainUI* ui = _mainUI.get();
    // The graphic is the first child of the scope object, so the order of its children in the
    // scene matters here.
    engine::Transform* scopeGraphic = ui != nullptr && ui->scope && ui->scope->transform()->childCount() > 0
                                          ? ui->scope->transform()->GetChild(0)
                                          : nullptr;
    if (scopeGraphic != nullptr && !r.bypassScopeScale) {
        auto kick = engine::Tweens::NewSequence();
        kick->Append(
            engine::Tweens::Scale(scopeGraphic, StaticSetting::GetScaleMultipl(r.scopeScaleMultipl), r.scopeRecoilTime)
                ->SetEase(r.scopeInEase));
        kick->Append(engine::Tweens::Scale(scopeGraphic, 1.0f, r.scopeReturnTime)->SetEase(r.scopeReturnEase));
        kick->SetUpdate(true)->SetTarget(scopeGraphic);
    }
    if (scopeGraphic != nullptr && !r.bypassScopeShake)
        if (auto* shaker = scopeGraphic->gameObject()->GetComponent<ObjectShaker>()) shaker->Shake(r.shakeType);

    // 4. The field-of-view punch (always after a win).
    const GameController* gc = _gc.get();
    if (camera != nullptr && (!r.bypassFov || (gc != nullptr && gc->LevelWIN()))) {
        // The punch ends at the value found here: from 20 with a fovDelta of 3 it goes to 23 and
        // back to 20.
        const float f = camera->fieldOfView;
        // Kept in a member so that gunGoToPlace can kill it after a win.
        fovSequence = engine::Tweens::NewSequence();
        fovSequence->Append(
            engine::Tweens::FieldOfView(camera, f + r.fovDelta, r.fovRecoilTime)->SetEase(r.fovRecoilEase));
        fovSequence->Append(engine::Tweens::FieldOfView(camera, f, r.fovReturnTime)->SetEase(r.fovReturnEase));
        fovSequence->SetUpdate(true)->SetTarget(camera);
    }
}

void CameraControll::ShotSlowBUller() {
    // Freezes MoveStep from the wind-up until ShowSlowBulletEnd clears the flag.
    _slowBulletShooting = true;
    if (HeroController* hero = _hc.get()) hero->ToShowSlowBullet();
    StartCoroutine(SlowBulletWindUp());
}

engine::Routine CameraControll::SlowBulletWindUp() {
    co_await engine::WaitForSeconds(0.5f);
    _readyToAttack = true;
    // Cleared so that the gunGoToPlace call below is not turned away as a repeat. That call also
    // takes back _readyToAttack.
    goToPlayStarted = false;
    ShotSlowBullet();
    gunGoToPlace();
}

// Places the flight rig in front of the hero, switches off the normal view and starts the flight.
// Nothing is hidden until the rig and a remaining bullet are confirmed, so an early return leaves
// the picture as it was.
void CameraControll::ShotSlowBullet() {
    GameController* gc = _gc.get();
    if (gc != nullptr) gc->AttamptEnemy();
    engine::Camera* camera = _camMain.get();
    engine::Transform* eye = camera != nullptr ? camera->transform() : transform();
    Vector3 d = eye->forward();
    // Flattened so that the start point lies level ahead of the hero however steeply he aims.
    // Looking straight up or down leaves no direction, and the rig then starts right above the
    // pivot.
    d.y = 0;
    d = d.magnitude() > 1e-5f ? d / d.magnitude() : Vector3::zero();
    engine::GameObject* rig = slowBulletMod.get();
    ISlowBulletFlight* flight = rig != nullptr ? rig->GetComponent<ISlowBulletFlight>() : nullptr;
    if (rig == nullptr || flight == nullptr) {
        engine::Log::Error("CameraControll: the slow-bullet level has no slow-bullet rig; the launch is lost");
        return;
    }
    if (!flight->HasBulletLeft()) return;  // no shot left: the camera keeps its view
    const engine::Transform* pivot = Pivot();
    const Vector3 base = pivot != nullptr ? pivot->position() : eye->position();
    const HeroController* hero = _hc.get();
    const float hatHeight = hero != nullptr && hero->hat ? hero->hat->transform()->position().y : base.y;
    // With the pivot at (0, 1, 0), the view along z and the hat at height 1.8, the rig starts at
    // (0, 2.3, 1.2). The rotation keeps the full pitch of the aim.
    rig->transform()->SetPositionAndRotation({base.x + 1.2f * d.x, hatHeight + 0.5f, base.z + 1.2f * d.z},
                                             eye->rotation());

    // Taken as references before the flight, since its end callback may run when some of these
    // objects no longer exist.
    const engine::Ref<engine::GameObject> eyeObject(eye->gameObject());
    const engine::Ref<engine::GameObject> canvas(_mainUI ? _mainUI->gameObject() : nullptr);
    OperatorController* scope = EntitiesLocator::Instance()->operatorController.get();
    const engine::Ref<engine::GameObject> scopeObject(scope != nullptr ? scope->gameObject() : nullptr);
    eye->gameObject()->SetActive(false);
    if (canvas) canvas->SetActive(false);
    if (scopeObject) scopeObject->SetActive(false);

    const engine::Ref<engine::GameObject> helper = _helper;
    const engine::Ref<GameController> level(gc);
    const engine::Ref<engine::GameObject> rigRef(rig);
    flight->PlayScene([eyeObject, scopeObject, helper, level, rigRef] {
        if (GameController* g = level.get()) g->SlowBulletBonusLevelStart = false;
        for (const auto* object : {&scopeObject, &eyeObject, &helper})
            if (engine::GameObject* o = object->get()) o->SetActive(true);
        // The kill count is read from the rig when the flight ends, because it is not known at
        // launch.
        const ISlowBulletFlight* ended = rigRef ? rigRef->GetComponent<ISlowBulletFlight>() : nullptr;
        if (KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get())
            if (ended != nullptr) labels->CheckShotSniper(ended->KillCount());
    });
}

void CameraControll::ShowSlowBulletEnd() {
    _readyToAttack = false;
    // The wind-up's own drop to cover left this flag set and the state at runningToCover, so
    // without the reset gunGoToPlace would return at once.
    goToPlayStarted = false;
    _slowBulletShooting = false;
    gunGoToPlace();
}

void CameraControll::MoveRigTo(const engine::Ref<engine::GameObject>& point) {
    // Ends a move still under way, so two sequences do not pull the rig to different places. With
    // an empty point the rig just stops where it is.
    if (cameraMoveSequence) cameraMoveSequence->Kill();
    cameraMoveSequence.reset();
    if (!point) return;
    cameraMoveSequence = engine::Tweens::NewSequence();
    // The point's local position is used as the rig's own, so the rig reaches the point just when
    // both have the same parent space.
    cameraMoveSequence->Append(engine::Tweens::LocalMove(transform(), point->transform()->localPosition(), camMoveTime)
                                   ->SetEase(engine::Ease::Linear));
    cameraMoveSequence->SetTarget(this);
}

void CameraControll::CameraMoveToShootPos() { MoveRigTo(endPoint); }

void CameraControll::CameraMoveToCover() { MoveRigTo(startPoint); }

// Swings the aim target by an offset over 0.3 s after a short delay. Pitch and yaw are taken once,
// at the call: from (5, 30) an offset of (2, -4) ends at (7, 26) with zero roll. A drag in
// progress overwrites the target each frame.
void CameraControll::AddToLerpOperator(Vector3 vector) {
    const engine::Transform* pivot = Pivot();
    const Vector3 e = pivot != nullptr ? pivot->localEulerAngles() : Vector3::zero();
    // Shared by the getter and the setter, which both live on in the tween after this method has
    // returned.
    auto offset = std::make_shared<Vector3>(Vector3::zero());
    const engine::Ref<CameraControll> self(this);
    engine::Tweens::To([offset] { return *offset; },
                       [offset, self, e](Vector3 value) {
                           *offset = value;
                           if (CameraControll* rig = self.get())
                               rig->lerpOperator = Quaternion::Euler(e.x + value.x, e.y + value.y, 0);
                       },
                       vector, 0.3f)
        ->SetDelay(0.12f)
        ->SetTarget(this);
}

void CameraControll::Bind(engine::ClassInfo<CameraControll>& c) {
    c.Field("FovIn", &CameraControll::FovIn);
    c.Field("cameraSpeed", &CameraControll::cameraSpeed);
    c.Field("_limitAngleXPlus", &CameraControll::_limitAngleXPlus);
    c.Field("_limitAngleXMinus", &CameraControll::_limitAngleXMinus);
    c.Field("_limitAngleYPlus", &CameraControll::_limitAngleYPlus);
    c.Field("_limitAngleYMinus", &CameraControll::_limitAngleYMinus);
    c.Field("startPoint", &CameraControll::startPoint);
    c.Field("endPoint", &CameraControll::endPoint);
    c.Field("camMoveTime", &CameraControll::camMoveTime);
    c.Field("slowmoBulletPref", &CameraControll::slowmoBulletPref);
    c.Field("slowBulletModPref", &CameraControll::slowBulletModPref);
    c.Field("_readyToAttack", &CameraControll::_readyToAttack);
    c.Field("_busy", &CameraControll::_busy);
    c.Field("_startToShot", &CameraControll::_startToShot);
    c.Field("_isReloadAmo", &CameraControll::_isReloadAmo);
    c.Field("_isFirstPricel", &CameraControll::_isFirstPricel);
    c.Field("_isFirstShoot", &CameraControll::_isFirstShoot);
    c.Field("_levelEnd", &CameraControll::_levelEnd);
    c.Field("_fovOut", &CameraControll::_fovOut);
    c.Field("goToPlayStarted", &CameraControll::goToPlayStarted);
    c.Field("_headShotCinemaFirebase", &CameraControll::_headShotCinemaFirebase);
    c.Field("touch", &CameraControll::touch);
    c.Field("cameraStartRot", &CameraControll::cameraStartRot);
    c.Field("lerpOperator", &CameraControll::lerpOperator);
    c.Field("addAngle", &CameraControll::addAngle);
    c.Field("_slowBulletShooting", &CameraControll::_slowBulletShooting);
    c.Field("_killEnemy", &CameraControll::_killEnemy);
    c.Field("_operState", &CameraControll::_operState);
    c.Field("_aimInertiaSpeed", &CameraControll::_aimInertiaSpeed);
    c.Method("Initialize", &CameraControll::Initialize);
    c.Method("gunGoToShot", &CameraControll::gunGoToShot);
    c.Method("gunGoToPlace", &CameraControll::gunGoToPlace);
    // MoveStep passes this same string to Invoke, so renaming the method means changing both
    // places.
    c.Method("GoToCoverDelay", &CameraControll::GoToCoverDelay);
    c.Method("reloadEnd", &CameraControll::reloadEnd);
    c.Method("levelLose", &CameraControll::levelLose);
    c.Method("levelResuraction", &CameraControll::levelResuraction);
    c.Method("PlayAimExitSound", &CameraControll::PlayAimExitSound);
    c.Method("shot", &CameraControll::shot);
    c.Method("ShotSlowBUller", &CameraControll::ShotSlowBUller);
    c.Method("ShotSlowBullet", &CameraControll::ShotSlowBullet);
    c.Method("ShowSlowBulletEnd", &CameraControll::ShowSlowBulletEnd);
    c.Method("CameraMoveToShootPos", &CameraControll::CameraMoveToShootPos);
    c.Method("CameraMoveToCover", &CameraControll::CameraMoveToCover);
}
