/*
 * Drives one civilian through calm, alarm and death. Init sets up the calm phase and subscribes to
 * the controller's events; from then on the mover reports each passed waypoint to CheckPoint,
 * which reads the waypoint's name as a command. AttemptStart ends the calm phase for good: it
 * cancels running routines, drops held objects and chooses between cowering and running. Bullets
 * and blasts meet in TakeHit, which ends in a flash or in Dead. The flags `_isAttempt` and
 * `_isDead` are shared by all these paths and decide which commands still count, and the mover's
 * enabled state decides whether the civilian walks.
 */
#include "game/campaign/newEnemy/CivilHumans.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/EnemyHideManager.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealBarNoLevel.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/CivilHitFx.h"
#include "game/campaign/newEnemy/FriendsHpBar.h"
#include "game/campaign/newEnemy/RagdollController.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(CivilHumans)

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kReHitGuard = 0.2f;  // seconds a hit shields the civilian from the next

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char gives for non-ASCII bytes in a name.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Seconds after "wait": a decimal number with '.' or ',' as its separator, whatever the locale.
bool ParseSeconds(std::string_view text, float& out) {
    // from_chars knows only '.' and refuses a leading '+', so both are dealt with first. The whole
    // text must be used up: "1,5" gives 1.5, while "2s" and an empty text fail.
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

// The pack index after the last '_' of a defence point's name.
bool ParsePack(std::string_view lowered, int& out) {
    // "defencewait_2" gives 2; a name without '_' or ending in '_' fails. Text after the digits
    // fails too, but `out` may already be written by then, so only the return value tells whether
    // it counts.
    const std::size_t underscore = lowered.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 >= lowered.size()) return false;
    const char* first = lowered.data() + underscore + 1;
    const char* last = lowered.data() + lowered.size();
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

const char* HeldTemplate(CivilHumans::ObjectInHandsEnum held) {
    switch (held) {
        case CivilHumans::ObjectInHandsEnum::PISTOLET:
            return "prebaf/Human/V3/forHandsObjects/inHands_pistolet";
        case CivilHumans::ObjectInHandsEnum::DUBINA:
            return "prebaf/Human/V3/forHandsObjects/inHands_dubina";
        case CivilHumans::ObjectInHandsEnum::MOLOTOR:
            return "prebaf/Human/V3/forHandsObjects/inHands_hammer";
        case CivilHumans::ObjectInHandsEnum::NONE:
            break;
    }
    // NONE, or a value outside the enum, ends here; CreateUnder takes the null path as nothing to
    // create.
    return nullptr;
}

GameObject* CreateUnder(const char* path, GameObject* parent) {
    if (path == nullptr || parent == nullptr) return nullptr;
    engine::Ref<GameObject> prefab = engine::Resources::Load<GameObject>(path);
    // A missing template costs only the object: the warning is logged and the civilian goes on
    // with an empty hand.
    if (!prefab) {
        engine::Log::Warning(std::string("CivilHumans: no template at '") + path + "'");
        return nullptr;
    }
    return engine::Object::Instantiate(prefab.get(), parent->transform());
}

// Lets a held object go: it becomes a solid body that falls.
void LetFall(GameObject* object, engine::Transform* newParent) {
    // The object leaves the hand first, otherwise it would go on following the arm. Trigger
    // colliders stop nothing, so they become solid before gravity is switched on. An object
    // without a rigidbody is only moved to the new parent and made solid.
    object->transform()->SetParent(newParent, true);
    for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true))
        collider->setIsTrigger(false);
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
}

}  // namespace

// ----- lifecycle -----

void CivilHumans::Awake() {
    _gc = GameController::gameController;
    _anim = GetComponent<engine::Animator>();
    _waypointMover = GetComponent<WaypointMovementBase>();
    _currHP = _maxHP;
    // Taken before any hit flash can change the scale, so each flash returns to the true size even
    // when it starts in the middle of another.
    _startScale = transform()->localScale().x;
    if (_hatContainer) {
        // The first active child with a rigidbody is the hat that can fly off; inactive variants
        // are passed over. If none fits, `_hatRb` stays null and ThrowHat does nothing.
        for (engine::Transform* child : _hatContainer->transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            if (auto* body = child->gameObject()->GetComponent<engine::Rigidbody>()) {
                _hatRb = body;
                break;
            }
        }
    }
}

// When a wave manager released the civilian with the alarm, Init has already run and this call
// returns at once.
void CivilHumans::Start() { Init(); }

void CivilHumans::Update() { CheckPause(); }

void CivilHumans::OnDestroy() {
    // The mover and the controller hold handlers bound to this object, so they must go before it
    // does. Some may have been removed earlier by AttemptStart or Dead.
    if (_waypointMover) _waypointMover->OnWaypointPassed.Remove(this, &CivilHumans::CheckPoint);
    if (_gc) {
        _gc->OnAttemptEvent.Remove(this, &CivilHumans::AttemptStart);
        _gc->onNextWaveStartEvent.Remove(this, &CivilHumans::NextWaveStart);
    }
}

void CivilHumans::Init() {
    if (_isInit) return;
    _isInit = true;
    // Looked up again in case the controller was not yet set when Awake ran.
    if (!_gc) _gc = GameController::gameController;
    if (_healBar) _healBar->Init(CivilHitFx::MainCamera(), _head ? _head->transform() : transform(), _currHP, true);

    if (RelaxType == RelaxTypeEnum::WALK) {
        if (!_waypointsContainerRelax) {
            engine::Log::Error("Контейнер c точками движения не заполнен !");
            return;
        }
        if (_waypointMover) {
            _waypointMover->ChangeWaypointsContainer(_waypointsContainerRelax.get(), 0, false);
            _waypointMover->Init();
            _waypointMover->speed = RelaxWalkType == RelaxWalkTypeEnum::WALK_CRATE ? _speedCrate
                                    : RelaxWalkType == RelaxWalkTypeEnum::WALK_SAD ? _speedSad
                                                                                   : _speedRelax;
            _waypointMover->OnWaypointPassed.Add(this, &CivilHumans::CheckPoint);
        }
    } else if (AlertType == AlertTypeEnum::SIT && _waypointMover) {
        // Someone who neither strolls nor runs needs no mover. The reference is cleared at once,
        // so that later checks, such as the one in SetMoverEnabled, see none. A walker that will
        // cower keeps its mover for the stroll.
        engine::Object::Destroy(_waypointMover.get());
        _waypointMover.reset();
    }

    if (_gc) {
        _gc->OnAttemptEvent.Add(this, &CivilHumans::AttemptStart);
        // Only defence runners stop between waves. For others NextWaveStart would switch on a
        // mover that the alarm had stopped.
        if (AlertType == AlertTypeEnum::RUN && ItsDefence)
            _gc->onNextWaveStartEvent.Add(this, &CivilHumans::NextWaveStart);
    }
    CheckHands();
}

void CivilHumans::CheckHands() {
    // A crate walker ignores the two hand settings: the crate hangs under the right hand, and the
    // reference is kept so that "crton" and "crtoff" can show and hide it.
    if (RelaxType == RelaxTypeEnum::WALK && RelaxWalkType == RelaxWalkTypeEnum::WALK_CRATE) {
        const char* path = CarryItem == CarryItemEnum::BARREL ? "prebaf/Human/V3/forHandsObjects/inHands_bochka"
                                                              : "prebaf/Human/V3/forHandsObjects/inHands_box";
        _carryObjects = CreateUnder(path, _rightHandsCont.get());
        return;
    }
    auto fill = [](ObjectInHandsEnum held, GameObject* hand) {
        if (hand == nullptr) return;
        if (held == ObjectInHandsEnum::NONE)
            hand->SetActive(false);
        else
            CreateUnder(HeldTemplate(held), hand);
    };
    fill(InRightHands, _rightHandsCont.get());
    fill(InLeftHands, _leftHandsCont.get());
}

bool CivilHumans::CheckPause() {
    const bool paused = _gc && _gc->pause;
    // Acts only when the pause flag changes. The mover's state is saved because it may already be
    // off: a civilian halted at a "stop" point saves false and is still halted after the pause,
    // where a plain switch-on would send it walking.
    if (paused != _paused) {
        _paused = paused;
        if (paused) {
            if (_anim) _anim->setEnabled(false);
            _pausedEnabled = _waypointMover && _waypointMover->enabled();
            SetMoverEnabled(false);
        } else {
            if (_anim) _anim->setEnabled(true);
            SetMoverEnabled(_pausedEnabled);
        }
    }
    return paused;
}

// ----- waypoint commands -----

void CivilHumans::CheckPoint(GameObject* wp) {
    if (wp == nullptr || _isDead) return;
    const std::string& name = wp->name();
    const std::string lowered = Lower(name);
    const bool crateWalker = RelaxType == RelaxTypeEnum::WALK && RelaxWalkType == RelaxWalkTypeEnum::WALK_CRATE;
    // A bare "wait" has no number and matches no branch, so like any other unknown name it is just
    // a point of the path. The number is cut from the original name, whose length equals that of
    // the lowered copy.
    if (name.size() > 4 && lowered.compare(0, 4, "wait") == 0) {
        float seconds = 0;
        if (!ParseSeconds(std::string_view(name).substr(4), seconds)) {
            engine::Log::Warning("CivilHumans: waypoint '" + name + "' has no number of seconds after \"wait\"");
            return;
        }
        StartCoroutine(WaitCommand(seconds));
    } else if (lowered == "crton") {
        // Crate commands belong to the stroll; after the alarm they would replace the running
        // speed and animation.
        if (_isAttempt || !crateWalker) return;
        if (_waypointMover) _waypointMover->speed = _speedCrate;
        if (_anim) _anim->Play("Civil_walk_crate");
        if (_carryObjects) _carryObjects->SetActive(true);
    } else if (lowered == "crtoff") {
        if (_isAttempt || !crateWalker) return;
        if (_waypointMover) _waypointMover->speed = _speedRelax;
        if (_anim) _anim->Play("Civil_walk_basic");
        if (_carryObjects) _carryObjects->SetActive(false);
    } else if (lowered == "stop") {
        // Unlike "wait", this starts no routine, so the mover stays off until something else
        // switches it on, such as RunAfterAlarm or NextWaveStart.
        SetMoverEnabled(false);
        SwichAnimationOnWaitPoint(true);
    } else if (lowered.find("defencewait") != std::string::npos) {
        SetMoverEnabled(false);
        SwichAnimationOnWaitPoint(true);
        if (_gc) _gc->ShelterNextPhase();
        int pack = 0;
        // Without a readable pack number the runner still waits here for the next-wave event; only
        // the check for a pack that is already down is left out.
        if (!_gc || !ParsePack(lowered, pack)) return;
        // One manager reporting the pack dead is enough; the break keeps NextWaveStart from
        // running once per manager.
        for (const engine::Ref<WaveManager>& manager : _gc->EnemiesPacks()) {
            if (manager && manager->AllDeadInWawe(pack)) {
                // That pack is already down: run on at once, without a smile.
                _noNeedEmojeNextWawe = true;
                NextWaveStart();
                break;
            }
        }
    }
}

engine::Routine CivilHumans::WaitCommand(float seconds) {
    // "wait1.5" halts the walk for 1.5 s. AttemptStart cancels this routine, so a wait begun
    // before the alarm cannot switch the mover back on while the civilian cowers, and both halves
    // see the same `_isAttempt` and therefore set and clear the same animator flag.
    SetMoverEnabled(false);
    SwichAnimationOnWaitPoint(true);
    co_await engine::WaitForSeconds(seconds);
    SetMoverEnabled(true);
    SwichAnimationOnWaitPoint(false);
}

void CivilHumans::SwichAnimationOnWaitPoint(bool on) {
    if (!_anim) return;
    // The alarm outranks the walk style: from then on all styles share the running stop flag.
    if (_isAttempt) {
        _anim->SetBool("RUN_STOP", on);
        return;
    }
    switch (RelaxWalkType) {
        case RelaxWalkTypeEnum::WALK_NORMAL:
            _anim->SetBool("NORMAL_STOP", on);
            break;
        case RelaxWalkTypeEnum::WALK_SAD:
            _anim->SetBool("SAD_STOP", on);
            break;
        case RelaxWalkTypeEnum::WALK_CRATE:
            _anim->SetBool("CRATE_STOP", on);
            break;
    }
}

void CivilHumans::NextWaveStart() {
    // After a win nobody runs on; the mover stays as it is for the celebration.
    if (_gc && _gc->LevelWIN()) return;
    SetMoverEnabled(true);
    SwichAnimationOnWaitPoint(false);
    // Set by CheckPoint when the pack was already down; it is used up here, so only one smile is
    // skipped.
    if (_noNeedEmojeNextWawe)
        _noNeedEmojeNextWawe = false;
    else
        ShowEmodji(EmonjiAnimController::EmodjiTypeEnum::smile);
    if (FriendsHpBar::Instance) FriendsHpBar::Instance->OffBar();
}

// ----- the alarm -----

void CivilHumans::AttemptStart() {
    // Must come first: a pending wait would switch the mover on again, and a pending talk would
    // play over the fear animation.
    StopAllCoroutines();
    // The alarm is handled once. EnableEnemyFromWaveManager also calls this directly, and without
    // the removal a later event would run it all again.
    if (_gc) _gc->OnAttemptEvent.Remove(this, &CivilHumans::AttemptStart);
    _isAttempt = true;
    DropHeld();
    if (GameObject* talk = BarChild("Talk")) engine::Object::Destroy(talk);

    // These never run: they cower where they stand, and a stroller's mover is switched off by
    // Cower.
    if (AlertType != AlertTypeEnum::RUN || !_waypointMover) {
        Cower();
        return;
    }
    WaypointMovementBase& mover = *_waypointMover;
    mover.ChangeWaypointsContainer(_waypointsContainerAlert.get(), 0, false);
    mover.speed = _alertRunSpeed;
    mover.Init();
    // A walker listens already; a second handler would run every command twice.
    mover.OnWaypointPassed.Remove(this, &CivilHumans::CheckPoint);
    mover.OnWaypointPassed.Add(this, &CivilHumans::CheckPoint);
    // The path is ready but nobody moves yet; RunAfterAlarm or NextWaveStart switches the mover
    // on.
    SetMoverEnabled(false);
    // Ordinary runners and defence civilians with RunDefenceAttempt set go now, after their delay;
    // the other defence civilians stay down.
    if (!ItsDefence || RunDefenceAttempt)
        StartCoroutine(RunAfterAlarm());
    else
        Cower();  // until the first wave starts
}

engine::Routine CivilHumans::RunAfterAlarm() {
    // With no delay the run starts straight away, without a moment of cowering.
    if (_alertWaitForRun > 0) {
        Cower();
        co_await engine::WaitForSeconds(_alertWaitForRun);
    }
    // The civilian may have been shot while it waited, and the mover must not carry a body along
    // the path.
    if (_isDead) co_return;
    SwichAnimationOnWaitPoint(false);
    PlayAtRandomPhase("Civil_run_basic");
    SetMoverEnabled(true);
}

void CivilHumans::Cower() {
    SetMoverEnabled(false);
    PlayAtRandomPhase("fear_start");
    // Holds the stop flag that SwichAnimationOnWaitPoint(false) clears when the run begins.
    if (_anim) _anim->SetBool("RUN_STOP", true);
}

void CivilHumans::DropHeld() {
    engine::Transform* ground = transform()->parent();
    // A visible crate leaves the right hand here, so the loop below does not meet it a second
    // time.
    if (_carryObjects && _carryObjects->activeSelf()) LetFall(_carryObjects.get(), ground);
    _carryObjects.reset();
    for (GameObject* hand : {_rightHandsCont.get(), _leftHandsCont.get()}) {
        if (hand == nullptr) continue;
        // A copy, because LetFall moves each object to another parent and so changes the hand's
        // list of children during the loop.
        const std::vector<engine::Transform*> held = hand->transform()->children();
        for (engine::Transform* object : held) LetFall(object->gameObject(), ground);
    }
}

// ----- damage and death -----

void CivilHumans::AddDamage(const engine::RaycastHit& hit, Vector3 gunPos) {
    // A bullet within 0.2 s of the last hit is ignored entirely, with no damage, sound or number.
    if (_isSetDamage || _isDead) return;
    TakeHit(hit, gunPos, hit.point);
}

void CivilHumans::AddDamageExplosuv() {
    // A blast kills through the re-hit guard; its number starts at the civilian.
    if (_isDead) return;
    // One point is left so that the subtraction in TakeHit reaches 0 and takes the death branch,
    // whatever the health was. The empty hit has no rigidbody, so no push is added and the gun
    // position goes unused.
    _currHP = 1;
    TakeHit(engine::RaycastHit{}, Vector3{}, transform()->position());
}

void CivilHumans::TakeHit(const engine::RaycastHit& hit, Vector3 gunPos, Vector3 textAt) {
    _isSetDamage = true;
    _currHP -= 1;
    // The casts keep the fraction: with 2 points, one hit gives 0.5, where integer division would
    // give 0.
    if (_healBar) _healBar->SetHealthAmount(static_cast<float>(_currHP) / static_cast<float>(_maxHP), true);
    ThrowHat();
    if (_currHP <= 0) {
        Dead();
        if (auto* ragdoll = GetComponent<RagdollController>()) ragdoll->EnablePhysics();
        // The ragdoll now owns the body; a running mover would go on dragging it along the path.
        SetMoverEnabled(false);
        if (engine::Rigidbody* body = hit.rigidbody.get()) {
            // The direction is not normalised, so the push grows with distance: a shot from 30
            // units away along x gives (300, 250, 0). The fixed upward part lifts the body in
            // every case.
            const Vector3 push = (hit.transform()->position() - gunPos) * 10 + Vector3{0, 250, 0};
            body->AddForce(push, engine::ForceMode::Impulse);
        }
    } else {
        CivilHitFx::PlayHitFlash(transform(), _startScale);
    }
    if (SoundControll::sound) {
        SoundControll::sound->playSound("sound/Impact_hero/bullet_impact_body_flesh_1", 0.25f, 0, gameObject(), 1,
                                        false);
        SoundControll::sound->playSound("sound/Impact_hero/bullet_impact_body_flesh_1", 0.25f, 0, gameObject(), 0.6f,
                                        false);
    }
    // Called by name: the string must stay equal to the one registered in Bind, or the guard would
    // never be lifted.
    Invoke("ClearDamageGuard", kReHitGuard);
    // Placed under the civilian's parent, so the number neither shrinks with the flash nor follows
    // the body.
    CivilHitFx::ShowDamageText(transform()->parent(), textAt);
}

void CivilHumans::ThrowHat() {
    // The tag doubles as the "already thrown" mark: it becomes "Untagged" below, so the next hit
    // leaves the hat alone. A hat that carries that tag from the start is never thrown.
    if (!_hatRb || _hatRb->CompareTag("Untagged")) return;
    GameObject* hat = _hatRb->gameObject();
    hat->transform()->SetParent(transform()->parent(), true);
    hat->setTag("Untagged");
    if (EntitiesLocator* locator = EntitiesLocator::Instance())
        if (locator->enemyHideManager) locator->enemyHideManager->AddObject(hat);
    _hatRb->setIsKinematic(false);
    _hatRb->WakeUp();
    // The throw is mainly upward: even the weakest lift, 50, is about five times the strongest
    // forward push.
    const float up = static_cast<float>(engine::Random::Range(50, 90));
    const float forward = static_cast<float>(engine::Random::Range(5, 10));
    _hatRb->AddForce({0, up, forward}, engine::ForceMode::Impulse);
}

void CivilHumans::Dead() {
    if (_isDead) return;
    // Set before anyone is told: a wave manager that asks IsDeadF during EnemyKilled gets true,
    // and ShowEmodji skips this civilian when all the others are made to cry.
    _isDead = true;
    for (const engine::Ref<WaveManager>& manager : _waveManager)
        if (manager) manager->EnemyKilled(this);
    // A dead civilian must not obey waypoints or run on with the next wave.
    if (_waypointMover) _waypointMover->OnWaypointPassed.Remove(this, &CivilHumans::CheckPoint);
    if (_gc && AlertType == AlertTypeEnum::RUN && ItsDefence)
        _gc->onNextWaveStartEvent.Remove(this, &CivilHumans::NextWaveStart);
    if (_healBar) _healBar->gameObject()->SetActive(false);
    if (_gc) {
        _gc->ShowEmodjiAllCivil(EmonjiAnimController::EmodjiTypeEnum::cry);
        _gc->LastDeadCivilOrFriends = gameObject();
    }
    if (_face)
        if (engine::Material* face = _face->material()) face->setMainTextureOffset({0.5f, 1});
}

bool CivilHumans::IsHeadShotHit(const engine::RaycastHit& hit) {
    const GameObject* object = hit.gameObject();
    if (object == nullptr) return false;
    if (object->name() == "head" || object->name() == "Hat_Mesh") return true;
    // Covers hats that hang two levels below "Targets_hats"; either parent may be absent near the
    // scene root, hence the null steps. Names must match exactly, including case.
    const engine::Transform* parent = object->transform()->parent();
    const engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand != nullptr && grand->gameObject()->name() == "Targets_hats";
}

// ----- what others ask -----

void CivilHumans::ShowEmodji(EmonjiAnimController::EmodjiTypeEnum type) {
    if (_isDead || !_healBar || !_healBar->EmojiController) return;
    _healBar->EmojiController->ShowEmodji(type);
}

Vector3 CivilHumans::GetTargetForShot() {
    const Vector3 aim = _forShotCivil ? _forShotCivil->transform()->position() : transform()->position();
    const bool defenceRunner = AlertType == AlertTypeEnum::RUN && ItsDefence;
    // Civilians who are not defence runners, and levels without shelters, give the exact aim
    // point; scatter applies only to a defence runner with no shelter in reach.
    if (!defenceRunner || !_gc || !_gc->AllShelters() || _gc->AllShelters()->empty()) return aim;
    const Vector3 here = transform()->position();
    const float reach = GetRadiusSqr();
    Shelters* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Shelters>& shelter : *_gc->AllShelters()) {
        if (!shelter) continue;
        const float d = (shelter->transform()->position() - here).sqrMagnitude();
        // Both sides are squared, which saves a square root. With a radius of 3 the reach is 9: a
        // shelter offset by (2, 0, 2) gives 8 and counts, one offset by (3, 0, 1) gives 10 and
        // does not. Of two equally near shelters the first in the list wins.
        if (d <= reach && d < best) {
            best = d;
            nearest = shelter.get();
        }
    }
    // Bandits aiming at a civilian by a shelter hit the shelter.
    return nearest != nullptr ? nearest->GetRandomPointForShot() : CivilHitFx::Scatter(aim, _spreadForShot);
}

void CivilHumans::SetWin() {
    if (_isDead || !_healBar) return;
    // The random delay keeps a group from celebrating in step.
    StartCoroutine(WinRoutine(engine::Random::Range(0.0f, 0.4f)));
}

engine::Routine CivilHumans::WinRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    // With celebration off, the civilian neither stops, turns nor plays the win animation, but the
    // finishing speech bubble still appears.
    if (_winCelebrade) {
        SetMoverEnabled(false);
        if (_anim) _anim->SetBool("WIN", true);
        if (_gc && _gc->hero) {
            Vector3 toHero = _gc->hero->transform()->position() - transform()->position();
            // Height is dropped so the civilian turns only about its vertical axis and does not
            // lean toward a hero on a roof. The check below leaves out a hero straight above or
            // below, who gives no direction to face.
            toHero.y = 0;
            if (toHero.sqrMagnitude() > 1e-10f)
                engine::Tweens::Rotate(transform(), engine::Quaternion::LookRotation(toHero).eulerAngles(), 0.7f);
        }
    }
    if (GameObject* talk = BarChild("Talk_finish")) talk->SetActive(true);
}

// Runs as a routine, so the alarm cancels a talk that has not started yet.
void CivilHumans::TalkLogicStart() { StartCoroutine(TalkDelay()); }

engine::Routine CivilHumans::TalkDelay() {
    if (_talkWaitStart > 0) co_await engine::WaitForSeconds(_talkWaitStart);
    if (_anim) _anim->Play("Civil_talk_1");
}

bool CivilHumans::IsActive() const { return gameObject()->activeSelf(); }

void CivilHumans::SetWaveManager(WaveManager* manager, bool hide) {
    // Several managers may hold the same civilian; Dead reports to each entry, and duplicates are
    // not filtered out.
    _waveManager.emplace_back(manager);
    if (hide) gameObject()->SetActive(false);
}

void CivilHumans::EnableEnemyFromWaveManager(bool alarm) {
    gameObject()->SetActive(true);
    if (!alarm) return;
    // Start may not have run yet, so Init comes first: AttemptStart then finds the hands filled
    // and its subscription in place to remove. In the reverse order a later Init would fill the
    // hands and subscribe again after the alarm.
    Init();
    AttemptStart();
}

GameObject* CivilHumans::GetHealthBar() { return _healBar ? _healBar->gameObject() : nullptr; }

engine::Collider* CivilHumans::GetHead() { return _head ? _head->GetComponent<engine::Collider>() : nullptr; }

void CivilHumans::SetBarActive(bool v, bool withAnim) {
    if (_healBar) _healBar->SetActive(v, withAnim);
}

// ----- helpers -----

void CivilHumans::SetMoverEnabled(bool on) {
    // The mover may be absent or destroyed by Init, so callers need not check for it.
    if (_waypointMover) _waypointMover->setEnabled(on);
}

void CivilHumans::PlayAtRandomPhase(const char* state) {
    if (!_anim) return;
    // A random phase, so neighbours do not move in step.
    _anim->Play(state, -1, engine::Random::value());
    // A step of zero seconds moves no time but makes the animator take up the new state now
    // instead of at its next update.
    _anim->Update(0);
}

GameObject* CivilHumans::BarChild(const char* name) const {
    // Speech bubbles live under the bar, so a civilian without a bar has none, and callers treat
    // null as nothing to show.
    if (!_healBar) return nullptr;
    engine::Transform* child = _healBar->transform()->Find(name);
    return child != nullptr ? child->gameObject() : nullptr;
}

void CivilHumans::Bind(engine::ClassInfo<CivilHumans>& c) {
    // These strings are the names under which scene values and calls by name reach the class;
    // renaming a member is harmless, changing its string is not. Run-time state is left out, so it
    // starts from its defaults and from Awake.
    c.Field("RelaxType", &CivilHumans::RelaxType);
    c.Field("RelaxIdleType", &CivilHumans::RelaxIdleType);
    c.Field("RelaxWalkType", &CivilHumans::RelaxWalkType);
    c.Field("AlertType", &CivilHumans::AlertType);
    c.Field("ItsDefence", &CivilHumans::ItsDefence);
    c.Field("RunDefenceAttempt", &CivilHumans::RunDefenceAttempt);
    c.Field("InRightHands", &CivilHumans::InRightHands);
    c.Field("InLeftHands", &CivilHumans::InLeftHands);
    c.Field("CarryItem", &CivilHumans::CarryItem);
    c.Field("_rightHandsCont", &CivilHumans::_rightHandsCont);
    c.Field("_leftHandsCont", &CivilHumans::_leftHandsCont);
    c.Field("_talkWaitStart", &CivilHumans::_talkWaitStart);
    c.Field("_speedRelax", &CivilHumans::_speedRelax);
    c.Field("_speedSad", &CivilHumans::_speedSad);
    c.Field("_speedCrate", &CivilHumans::_speedCrate);
    c.Field("_alertWaitForRun", &CivilHumans::_alertWaitForRun);
    c.Field("_alertRunSpeed", &CivilHumans::_alertRunSpeed);
    c.Field("_radiusFindShelter", &CivilHumans::_radiusFindShelter);
    c.Field("_forShotCivil", &CivilHumans::_forShotCivil);
    c.Field("_spreadForShot", &CivilHumans::_spreadForShot);
    c.Field("_winCelebrade", &CivilHumans::_winCelebrade);
    c.Field("_waypointsContainerRelax", &CivilHumans::_waypointsContainerRelax);
    c.Field("_waypointsContainerAlert", &CivilHumans::_waypointsContainerAlert);
    c.Field("_healBar", &CivilHumans::_healBar);
    c.Field("_head", &CivilHumans::_head);
    c.Field("_hatContainer", &CivilHumans::_hatContainer);
    c.Field("_face", &CivilHumans::_face);
    c.Field("_maxHP", &CivilHumans::_maxHP);
    c.Method("NextWaveStart", &CivilHumans::NextWaveStart);
    c.Method("AttemptStart", &CivilHumans::AttemptStart);
    c.Method("TalkLogicStart", &CivilHumans::TalkLogicStart);
    c.Method("SetWin", &CivilHumans::SetWin);
    c.Method("ClearDamageGuard", &CivilHumans::ClearDamageGuard);
}
