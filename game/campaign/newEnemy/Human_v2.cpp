/*
 * Adds a horseman, a sniper, a grenadier and soldiers who fight civilians or each other to Human.
 * Each frame Update leaves the work to Human or, with `NewLogicEnemy` set, runs one step for the
 * type. The alarm first passes through a delaying coroutine, and `_isAttempt` then lets the steps
 * act. Longer actions are coroutines that hold a flag, such as `_waitAttackGranade` or
 * `_waitLoopPoint`, while the steps test it; whatever stops a coroutine must therefore clear its
 * flag too, as continueShot does. Shots and throws are finished by methods registered by name in
 * Bind.
 */
#include "game/campaign/newEnemy/Human_v2.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/UI/GrenadeWaitBar.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HealthBar2.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/BulletForCivil.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "game/campaign/newEnemy/WaitPointHorse.h"
#include "game/foundation/SoundControll.h"
#include "game/weapons/BulletTrailEffectSniper.h"

ENGINE_REGISTER_CLASS(Human_v2)

namespace {

using engine::Vector3;

bool ContainsNoCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        bool same = true;
        // The casts matter because std::tolower is undefined for negative char values.
        // "Point_SHT1" matches "sht", and an empty `part` matches any text.
        for (std::size_t k = 0; k < part.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(text[i + k])) ==
                   std::tolower(static_cast<unsigned char>(part[k]));
        if (same) return true;
    }
    return false;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::Transform* FindDeep(engine::Transform* root, std::string_view childName) {
    if (root == nullptr) return nullptr;
    for (engine::Transform* child : root->children()) {
        if (child->name() == childName) return child;
        if (engine::Transform* found = FindDeep(child, childName)) return found;
    }
    return nullptr;
}

// Passes null through, so callers can hand over an empty target and test only the result.
IWaveManagerAgent* AgentOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<IWaveManagerAgent>() : nullptr;
}

// Walks `from` toward `to` by at most `step`, landing on it when closer.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // With 10 to go and a step of 4 the point moves 4/10 of the way; with 3 to go it lands
    // exactly. The zero test keeps the division below from ever meeting a zero length.
    if (length <= step || length == 0) return to;
    return from + d * (step / length);
}

}  // namespace

// ----- creation and the first frame -----

void Human_v2::Awake() {
    if (WaitBarAttackObject) WaitBarAttackObject->Hide();
    _grenadeStart = FindDeep(transform(), "Grenade_start");
    if (TypeNewEnemy == TypeNewEnemyEnum::horseMan) HorsePrepare();
    // Soldiers whose target isn't the hero need the new steps, so the flag is forced on here
    // whatever the scene says.
    if (TypeNewEnemy == TypeNewEnemyEnum::old_v2 && _typeTargetAttack != TypeTargetAttackEnum::hero)
        NewLogicEnemy = true;
    // Only x is kept, and addDamage writes it back to all three axes, so the soldier is expected
    // to have a uniform scale.
    _startScale = transform()->localScale().x;
}

void Human_v2::Start() {
    Human::Start();
    if (TypeNewEnemy == TypeNewEnemyEnum::sniper) {
        // Set after Human::Start, so these values win over what the base chose, and before the
        // `idleShot` test below, which then marks the sniper as having arrived.
        humanType = HumanType::idle;
        humanBanditType = HumanBanditType::idleShot;
        _coverShotInner = coverShot;
        _firstShotInner = firstShot;
        _nextShotInner = nextShot;
        if (anim) anim->SetInteger("idleType", upType ? 1 : 2);
        if (engine::Transform* heroAt = HeroTransform())
            if (engine::Transform* aim = FindDeep(heroAt, "forShot")) _forShot = aim->position();
        lookAt();
    }
    // A soldier who shoots from his place has no path to finish; `_endPosition` keeps CommandStep
    // from sending him on.
    if (humanBanditType == HumanBanditType::idleShot) _endPosition = true;
    if (ItIsGoodMan()) {
        if (engine::GameObject* bar = GetHealthBar())
            if (engine::Transform* label = bar->transform()->Find("body/LVL/Text_LVL"))
                label->gameObject()->SetActive(false);
        // The flag prevents a second subscription and tells dead that there is one to remove.
        if (_gc && !_smileSubscribed) {
            _gc->onNextWaveStartEvent.Add(this, &Human_v2::SmileEmodjy);
            _smileSubscribed = true;
        }
    }
}

// ----- per frame -----

void Human_v2::Update() {
    // Runs ahead of the type choice, so a soldier left without a target keeps looking for one on
    // the Human path as well.
    CheckNoTarget();
    if (!NewLogicEnemy) {
        Human::Update();
        return;
    }
    const bool horse = TypeNewEnemy == TypeNewEnemyEnum::horseMan;
    if (_isDead || checkPause()) {
        // The riderless horse rides on; nothing steps while the level is paused.
        if (horse && _isDead && !(_gc && _gc->pause)) HorseUpdate();
        return;
    }
    if (horse)
        HorseUpdate();
    else if (TypeNewEnemy == TypeNewEnemyEnum::sniper)
        SniperStep();
    else if (_isAttempt)
        CommandStep();
    else
        Human::Update();
}

bool Human_v2::checkPause() {
    if (TypeNewEnemy == TypeNewEnemyEnum::horseMan && _animHorseMan) {
        const bool paused = _gc && _gc->pause;
        // `_pausedEnabled` is compared so that the speed is written on a change of the pause and
        // not every frame. The base call comes last, so the comparison is made before the base has
        // its turn.
        if (paused && !_pausedEnabled)
            _animHorseMan->speed = 0;
        else if (!paused && _pausedEnabled)
            _animHorseMan->speed = 1;
    }
    return Human::checkPause();
}

// ----- the alarm -----

void Human_v2::attemptStart() {
    // `_attampt_v2` means the alarm was heard, `_isAttempt` that its delay is over. Between the
    // two a repeated alarm is ignored, and continueShot can tell that a delay was cut short.
    if (_attampt_v2 || _isAttempt || waitPack) return;
    _delayedStart = StartCoroutine(NewLogicAttemptStart());
    _attampt_v2 = true;
    AlarmEmoji();
}

engine::Routine Human_v2::NewLogicAttemptStart() {
    // The horseman knows only his own delay: he skips the wait for another soldier and
    // `waitForStart`, and sets `_isAttempt` without the base's alarm.
    if (TypeNewEnemy == TypeNewEnemyEnum::horseMan) {
        if (_waitAttemtHorsStart > 0) {
            co_await engine::WaitForSeconds(_waitAttemtHorsStart);
            _waitAttemtHorsStart = 0;
        }
        _isAttempt = true;
        co_return;
    }
    // Goes round again after each wait, so the other soldier's death comes first and
    // `waitForStart` counts from then. If he dies 1.0 s after the alarm, the checks at 0.4 and 0.8
    // s miss it and the one at 1.2 s sees it; with `waitForStart` 2 the soldier starts at about
    // 3.2 s.
    for (;;) {
        if (deadHumanWait) {
            const Human* other = deadHumanWait->GetComponent<Human>();
            if (other != nullptr && !other->_isDead) {
                co_await engine::WaitForSeconds(0.4f);
                continue;
            }
            deadHumanWait = nullptr;
            continue;
        }
        if (waitForStart > 0) {
            co_await engine::WaitForSeconds(waitForStart);
            // Cleared only once the wait is over, so a routine started again by continueShot
            // repeats an unfinished delay in full but not a finished one.
            waitForStart = 0;
            continue;
        }
        Human::attemptStart();
        co_return;
    }
}

void Human_v2::EnableEnemyFromWaveManager(bool alarm) {
    // During the delay the soldier is already switched on and only the base's release is held
    // back. Without the alarm there is no delay, and the horseman has none either, as HorsePrepare
    // sets it to 0.
    if (stayWaitSecondBandit > 0 && alarm) {
        gameObject()->SetActive(true);
        StartCoroutine(ReleaseAfter(stayWaitSecondBandit, alarm));
        return;
    }
    Human::EnableEnemyFromWaveManager(alarm);
}

engine::Routine Human_v2::ReleaseAfter(float seconds, bool alarm) {
    co_await engine::WaitForSeconds(seconds);
    Human::EnableEnemyFromWaveManager(alarm);
}

void Human_v2::AlarmEmoji() {
    if (!IsFighter()) return;
    engine::GameObject* bar = GetHealthBar();
    engine::Transform* emojis = bar != nullptr ? bar->transform()->Find("Emojis") : nullptr;
    if (emojis == nullptr) return;
    if (auto* animator = emojis->gameObject()->GetComponent<engine::Animator>()) animator->Play("playAnim");
    if (_enableAlarmEmoji)
        if (engine::Transform* alarm = emojis->Find("Alarm")) alarm->gameObject()->SetActive(true);
}

// ----- the command step -----

std::optional<int> Human_v2::FiringPointShots(std::string_view pointName) {
    if (pointName.empty() || pointName[0] != 's') return std::nullopt;
    // Reads at most two characters after the "s": "s3" gives 3, "s12" gives 12 and "s12_left"
    // gives 12 too. "s3a" reads "3a", which isn't all digits, so it counts as a plain point; so
    // does a lone "s".
    const std::string_view digits = pointName.size() == 2 ? pointName.substr(1, 1) : pointName.substr(1, 2);
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        // A name such as "stone" is a plain point.
        static bool logged = false;
        // One flag serves all soldiers, so only the first such name is reported and the log isn't
        // filled every time somebody passes a point.
        if (!logged) {
            engine::Log::Warning("Human_v2: the point \"" + std::string(pointName) +
                                 "\" begins with \"s\" but has no shot count; it is a plain point");
            logged = true;
        }
        return std::nullopt;
    }
    return count;
}

bool Human_v2::IsFighter() const {
    return TypeNewEnemy == TypeNewEnemyEnum::old_v2 && _typeTargetAttack != TypeTargetAttackEnum::hero;
}

void Human_v2::CommandStep() {
    // The fuse cycle owns the grenadier until it clears this flag; moving on earlier would break
    // off the throw.
    if (TypeNewEnemy == TypeNewEnemyEnum::grenade && _waitAttackGranade) return;
    if (_isShotting) {
        lookAt();
        // He stays while shots are left, or for good at his final position. shotEnd lowers the
        // count, and once it reaches 0 he gets his speed back, which EndPointAndShot had set to 0,
        // and runs on.
        if (_endPosition || _countShotInPoint > 0) return;
        if (!(_gc && _gc->pause)) SetMaxSpeed(speedWhenGoToShot);
        RunToBanditPoint();
        return;
    }
    // Nearer than 0.4 counts as arrived; until then, and while idle or searching, there is nothing
    // to decide.
    if (wayPointsBandit.empty() || RemainingDistance() >= 0.4f || _isIdle || _isSearche) return;
    RestoreHeight();
    // Taken before RunToBanditPoint can choose another destination, because the name of the point
    // just reached decides whether he shoots here.
    engine::Transform* reached = _currentDestination.get();
    const int count = static_cast<int>(wayPointsBandit.size());
    // With three points the index goes 0, 1, 2 and back to 0. Without `Loop` that first wrap marks
    // the end of the path, so he shoots there even if the point's name has no shot count.
    if (++wayPointBanditInner >= count) {
        wayPointBanditInner = 0;
        if (!Loop) _endPosition = true;
    }
    if (const std::optional<int> shots = reached != nullptr ? FiringPointShots(reached->name()) : std::nullopt) {
        _countShotInPoint = *shots;
        EndPointAndShot();
    } else if (_endPosition) {
        EndPointAndShot();
    } else {
        RunToBanditPoint();
    }
}

void Human_v2::EndPointAndShot() {
    lookAt();
    SetMaxSpeed(0);
    if (TypeNewEnemy == TypeNewEnemyEnum::grenade) {
        GrenadeStartTimerAttack();
    } else if (TypeNewEnemy == TypeNewEnemyEnum::old_v2) {
        _isShotting = true;
        // An "attempt" trigger still waiting in the animator could compete with "shot", so it is
        // dropped first.
        ResetTriggerSafe("attempt");
        Trigger("shot");
    }
}

void Human_v2::shotEnd() {
    if (!NewLogicEnemy) {
        Human::shotEnd();
        return;
    }
    // The value before the decrement decides. A point "s3" gives 3, 2, 1 over three calls: the
    // first two go on to the base for another shot, the third doesn't, which with the shot from
    // EndPointAndShot makes three. At the final position the count no longer matters.
    const int before = _countShotInPoint--;
    // The grenadier's throws come from its fuse cycle alone; a shot queued here would throw outside it.
    if (TypeNewEnemy == TypeNewEnemyEnum::grenade) return;
    if (before >= 2 || _endPosition) Human::shotEnd();
}

void Human_v2::stopAndShot() {
    // Makes the present spot the last one: CommandStep won't send him on, and shotEnd passes each
    // shot's end to the base.
    _endPosition = true;
    ResetTriggerSafe("attempt");
    Human::stopAndShot();
}

void Human_v2::continueShot() {
    if (_isDead) return;
    // Stops the delayed alarm along with everything else, which is why the last line of this
    // method may have to start it again.
    StopAllCoroutines();
    // The stopped routines would have cleared these; left set they would freeze the soldier.
    _isSearche = false;
    _isSetDamage = false;
    _startAttenpmForKillWindows = false;
    _killBeforeRun = false;
    _waitLoopPoint = false;
    _handCorutineIsActive = false;
    _waitAttackGranade = false;
    _isShotting = false;
    if (WaitBarAttackObject) WaitBarAttackObject->Hide();
    // Heard the alarm but has not acted on it: his delay was among the stopped routines, and
    // without a new one he would stand there for good, since attemptStart ignores a second alarm.
    if (_attampt_v2 && !_isAttempt) _delayedStart = StartCoroutine(NewLogicAttemptStart());
}

// ----- death and damage -----

void Human_v2::dead() {
    if (WaitBarAttackObject) WaitBarAttackObject->Hide();
    if (scopeEffect) engine::Object::Destroy(scopeEffect->gameObject());
    // Read before the base call, which may change it, so that the face's texture is switched on
    // the first death only.
    const bool wasDead = _isDead;
    Human::dead();
    if (_gc && _smileSubscribed) {
        _gc->onNextWaveStartEvent.Remove(this, &Human_v2::SmileEmodjy);
        _smileSubscribed = false;
    }
    if (!wasDead && ItIsGoodMan() && _face)
        if (engine::Material* m = _face->material()) m->SetTextureOffset("_MainTex", {0, 1});
}

void Human_v2::addDamage(const engine::RaycastHit& rc, engine::Vector3 gunPos, int damage, bool _superCrit,
                         bool heroDamage, bool notHeroAttack) {
    Human::addDamage(rc, gunPos, damage, _superCrit, heroDamage, notHeroAttack);
    if (notHeroAttack) {
        // A hit may arrive while the last punch still distorts the scale; going back to the start
        // scale keeps repeated hits from adding up.
        transform()->setLocalScale({_startScale, _startScale, _startScale});
        engine::Tweens::PunchScale(transform(), {0.02f, -0.04f, 0.02f}, 0.2f, 10, 1);
    }
    if (ItIsGoodMan() && _gc) _gc->ShelterOrPiuPiuAttaking();
}

void Human_v2::startRotationV2() {
    if (_currentTweenForRotation) _currentTweenForRotation->Kill();
    // The first number picks the direction and the second the axis. With `_rotationAngel` 10, the
    // pair 70 and 30 tilts by +10 about x, and 20 and 80 by -10 about z. The second half of the
    // sequence returns to the angles read here.
    const float a = engine::Random::Range(0.0f, 100.0f);
    const float b = engine::Random::Range(0.0f, 100.0f);
    const float angle = a > 50 ? static_cast<float>(_rotationAngel) : -static_cast<float>(_rotationAngel);
    const Vector3 e = transform()->eulerAngles();
    const Vector3 tilted = b <= 50 ? e + Vector3(angle, 0, 0) : e + Vector3(0, 0, angle);
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Rotate(transform(), tilted, _rotationTime)->SetEase(engine::Ease::OutQuad));
    sequence->Append(engine::Tweens::Rotate(transform(), e, _rotationTime)->SetEase(engine::Ease::InQuad));
    sequence->SetTarget(this);
    sequence->OnComplete([self = engine::Ref<Human_v2>(this)] {
        if (self) self->_currentTweenForRotation.reset();
    });
    _currentTweenForRotation = sequence;
}

// ----- the enemy sniper -----

void Human_v2::SniperStep() {
    lookAt();
    // A shot fired at a hero in cover holds all the timers until sniperShotEnd. As this returns
    // before `_notDamage` can be cleared, that shot stays harmless even if the hero comes out in
    // the meantime.
    if (!_isAttempt || _shotBegan) return;
    const HeroController* hero = _hero.get();
    const bool exposed = hero != nullptr && hero->OpenForAttackSniper();
    if (exposed) _notDamage = false;
    const float dt = engine::Time::deltaTime();
    if (!exposed) {
        // Back in cover, the hero earns a new `firstShot` wait for his next exposure. The timers
        // aren't refilled here, so a countdown that was interrupted goes on from where it stood.
        _firstShotEnd = false;
        if (_coverShotInner >= 0) {
            _coverShotInner -= dt;
        } else {
            // A shot at cover is for show: the flag makes sniperShotEffect leave out the damage
            // and send the trail to one of the side targets, if there are any.
            _notDamage = true;
            _shotBegan = true;
            _coverShotInner = coverShot;
            if (anim) anim->SetBool("canShot", true);
        }
    } else if (!_firstShotEnd) {
        if (_firstShotInner >= 0) {
            _firstShotInner -= dt;
        } else {
            _procent100 = true;
            _firstShotEnd = true;
            _firstShotInner = firstShot;
            _nextShotInner = nextShot;
            if (anim) anim->SetBool("canShot", true);
        }
    } else if (_nextShotInner >= 0) {
        _nextShotInner -= dt;
    } else {
        _procent100 = true;
        _nextShotInner = nextShot;
        if (anim) anim->SetBool("canShot", true);
    }
}

void Human_v2::sniperShotEffect() {
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Enemy_riffle/Enemy_rifle_" + std::to_string(engine::Random::Range(1, 3)), 1, 0,
                         gameObject(), 1, false);
    if (effectShot) effectShot->Play();
    const Vector3 muzzle = effectShot ? effectShot->transform()->position() : transform()->position();
    if (auto prefab = engine::Resources::Load<engine::GameObject>("VFX/sniper_bullet_trail")) {
        engine::GameObject* made =
            engine::Object::Instantiate(prefab.get(), muzzle, transform()->rotation(), transform()->parent());
        if (auto* trail = made->GetComponent<BulletTrailEffectSniper>()) {
            const bool noPoints = !_targetForShotContayner || _idForShot.empty();
            // A shot that counts flies to the stored aim point, and so does one with no side
            // targets to choose from; any other goes to a random child named by index in
            // `_idForShot`. An index beyond the children leaves the trail without a target.
            if ((_procent100 && !_notDamage) || noPoints) {
                trail->setVector(_forShot);
            } else {
                const int pick =
                    _idForShot[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_idForShot.size())))];
                if (pick < _targetForShotContayner->childCount())
                    trail->setVector(_targetForShotContayner->GetChild(pick)->gameObject());
            }
        }
    }
    // Damage depends on this flag alone and not on the trail, which is only what the player sees.
    if (!_notDamage) StartCoroutine(SniperHit());
}

engine::Routine Human_v2::SniperHit() {
    // Kept from the moment of firing, so the hero is hit from where the shot came. The 0.3 s stand
    // for the flight, and cover is not tested again when they end.
    const Vector3 origin = transform()->position();
    co_await engine::WaitForSeconds(0.3f);
    if (_hero) _hero->setDamage(10, origin, false, true);
}

void Human_v2::sniperShotEnd() {
    _procent100 = false;
    // Lets SniperStep count again; until this is called after a shot at cover, the sniper only
    // turns.
    _shotBegan = false;
    if (anim) anim->SetBool("canShot", false);
}

// ----- the grenadier -----

void Human_v2::GrenadeStartTimerAttack() {
    // Returns before the flag is set, so at the end of the level no fuse starts and CommandStep
    // isn't blocked.
    if (_gc && _gc->LevelEnd()) return;
    Trigger("readyGrenade");
    _waitAttackTimeInner = WaitAttackTime;
    if (WaitBarAttackObject) WaitBarAttackObject->Show(WaitAttackTime, WaitAttackTime);
    _waitAttackGranade = true;
    StartCoroutine(GrenadeCycle());
}

engine::Routine Human_v2::GrenadeCycle() {
    while (_waitAttackTimeInner > 0 && !_isDead) {
        co_await engine::NextFrame{};
        _waitAttackTimeInner -= engine::Time::deltaTime();
        if (WaitBarAttackObject)
            WaitBarAttackObject->UpdateParams(std::max(_waitAttackTimeInner, 0.0f), WaitAttackTime);
    }
    // Death during the fuse cancels the throw. The rest after the throw has no such test, so it
    // runs to its end and clears both flags.
    if (_isDead) co_return;
    _isShotting = true;
    if (WaitBarAttackObject) WaitBarAttackObject->Hide();
    ResetTriggerSafe("attempt");
    // Starts only the animation; the grenade itself is made in ThrowGrenade.
    Trigger("shot");
    _waitAfterAttackTime = WaitAfterAttackTime;
    while (_waitAfterAttackTime > 0) {
        co_await engine::NextFrame{};
        _waitAfterAttackTime -= engine::Time::deltaTime();
    }
    _isShotting = false;
    _waitAttackGranade = false;
}

void Human_v2::ShowGrenadeConteyner() {
    if (!GrenadeConteyner) return;
    // Shrunk before it is switched on, so it doesn't appear at full size for a moment before
    // growing.
    GrenadeConteyner->transform()->setLocalScale({0, 0, 0});
    GrenadeConteyner->SetActive(true);
    engine::Tweens::Scale(GrenadeConteyner->transform(), 1.0f, 1.0f);
}

void Human_v2::ThrowGrenade() {
    // The grenade in the hand goes first, even if no flying one can be created below.
    if (GrenadeConteyner) GrenadeConteyner->SetActive(false);
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Projectiles/Granade");
    if (!prefab) return;
    const Vector3 from = _grenadeStart ? _grenadeStart->position() : transform()->position();
    engine::GameObject* made =
        engine::Object::Instantiate(prefab.get(), from, engine::Quaternion::identity(), transform()->parent());
    auto* grenade = made->GetComponent<GrenadeLogic>();
    if (grenade == nullptr || !PointForTargetGrenade || PointForTargetGrenade->childCount() == 0) return;
    engine::Transform* landing =
        PointForTargetGrenade->GetChild(engine::Random::Range(0, PointForTargetGrenade->childCount()));
    grenade->SetData(landing, EaseFly, HeightFly, SpeedFly);
}

// ----- gunfights -----

engine::Vector3 Human_v2::GetTargetForShot() {
    if (TypeNewEnemy == TypeNewEnemyEnum::old_v2 && _typeTargetAttack == TypeTargetAttackEnum::enemy &&
        _forShotPerestrelca) {
        // Called by whoever shoots at this soldier, so the spread belongs to the target. With
        // `_spreadForShot` 0.4 and a random (0.5, -1) the aim is off by 0.2 in x and by -0.4 + 0.5
        // = 0.1 in y; z is not spread.
        const engine::Vector2 u = engine::Random::insideUnitCircle();
        return _forShotPerestrelca->position() + Vector3(u.x * _spreadForShot, u.y * _spreadForShot + 0.5f, 0);
    }
    return transform()->position();
}

void Human_v2::lookAt() {
    if (!IsFighter()) {
        Human::lookAt();
        return;
    }
    // The target is checked on every turn, so a fighter gives up a dead one as soon as he looks
    // again; without a target he keeps his direction.
    CheckCivilOrEnemyTarget();
    if (_targetForCivilOrEnemy) FaceTowards(_targetForCivilOrEnemy->transform()->position());
}

void Human_v2::CheckCivilOrEnemyTarget() {
    IWaveManagerAgent* agent = AgentOf(_targetForCivilOrEnemy.get());
    // A target that is still active and alive is kept even if another has come nearer; only a lost
    // one is replaced. The agent must then be read again, as the tests below use the new target.
    if (agent == nullptr || !agent->IsActive() || agent->IsDeadF()) {
        if (_typeTargetAttack == TypeTargetAttackEnum::enemy)
            _targetForCivilOrEnemy = GetNearEnemyForAttack();
        else if (_typeTargetAttack == TypeTargetAttackEnum::civil)
            _targetForCivilOrEnemy = GetNearCivil();
        else
            _targetForCivilOrEnemy = nullptr;
        agent = AgentOf(_targetForCivilOrEnemy.get());
    }
    // Stays null for a target that isn't a Human_v2, such as a civilian.
    _targetForCivilOrEnemyScript =
        _targetForCivilOrEnemy ? _targetForCivilOrEnemy->GetComponent<Human_v2>() : static_cast<Human_v2*>(nullptr);
    // From here on the rules bind only the good side: its target must be in range and in sight.
    // Others may keep one behind a wall.
    if (!ItIsGoodMan() || !_targetForCivilOrEnemy || agent == nullptr) return;

    const Vector3 from = _forShotPerestrelca ? _forShotPerestrelca->position() : transform()->position();
    if (Vector3::Distance(transform()->position(), _targetForCivilOrEnemy->transform()->position()) >
        _distanceAttackPiuPiu) {
        _targetForCivilOrEnemy = nullptr;
        _targetForCivilOrEnemyScript = nullptr;
        return;
    }
    const Vector3 aim = agent->GetTargetForShot();
    const Vector3 line = aim - from;
    engine::RaycastHit hit;
    // The ray runs 1.5 past the aim point. A first hit tagged other than "human" counts as cover
    // and drops the target; a hit on a "human", or no hit, keeps it. The length test leaves out a
    // ray without direction.
    if (line.sqrMagnitude() > 0 && engine::Physics::Raycast(from, line, hit, line.magnitude() + 1.5f)) {
        const engine::GameObject* blocker = hit.gameObject();
        if (blocker != nullptr && blocker->tag() != "human") {
            _targetForCivilOrEnemy = nullptr;
            _targetForCivilOrEnemyScript = nullptr;
        }
    }
}

engine::GameObject* Human_v2::GetNearCivil() {
    if (!_gc) return nullptr;
    engine::GameObject* best = nullptr;
    // Starting at infinity lets the first living civilian win whatever the distance; on a tie the
    // earlier one stays.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<CivilHumans>& civil : _gc->AllCivil()) {
        if (!civil || civil->_isDead) continue;
        const float d = Vector3::Distance(transform()->position(), civil->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = civil->gameObject();
        }
    }
    return best;
}

engine::GameObject* Human_v2::GetNearEnemyForAttack() {
    if (!_gc) return nullptr;
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](const Human* h) {
        const float d = Vector3::Distance(transform()->position(), h->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = h->gameObject();
        }
    };
    // The bad side looks among the hero's friends. The others look among the enemies, and there
    // only for bad fighters who are themselves set to attack soldiers, so an ordinary enemy is
    // never chosen.
    if (_typePiuPiu == TypePiuPiuEnum::bad) {
        for (const engine::Ref<Human_v2>& ally : _gc->AllFriends())
            if (ally && !ally->_isDead && ally->IsActive()) consider(ally.get());
    } else {
        for (const engine::Ref<Human>& enemy : _gc->AllEnemy()) {
            // The cast gives null both for an empty entry and for a plain Human, so a single test
            // covers the two.
            const auto* fighter = dynamic_cast<const Human_v2*>(enemy.get());
            if (fighter != nullptr && !fighter->_isDead && fighter->IsActive() &&
                fighter->TypeNewEnemy == TypeNewEnemyEnum::old_v2 &&
                fighter->_typeTargetAttack == TypeTargetAttackEnum::enemy &&
                fighter->_typePiuPiu == TypePiuPiuEnum::bad)
                consider(fighter);
        }
    }
    return best;
}

bool Human_v2::ShotToCivilOrEnemy() {
    if (!IsFighter()) return false;
    CheckCivilOrEnemyTarget();
    if (_targetForCivilOrEnemy) {
        FaceTowards(_targetForCivilOrEnemy->transform()->position());
        if (auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/VFX/BulletForCivil")) {
            const Vector3 muzzle = effectShot ? effectShot->transform()->position() : transform()->position();
            engine::GameObject* made =
                engine::Object::Instantiate(prefab.get(), muzzle, transform()->rotation(), transform()->parent());
            if (auto* bullet = made->GetComponent<BulletForCivil>())
                if (IWaveManagerAgent* agent = AgentOf(_targetForCivilOrEnemy.get()))
                    bullet->setVector(agent->GetTargetForShot(), transform()->position(), _procentDamageCivil);
        }
        // True means the shot has been dealt with here, even if no bullet could be created; false
        // leaves it to the caller.
        return true;
    }
    // A good soldier without a target holds his fire, yet reports the shot as handled.
    // CheckNoTarget later finds him a new target and ends this state.
    if (ItIsGoodMan()) {
        if (anim) anim->SetBool("noTarget", true);
        _noTargetBad = true;
        return true;
    }
    return false;
}

void Human_v2::CheckNoTarget() {
    if (!_noTargetBad) return;
    // Counts frames, not seconds: after a search, 20 calls pass and the 21st searches again, which
    // spares a ray and a walk through the lists every frame.
    if (_noTargetBadInner > 0) {
        --_noTargetBadInner;
        return;
    }
    _noTargetBadInner = 20;
    CheckCivilOrEnemyTarget();
    if (!_targetForCivilOrEnemy) return;
    FaceTowards(_targetForCivilOrEnemy->transform()->position());
    _noTargetBad = false;
    if (anim) {
        anim->SetBool("noTarget", false);
        // A "shot" trigger left over from the wait would fire as soon as the animator leaves its
        // state without a target.
        anim->ResetTrigger("shot");
    }
}

void Human_v2::ShowEmodji(int types) {
    if (_isDead || !_healthBarNew) return;
    if (EmonjiAnimController* emoji = _healthBarNew->EmojiController.get())
        emoji->ShowEmodji(static_cast<EmonjiAnimController::EmodjiTypeEnum>(types));
}

void Human_v2::SmileEmodjy() { ShowEmodji(static_cast<int>(EmonjiAnimController::EmodjiTypeEnum::smile)); }

// ----- the horseman -----

engine::GameObject* Human_v2::GetHorseManObj() { return _animHorseMan ? _animHorseMan->gameObject() : nullptr; }

void Human_v2::HorsePrepare() {
    // Runs from Awake, so the later steps find the working copies of the counters filled from the
    // scene's values.
    _randomMesh = false;
    NewLogicEnemy = true;
    Loop = false;
    _shotCountHorseInner = _shotCountHorse;
    _waitShotSeriaHorseInner = _waitShotSeriaHorse;
    _waitAfterShotHorseInner = _waitAfterShotHorse;
    if (_animHorseMan) _bendLayer = _animHorseMan->GetLayerIndex("Bend");
    stayWaitSecondBandit = 0;
    // Starts at full speed for the first path, so there is no slow run-up from 0 after the alarm.
    _currendSpeed = _speedStart;
}

void Human_v2::HorseUpdate() {
    if (!_isAttempt) return;  // before the alarm, and while he waits, he stands
    const float dt = engine::Time::deltaTime();
    const bool alive = !_isDead;
    float target = 0;
    if (alive)
        target = !_wayPointsStart.empty() ? _speedStart : _speedLoop;
    else
        target = !_wayPointsDead.empty() ? _speedDead : _speedLoop;
    // Covers a share of the gap each frame: with a rate of 2 and a frame of 0.02 s, 4 percent. The
    // clamp keeps a long frame from overshooting the target.
    _currendSpeed += (target - _currendSpeed) * std::clamp(_speedChangeRate * dt, 0.0f, 1.0f);

    if (alive) {
        HorseShooting();
        // Reached points are erased, so an empty list marks the end of this stretch and the loop
        // takes over on the next frame.
        if (!_wayPointsStart.empty()) {
            engine::Transform* point = _wayPointsStart.front().get();
            if (point == nullptr) {
                _wayPointsStart.erase(_wayPointsStart.begin());
            } else if (Vector3::Distance(transform()->position(), point->position()) <= _stopDistanceRun) {
                if (ContainsNoCase(point->name(), "sht")) HorseCanShot();
                _wayPointsStart.erase(_wayPointsStart.begin());
            } else {
                HorseMoveTowards(point->position());
            }
        } else if (!HorseRideLoop(true)) {
            // The horse stands still, so it doesn't turn either.
            return;
        }
    } else if (_horseDeadAndFindEscape) {
        if (!HorseRideLoop(false)) return;
    } else if (!_wayPointsDead.empty()) {
        engine::Transform* point = _wayPointsDead.front().get();
        if (point == nullptr || Vector3::Distance(transform()->position(), point->position()) <= _stopDistanceRun)
            _wayPointsDead.erase(_wayPointsDead.begin());
        else
            HorseMoveTowards(point->position());
    } else {
        engine::Object::Destroy(gameObject());
        return;
    }
    HorseTurn(alive);
}

bool Human_v2::HorseRideLoop(bool alive) {
    if (_wayPointsLoop.empty()) {
        // No loop: the rider stands where he is; his riderless horse takes the exit path, if any.
        if (!alive) _horseDeadAndFindEscape = false;
        return alive;
    }
    // An empty `_loopMovePoint` asks for a new choice. The position is copied at that moment, so a
    // point that moves later doesn't draw the horse along.
    if (!_loopMovePoint) {
        _loopMoveInnet = std::clamp(_loopMoveInnet, 0, static_cast<int>(_wayPointsLoop.size()) - 1);
        _loopMovePoint = _wayPointsLoop[static_cast<std::size_t>(_loopMoveInnet)];
        if (!_loopMovePoint) {
            HorseNextLoopPoint();
            return true;
        }
        _loopMovePointVector = _loopMovePoint->position();
    }
    if (Vector3::Distance(transform()->position(), _loopMovePointVector) > _stopDistanceRun) {
        HorseMoveTowards(_loopMovePointVector);
        return true;
    }
    const std::string& pointName = _loopMovePoint->name();
    if (!alive) {
        // Only a point with "escape" in its name lets the riderless horse leave the loop; it
        // passes the rest without shooting or waiting.
        if (ContainsNoCase(pointName, "escape"))
            _horseDeadAndFindEscape = false;
        else
            HorseNextLoopPoint();
        return true;
    }
    if (ContainsNoCase(pointName, "sht")) HorseCanShot();
    // False tells HorseUpdate to skip the turn while he waits; the routine started below clears
    // the flag and moves on to the next point.
    if (_waitLoopPoint) return false;
    const auto* stop = _loopMovePoint->gameObject()->GetComponent<WaitPointHorse>();
    if (stop != nullptr && stop->Wait > 0) {
        _waitLoopPoint = true;
        StartCoroutine(HorseWaitAtPoint(stop->Wait));
    } else {
        HorseNextLoopPoint();
    }
    return true;
}

engine::Routine Human_v2::HorseWaitAtPoint(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _waitLoopPoint = false;
    HorseNextLoopPoint();
}

void Human_v2::HorseNextLoopPoint() {
    if (_wayPointsLoop.empty()) return;
    _loopMoveInnet = (_loopMoveInnet + 1) % static_cast<int>(_wayPointsLoop.size());
    // Makes HorseRideLoop read the new point on its next call; the old position stays in use for
    // turning until then.
    _loopMovePoint = nullptr;
}

void Human_v2::HorseMoveTowards(engine::Vector3 point) {
    transform()->setPosition(MoveTowards(transform()->position(), point, _currendSpeed * engine::Time::deltaTime()));
}

void Human_v2::HorseTurn(bool alive) {
    if (!_horseRotateToPoint) return;
    // Aims at the point HorseUpdate is riding to in the present stretch, and at the loop point
    // otherwise. A zero position is taken as no point chosen yet, so the horse keeps its
    // direction.
    Vector3 aim = _loopMovePointVector;
    if (alive && !_wayPointsStart.empty() && _wayPointsStart.front())
        aim = _wayPointsStart.front()->position();
    else if (!alive && !_horseDeadAndFindEscape && !_wayPointsDead.empty() && _wayPointsDead.front())
        aim = _wayPointsDead.front()->position();
    if (Vector3::ApproximatelyZero(aim)) return;
    const Vector3 direction = aim - transform()->position();
    if (Vector3::ApproximatelyZero(direction)) return;
    transform()->setRotation(engine::Quaternion::Slerp(transform()->rotation(),
                                                       engine::Quaternion::LookRotation(direction),
                                                       _rotationSpeed * engine::Time::deltaTime()));
}

void Human_v2::HorseShooting() {
    engine::Transform* heroAt = HeroTransform();
    if (heroAt != nullptr && _animHorseMan && _bendLayer >= 0) {
        const Vector3 toHero = heroAt->position() - transform()->position();
        const float a = Vector3::SignedAngle(transform()->forward(), toHero, Vector3::up());
        const bool left = transform()->InverseTransformPoint(heroAt->position()).x < 0;
        // The clip serves as a row of poses, and the angle to the hero picks the time in it: 90
        // degrees gives 90 * 0.0166 = 1.494 s. The sign of the local x picks the left or right
        // clip.
        _animHorseMan->PlayInFixedTime(left ? "Horseman_pose_sh_L" : "Horseman_pose_sh_R", _bendLayer,
                                       std::fabs(a) * 0.0166f);
    }
    // Up to here he only aims. Shooting then goes in turns: pause, arm up, series, arm down. The
    // pause is filled from the start, so one passes before the first series too.
    if (!_canShotHorse) return;
    if (_startHorseShot) {
        HorseSeriesStep();
    } else if (_waitAfterShotHorseInner > 0) {
        _waitAfterShotHorseInner -= engine::Time::deltaTime();
    } else if (!_handCorutineIsActive) {
        StartCoroutine(HorseArm(true));
    }
}

void Human_v2::HorseCanShot() {
    _canShotHorse = true;
    engine::Transform* heroAt = HeroTransform();
    if (heroAt == nullptr) return;
    const float side = transform()->InverseTransformPoint(heroAt->position()).x;
    if (side != _lastInnerStoronaHorse) {
        _lastInnerStoronaHorse = side;
        StartCoroutine(HorseRunLayers(side < 0));
    }
}

engine::Routine Human_v2::HorseRunLayers(bool left) {
    if (!_animHorseMan) co_return;
    const int play = _animHorseMan->GetLayerIndex(left ? "Horseman_Run_L" : "Horseman_Run_R");
    const int other = _animHorseMan->GetLayerIndex(left ? "Horseman_Run_R" : "Horseman_Run_L");
    if (play < 0 || other < 0) co_return;
    // Takes 13 steps of 0.016 s; at 0.1 each even a weight of 0 reaches 1 on the tenth, and the
    // clamp holds it there. The lines after the loop set the exact end values.
    for (float t = 0; t < 0.2f; t += 0.016f) {
        // The animator may have been destroyed during the wait, so it is tested again before each
        // use.
        if (!_animHorseMan) co_return;
        _animHorseMan->SetLayerWeight(play, std::clamp(_animHorseMan->GetLayerWeight(play) + 0.1f, 0.0f, 1.0f));
        _animHorseMan->SetLayerWeight(other, std::clamp(_animHorseMan->GetLayerWeight(other) - 0.1f, 0.0f, 1.0f));
        co_await engine::WaitForSeconds(0.016f);
    }
    if (!_animHorseMan) co_return;
    _animHorseMan->SetLayerWeight(play, 1);
    _animHorseMan->SetLayerWeight(other, 0);
}

engine::Routine Human_v2::HorseArm(bool raise) {
    _handCorutineIsActive = true;
    float weight = raise ? 0.0f : 1.0f;
    for (float t = 0; t < 0.2f; t += 0.016f) {
        // Thirteen steps of 0.08 make 1.04, so the arm arrives only with the last one.
        weight = std::clamp(weight + (raise ? 0.08f : -0.08f), 0.0f, 1.0f);
        if (_animHorseMan && _bendLayer >= 0) _animHorseMan->SetLayerWeight(_bendLayer, weight);
        co_await engine::WaitForSeconds(0.016f);
    }
    if (_animHorseMan && _bendLayer >= 0) _animHorseMan->SetLayerWeight(_bendLayer, raise ? 1.0f : 0.0f);
    // The series may start only when the arm is up. The flag cleared below keeps HorseShooting
    // from starting a second arm movement while one is running.
    if (raise) _startHorseShot = true;
    _handCorutineIsActive = false;
}

void Human_v2::HorseSeriesStep() {
    if (_waitShotSeriaHorseInner > 0) {
        _waitShotSeriaHorseInner -= engine::Time::deltaTime();
        return;
    }
    if (_animHorseManPistol) _animHorseManPistol->Play("Pistol_shoot");
    effectShotPlay();
    _waitShotSeriaHorseInner = _waitShotSeriaHorse;
    // The value before the decrement counts: `_shotCountHorse` 3 gives 3, 2, 1 and the series ends
    // after the third shot. A count of 0 still fires one. The timer is refilled after every shot,
    // so the first of the next series waits as well.
    const int before = _shotCountHorseInner--;
    if (before > 1) return;
    _startHorseShot = false;
    _shotCountHorseInner = _shotCountHorse;
    _waitAfterShotHorseInner = _waitAfterShotHorse;
    if (!_handCorutineIsActive) StartCoroutine(HorseArm(false));
}

void Human_v2::Bind(engine::ClassInfo<Human_v2>& c) {
    c.Base<Human>();
    c.Field("TypeNewEnemy", &Human_v2::TypeNewEnemy);
    c.Field("NewLogicEnemy", &Human_v2::NewLogicEnemy);
    c.Field("Loop", &Human_v2::Loop);
    c.Field("deadHumanWait", &Human_v2::deadHumanWait);
    c.Field("waitForStart", &Human_v2::waitForStart);
    c.Field("WaitBarAttackObject", &Human_v2::WaitBarAttackObject);
    c.Field("GrenadeConteyner", &Human_v2::GrenadeConteyner);
    c.Field("WaitAttackTime", &Human_v2::WaitAttackTime);
    c.Field("WaitAfterAttackTime", &Human_v2::WaitAfterAttackTime);
    c.Field("PointForTargetGrenade", &Human_v2::PointForTargetGrenade);
    c.Field("EaseFly", &Human_v2::EaseFly);
    c.Field("HeightFly", &Human_v2::HeightFly);
    c.Field("SpeedFly", &Human_v2::SpeedFly);
    c.Field("scopeEffect", &Human_v2::scopeEffect);
    c.Field("coverShot", &Human_v2::coverShot);
    c.Field("firstShot", &Human_v2::firstShot);
    c.Field("nextShot", &Human_v2::nextShot);
    c.Field("upType", &Human_v2::upType);
    c.Field("_wayPointsStart", &Human_v2::_wayPointsStart);
    c.Field("_wayPointsLoop", &Human_v2::_wayPointsLoop);
    c.Field("_wayPointsDead", &Human_v2::_wayPointsDead);
    c.Field("_waitAttemtHorsStart", &Human_v2::_waitAttemtHorsStart);
    c.Field("_speedStart", &Human_v2::_speedStart);
    c.Field("_speedLoop", &Human_v2::_speedLoop);
    c.Field("_speedDead", &Human_v2::_speedDead);
    c.Field("_speedChangeRate", &Human_v2::_speedChangeRate);
    c.Field("_stopDistanceRun", &Human_v2::_stopDistanceRun);
    c.Field("_horseRotateToPoint", &Human_v2::_horseRotateToPoint);
    c.Field("_rotationSpeed", &Human_v2::_rotationSpeed);
    c.Field("_horseDeadAndFindEscape", &Human_v2::_horseDeadAndFindEscape);
    c.Field("_animHorseMan", &Human_v2::_animHorseMan);
    c.Field("_animHorseManPistol", &Human_v2::_animHorseManPistol);
    c.Field("_shotCountHorse", &Human_v2::_shotCountHorse);
    c.Field("_waitShotSeriaHorse", &Human_v2::_waitShotSeriaHorse);
    c.Field("_waitAfterShotHorse", &Human_v2::_waitAfterShotHorse);
    c.Field("BulletSpeedBust", &Human_v2::BulletSpeedBust);
    c.Field("_typeTargetAttack", &Human_v2::_typeTargetAttack);
    c.Field("_typePiuPiu", &Human_v2::_typePiuPiu);
    c.Field("_forShotPerestrelca", &Human_v2::_forShotPerestrelca);
    c.Field("_spreadForShot", &Human_v2::_spreadForShot);
    c.Field("_distanceAttackPiuPiu", &Human_v2::_distanceAttackPiuPiu);
    c.Field("_procentDamageCivil", &Human_v2::_procentDamageCivil);
    c.Field("_enableAlarmEmoji", &Human_v2::_enableAlarmEmoji);
    c.Field("_face", &Human_v2::_face);
    // Run-time state the level's state hash follows.
    c.Field("_attampt_v2", &Human_v2::_attampt_v2);
    c.Field("_endPosition", &Human_v2::_endPosition);
    c.Field("_countShotInPoint", &Human_v2::_countShotInPoint);
    // The sniper's and grenadier's steps only set animator values; these methods, reached by name,
    // do the firing and end the sniper's shot, so the strings must stay as they are.
    c.Method("sniperShotEffect", &Human_v2::sniperShotEffect);
    c.Method("sniperShotEnd", &Human_v2::sniperShotEnd);
    c.Method("ShowGrenadeConteyner", &Human_v2::ShowGrenadeConteyner);
    c.Method("ThrowGrenade", &Human_v2::ThrowGrenade);
}
