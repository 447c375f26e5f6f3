/*
 * Runs the arena hero: walking by joystick, choosing a target, firing two revolvers in turn,
 * taking damage, dying and reviving. _heroState ties it together: FixedUpdate() moves the body and
 * switches between standing and walking states, while Update() searches for targets and fires
 * according to the same state. InitHero() readies him for a room, and the first push of the stick
 * sets firstMove, before which Update() does nothing. SetDamage() leads to the dead state and a
 * ragdoll, which Revive() takes back. Touching the exit zone parks him in waitInit until
 * InitHero() is called again.
 */
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Fighters/FighterBody.h"
#include "game/Arcade/Joystick/FloatingJoystick.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroBullet.h"
#include "game/Arcade/Shooter/Scripts/Hero/TargetMarkerBeh.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/Traps/Trap.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"
#include "game/campaign/Shake/CamShake.h"

ENGINE_REGISTER_CLASS(HeroControllerShooter)

namespace {
constexpr std::string_view kIdleDual = "Pistol Idle Dual";
constexpr std::string_view kAimIdle = "Pistol Aim Idle";
constexpr std::string_view kShootLeft = "Pistol Shoot LH";
constexpr std::string_view kShootRight = "Pistol Shoot RH";
constexpr std::string_view kAxe = "Right_Hand_Axe";
constexpr std::string_view kHealthBar = "prebaf/Shooter/prefabs/Health bar Gradual";

// Dividing by a length near zero would give huge or invalid numbers, so such vectors become zero.
// Callers rely on it when two positions coincide, as with a ragdoll push whose damage point is the
// hero's own position.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : engine::Vector3::zero();
}

ShooterUI* Hud() { return ShooterUI::Instance.get(); }

}  // namespace

void ShootingParts::Bind(engine::ClassInfo<ShootingParts>& c) {
    c.Field("shootPointLeft", &ShootingParts::shootPointLeft);
    c.Field("shootPointRight", &ShootingParts::shootPointRight);
    c.Field("bulletPrefab", &ShootingParts::bulletPrefab);
    c.Field("spawnPoint", &ShootingParts::spawnPoint);
    c.Field("heroRagdollPrefab", &ShootingParts::heroRagdollPrefab);
}

void HeroControllerShooter::Awake() {
    instance = this;
    _rb = GetComponent<engine::Rigidbody>();
    // Physics leaves the hero alone until InitHero() makes him dynamic for a room.
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(true);
}

// ----- room set-up -----

void HeroControllerShooter::InitHero() {
    // An intro walk already under way keeps its state; SetIntroWalk(false) is what ends it.
    if (_heroState != HeroState::intro) _heroState = HeroState::idle;
    if (engine::Rigidbody* rb = _rb.get()) {
        rb->setIsKinematic(false);
        // Parked below the world between rooms: a fall picked up there must not carry into the room.
        rb->setVelocity(engine::Vector3::zero());
    }
    // Following starts with a jump to the hero, so he should already stand at his place in the
    // room when this is called.
    if (CameraFollowShooter* rig = CameraFollowShooter::Instance.get()) rig->SetCameraFollow(true);
    firstMove = false;
    _shootingCont = TargetController::Instance;
    // The part above is repeated for each room, the part below runs once. A second pass would add
    // another health bar and, through SetHeroData(), take the hero's reduced health as his new
    // maximum.
    if (isInit) return;
    isInit = true;
    _joystik = FloatingJoystick::joystikController;
    _anim = GetComponent<engine::Animator>();
    if (!_anim) _anim = GetComponentInChildren<engine::Animator>(true);
    if (engine::Transform* left = _revolverLeft.get())
        _resolverLeftEffect = left->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::Transform* right = _revolverRight.get())
        _resolverRightEffect = right->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    // The first three children have fixed roles by position: 0 and 1 are the parts hidden at death
    // and shown at revival, 2 is the target ring. Reordering them in the prefab breaks both uses.
    if (transform()->childCount() > 2) {
        engine::Transform* ring = transform()->GetChild(2);
        targetCircle = ring->GetComponent<TargetMarkerBeh>();
        // Detached so that it can sit under targets.
        if (targetCircle) ring->SetParent(nullptr, true);
    }
    // The bar is added after the ring has left, as a later child than 0 and 1, so the hiding of
    // the body at death does not touch it.
    if (const engine::Ref<engine::GameObject> bar = engine::Resources::Load<engine::GameObject>(kHealthBar))
        healthBar = engine::Object::Instantiate(bar.get(), transform())->GetComponent<HealthBarGr>();
    SetHeroData();
}

void HeroControllerShooter::SetHeroData() {
    // The health at this moment becomes the maximum that the bar, the low-health warning and
    // Revive() work with.
    startHealth = heroHealth;
    // fireRate is in shots per second: 2 gives a pause of 0.5 s. It must not be 0, since the pause
    // would then be infinite.
    _shootingTimePaused = 1 / fireRate;
    _shootingTimePausedInner = -(1 / fireRate);  // the first shot may leave at once
    // Replaces whatever value the bound field held before.
    damage = 17;
}

void HeroControllerShooter::SetIntroWalk(bool walk) {
    engine::Animator* anim = _anim.get();
    if (walk) {
        // The state is set directly and the animator gets a fixed 1, not the enum's number that
        // SetStateAndAnim() would send. Both FixedUpdate() and Update() stand still in this state,
        // so the caller has to end it with SetIntroWalk(false).
        _heroState = HeroState::intro;
        if (anim) anim->SetInteger("state", 1);
        if (_revolverInHand) SetLayerWeight(kIdleDual, 0.5f);
    } else {
        _heroState = HeroState::idle;
        if (anim) anim->SetInteger("state", 0);
        SetLayerWeight(kIdleDual, _revolverInHand ? 1 : 0);
    }
}

void HeroControllerShooter::SetPositionStart() {
    if (const engine::Transform* spawn = _heroSpawm.get()) transform()->setPosition(spawn->position());
}

// ----- movement (physics step) -----

void HeroControllerShooter::FixedUpdate() {
    // In these states the stick must not move the hero: he is dead, between rooms, or led by the
    // intro.
    if (_heroStopped || _heroState == HeroState::dead || _heroState == HeroState::waitInit ||
        _heroState == HeroState::intro)
        return;
    engine::Rigidbody* rb = _rb.get();
    if (rb == nullptr) return;
    const float step = engine::Time::fixedDeltaTime();
    // Sideways speed left over from collisions is dropped on every step, while the fall is kept so
    // that gravity still works on a standing hero.
    rb->setVelocity({0, rb->velocity().y, 0});
    const FloatingJoystick* stick = _joystik.get();
    if (stick == nullptr) {
        // The stick may appear later than the hero, so it is looked up again and used from the
        // next step.
        _joystik = FloatingJoystick::joystikController;
    } else if (stick->Direction().sqrMagnitude() < 1e-10f) {
        // Letting go of the stick keeps the fight going: a running shooter becomes a standing one,
        // and a walker becomes idle.
        if (_heroState == HeroState::shootRun) SetStateAndAnim(HeroState::shoot);
        if (_heroState == HeroState::walk) SetStateAndAnim(HeroState::idle);
    } else {
        // The first push starts the room: it tells the target controller, hides the helper and
        // lets Update() begin searching and firing.
        if (!firstMove) {
            firstMove = true;
            if (TargetController* targets = TargetController::Instance.get()) targets->HeroFirstMove(true);
            if (ShooterUI* ui = Hud()) ui->SetHelperState(false);
        }
        // Only the direction of the stick counts, so a slight push walks as fast as a full one.
        // zMoveMult comes after the normalizing and therefore does change the speed along z: a
        // factor of 1.2 turns 5 units per second into 6.
        engine::Vector3 d = NormalizedOrZero({stick->Horizontal(), 0, stick->Vertical()});
        d.z *= zMoveMult;
        const engine::Vector3 here = transform()->position();
        engine::Vector3 p = here + d * _speedHero * step;
        engine::NavMeshHit hit;
        // Only the height is taken from the navmesh, to follow slopes and steps; x and z stay as
        // the stick asked. With no navmesh within 1 unit the height does not change.
        if (engine::NavMesh::SamplePosition(p, hit, 1)) p.y = hit.position.y - 0.06f;
        rb->setVelocity(engine::Vector3::zero());
        rb->MovePosition(p);
        const engine::GameObject* target = _targetShooting.get();
        if (_heroState == HeroState::shootRun) {
            if (target) {
                const float val =
                    fighters::RunDirection(here, d.normalized() * _speedHero * step, target->transform()->position());
                // Each blend stops the one before it and starts over, so a new one begins only
                // when the running direction has really changed.
                if (val != _lastDiractionShotSpeed) {
                    BlendDirection(val);
                    _lastDiractionShotSpeed = val;
                }
            }
        } else {
            // With a target but without runAndShoot the hero only walks; he has to stop before he
            // can fire.
            SetStateAndAnim(target && runAndShoot ? HeroState::shootRun : HeroState::walk);
        }
        // While he aims, ShootStep() turns him toward the target, and turning here as well would
        // pull him back to the walking direction. Otherwise he eases round: at speed 5 and a 0.02
        // s step, 2 * 5 * 0.02 = 0.2 of the way per step.
        if (!aimRotation && d.sqrMagnitude() > 0) {
            const float t = engine::Mathf::Clamp01(2 * _speedHero * step);
            transform()->setRotation(
                engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::LookRotation(d), t));
        }
    }
    engine::Vector3 v = rb->velocity();
    // Damps an upward push, such as one from a collision, so that he is not thrown up: 1 becomes
    // 0.8, then 0.64. After a move the speed is already zero, so this matters while he stands.
    if (v.y > 0) {
        v.y *= 0.8f;
        rb->setVelocity(v);
    }
}

// ----- targeting and firing (frame clock) -----

void HeroControllerShooter::Update() {
    if (_heroState == HeroState::dead || _heroState == HeroState::waitInit || _heroState == HeroState::intro ||
        !firstMove)
        return;
    switch (_heroState) {
        case HeroState::idle:
            SearchTarget();
            break;
        case HeroState::walk:
            SearchTarget();
            // StepSound() ends after its pause and is started again here as long as he walks, so
            // no two run at once.
            if (!_walkSound.running()) _walkSound = StartCoroutine(StepSound());
            break;
        case HeroState::shoot:
        case HeroState::shootRun:
            SearchTarget();
            ShootStep();
            break;
        default:
            break;
    }
}

void HeroControllerShooter::SearchTarget() {
    // Remembered before the search, because only a freshly found target has to be visible at once.
    // One he already had may slip behind cover for a while; ShootStep() decides when to give it
    // up.
    const bool hadTarget = static_cast<bool>(_targetShooting);
    const engine::Vector3 here = transform()->position();
    auto sqrDistance = [&here](const engine::GameObject* go) {
        return (go->transform()->position() - here).sqrMagnitude();
    };
    // Needs a current target to compare with. Only a strictly nearer candidate replaces it, so two
    // enemies at equal distance do not make the aim jump between them.
    auto takeNearer = [&](engine::GameObject* candidate) {
        if (sqrDistance(candidate) < sqrDistance(_targetShooting.get())) {
            _targetShooting = candidate;
            if (TargetMarkerBeh* ring = targetCircle.get()) ring->OnSelectionChanged();
        }
    };
    engine::GameObject* candidate = _shootingCont ? _shootingCont->GetTarget(_shootingRaduisFind, this) : nullptr;
    if (!_targetShooting)
        _targetShooting = candidate;
    else if (candidate && candidate != _targetShooting.get())
        takeNearer(candidate);
    // Enemies on the aggressor list compete as well. The nearest of them replaces the current
    // target only if it is nearer, and is taken outright when there is none. Entries whose enemy
    // is gone are skipped, and those 1000 units away or more are never chosen.
    if (!agrEnemiesList.empty()) {
        float best = 1000;
        Enemy* aggressor = nullptr;
        for (const engine::Ref<Enemy>& e : agrEnemiesList) {
            Enemy* enemy = e.get();
            if (enemy == nullptr) continue;
            const float d = engine::Vector3::Distance(enemy->transform()->position(), here);
            if (d < best) {
                best = d;
                aggressor = enemy;
            }
        }
        if (aggressor) {
            if (_targetShooting && _targetShooting.get() != aggressor->gameObject())
                takeNearer(aggressor->gameObject());
            else
                _targetShooting = aggressor->gameObject();
        }
    }
    // A new target behind a wall is dropped again in the same call, before the revolvers come out
    // or the ring is shown.
    if (!hadTarget && _targetShooting && !TargetVisible()) {
        _targetShooting = nullptr;
        return;
    }
    // Draws the revolvers and enters a shooting state. A walking hero without runAndShoot is left
    // out and goes on walking; the two shooting states need no second entry.
    if (_targetShooting && (_heroState == HeroState::idle || (_heroState == HeroState::walk && runAndShoot))) {
        if (engine::Transform* left = _revolverLeft.get()) left->gameObject()->SetActive(true);
        if (engine::Transform* right = _revolverRight.get()) right->gameObject()->SetActive(true);
        _revolverInHand = true;
        if (engine::Animator* anim = _anim.get()) anim->SetBool("pistolInHeand", true);
        SetStateAndAnim(_heroState == HeroState::walk ? HeroState::shootRun : HeroState::shoot);
    }
    HealthBarGr* bar = healthBar.get();
    if (!_targetShooting) {
        // The check for a set timer keeps later frames from starting the 3 s anew, which would
        // leave the bar up for as long as no target is found.
        if (bar && bar->IsHealthBarOn() && !bar->IsTimerSet()) bar->SetHideTimer(3);
        return;
    }
    if (bar && !bar->IsHealthBarOn()) bar->Show();
    if (TargetMarkerBeh* ring = targetCircle.get()) {
        if (!ring->gameObject()->activeSelf()) ring->gameObject()->SetActive(true);
        ring->transform()->setPosition(_targetShooting->transform()->position());
    }
}

// Casts a ray from 1.2 above the hero's origin toward the same height on the target and looks at
// the first collider only. The tag decides, not the object, so another enemy or a bullet in
// between still counts as a clear view, while a wall does not. The ray reaches 3 units past the
// search radius; a target farther than that is not seen.
bool HeroControllerShooter::TargetVisible() const {
    const engine::GameObject* target = _targetShooting.get();
    if (target == nullptr) return false;
    const engine::Vector3 from = transform()->position() + transform()->up() * 1.2f;
    const engine::Vector3 to = target->transform()->position() + target->transform()->up() * 1.2f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, NormalizedOrZero(to - from), hit, _shootingRaduisFind + 3,
                                  engine::LayerMask::All()))
        return false;
    const engine::Collider* collider = hit.collider.get();
    return collider && (collider->CompareTag("Enemy") || collider->CompareTag("Bullet"));
}

// One frame of fighting: first it settles whether the target is still in sight, then it fires if
// the pause is over and the hero faces the target, and last it turns him toward it. The order
// matters, since losing the target also lowers the state, and the firing and turning below check
// for that.
void HeroControllerShooter::ShootStep() {
    const float now = engine::Time::time();
    auto lowerState = [this] {
        if (_heroState == HeroState::shootRun) SetStateAndAnim(HeroState::walk);
        if (_heroState == HeroState::shoot) SetStateAndAnim(HeroState::idle);
    };
    if (!_targetShooting) lowerState();
    if (_targetShooting) {
        if (TargetMarkerBeh* ring = targetCircle.get()) {
            if (!ring->gameObject()->activeSelf()) ring->gameObject()->SetActive(true);
            ring->transform()->setPosition(_targetShooting->transform()->position());
        }
    } else {
        aimLoseTimeOut = 0;
        aimRotation = false;
    }
    bool mayFire = false;
    // aimLoseTimeOut is 0 while no countdown runs. If the target goes out of sight at time 10, it
    // becomes 12; seeing it again sets it back to 0, and past 12 the target is dropped. Until then
    // aimRotation stays on, so the hero keeps facing the hidden enemy without firing.
    if (_targetShooting && TargetVisible()) {
        aimRotation = true;
        aimLoseTimeOut = 0;
        mayFire = true;
    } else if (aimLoseTimeOut == 0) {
        aimLoseTimeOut = now + 2;
    } else if (aimLoseTimeOut < now && aimRotation) {
        aimRotation = false;
        _targetShooting = nullptr;
        aimLoseTimeOut = 0;
        lowerState();
    }
    // The pause runs down even while nothing can be fired at, so a hero who regains sight after it
    // may shoot at once.
    if (_shootingTimePausedInner > 0) {
        _shootingTimePausedInner -= engine::Time::deltaTime();
    } else if (mayFire && _targetShooting) {
        const bool right = _shootingHandLeftOrRight == "right";
        engine::Transform* muzzle = right ? shootingParts.shootPointRight.get() : shootingParts.shootPointLeft.get();
        const engine::Transform* target = _targetShooting->transform();
        const engine::Vector3 aim = target->position() + target->up();
        engine::Vector3 flat = aim - (transform()->position() + transform()->up());
        // Height is left out of the facing test: an enemy on a ledge straight ahead counts as
        // ahead. The shot itself still goes to the real aim point.
        flat.y = 0;
        const float angle = engine::Vector3::Angle(transform()->forward(), flat);
        // The 5 degrees at which the turning below settles pass this test. When it fails, neither
        // the hand nor the pause changes, so the shot is tried again on the next frame.
        if (muzzle && angle > 0 && angle < 10) {
            engine::Animator* anim = _anim.get();
            const std::string_view fireLayer = right ? kShootRight : kShootLeft;
            // Only the firing hand's layer gets weight, so the other arm does not play the recoil;
            // the next shot then comes from the other hand.
            SetLayerWeight(kShootLeft, right ? 0 : 1);
            SetLayerWeight(kShootRight, right ? 1 : 0);
            if (anim) anim->Play("Pistol_Shoot_Dual", anim->GetLayerIndex(fireLayer), 0);
            _shootingHandLeftOrRight = right ? "left" : "right";
            if (engine::ParticleSystem* flash = right ? _resolverRightEffect.get() : _resolverLeftEffect.get())
                flash->Play();
            Fire(muzzle, aim);
            if (TargetController* targets = TargetController::Instance.get()) targets->HeroShoot();
            // The pause starts only with a real shot.
            _shootingTimePausedInner = _shootingTimePaused;
        }
    }
    if ((_heroState == HeroState::shoot || _heroState == HeroState::shootRun) && aimRotation && _targetShooting) {
        const engine::Vector3 toTarget = _targetShooting->transform()->position() - transform()->position();
        // Settles 5 degrees off the line to the target, so the facing test never reads exactly 0.
        const engine::Quaternion wanted =
            engine::Quaternion::LookRotation(toTarget) * engine::Quaternion::Euler(0, -5, 0);
        // Only the yaw is kept, so the hero does not lean toward a target above or below him. At
        // 60 frames per second the factor below is 14 / 60, about 0.23 of the remaining turn per
        // frame.
        const engine::Quaternion yaw = engine::Quaternion::Euler(0, wanted.eulerAngles().y, 0);
        transform()->setRotation(
            engine::Quaternion::Slerp(transform()->rotation(), yaw, 14 * engine::Time::deltaTime()));
    }
}

// Aims from the muzzle, not from the hero's middle, so the bullets of both hands meet at the
// target point and tilt up or down as needed. Without a bullet prefab only the sound is heard.
void HeroControllerShooter::Fire(engine::Transform* from, engine::Vector3 aimPoint) {
    LevelManager* manager = LevelManager::Instance.get();
    if (AudioManager* sounds = AudioManager::Instance.get(); sounds && manager)
        sounds->AddAudioSourceByType(SoundTypes::Hero_revolver_shot, manager->gameObject(), true,
                                     engine::Random::Range(0.8f, 1.2f));
    const engine::GameObject* prefab = shootingParts.bulletPrefab.get();
    if (prefab == nullptr) return;
    const engine::Vector3 start = from->position();
    engine::GameObject* bullet = engine::Object::Instantiate(
        prefab, start, engine::Quaternion::LookRotation(aimPoint - start), manager ? manager->transform() : nullptr);
    if (HeroBullet* b = bullet->GetComponent<HeroBullet>()) {
        // The bullet gets its own copies of these values, so a later change to the hero's does not
        // affect bullets in flight.
        b->SetDamage(damage);
        b->SetCritMultiplier(critMultiplier);
        b->SetCritRate(critRate);
    }
}

// ----- animation -----

void HeroControllerShooter::SetStateAndAnim(HeroState state) {
    // Repeated calls with the same state do nothing, which lets FixedUpdate() ask for the walking
    // state on every step without resetting the layers.
    if (state == _heroState) return;
    _heroState = state;
    if (engine::Animator* anim = _anim.get()) anim->SetInteger("state", static_cast<int>(state));
    // The pistol layers are all cleared first and the new state then raises the ones it needs, so
    // no weight of the former state is left behind.
    SetLayerWeight(kAimIdle, 0);
    SetLayerWeight(kShootRight, 0);
    SetLayerWeight(kShootLeft, 0);
    SetLayerWeight(kIdleDual, 0);
    if (state == HeroState::idle) SetLayerWeight(kAxe, 0);
    switch (state) {
        case HeroState::idle:
            SetLayerWeight(kIdleDual, _revolverInHand ? 1 : 0);
            break;
        case HeroState::walk:
            if (_revolverInHand) SetLayerWeight(kIdleDual, 0.5f);
            break;
        case HeroState::shoot:
        case HeroState::shootRun:
            SetLayerWeight(kAimIdle, 1);
            break;
        default:
            break;
    }
}

void HeroControllerShooter::SetLayerWeight(std::string_view layer, float weight) {
    engine::Animator* anim = _anim.get();
    if (anim == nullptr) return;
    // A controller without the named layer gives a negative index, and the call is then skipped.
    if (const int index = anim->GetLayerIndex(layer); index >= 0) anim->SetLayerWeight(index, weight);
}

void HeroControllerShooter::BlendDirection(float val) {
    // Two blends at once would both drive the same animation value, so the running one is stopped
    // first.
    if (_swichDirectionShootRun.running()) StopCoroutine(_swichDirectionShootRun);
    _swichDirectionShootRun = StartCoroutine(fighters::BlendDirection(_anim, val));
}

engine::Routine HeroControllerShooter::StepSound() {
    // The footsteps belong to the arcade's sound service, absent in the arena scenes: only the pace runs.
    co_await engine::WaitForSeconds{0.4f};
}

// ----- damage, death and revival -----

void HeroControllerShooter::SetDamage(float damageValue, engine::Vector3 damagePoint) {
    if (_heroState == HeroState::dead) return;
    // Health stops at 0: with 10 left, a hit of 17 gives 0 and not -7. The exact comparison with 0
    // further down depends on this.
    heroHealth = std::max(0.0f, heroHealth - damageValue);
    if (HealthBarGr* bar = healthBar.get()) {
        if (!bar->IsHealthBarOn()) bar->Show();
        bar->UpdateHealthBar(heroHealth, startHealth, 0);
    }
    // Comes before the state changes to dead, as StartHitFlash() refuses a dead hero; the deadly
    // hit flashes too.
    StartHitFlash();
    if (CamShake* shake = CamShake::Instance.get())
        shake->Shake(ShakeType::HeroHitShooter, false, engine::Vector3::zero());
    // With a maximum of 100 the warning comes on below 25, not at 25 itself.
    if (heroHealth < startHealth * 0.25f)
        if (ShooterUI* ui = Hud()) ui->SetLastHPLayer(true);
    if (heroHealth != 0) return;
    // Set before the ragdoll is made, so that further hits are turned away at the top and the
    // movement and targeting steps stop.
    _heroState = HeroState::dead;
    if (ShooterUI* ui = Hud()) {
        ui->ShowLose();
        ui->SetLastHPLayer(false);
    }
    if (HealthBarGr* bar = healthBar.get()) bar->HideNow();
    if (TargetController* targets = TargetController::Instance.get()) targets->HideHealthBars();
    TurnOnRagDoll(damagePoint);
}

void HeroControllerShooter::StartHitFlash() {
    // A hit during a flash starts no second one; the flag is handed to the routine along with the
    // hero's transform.
    if (isLightEffectOn || _heroState == HeroState::dead) return;
    StartCoroutine(fighters::HitFlash(transform(), "HeroShooter", false, isLightEffectOn));
}

void HeroControllerShooter::TurnOnRagDoll(engine::Vector3 damagePoint) {
    // The living body is taken out of the physics so that it does not collide with the ragdoll put
    // in the same place.
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(true);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
    const engine::GameObject* prefab = shootingParts.heroRagdollPrefab.get();
    if (prefab) {
        ragDoll = engine::Object::Instantiate(prefab, transform()->position(), transform()->rotation());
        fighters::CopyPose(transform(), ragDoll->transform(), false);
    }
    // The hero object itself stays active: it starts the push routine below and is revived on the
    // same spot.
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(false);
    // A trap passes the hero's own position: its kill pushes nothing.
    if (engine::GameObject* torso = fighters::RagdollTorso(ragDoll.get()))
        StartCoroutine(fighters::PushRagdoll(torso, NormalizedOrZero(transform()->position() - damagePoint)));
}

void HeroControllerShooter::Revive() {
    heroHealth = startHealth;
    if (HealthBarGr* bar = healthBar.get()) {
        if (!bar->IsHealthBarOn()) bar->Show();
        bar->UpdateHealthBar(heroHealth, startHealth, 0);
    }
    // Takes back, step by step, what the death did: the ragdoll goes, and the physics body, the
    // capsule and the two hidden children return. The hero's position is not changed.
    _heroState = HeroState::idle;
    if (ragDoll) engine::Object::Destroy(ragDoll.get());
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(false);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(true);
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(true);
    if (TargetController* targets = TargetController::Instance.get()) targets->ReviveEnemy();
}

int HeroControllerShooter::GetCurrHp() const {
    // Before SetHeroData() has set a maximum, the current health stands in for it and a living
    // hero reads 100. Otherwise 30 of 120 reads 25.
    const float maximum = startHealth > 0 ? startHealth : heroHealth;
    if (maximum <= 0) return 0;
    return std::clamp(engine::Mathf::RoundToInt(heroHealth / maximum * 100), 0, 100);
}

// ----- enemies -----

void HeroControllerShooter::AddEnemyToAgrList(Enemy* enemy) {
    if (enemy == nullptr) return;
    // An enemy is listed once however often it reports itself, so a single removal is enough.
    for (const engine::Ref<Enemy>& e : agrEnemiesList)
        if (e.get() == enemy) return;
    agrEnemiesList.emplace_back(enemy);
}

void HeroControllerShooter::RemoveEnemyFromAgrList(Enemy* enemy) {
    // The target is released before the entry goes. A null argument skips that and only clears
    // entries whose enemy no longer exists.
    if (enemy) EnemyKilled(enemy->transform());
    std::erase_if(agrEnemiesList, [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
}

void HeroControllerShooter::EnemyKilled(engine::Transform* enemy) {
    TargetMarkerBeh* ring = targetCircle.get();
    if (enemy && _targetShooting.get() == enemy->gameObject()) {
        _targetShooting = nullptr;
        if (ring) ring->gameObject()->SetActive(false);
    }
    // Also covers a target that has already vanished by itself, whose ring would otherwise stay on
    // the ground.
    if (!_targetShooting && ring) ring->gameObject()->SetActive(false);
    const TargetController* targets = TargetController::Instance.get();
    // The coins are gathered once the room has no enemies left, so the last one must already be
    // off the controller's list when this is called.
    if (targets && targets->EnemyList().empty()) StartCoroutine(CollectCoins());
}

engine::Routine HeroControllerShooter::CollectCoins() {
    co_await engine::WaitForSeconds{0.2f};
    if (ParticleManager* coins = ParticleManager::instance.get())
        coins->CollectAllParticlesOfType(ParticleManager::ParticleTypes::Money);
    // The manager is looked up anew on every pass, because it may disappear during a wait; the
    // loop then simply ends.
    while (ParticleManager::instance && ParticleManager::instance->SystemsCurrentlyCollecting() > 0)
        co_await engine::WaitForSeconds{0.5f};
    co_await engine::WaitForSeconds{0.2f};
}

// ----- contacts -----

void HeroControllerShooter::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (other.CompareTag("traps")) {
        if (_heroState == HeroState::dead) return;
        if (Trap* trap = go->GetComponentInParent<Trap>()) {
            // The trap itself decides whether this contact hurts; a result of 0 or less means no
            // harm.
            const float hurt = trap->IsHitByTrap();
            if (hurt > 0) {
                if (HealthBarGr* bar = healthBar.get()) bar->Show();
                SetDamage(hurt, transform()->position());
            }
        }
        return;
    }
    // A second collider of the hero may report the same zone in the same step.
    if (go->name() != "OutZone" || go->destroyPending()) return;
    engine::Object::Destroy(go);
    SetStateAndAnim(HeroState::idle);
    // waitInit stops movement, targeting and firing until InitHero() sets idle for the next room.
    // The animator values are written again below because SetStateAndAnim() returns early when he
    // was idle already.
    _heroState = HeroState::waitInit;
    if (engine::Animator* anim = _anim.get()) anim->SetInteger("state", 0);
    SetLayerWeight(kIdleDual, _revolverInHand ? 1 : 0);
    // Keeps the hero from falling while the rooms are exchanged; InitHero() makes him dynamic
    // again and clears his speed.
    if (engine::Rigidbody* rb = _rb.get()) rb->setIsKinematic(true);
    if (CameraFollowShooter* rig = CameraFollowShooter::Instance.get()) rig->SetCameraFollow(false);
    if (LevelManager* manager = LevelManager::Instance.get()) StartCoroutine(manager->LoadNext());
}

// ----- editor entry points -----

void HeroControllerShooter::StopHero() {
    // The flag holds back only FixedUpdate(); Update() does not look at it, so he can still find a
    // target and shoot while he stands.
    _heroStopped = true;
    SetStateAndAnim(HeroState::idle);
    StartCoroutine(StopHeroRoutine());
}

engine::Routine HeroControllerShooter::StopHeroRoutine() {
    co_await engine::WaitForSeconds{1};
    _heroStopped = false;
}

void HeroControllerShooter::Restart() {
    // As at the start of a room, nothing is targeted until the stick is pushed again. The place
    // comes from shootingParts.spawnPoint, not from the _heroSpawm that SetPositionStart() uses.
    firstMove = false;
    heroHealth = startHealth;
    if (TargetController* targets = TargetController::Instance.get()) targets->HeroFirstMove(false);
    if (const engine::Transform* spawn = shootingParts.spawnPoint.get()) transform()->setPosition(spawn->position());
    _heroState = HeroState::idle;
}

// References such as the animator, the joystick, the ring and the health bar are not registered,
// since Awake() and InitHero() find them at run time.
void HeroControllerShooter::Bind(engine::ClassInfo<HeroControllerShooter>& c) {
    c.Field("_revolverLeft", &HeroControllerShooter::_revolverLeft);
    c.Field("_revolverRight", &HeroControllerShooter::_revolverRight);
    c.Field("_heroSpawm", &HeroControllerShooter::_heroSpawm);
    c.Field("_heroStopped", &HeroControllerShooter::_heroStopped);
    c.Field("_shootingTimePausedInner", &HeroControllerShooter::_shootingTimePausedInner);
    c.Field("_shootingHandLeftOrRight", &HeroControllerShooter::_shootingHandLeftOrRight);
    c.Field("_soundValueStep", &HeroControllerShooter::_soundValueStep);
    c.Field("_heroState", &HeroControllerShooter::_heroState);
    c.Field("_targetShooting", &HeroControllerShooter::_targetShooting);
    c.Field("_revolverInHand", &HeroControllerShooter::_revolverInHand);
    c.Field("_lastDiractionShotSpeed", &HeroControllerShooter::_lastDiractionShotSpeed);
    c.Field("_speedHero", &HeroControllerShooter::_speedHero);
    c.Field("runAndShoot", &HeroControllerShooter::runAndShoot);
    c.Field("heroHealth", &HeroControllerShooter::heroHealth);
    c.Field("damage", &HeroControllerShooter::damage);
    c.Field("fireRate", &HeroControllerShooter::fireRate);
    c.Field("critMultiplier", &HeroControllerShooter::critMultiplier);
    c.Field("critRate", &HeroControllerShooter::critRate);
    c.Field("_shootingRaduisFind", &HeroControllerShooter::_shootingRaduisFind);
    c.Field("_shootingTimePaused", &HeroControllerShooter::_shootingTimePaused);
    c.Field("shootingParts", &HeroControllerShooter::shootingParts);
    c.Field("zMoveMult", &HeroControllerShooter::zMoveMult);
    c.Field("startHealth", &HeroControllerShooter::startHealth);
    c.Field("isLightEffectOn", &HeroControllerShooter::isLightEffectOn);
    c.Field("isInit", &HeroControllerShooter::isInit);
    c.Field("firstMove", &HeroControllerShooter::firstMove);
    c.Field("aimRotation", &HeroControllerShooter::aimRotation);
    c.Field("aimLoseTimeOut", &HeroControllerShooter::aimLoseTimeOut);
    c.Method("InitHero", &HeroControllerShooter::InitHero);
    c.Method("SetIntroWalk", &HeroControllerShooter::SetIntroWalk);
    c.Method("SetPositionStart", &HeroControllerShooter::SetPositionStart);
    c.Method("Revive", &HeroControllerShooter::Revive);
    c.Method("StopHero", &HeroControllerShooter::StopHero);
    c.Method("Restart", &HeroControllerShooter::Restart);
    c.Method("SetHeroData", &HeroControllerShooter::SetHeroData);
}
