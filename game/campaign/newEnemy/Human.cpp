/*
 * Runs one person of a level from patrol through alarm and shooting to death. Init fixes the hit
 * points, look, bar and path agent, after which Update picks one step per frame: patrol until
 * attemptStart raises the alarm flag, then the boss's step or everyone else's. Coroutines clear
 * the short-lived flags that hold those steps back during waits and path searches. Firing is a
 * cycle in which effectShotPlay sends the bullet and shotEnd schedules the next shot. Damage
 * enters through addDamage or addDamageExplosuv, and dying passes through dead, which reports it
 * once.
 */
#include "game/campaign/newEnemy/Human.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Mathf.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/EnemyHideManager.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealthBar2.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/WaveManager.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"
#include "game/campaign/newEnemy/HumanHideEnemy.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/campaign/newEnemy/MeshConteiner.h"
#include "game/campaign/newEnemy/PitBossArrowBeh.h"
#include "game/campaign/newEnemy/RagdollController.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/LevelHpSystemEnemy.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/BulletTrailEffect.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"

ENGINE_REGISTER_CLASS(Human)

namespace {

using GameTypes = GameController::GameTypes;
using engine::Vector3;

// Compares lower-cased copies, so "Point_H" contains "_h". The cast to unsigned char is needed
// because tolower is undefined for negative char values.
bool ContainsNoCase(std::string_view text, std::string_view part) {
    std::string t(text), p(part);
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : p) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t.find(p) != std::string::npos;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

GameTypes LevelType(const GameController* gc) { return gc != nullptr ? gc->gameType : GameTypes::Sniper; }

// On these level types Init takes the hit points from the controller's single value instead of the
// kind's record; a boss keeps its own formula.
bool IsGunLevel(GameTypes t) {
    return t == GameTypes::Bonus || t == GameTypes::Gatling || t == GameTypes::Cannon || t == GameTypes::Pistol;
}

template <class T>
T* PickRandom(const std::vector<engine::Ref<T>>& list) {
    // The result is used as an index without a check, so this relies on the integer Range leaving
    // out its upper bound. An empty list has no valid index and gives null.
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

// The shots F needs for `hp`, in single precision as the bar counts them.
int HitsFor(int hp, int fullDamage) {
    // 250 points at 100 per shot is 2.5, rounded up to 3 shots. Damage of 0 or less counts as one
    // shot, which also keeps the loop in FixOneShot from starting.
    return fullDamage > 0 ? static_cast<int>(std::ceil(static_cast<float>(hp) / static_cast<float>(fullDamage))) : 1;
}

const engine::Color kSuperCritColor(1, 0.9712714f, 0, 1);
const engine::Color kCritColor(1, 0.7098039f, 0, 1);

constexpr std::string_view kFleshSound = "sound/Impact_hero/bullet_impact_body_flesh_1";

}  // namespace

// ----- IWaveManagerAgent and IEnemiesVisibility -----

bool Human::IsActive() const { return gameObject()->activeSelf(); }

engine::Vector3 Human::GetTargetForShot() { return transform()->position(); }

// Managers accumulate over several calls, and dead tells each of them. The person is made to wait
// even when the manager is null; attemptStart then does nothing until EnableEnemyFromWaveManager
// lifts the wait.
void Human::SetWaveManager(WaveManager* _waveManager, bool _hide) {
    if (_waveManager != nullptr) waveManager.emplace_back(_waveManager);
    waitPack = true;
    if (_hide) gameObject()->SetActive(false);
}

// The wait has to be lifted before attemptStart, which otherwise returns at once. Init is called
// here because Start may not have run yet on an object that was inactive, and attemptStart needs
// the path follower and animator that Init fetches; the isInit guard makes the later Start
// harmless.
void Human::EnableEnemyFromWaveManager(bool alarm) {
    waitPack = false;
    gameObject()->SetActive(true);
    if (alarm) {
        Init();
        attemptStart();
    }
}

engine::GameObject* Human::GetHealthBar() { return _healthBarNew ? _healthBarNew->gameObject() : nullptr; }

// Finds the head by climbing from the hat: its parent for a target or boss, its grandparent for
// other kinds. A found collider is kept; without a hat, a bone or a collider the result is null,
// so callers have to check it.
engine::Collider* Human::GetHead() {
    if (!head && hatObj) {
        engine::Transform* bone = hatObj->transform()->parent();
        if (bone != nullptr && !ItIs({HumanBanditType::target, HumanBanditType::boss})) bone = bone->parent();
        if (bone != nullptr) head = bone->gameObject()->GetComponent<engine::Collider>();
    }
    return head.get();
}

void Human::SetBarActive(bool v, bool withAnim) {
    if (_healthBarNew) _healthBarNew->SetActive(v, withAnim);
}

// ----- set-up -----

void Human::Start() {
    if (!isInit) Init();
}

void Human::Init() {
    if (isInit) return;
    isInit = true;
    _gc = GameController::gameController;
    if (_gc && _gc->hero) _hero = _gc->hero->GetComponentInChildren<HeroController>(true);
    if (!_hero) _hero = EntitiesLocator::Instance()->heroController;
    const GameTypes type = LevelType(_gc.get());

    // The hit-point record of this kind (every game type uses it, at least for the bar).
    EnemyDataLevelHpSystem record;
    // Filled in first, so the fallback record still carries the right kind when the level has no
    // entry for it.
    record.TypeEnemy = _typeLevelHpSystem;
    bool found = false;
    if (_gc) {
        if (LevelHpSystemEnemy* system = _gc->LevelHpSystem(); system != nullptr && system->AllTypes) {
            for (const EnemyDataLevelHpSystem& e : *system->AllTypes)
                if (e.TypeEnemy == _typeLevelHpSystem) {
                    record = e;
                    found = true;
                    break;
                }
        }
    }
    if (!found)
        engine::Log::Warning("Human \"" + name() + "\": the level has no hit-point record of kind " +
                             std::to_string(static_cast<int>(_typeLevelHpSystem)) + "; it uses an empty one");
    _levelHpSystemEnemy = record;

    if (humanBanditType == HumanBanditType::boss) {
        // Without a hero or a controller the defaults of 80 and 500 apply, which gives 250 points.
        _maxHP = BossHitPoints(_hero ? _hero->GetDamagePower() : 80, _gc ? _gc->BossMaxHPEnemy : 500);
    } else if (IsGunLevel(type)) {
        _maxHP = _gc ? _gc->maxHPEnemy : 100;
    } else {
        _maxHP = record.GetHP();
    }
    _currHP = _maxHP;

    int barLevel = 0;
    // The slowdown has to come before the path follower receives the speed further down, or the
    // target would run at full speed.
    if (_gc && _gc->isEscapeLevel && humanBanditType == HumanBanditType::target) {
        speed *= 0.9f;
        barLevel = FixOneShot();
    } else {
        barLevel = static_cast<int>(record.CurrLevel) + 1;
        // On a boss level everyone except the target and the boss is brought down to what one full
        // shot kills.
        if (_gc && _gc->IsBoss() && !ItIs({HumanBanditType::target, HumanBanditType::boss})) barLevel = FixOneShot();
    }
    // FixOneShot may lower the maximum, so the one-shot cases are settled before the bar is given
    // its number of hits.
    if (FixHpForOneShot) barLevel = FixOneShot();

    if (!_healthBarNew) _healthBarNew = GetComponentInChildren<HealthBar2>(true);
    if (_healthBarNew) {
        const int hits = HitsFor(_maxHP, StaticSetting::GetFullDamage());
        engine::Camera* cam = nullptr;
        if (CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get()) cam = rig->_camMain.get();
        if (cam == nullptr) cam = engine::Camera::main();
        engine::Collider* headCollider = GetHead();
        _healthBarNew->Init(cam, headCollider != nullptr ? headCollider->transform() : transform(), barLevel,
                            hits >= record.MaxDamageToStopLevel, hits);
    }

    setMesh();
    if (!_overrideAnimator) {
        anim = GetComponent<engine::Animator>();
        if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
    }
    if (_needInitAiSystem) {
        _destinationSetter = GetComponent<engine::DestinationSetter>();
        _seeker = GetComponent<engine::Seeker>();
        _pathFollower = GetComponent<engine::PathFollower>();
        if (_pathFollower) _pathFollower->maxSpeed = speed;
    }
    if (effectShot && effectShot->transform()->parent() != nullptr)
        _weapon = effectShot->transform()->parent()->gameObject();

    // Keeps the positions of the children that bullets may aim at, leaving out those with
    // "collider" in their name. effectShotPlay draws from this list.
    _idForShot.clear();
    if (engine::GameObject* container = engine::GameObject::Find("targetForShot")) {
        _targetForShotContayner = container->transform();
        for (int i = 0; i < container->transform()->childCount(); ++i)
            if (!Contains(container->transform()->GetChild(i)->name(), "collider")) _idForShot.push_back(i);
    }

    if (humanType != HumanType::idle && !wayPoints.empty()) {
        // The index is a registered field and may lie outside the list: 5 with three points
        // becomes 2.
        wayPointInner = std::clamp(wayPointInner, 0, static_cast<int>(wayPoints.size()) - 1);
        GoTo(wayPoints[static_cast<std::size_t>(wayPointInner)].get());
    }
    // RestoreHeight puts the person back to this height at the points of the route.
    _yStart = transform()->position().y;
    if (humanType == HumanType::idle) Trigger("pointStay");

    if ((type == GameTypes::Sniper || type == GameTypes::SlowBullet) && !ItIsGoodMan()) {
        if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get()) {
            ui->AddEnemyArrow(this);
            // Remembered so that dead removes an arrow only when one was added.
            _arrowAdded = true;
        }
    }

    // The marker needs three things together: the configuration switch, an escape level and a
    // person who is the target.
    if (ABConfig::BoolOrDefault(ABConfigKeys::escape_arrow_enabled) && _gc && _gc->isEscapeLevel &&
        humanBanditType == HumanBanditType::target) {
        if (auto marker = engine::Resources::Load<engine::GameObject>("prebaf/VFX/arrow_pitboss")) {
            engine::GameObject* made = engine::Object::Instantiate(marker.get(), transform(), false);
            if (auto* arrow = made->GetComponent<PitBossArrowBeh>()) {
                arrow->Init(transform());
                _arrowPitBoss = arrow;
            }
        }
    }
}

// Each point of hero damage above 80 adds one percent to half the base: damage 130 with base 500
// gives 1.5 * 250 = 375. Damage below 80 lowers the result. The halving is an integer division, so
// a base of 501 also counts as 250.
int Human::BossHitPoints(int heroDamage, int bossBase) {
    return static_cast<int>((static_cast<float>(heroDamage - 80) / 100.0f + 1.0f) * static_cast<float>(bossBase / 2));
}

// Decides a bullet's fate from the hero's state at the moment of firing. When the hero cannot be
// hurt yet, 0.2 left means a miss, while 0.5, and also 0, means a second try later.
Human::BulletOutcome Human::EnemyBulletRule(bool heroCanBeHurt, float exposureLeft) {
    if (heroCanBeHurt) return BulletOutcome::HitsNow;
    if (exposureLeft > 0 && exposureLeft <= 0.3f) return BulletOutcome::Misses;
    return BulletOutcome::TriesLater;
}

// Example with a start of 100, 50 per level, level 3, 250 points and 120 per shot: the points go
// 250, 200, 150, 100, where one shot is enough, and the level goes from 3 to 0. The level reached
// is returned for the bar, and the current points are refilled to the new maximum.
int Human::FixOneShot() {
    const EnemyDataLevelHpSystem record = _levelHpSystemEnemy.value_or(EnemyDataLevelHpSystem{});
    int level = static_cast<int>(record.CurrLevel);
    const int fullDamage = StaticSetting::GetFullDamage();
    // Steps down the record until one full shot kills; a step that lowers nothing ends it, so a
    // record that does not grow cannot loop, and the points never fall below 1.
    while (HitsFor(_maxHP, fullDamage) > 1) {
        const int lower = std::max(1, record.StartHp + record.AddHpForOneLevel * (level - 1));
        if (lower >= _maxHP) break;
        --level;
        _maxHP = lower;
    }
    _currHP = _maxHP;
    return level;
}

// Settles which hat ThrowHat will later detach, and gives random looks where they are allowed.
// Once a hat is chosen, further calls return early, so the look that getTargetMeshData hands out
// before Init is the one Init keeps. Allies keep the look they have.
void Human::setMesh() {
    if (hatToThrow || ItIsGoodMan()) return;
    // A person with a defence, or with random looks switched off, wears the hat it already has.
    if (DefenseEnable || !_randomMesh) {
        hatToThrow = hatObj;
        if (hatObj) hatObj->SetActive(true);
        return;
    }
    MeshConteiner* looks = MeshConteiner::meshCont.get();
    auto* body = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (body != nullptr && looks != nullptr)
        if (engine::Mesh* mesh = PickRandom(looks->meshBandits)) body->sharedMesh = mesh;

    // For targets and bosses hatObj can be a holder with several hats beneath it, of which one is
    // drawn. A holder without children is taken as the hat itself, and a missing one gives null.
    auto pickHat = [this]() -> engine::GameObject* {
        if (!hatObj || hatObj->transform()->childCount() == 0) return hatObj.get();
        const int i = engine::Random::Range(0, hatObj->transform()->childCount());
        return hatObj->transform()->GetChild(i)->gameObject();
    };
    switch (humanBanditType) {
        case HumanBanditType::target: {
            engine::GameObject* hat = pickHat();
            if (hat != nullptr) hat->SetActive(true);
            hatToThrow = hat;
            if (body != nullptr && looks != nullptr)
                if (engine::Texture2D* skin = PickRandom(looks->texureSkins))
                    if (engine::Material* m = body->material()) m->SetTexture("_MainTex", skin);
            break;
        }
        case HumanBanditType::boss: {
            engine::GameObject* hat = pickHat();
            hatToThrow = hat;
            if (hat != nullptr) hat->SetActive(true);
            if (body != nullptr && looks != nullptr && looks->bossSkinn)
                if (engine::Material* m = body->material()) m->SetTexture("_MainTex", looks->bossSkinn.get());
            // Choosing a boss's look also switches the HUD to its boss layout.
            if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
                if (auto* ui = canvas->GetComponent<MainUI>()) ui->setBossUi();
            break;
        }
        default:
            // Other kinds wear hatObj itself and only have its mesh swapped.
            hatToThrow = hatObj;
            if (hatObj && looks != nullptr)
                if (auto* filter = hatObj->GetComponent<engine::MeshFilter>())
                    if (engine::Mesh* mesh = PickRandom(looks->meshBanditHeads)) filter->sharedMesh = mesh;
            break;
    }
}

// ----- the path agent -----

void Human::SetMaxSpeed(float value) {
    if (_pathFollower) _pathFollower->maxSpeed = value;
}

float Human::MaxSpeed() const { return _pathFollower ? _pathFollower->maxSpeed : 0.0f; }

float Human::RemainingDistance() const {
    return _pathFollower ? _pathFollower->remainingDistance() : engine::PathFollower::kNoPath;
}

// The destination is set before the search is requested, so the search runs towards the new point.
// With a setter the person gets the transform as target; without one the follower gets the point's
// position at this moment. A null point or a missing follower changes nothing.
void Human::GoTo(engine::Transform* point) {
    if (point == nullptr || !_pathFollower) return;
    _currentDestination = point;
    if (_destinationSetter) {
        _destinationSetter->target = point;
        _destinationSetter->Apply();
    } else {
        _pathFollower->destination = point->position();
    }
    _pathFollower->SearchPath();
}

// Goes further than a speed of 0, which pauses and stops on the route use: the path components
// themselves are switched off. It serves death and stopAndShot.
void Human::StopAgent() {
    SetMaxSpeed(0);
    if (_seeker) _seeker->setEnabled(false);
    if (_destinationSetter) _destinationSetter->setEnabled(false);
    if (_pathFollower) _pathFollower->setEnabled(false);
}

// Levels with 3D walking keep the height the path gives; elsewhere the person is set back to the
// height stored by Init.
void Human::RestoreHeight() {
    if (_gc && _gc->Is3DWalking) return;
    Vector3 p = transform()->position();
    p.y = _yStart;
    transform()->setPosition(p);
}

void Human::Trigger(const char* triggerName) {
    if (anim) anim->SetTrigger(triggerName);
}

void Human::ResetTriggerSafe(const char* triggerName) {
    if (anim) anim->ResetTrigger(triggerName);
}

void Human::PlayState(const char* stateName) {
    if (anim) anim->Play(stateName);
}

// ----- behaviour -----

bool Human::checkPause() {
    const bool paused = _gc && _gc->pause;
    // Reacts only to the change of state. Otherwise a second paused frame would read the speed of
    // 0 and overwrite the saved one, and the person would stand still after the pause. A speed of
    // 3 is saved, set to 0, and put back to 3.
    if (paused && !_pausedEnabled) {
        _pausedEnabled = true;
        _speedForPausd = MaxSpeed();
        if (anim) anim->speed = 0;
        SetMaxSpeed(0);
    } else if (!paused && _pausedEnabled) {
        _pausedEnabled = false;
        if (anim) anim->speed = 1;
        SetMaxSpeed(_speedForPausd);
    }
    return paused;
}

void Human::Update() {
    // Death is tested first, so a pause no longer touches the animator or speed of a dead person.
    if (_isDead || checkPause()) return;
    if (!_isAttempt)
        PatrolStep();
    else if (humanBanditType == HumanBanditType::boss)
        BossStep();
    else
        AlarmedStep();
}

void Human::PatrolStep() {
    // Less than 0.7 left counts as having arrived. The search flag raised after GoTo keeps the
    // short distance to the point just reached from being taken for a second arrival in the next
    // frames.
    if (humanType == HumanType::idle || wayPoints.empty() || RemainingDistance() >= 0.7f || _isIdle || _isSearche)
        return;
    RestoreHeight();
    // Patrol runs in a circle: with three points, index 2 is followed by 0.
    wayPointInner = (wayPointInner + 1) % static_cast<int>(wayPoints.size());
    GoTo(wayPoints[static_cast<std::size_t>(wayPointInner)].get());
    _isSearche = true;
    // The next destination is already set at this point; the speed of 0 alone holds the person
    // until StayEnd gives it back.
    if (humanType == HumanType::walkAndStop && stayWaitSecond != 0) {
        Trigger("pointStay");
        _isIdle = true;
        SetMaxSpeed(0);
        StartCoroutine(StayEnd(stayWaitSecond));
    }
    StartCoroutine(CancelSearh(stayWaitSecond));
}

engine::Routine Human::CancelSearh(float wait) {
    co_await engine::WaitForSeconds(wait);
    _isSearche = false;
}

engine::Routine Human::StayEnd(float wait) {
    co_await engine::WaitForSeconds(wait);
    // Once continueShot has put the person to shooting, a wait that was still running must not
    // make it walk again.
    if (humanBanditType == HumanBanditType::idleNOTSHOT || !_pathFollower || _isContinueGame) co_return;
    _isIdle = false;
    // The alarm may have come during the wait, so the speed is chosen only now: the walking speed
    // when still on patrol, the running speed when alarmed, and none for an alarmed idleShot, who
    // shoots from where it stands.
    std::optional<float> next;
    if (!_isAttempt)
        next = speed;
    else if (humanBanditType != HumanBanditType::idleShot)
        next = speedWhenGoToShot;
    if (next) {
        // During a pause the new speed goes into the saved value. Setting it directly would move
        // the person while paused, and checkPause would then restore the old speed over it.
        if (_pausedEnabled)
            _speedForPausd = *next;
        else
            SetMaxSpeed(*next);
    }
    Trigger("goToPoing");
}

// The reference is held across the wait, so it has to name a member of this object; a caller's
// local would be gone by the time it is cleared.
engine::Routine Human::FlagFor(bool& flag, float seconds) {
    flag = true;
    co_await engine::WaitForSeconds(seconds);
    flag = false;
}

// Takes effect once, and not while the person waits for its pack. The pose-only kind freezes in
// cover, a kind that runs starts on its alarm route, and idleShot, or a target or boss without a
// route, fires on the spot. A runNonStop, runAndStop or civil person without a route just gets the
// alarm flag.
void Human::attemptStart() {
    if (_isAttempt || waitPack) return;
    const bool runner = ItIs({HumanBanditType::runNonStop, HumanBanditType::runAndStop, HumanBanditType::civil,
                              HumanBanditType::target, HumanBanditType::boss});
    if (humanBanditType == HumanBanditType::idleNOTSHOT) {
        SetMaxSpeed(0);
        PlayState(attempIdleType == HumanAttempIdleTypeEnum::aim ? "attempt_aim" : "attempt_behind_shelter");
    } else if (runner && !wayPointsBandit.empty()) {
        wayPointBanditInner = 0;
        GoTo(wayPointsBandit[0].get());
        SetMaxSpeed(speedWhenGoToShot);
        // Until this second is over, the distance left from the patrol route cannot count as
        // reaching the first alarm point.
        StartCoroutine(CancelSearh(1));
        Trigger("attempt");
        if (humanType == HumanType::idle) StartCoroutine(FlagFor(_startAttenpmForKillWindows, 0.3f));
    } else if (ItIs({HumanBanditType::idleShot, HumanBanditType::target, HumanBanditType::boss})) {
        _isShotting = true;
        SetMaxSpeed(0);
        Trigger("shot");
        lookAt();
        if (humanType != HumanType::idle) StartCoroutine(FlagFor(_killBeforeRun, 0.3f));
    }
    // Raised whichever branch ran; from the next frame Update leaves the patrol step.
    _isAttempt = true;
    if (engine::GameObject* bar = GetHealthBar())
        if (engine::Transform* talk = bar->transform()->Find("Talk")) engine::Object::Destroy(talk->gameObject());
}

// The speed decides, with two exceptions of 0.3 seconds set up by attemptStart: a person who stood
// and has just set off does not yet count as running, and one who was walking and has stopped to
// shoot still does.
bool Human::IsRun() { return (MaxSpeed() > 0 && !_startAttenpmForKillWindows) || _killBeforeRun; }

void Human::AlarmedStep() {
    if (_isShotting || ItIs({HumanBanditType::idleShot, HumanBanditType::idleNOTSHOT}) || wayPointsBandit.empty() ||
        RemainingDistance() >= 0.7f || _isIdle || _isSearche)
        return;
    RestoreHeight();
    const int count = static_cast<int>(wayPointsBandit.size());
    wayPointBanditInner = std::clamp(wayPointBanditInner, 0, count - 1);
    engine::Transform* point = wayPointsBandit[static_cast<std::size_t>(wayPointBanditInner)].get();
    // A point with "_h" in its name, in either case, ends the route early: the person takes its
    // cover pose there and faces the hero. Raising the shooting flag keeps this step from running
    // again.
    if (point != nullptr && ContainsNoCase(point->name(), "_h")) {
        PlayState(attempIdleType == HumanAttempIdleTypeEnum::aim ? "attempt_aim" : "attempt_behind_shelter");
        SetMaxSpeed(0);
        _isShotting = true;
        lookAt();
        return;
    }
    // Unlike the patrol, the alarm route does not wrap round; the last point falls through to the
    // end of the run below.
    if (wayPointBanditInner + 1 < count) {
        ++wayPointBanditInner;
        GoTo(wayPointsBandit[static_cast<std::size_t>(wayPointBanditInner)].get());
        _isSearche = true;
        // A runNonStop person passes straight through its points, and so does anyone whose waiting
        // time is 0.
        if (humanBanditType != HumanBanditType::runNonStop && stayWaitSecondBandit != 0) {
            Trigger("pointStay");
            _isIdle = true;
            StartCoroutine(StayEnd(stayWaitSecondBandit));
            SetMaxSpeed(0);
        }
        StartCoroutine(CancelSearh(1));
        return;
    }
    // Also raised for those who do not fire here, because it is what ends the alarmed step.
    // Civilians, and a target that has escaped, stand idle; the others start shooting.
    _isShotting = true;
    SetMaxSpeed(0);
    if (humanBanditType == HumanBanditType::civil || (humanBanditType == HumanBanditType::target && _targetInEscape)) {
        Trigger("targetInEscape");
        Trigger("pointStay");
    } else {
        Trigger("shot");
        lookAt();
    }
}

void Human::BossStep() {
    if (_isShotting) {
        // effectShotPlay does the counting, so this becomes true with the third shot. The waiting
        // flag keeps the frames of the following second from starting more coroutines.
        if (_bossShotCount > 2 && !_waitBoss) {
            _waitBoss = true;
            StartCoroutine(BossMoveOn());
        }
        lookAt();
        return;
    }
    if (RemainingDistance() < 0.4f && !_isIdle && !_isSearche) {
        RestoreHeight();
        // The index moves on at arrival, so it already names the next stop while the boss is still
        // firing here. With three points the boss reaches 0, stores 1, and RunToBanditPoint later
        // goes to 1.
        if (!wayPointsBandit.empty())
            wayPointBanditInner = (wayPointBanditInner + 1) % static_cast<int>(wayPointsBandit.size());
        SetMaxSpeed(0);
        _isShotting = true;
        Trigger("shot");
        lookAt();
    }
}

engine::Routine Human::BossMoveOn() {
    co_await engine::WaitForSeconds(1);
    _waitBoss = false;
    // The count goes back to 0 before firing resumes, since shotEnd schedules no further shot for
    // a boss while it is above 2.
    _bossShotCount = 0;
    if (wayPointsBandit.empty()) {
        // Nowhere to go: it stays where it stands and fires its next three shots.
        Trigger("shot");
        co_return;
    }
    if (!(_gc && _gc->pause)) SetMaxSpeed(speedWhenGoToShot);
    RunToBanditPoint();
}

void Human::RunToBanditPoint() {
    if (wayPointsBandit.empty()) return;
    wayPointBanditInner = std::clamp(wayPointBanditInner, 0, static_cast<int>(wayPointsBandit.size()) - 1);
    GoTo(wayPointsBandit[static_cast<std::size_t>(wayPointBanditInner)].get());
    // Raised for one second, so the short distance to the point just left is not read as an
    // arrival at the new one.
    _isSearche = true;
    _isShotting = false;
    Trigger("attempt");
    StartCoroutine(CancelSearh(1));
}

void Human::FaceTowards(engine::Vector3 target) {
    // With the target at the person's own position there is no direction to turn to.
    if (Vector3::ApproximatelyZero(target - transform()->position())) return;
    transform()->LookAt(target);
}

// The controller's hero object comes first and the hero component found by Init second; with
// neither the result is null, and turning is skipped.
engine::Transform* Human::HeroTransform() const {
    if (_gc && _gc->hero) return _gc->hero->transform();
    return _hero ? _hero->transform() : nullptr;
}

void Human::lookAt() {
    engine::Transform* heroAt = HeroTransform();
    if (heroAt == nullptr) return;
    FaceTowards(heroAt->position());
    // Once more next frame, at most one such turn per frame however often lookAt runs.
    if (_lookAgainFrame != engine::Time::frameCount()) {
        _lookAgainFrame = engine::Time::frameCount();
        StartCoroutine(LookAgainNextFrame());
    }
}

engine::Routine Human::LookAgainNextFrame() {
    co_await engine::NextFrame{};
    // A frame has passed, so the hero is looked up again, and a person who died in between is not
    // turned.
    if (engine::Transform* heroAt = HeroTransform(); heroAt != nullptr && !_isDead) FaceTowards(heroAt->position());
}

void Human::stopAndShot() {
    if (_isShotting) return;
    _isShotting = true;
    StopAgent();
    Trigger("shot");
    lookAt();
}

void Human::effectShotPlay() {
    // The cover clips fire; a person who only takes the pose never does.
    if (humanBanditType == HumanBanditType::idleNOTSHOT) return;
    GameController* gc = _gc.get();
    if (SoundControll* sound = SoundControll::sound.get();
        sound != nullptr && !(gc != nullptr && gc->SlowBulletStart)) {
        const bool rifle = humanBanditType == HumanBanditType::boss || Contains(name(), "rifl");
        // With the upper bound left out, the number is 1 or 2, so there are two sounds for each
        // weapon.
        const std::string path =
            std::string(rifle ? "sound/Enemy_riffle/Enemy_rifle_" : "sound/Enemy_pistol/Enemy_revolver_") +
            std::to_string(engine::Random::Range(1, 3));
        sound->playSound(path, 0.66f, 0, gameObject(), gc != nullptr && gc->SlowBulletBonusLevelStart ? 0.6f : 1.0f,
                         true);
    }
    if (effectShot) effectShot->Play();
    // BossStep and shotEnd read this count to end the boss's series after three shots.
    _bossShotCount += 1;

    // A person of the old_v2 kind may aim at someone other than the hero. When ShotToCivilOrEnemy
    // reports that it took the shot, the part below, which sends a bullet at the hero, must not
    // run.
    if (auto* v2 = dynamic_cast<Human_v2*>(this);
        v2 != nullptr && v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::old_v2 && v2->ShotToCivilOrEnemy())
        return;

    const Vector3 muzzle = effectShot ? effectShot->transform()->position() : transform()->position();
    engine::Ref<engine::GameObject> trail;
    if (_targetForShotContayner && !_idForShot.empty()) {
        const int pick =
            _idForShot[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_idForShot.size())))];
        // The indices date from Init and the container may have lost children since; an index that
        // no longer fits leaves the previous aim point in place.
        if (pick < _targetForShotContayner->childCount()) _targetForShot = _targetForShotContayner->GetChild(pick);
    }
    // The flying bullet is for show: whether the hero is hurt is decided in BulletHitTest, which
    // runs even when no bullet could be made.
    if (auto bullet = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet"); bullet && _targetForShot) {
        trail = engine::Object::Instantiate(bullet.get(), muzzle, transform()->rotation(), transform()->parent());
        if (auto* tracer = trail->GetComponent<BulletTrailEffect>()) {
            tracer->setVector(_targetForShot->gameObject());
            if (ItIs({Human_v2::TypeNewEnemyEnum::horseMan}))
                if (auto* v2 = dynamic_cast<Human_v2*>(this)) tracer->Speed *= v2->BulletSpeedBust;
        }
    }
    StartCoroutine(BulletHitTest(trail, muzzle));
}

engine::Routine Human::BulletHitTest(engine::Ref<engine::GameObject> trail, engine::Vector3 origin) {
    HeroController* hero = _hero.get();
    if (hero == nullptr) co_return;
    // The rule is applied to the hero's state now, at firing time. A hit counts at once and
    // removes the flying bullet, while a late try counts 0.3 seconds afterwards.
    switch (EnemyBulletRule(hero->CanAddDamage(), hero->_timerToDamageHeroInner)) {
        case BulletOutcome::HitsNow:
            if (trail) engine::Object::Destroy(trail.get());
            hero->setDamage(0, origin, false, false);
            co_return;
        case BulletOutcome::Misses:
            co_await engine::NextFrame{};
            co_return;
        case BulletOutcome::TriesLater:
            co_await engine::WaitForSeconds(0.3f);
            // The hero may be gone after the wait, so the stored reference is read again instead
            // of the pointer taken before it. The origin is still the muzzle position of the shot
            // itself.
            if (_hero) _hero->setDamage(0, origin, false, false);
            co_return;
    }
}

// With a limit of 3 and a count starting at 0, three calls trigger shots, the fourth a reload, and
// then the count begins again.
void Human::ShotOrReload() {
    // Riflemen reload at the limit; everyone else keeps counting and firing.
    const bool reload =
        _shotToReloadRiflInner >= _shotToReloadRifl && effectShot && Contains(effectShot->name(), "Riffle");
    if (reload) {
        Trigger("reload");
        _shotToReloadRiflInner = 0;
    } else {
        ++_shotToReloadRiflInner;
        Trigger("shot");
    }
}

void Human::shotEnd() {
    // No new shot is scheduled after the end of the level, nor for a boss that has fired three
    // times; BossMoveOn starts its next series.
    if ((_gc && _gc->LevelEnd()) || (humanBanditType == HumanBanditType::boss && _bossShotCount > 2)) return;
    StartCoroutine(NextShotAfterWait());
}

// Spreads the wait by 15 percent either way, so people do not fire in step: a shotWait of 2 gives
// between 1.7 and 2.3 seconds.
engine::Routine Human::NextShotAfterWait() {
    const float r = engine::Random::Range(-shotWait, shotWait);
    co_await engine::WaitForSeconds(shotWait + r * 0.15f);
    ShotOrReload();
}

// Puts a living person back to shooting where it stands. The last flag stops a StayEnd that is
// still waiting from giving back its walking speed.
void Human::continueShot() {
    if (_isDead) return;
    _targetInEscape = false;
    lookAt();
    ShotOrReload();
    SetMaxSpeed(0);
    _isShotting = true;
    _isContinueGame = true;
}

// Changes nothing at once: the alarmed step reads the flag when the target reaches the end of its
// route. devEscape puts the person into the same pose immediately.
void Human::setLoseEscape() { _targetInEscape = true; }

void Human::devEscape() {
    _targetInEscape = true;
    _isShotting = true;
    SetMaxSpeed(0);
    Trigger("targetInEscape");
    Trigger("pointStay");
}

// ----- damage and death -----

bool Human::IsHeadShotHit(const engine::RaycastHit& hit) {
    const engine::GameObject* object = hit.gameObject();
    if (object == nullptr) return false;
    if (object->name() == "head" || object->name() == "Hat_Mesh") return true;
    // A hat under the "Targets_hats" holder counts as the head too, when the holder is the
    // grandparent of the object that was hit.
    const engine::Transform* parent = object->transform()->parent();
    const engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    return grand != nullptr && grand->name() == "Targets_hats";
}

void Human::addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool _superCrit,
                      bool heroDamage, bool notHeroAttack) {
    // While the guard is up, for 0.2 seconds after a counted hit, further hits are dropped
    // completely, so one shot that touches several colliders counts once.
    if (_isSetDamage || _isDead) return;
    GameController* gc = _gc.get();
    const GameTypes type = LevelType(gc);
    engine::GameObject* hitObject = rc.gameObject();
    // A hit without an object (the boss's blast damage) plays its effects over the person.
    const Vector3 effectAt =
        (hitObject != nullptr ? hitObject->transform()->position() : transform()->position()) + Vector3(0, 2, 0);

    if (_superCrit) {
        // The doubling comes before the critical factor, so the two multiply: 100 becomes 200, and
        // a critical hit makes it 250, or 300 with a perk value of 20. When both apply, the plain
        // critical effect is the one played.
        damage *= 2;
        if (auto* superTarget = dynamic_cast<engine::Component*>(_superPricel.object()))
            superTarget->gameObject()->SetActive(false);
    }
    bool crit = false;
    if (type == GameTypes::Sniper && gc != nullptr && heroDamage &&
        StaticSetting::GetIsCritShot(gc->CurrSkinRiffle())) {
        crit = true;
        const int p = static_cast<int>(StaticSetting::GetPerkValue(PerkData::PerkTypeEnum::CRIT_DMG));
        const float multiplier = p >= 1 ? 1.25f * (static_cast<float>(p) / 100.0f + 1.0f) : 1.25f;
        damage = static_cast<int>(multiplier * static_cast<float>(damage));
        gc->CritEffectPlay(effectAt);
    } else if (_superCrit && gc != nullptr) {
        gc->SuperCritEffectPlay(effectAt);
    }
    _isSetDamage = true;

    int body = damage;
    if (type == GameTypes::Sniper) {
        if (_hero) _hero->TimeToDamagePlusKill();
        // On sniper levels a body hit costs half, rounded up: 25 becomes 13. A head hit further
        // down uses the full value.
        body = static_cast<int>(std::ceil(static_cast<float>(damage) * 0.5f));
    }
    // Hitting the plate sets the points to half the maximum, and the body damage still comes off
    // below: with a maximum of 100 and 20 damage, 30 remain.
    if (hitObject != nullptr && DefenseEnable && ContainsNoCase(hitObject->name(), "brake")) _currHP = _maxHP / 2;
    // For a horseMan, hits on these parts count a tenth but at least 1: 45 becomes 4, and 5
    // becomes 1.
    if (hitObject != nullptr && ItIs({Human_v2::TypeNewEnemyEnum::horseMan}) && Contains(hitObject->name(), "Bip001"))
        body = std::max(1, static_cast<int>(static_cast<float>(body) * 0.1f));

    const bool isHead = hitObject != nullptr && IsHeadShotHit(rc);
    int shown = body;
    // While the defence holds, a hit on the head is treated as a body hit.
    if (isHead && !_isDead && !DefenseEnable) {
        _currHP -= damage;
        shown = damage;
        // These levels take the damage twice for a head hit, 30 becoming 60, and the number on
        // screen follows.
        if (type == GameTypes::Gatling || type == GameTypes::Pistol) {
            _currHP -= damage;
            shown = 2 * damage;
        }
        // On a slow-bullet level a head hit kills whatever points are left.
        if (type == GameTypes::SlowBullet) _currHP = 0;
        if (_currHP <= 0 && gc != nullptr) gc->sheadShot(effectAt, !(crit || _superCrit));
    } else {
        _currHP -= body;
    }

    if (type != GameTypes::SlowBullet) {
        // The points can be below 0 here because the clamp follows later, so the share is cut at
        // 0; a maximum of 0 gives an empty bar instead of a division by zero.
        if (_healthBarNew)
            _healthBarNew->SetHealthAmount(
                _maxHP > 0 ? static_cast<float>(std::max(_currHP, 0)) / static_cast<float>(_maxHP) : 0.0f, true);
        if (SoundControll* sound = SoundControll::sound.get()) {
            const float volume = notHeroAttack ? 0.2f : (type == GameTypes::Sniper ? 0.44f : 0.3f);
            engine::GameObject* at = notHeroAttack ? gameObject() : nullptr;
            sound->playSound(kFleshSound, volume, 0, at, 1.0f);
            sound->playSound(kFleshSound, volume, 0, at, 0.6f);
        }
    }
    _currHP = std::clamp(_currHP, 0, 1000);

    if (_currHP <= 0) {
        if (!ItIsGoodMan()) DropLootSystem(isHead, rc, _superCrit);
        // Physics is switched on before the push below, so that the force meets bodies free to
        // move.
        if (auto* ragdoll = GetComponent<RagdollController>()) ragdoll->EnablePhysics();
        dead();
        if (rc.rigidbody && hitObject != nullptr)
            rc.rigidbody->AddForce(_power * (hitObject->transform()->position() - gunPos) + Vector3(0, 250, 0),
                                   engine::ForceMode::Impulse);
        StopAgent();
        ThrowHat();
        if (CamShake* shake = CamShake::Instance.get()) shake->Vibrate();
    } else {
        ThrowHat();
        if (hatToThrow)
            if (auto* hatBody = hatToThrow->GetComponentInChildren<engine::Rigidbody>(true)) {
                // A kinematic body ignores forces, so it is released before the push.
                hatBody->setIsKinematic(false);
                hatBody->AddForce(Vector3(0, 1, 1), engine::ForceMode::Impulse);
            }
        if (DefenseEnable) {
            if (rc.rigidbody && hitObject != nullptr && ContainsNoCase(hitObject->name(), "brake")) {
                rc.rigidbody->setIsKinematic(false);  // the plate leaves the body
                rc.rigidbody->AddForce(_power * (hitObject->transform()->position() - gunPos) + Vector3(0, 150, 0),
                                       engine::ForceMode::Impulse);
                rc.rigidbody->AddTorque(Vector3(static_cast<float>(engine::Random::Range(-50, 50)),
                                                static_cast<float>(engine::Random::Range(-50, 50)),
                                                static_cast<float>(engine::Random::Range(-50, 50))),
                                        engine::ForceMode::Impulse);
            }
            // Any hit survived ends the defence, on the plate or elsewhere, and head hits count as
            // such from the next one on.
            DefenseEnable = false;
        }
        if (!notHeroAttack) ImpactEffectForAttack();
    }

    if (type != GameTypes::SlowBullet) ShowDamageText(shown, _superCrit, crit);
    // Lowers the guard again after 0.2 seconds; without it the person could not be hit a second
    // time.
    StartCoroutine(ClearDamageGuard());
}

void Human::ShowDamageText(int shown, bool superCrit, bool crit) {
    auto text = engine::Resources::Load<engine::GameObject>("prebaf/UI/textDamage");
    if (!text) return;
    const Vector3 p = GetPositionOnTextDamage();
    engine::Camera* cam = engine::Camera::main();
    Vector3 u;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (cam != nullptr) {
        const Vector3 toCamera = cam->transform()->position() - p;
        // The text is moved two units towards the camera so the body does not cover it. When the
        // camera is practically at the same spot there is no direction to normalise, and the
        // offset stays zero.
        if (toCamera.magnitude() >= 0.00001f) u = toCamera.normalized();
        rotation = cam->transform()->rotation();
    }
    engine::GameObject* made = engine::Object::Instantiate(text.get(), p + 2.0f * u, rotation, transform()->parent());
    if (auto* mesh = made->GetComponentInChildren<engine::TextMesh>(true)) {
        mesh->text = std::to_string(shown);
        if (superCrit)
            mesh->color = kSuperCritColor;
        else if (crit)
            mesh->color = kCritColor;
    }
}

engine::Routine Human::ClearDamageGuard() {
    co_await engine::WaitForSeconds(0.2f);
    _isSetDamage = false;
}

void Human::ThrowHat() {
    // The tag doubles as the mark of a hat already thrown: it is cleared below, so a second call
    // neither detaches the hat nor queues it for removal again. A hat that has no tag to begin
    // with stays on.
    if (!hatToThrow || hatToThrow->tag() == "Untagged") return;
    hatToThrow->transform()->SetParent(transform()->parent(), true);
    hatToThrow->setTag("Untagged");
    if (EnemyHideManager* removal = EntitiesLocator::Instance()->enemyHideManager.get())
        removal->AddObject(hatToThrow.get());
}

void Human::DropLootSystem(bool isHeadShot, const engine::RaycastHit& rc, bool superCrit) {
    if (!_gc) return;
    LootSystemController* money = _gc->LootSystemMoney();
    LootSystemController* gold = _gc->LootSystemGold();
    LootSystemController* cards = _gc->LootSystemCard();
    // The mark is written for every kill, false included, so a super hit does not colour the loot
    // of the next person. It is set before any drop is requested.
    for (LootSystemController* service : {money, gold, cards})
        if (service != nullptr) service->_isSuperPricel = superCrit;
    if (money != nullptr) {
        if (isHeadShot || superCrit)
            money->OnHeadshotDeath(gameObject(), rc);
        else
            money->OnBodyDeath(gameObject(), rc);
    }
    // Gold and cards fall only when SetGoldParticle or SetCartParticle has given this person some.
    if (gold != nullptr && _goldPart > 0) gold->OnDeathCustom(gameObject(), _goldPart, &rc, std::nullopt, 1, 0);
    if (cards != nullptr && !_cardDrop.IsEmpty())
        cards->OnDeathCustom(gameObject(), _cardDrop.GetCartCount(_cardTypeDrop), &rc, std::nullopt, 1, 0);
}

// Some kinds bring their own reaction to a hit. Those branches return, so the plain shake, which
// also turns the transform, does not run on top of it.
void Human::ImpactEffectForAttack() {
    if (auto* v2 = dynamic_cast<Human_v2*>(this)) {
        const bool fighter = v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::old_v2 &&
                             v2->_typeTargetAttack == Human_v2::TypeTargetAttackEnum::enemy;
        if (v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::horseMan || fighter) {
            v2->startRotationV2();
            return;
        }
    }
    if (auto* hiding = dynamic_cast<HumanHideEnemy*>(this)) {
        hiding->StartRotationV2();
        return;
    }
    StartCoroutine(Shake24Frames());
}

// Turns by 4 degrees a frame for 12 frames and back for another 12, so it reaches 48 degrees and
// ends where it began. Axis and direction are drawn at random, and the length depends on the frame
// rate.
engine::Routine Human::Shake24Frames() {
    const float a = engine::Random::Range(0.0f, 100.0f);
    const float b = engine::Random::Range(0.0f, 100.0f);
    const float offset = a > 50 ? 4.0f : -4.0f;
    const Vector3 step = b <= 50 ? Vector3(offset, 0, 0) : Vector3(0, offset, 0);
    for (int frame = 0; frame < 24; ++frame) {
        transform()->setEulerAngles(transform()->eulerAngles() + (frame < 12 ? step : -1.0f * step));
        co_await engine::NextFrame{};
    }
}

void Human::addDamageExplosuv(bool skip, std::optional<engine::Vector3> fromPoint) {
    const bool ally = ItIsGoodMan();
    // A blast kills outright, whatever points are left, except for a boss, who takes twice the
    // hero's damage through the normal path; skip removes that exception.
    if (humanBanditType != HumanBanditType::boss || skip) {
        if (!ally && _gc)
            if (LootSystemController* money = _gc->LootSystemMoney()) money->OnExplosiveDeath(gameObject(), fromPoint);
        if (auto* ragdoll = GetComponent<RagdollController>()) ragdoll->EnablePhysics();
        ThrowHat();
        dead();
        StopAgent();
    } else {
        const int power = _hero ? _hero->GetDamagePower() : 0;
        addDamage(engine::RaycastHit{}, transform()->position(), 2 * power, false, true, false);
    }
    if (ally || !_gc) return;
    if (LootSystemController* gold = _gc->LootSystemGold(); gold != nullptr && _goldPart > 0)
        gold->OnDeathCustom(gameObject(), _goldPart, nullptr, fromPoint, 1, 0);
    if (LootSystemController* cards = _gc->LootSystemCard(); cards != nullptr && !_cardDrop.IsEmpty())
        cards->OnDeathCustom(gameObject(), _cardDrop.GetCartCount(_cardTypeDrop), nullptr, fromPoint, 1, 0);
}

void Human::dead() {
    // Damage and blasts can both get here, and the reports, score and removals below must happen
    // once per person.
    if (_isDead) return;
    EntitiesLocator* locator = EntitiesLocator::Instance();
    if (_arrowAdded) {
        if (MainUI* ui = locator->mainUI.get()) ui->RemoveEnemyArrow(this);
        _arrowAdded = false;
    }
    if (_arrowPitBoss) {
        _arrowPitBoss->gameObject()->SetActive(false);
        engine::Object::Destroy(_arrowPitBoss->gameObject());
    }
    if (engine::GameObject* bar = GetHealthBar()) bar->SetActive(false);
    // Raised before the managers hear of it, so a call back into dead returns at once.
    _isDead = true;
    // Walks over a copy, so a manager may change this person's list while it is being told.
    for (const engine::Ref<WaveManager>& manager : std::vector<engine::Ref<WaveManager>>(waveManager))
        if (manager) manager->EnemyKilled(this);

    GameController* gc = _gc.get();
    const bool ally = ItIsGoodMan();
    if (gc != nullptr) {
        // The controller gets one kind of report: target and boss share one, civilians have their
        // own, and an ally is left out here and handled further down.
        if (ItIs({HumanBanditType::target, HumanBanditType::boss}))
            gc->targetIsDead();
        else if (humanBanditType == HumanBanditType::civil)
            gc->civilIsDead();
        else if (!ally)
            gc->enemyIsDead();
    }

    if (effectShot) {
        engine::Transform* weapon = effectShot->transform()->parent();
        // The weapon is moved from the body to the body's parent, keeping its place in the world,
        // so it can be removed separately.
        if (weapon != nullptr) weapon->SetParent(transform()->parent(), true);
        if (EnemyHideManager* removal = locator->enemyHideManager.get()) {
            // For a horseMan the rider's object is queued instead of the whole person. An ally's
            // body is not queued here.
            if (ItIs({Human_v2::TypeNewEnemyEnum::horseMan})) {
                if (auto* v2 = dynamic_cast<Human_v2*>(this))
                    if (engine::GameObject* rider = v2->GetHorseManObj()) removal->AddObject(rider);
            } else if (!ally) {
                removal->AddObject(gameObject());
            }
            if (weapon != nullptr) removal->AddObject(weapon->gameObject());
        }
    }

    // An ally's death makes the others cry and ends here, so it brings no score and no time bonus
    // for the hero.
    if (ally) {
        if (gc != nullptr) {
            gc->LastDeadCivilOrFriends = gameObject();
            gc->ShowEmodjiAllCivil(EmonjiAnimController::EmodjiTypeEnum::cry);
        }
        return;
    }
    if (_hero) _hero->TimeToDamagePlusKill();
    const GameTypes type = LevelType(gc);
    if (gc != nullptr && type == GameTypes::SlowBullet) gc->TryDeleteHelper();
    // The score is the person's maximum, after any lowering by FixOneShot, not the damage dealt.
    // Civilians and slow-bullet levels add nothing.
    if (gc != nullptr && humanBanditType != HumanBanditType::civil && type != GameTypes::SlowBullet)
        gc->CurrLevelScoreLeaderBoard += _maxHP;
    if (auto* superTarget = dynamic_cast<engine::Component*>(_superPricel.object()))
        superTarget->gameObject()->SetActive(false);
}

engine::Vector3 Human::GetPositionOnTextDamage() { return transform()->position() + Vector3(0, 2.5f, 0); }

// ----- queries and set-up calls -----

bool Human::ItIsGoodMan() const {
    // An ally is a Human_v2 of the old_v2 kind that attacks enemies and is marked good; for any
    // other person the cast or one of the tests fails.
    const auto* v2 = dynamic_cast<const Human_v2*>(this);
    return v2 != nullptr && v2->TypeNewEnemy == Human_v2::TypeNewEnemyEnum::old_v2 &&
           v2->_typeTargetAttack == Human_v2::TypeTargetAttackEnum::enemy &&
           v2->_typePiuPiu == Human_v2::TypePiuPiuEnum::good;
}

bool Human::ItIs(std::initializer_list<HumanBanditType> typesToCheck) const {
    return std::find(typesToCheck.begin(), typesToCheck.end(), humanBanditType) != typesToCheck.end();
}

int Human::NewEnemyKind() const {
    const auto* v2 = dynamic_cast<const Human_v2*>(this);
    return v2 != nullptr ? static_cast<int>(v2->TypeNewEnemy) : -1;
}

std::pair<engine::GameObject*, engine::SkinnedMeshRenderer*> Human::getTargetMeshData() {
    // Asked before Init, this picks the look now; setMesh keeps a hat once chosen, so what the
    // caller sees stays valid.
    if (!isInit) setMesh();
    return {hatToThrow.get(), GetComponentInChildren<engine::SkinnedMeshRenderer>(true)};
}

void Human::AddSuperPricel(const std::vector<int>& types) {
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/props/collectables/Super_headshot");
    if (!prefab || !hatObj) return;
    engine::Transform* bone = hatObj->transform()->parent();
    // When the hat does not hang directly on a bone with "head" in its name, the mark goes one
    // bone higher.
    if (bone != nullptr && !Contains(bone->name(), "head") && bone->parent() != nullptr) bone = bone->parent();
    engine::GameObject* made = engine::Object::Instantiate(prefab.get(), bone, false);
    // The mark takes one movement kind; the controller adds one mark per kind.
    if (auto* logic = made->GetComponent<SuperHeadShotLogic>()) {
        for (int kind : types) logic->Init(static_cast<SuperHeadShotLogic::LogicTypeEnum>(kind));
        // Kept so that a super hit, or the person's death, can hide the mark.
        _superPricel = logic;
    }
    if (ItIs({Human_v2::TypeNewEnemyEnum::horseMan})) {
        made->transform()->setLocalPosition({0, 0.0132f, 0});
        made->transform()->setLocalScale({0.028f, 0.028f, 0.028f});
    }
}

// Amounts from several calls add up, and the sum stops at the limit of int instead of overflowing.
void Human::SetGoldParticle(int val) { _goldPart = engine::Mathf::AddSaturating(_goldPart, val); }

void Human::SetCartParticle(CardsData::CardTypeEnum type, int val) {
    _cardDrop.SetCart(type, val);
    // The loot code asks for the number of cards of this type, which is the one set last.
    _cardTypeDrop = type;
}

void Human::Bind(engine::ClassInfo<Human>& c) {
    c.Field("humanType", &Human::humanType);
    c.Field("speed", &Human::speed);
    c.Field("stayWaitSecond", &Human::stayWaitSecond);
    c.Field("wayPoints", &Human::wayPoints);
    c.Field("relaxIdleType", &Human::relaxIdleType);
    c.Field("humanBanditType", &Human::humanBanditType);
    c.Field("speedWhenGoToShot", &Human::speedWhenGoToShot);
    c.Field("stayWaitSecondBandit", &Human::stayWaitSecondBandit);
    c.Field("shotWait", &Human::shotWait);
    c.Field("wayPointsBandit", &Human::wayPointsBandit);
    c.Field("attempIdleType", &Human::attempIdleType);
    c.Field("hatObj", &Human::hatObj);
    c.Field("effectShot", &Human::effectShot);
    c.Field("DefenseEnable", &Human::DefenseEnable);
    c.Field("hatToThrow", &Human::hatToThrow);
    c.Field("wayPointInner", &Human::wayPointInner);
    c.Field("wayPointBanditInner", &Human::wayPointBanditInner);
    c.Field("anim", &Human::anim);
    c.Field("waitPack", &Human::waitPack);
    c.Field("isInit", &Human::isInit);
    c.Field("waveManager", &Human::waveManager);
    c.Field("IsRemovingCandidate", &Human::IsRemovingCandidate);
    c.Field("Importance", &Human::Importance);
    c.Field("FixHpForOneShot", &Human::FixHpForOneShot);
    c.Field("head", &Human::head);
    c.Field("_healthBarNew", &Human::_healthBarNew);
    c.Field("_typeLevelHpSystem", &Human::_typeLevelHpSystem);
    c.Field("_randomizerHPSystem", &Human::_randomizerHPSystem);
    c.Field("_power", &Human::_power);
    c.Field("_shotToReloadRifl", &Human::_shotToReloadRifl);
    c.Field("_randomMesh", &Human::_randomMesh);
    c.Field("_needInitAiSystem", &Human::_needInitAiSystem);
    c.Field("_overrideAnimator", &Human::_overrideAnimator);
    // Run-time state, registered so the level's state hash follows it.
    c.Field("_isAttempt", &Human::_isAttempt);
    c.Field("_isShotting", &Human::_isShotting);
    c.Field("_isDead", &Human::_isDead);
    c.Field("_maxHP", &Human::_maxHP);
    c.Field("_currHP", &Human::_currHP);
    c.Field("_bossShotCount", &Human::_bossShotCount);
    c.Field("_shotToReloadRiflInner", &Human::_shotToReloadRiflInner);
    c.Field("_goldPart", &Human::_goldPart);
    // The first two make up the firing cycle: effectShotPlay sends the bullet, and shotEnd
    // schedules the next shot.
    c.Method("effectShotPlay", &Human::effectShotPlay);
    c.Method("shotEnd", &Human::shotEnd);
    c.Method("devEscape", &Human::devEscape);
    c.Method("setLoseEscape", &Human::setLoseEscape);
    c.Method("stopAndShot", &Human::stopAndShot);
    c.Method("continueShot", &Human::continueShot);
}
