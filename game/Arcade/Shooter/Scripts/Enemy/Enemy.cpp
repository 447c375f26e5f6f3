/*
 * Drives one arena enemy as a state machine stepped from FixedUpdate: it idles or wanders, notices
 * the hero, chases, aims and attacks until SetDamage empties its health and Die turns it into a
 * falling corpse. The steps share enemyState and run one after another in a tick, so a state set
 * by an early step is acted on by the later ones. AttackTiming only decides when an attack begins
 * and sets the "Fire" trigger; the shot, the axe blow and the end of the attack come through
 * methods registered by name in Bind. Waiting flags such as isShootInProcess hold the enemy in
 * place until those calls arrive.
 */
#include "game/Arcade/Fighters/FighterBody.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBomb.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyStone.h"
#include "game/Arcade/Shooter/Scripts/Enemy/NavMeshPathUpdater.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"
#include "game/Arcade/Shooter/Scripts/World/ParticleManager.h"

ENGINE_REGISTER_CLASS(Enemy)

void EnemyParts::Bind(engine::ClassInfo<EnemyParts>& c) {
    c.Field("bulletPrefab", &EnemyParts::bulletPrefab);
    c.Field("shootPoint", &EnemyParts::shootPoint);
    c.Field("bodyRB", &EnemyParts::bodyRB);
    c.Field("headRB", &EnemyParts::headRB);
}

namespace {

constexpr float kHitPushDistance = 0.1f;

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    // A zero-length vector counts as angle 0, so a hero exactly above or below the enemy passes
    // AimStep's facing test.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN;
    // the clamp prevents that.
    const float c = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

bool Enemy::IsSniper() const { return shotType == ShotTypes::SingleSniper; }
bool Enemy::IsThrower() const { return enemyType == EnemyTypes::Bomber || enemyType == EnemyTypes::Stone; }
float Enemy::AttackReach() const { return enemyType == EnemyTypes::Axe ? hitAxeRadius : attackRadius; }

void Enemy::Start() {
    pathUpdater = gameObject()->AddComponent<NavMeshPathUpdater>();
    pathUpdater->Init();
    hero = HeroControllerShooter::instance;
    animator = GetComponent<engine::Animator>();
    // While the enemy lives, its limbs are kinematic with their colliders off, so the animator
    // poses them and the root's own collider takes the hits. Die reverses this.
    SetKinematic(true);
    // The health set in the scene is taken as the full bar, so it must hold its starting value
    // before Start runs.
    maxHealth = health;
    // Turns shots per second into seconds between shots: a fireRate of 2 gives a pause of 0.5 s.
    firePause = 1 / fireRate;
    if ((enemyType == EnemyTypes::Pistol || enemyType == EnemyTypes::Rifle) && enemyParts.shootPoint)
        fireVFX = enemyParts.shootPoint->gameObject()->GetComponent<engine::ParticleSystem>();
    rb = GetComponent<engine::Rigidbody>();
    if (auto bar = engine::Resources::Load<engine::GameObject>(kHealthBarPath))
        if (engine::GameObject* made = engine::Object::Instantiate(bar.get(), transform()))
            healthBar = made->GetComponent<HealthBarGr>();
    startPosition = transform()->position();
    // Children are found by position: index 1 is the body that shrinks briefly on a hit, index 2
    // the sniper's aim line. Reordering them in the prefab breaks both.
    if (transform()->childCount() > 1) enemyBody = transform()->GetChild(1);
    if (IsSniper() && transform()->childCount() > 2) {
        engine::GameObject* line = transform()->GetChild(2)->gameObject();
        line->SetActive(true);
        aimLineRenderer = line->GetComponent<engine::LineRenderer>();
        // The width is authored in hundredths of a unit, so 5 becomes 0.05. The field is
        // overwritten, so this scaling must happen once.
        aimMaxWidth *= 0.01f;
        if (engine::LineRenderer* l = aimLineRenderer.get()) l->widthCurve = WidthCurve(aimMaxWidth);
        line->SetActive(false);
    }
}

// The line starts at width 0 and reaches `end` at its far end, with flat tangents that ease both
// ends.
engine::AnimationCurve Enemy::WidthCurve(float end) {
    return engine::AnimationCurve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{1, end, 0, 0}});
}

// The order of steps matters. Perception runs before Wander, so an enemy that notices the hero
// does not take another wandering step. AimStep can enter Shoot, AttackTiming then sees it in the
// same tick, and DistanceCheck can still switch to FollowHero in time for Chase.
void Enemy::FixedUpdate() {
    if (enemyState == EnemyStates::Dead) return;
    // Movement is done with MovePosition, so velocity left by collisions is cleared each step;
    // otherwise the enemy would drift while aiming or shooting.
    if (engine::Rigidbody* body = rb.get(); body != nullptr && enemyState != EnemyStates::Idle)
        body->setVelocity({0, 0, 0});
    if (enemyState == EnemyStates::Idle || enemyState == EnemyStates::Walk) {
        Perception();
        if (enemyState == EnemyStates::Walk) {
            Wander();
        } else if (enemyState == EnemyStates::Idle && idleLogic == IdleLogic::Walk) {
            WalkIfIdle();
            Wander();
        }
    }
    // Until the hero's first move the enemy can only idle or wander; Perception tests the same
    // flag.
    if (!heroFirstMove) return;
    if (enemyState == EnemyStates::Aim) AimStep();
    if (enemyState == EnemyStates::Shoot) AttackTiming();
    if (enemyState == EnemyStates::Shoot || enemyState == EnemyStates::Aim) DistanceCheck();
    if (enemyState == EnemyStates::FollowHero) Chase();
}

// Has a side effect: a dead hero sends the enemy to idle. A missing hero returns false too, but
// leaves the state as it is. AimStep and AttackTiming call it before TurnToHero, which uses the
// hero without a check.
bool Enemy::HeroLives() {
    HeroControllerShooter* h = hero.get();
    if (h == nullptr) return false;
    if (h->CurrentHeroState() == HeroState::dead) {
        GoIdle();
        return false;
    }
    return true;
}

// Decides whether to aim or, for an axe enemy, to chase. The radius depends on the state:
// sensRadius for a shooter at rest, the attack reach during a chase, and hitAxeRadius for an axe
// enemy at rest.
void Enemy::Perception() {
    HeroControllerShooter* h = hero.get();
    if (h == nullptr || h->CurrentHeroState() == HeroState::dead || !heroFirstMove || isShootInProcess) return;
    const engine::Vector3 toHero = h->transform()->position() - transform()->position();
    const float d = toHero.magnitude();
    float radius = sensRadius;
    if (enemyState == EnemyStates::FollowHero) {
        radius = AttackReach();
    } else if (enemyType == EnemyTypes::Axe) {
        radius = hitAxeRadius;
        // An axe enemy at rest must close in first. With hitAxeRadius 2 and sensRadius 10, a hero
        // 5 away starts a chase from any side, while one 1.5 away is attacked only if inside the
        // view cone.
        if (hitAxeRadius < d && d < sensRadius) {
            StartChase();
            return;
        }
    }
    // viewAngle is measured from the forward axis to one side, so a value of 60 covers a cone of
    // 120 degrees.
    if (d <= radius && AngleBetween(transform()->forward(), toHero) < viewAngle) {
        enemyState = EnemyStates::Aim;
        SetTrigger("Aim");
        MakeAggressive();
        SetSpeed(0);
    }
}

void Enemy::StartChase() {
    enemyState = EnemyStates::FollowHero;
    SetTrigger("Move");
    SetSpeed(2);
    MakeAggressive();
}

// Works in two stages: it first picks a point once the wait is over, then walks there over many
// ticks. One candidate is drawn per tick, and a rejected one is replaced on the next tick.
void Enemy::Wander() {
    if (!walkPoint) {
        if (engine::Time::time() < timeGetToPoint + waitOnPoint) return;
        const engine::Vector2 u = engine::Random::insideUnitCircle();
        // Points are taken around the start position rather than the current one, so repeated
        // walks don't carry the enemy away from its post.
        const engine::Vector3 candidate = startPosition + engine::Vector3{u.x * walkRadius, 0, u.y * walkRadius};
        engine::NavMeshHit hit;
        // Very short walks are refused: with walkRadius 4 the point must be more than 2 units
        // away. It must also lie near the navigation mesh.
        if (engine::Vector3::Distance(candidate, transform()->position()) > walkRadius * 0.5f &&
            NavMeshPathUpdater::SamplePosition(candidate, hit, 2)) {
            walkPoint = candidate;
            SetTrigger("Move");
            SetSpeed(1);
        }
        if (!walkPoint) return;
    }
    pathUpdater->CalculatePath(*walkPoint);
    // Arriving and losing the path end the same way: GoIdle drops the point and starts the wait. A
    // wandering enemy is put back into Walk by WalkIfIdle on a later tick and spends the wait
    // inside Wander.
    if (engine::Vector3::Distance(transform()->position(), *walkPoint) < 0.1f ||
        pathUpdater->Path.status != engine::NavMeshPathStatus::PathComplete) {
        GoIdle();
        return;
    }
    StepToWaypoint(walkSpeed);
}

void Enemy::Chase() {
    HeroControllerShooter* h = hero.get();
    if (h == nullptr) return;
    // The path is planned again each tick because the hero keeps moving.
    pathUpdater->CalculatePath(h->transform()->position());
    if (pathUpdater->Path.status != engine::NavMeshPathStatus::PathComplete) {
        GoIdle();
        return;
    }
    // During a hit's knock-back the tween moves the same rigidbody through MovePosition, so a step
    // here would compete with it.
    if (!hitMoveRb) StepToWaypoint(runSpeed);
    // In FollowHero this tests the attack reach, which makes it the way out of the chase into Aim.
    Perception();
}

// Moves one physics step toward the next waypoint and turns that way. Height is ignored, so the
// direction stays level; a waypoint reached almost exactly gives a zero step instead of a division
// by zero.
void Enemy::StepToWaypoint(float speed) {
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 toWaypoint = Flat(pathUpdater->GetNextWaypoint() - position);
    const float length = toWaypoint.magnitude();
    const engine::Vector3 direction = length > 1e-5f ? toWaypoint / length : engine::Vector3{};
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 step = direction * (speed * dt);
    engine::NavMeshHit hit;
    // A step that would end more than 0.3 from the navigation mesh is dropped whole, turn
    // included.
    if (!NavMeshPathUpdater::SamplePosition(position + step, hit, 0.3f)) return;
    if (engine::Rigidbody* body = rb.get())
        body->MovePosition(position + step);
    else
        transform()->setPosition(position + step);
    if (toWaypoint.sqrMagnitude() >= 1e-10f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(toWaypoint);
        // Slerp takes a share of the remaining angle, so the turn slows as it closes. With
        // rotationSpeed 10 and a 0.02 s step, a fifth of what is left is covered each time.
        transform()->setRotation(engine::Quaternion::Slerp(transform()->rotation(), look, rotationSpeed * dt));
    }
}

// Turns at a capped, constant rate, unlike StepToWaypoint: aimRotationSpeed 180 with a 0.02 s step
// gives at most 3.6 degrees. Requires a live hero reference. Returns the level direction to the
// hero so that AimStep can measure how far off the enemy still is.
engine::Vector3 Enemy::TurnToHero() {
    const engine::Vector3 direction = Flat(hero->transform()->position() - transform()->position());
    if (direction.sqrMagnitude() < 1e-12f) return direction;
    const float yaw = engine::Quaternion::LookRotation(direction).eulerAngles().y;
    const engine::Quaternion wanted = engine::Quaternion::Euler(0, yaw, 0);
    transform()->setRotation(engine::Quaternion::RotateTowards(transform()->rotation(), wanted,
                                                               aimRotationSpeed * engine::Time::fixedDeltaTime()));
    return direction;
}

// Turns until the hero is within the facing limit, then hands over to the attack. A sniper needs 1
// degree because it locks onto a spot; the others start at 10 and keep turning in AttackTiming.
void Enemy::AimStep() {
    if (!HeroLives()) return;
    const engine::Vector3 direction = TurnToHero();
    const float limit = IsSniper() ? 1.0f : 10.0f;
    if (!(AngleBetween(transform()->forward(), direction) < limit)) return;
    const float now = engine::Time::time();
    if (IsSniper()) {
        // The routine sets AimSniper as its first act, so later ticks don't reach this line and
        // start a second lock.
        StartCoroutine(SniperLockOn());
        return;
    }
    if (enemyType == EnemyTypes::Axe) {
        waitForAxeHit = true;
        axeHitStopTime = now;
    }
    // lastFireTime is set back so that the shot comes after the random delay, whatever the pause.
    // With now 10, a pause of 1 and a draw of 0.8 it becomes 9.8, and AttackTiming fires once the
    // time passes 10.8. After its first attack an axe enemy keeps the real time of its last swing,
    // so its full pause applies.
    if (firstShoot) {
        firstShoot = false;
        lastFireTime = now - firePause + engine::Random::Range(0.5f, 2.0f);
    } else if (enemyType != EnemyTypes::Axe) {
        lastFireTime = now - firePause + engine::Random::Range(0.3f, 0.8f);
    }
    enemyState = EnemyStates::Shoot;
}

void Enemy::AttackTiming() {
    if (!HeroLives()) return;
    // A sniper stays still here because its shot goes to the position stored by SniperLockOn.
    if (!IsSniper()) TurnToHero();
    const float now = engine::Time::time();
    if (now > lastFireTime + firePause) {
        // Stays set until shotEnd; until then Perception and DistanceCheck do nothing, so the
        // attack is not broken off by the hero moving away.
        isShootInProcess = true;
        SetTrigger("Fire");
        lastFireTime = now;
        // No step in FixedUpdate handles AxeHit, so the enemy stands until AxeHitEnd or a death
        // changes the state.
        if (enemyType == EnemyTypes::Axe) enemyState = EnemyStates::AxeHit;
    } else if (enemyType == EnemyTypes::Axe && now - axeHitStopTime > 0.3f) {
        waitForAxeHit = false;
        enemyState = EnemyStates::Aim;
    }
}

// Leaves the attack only beyond 110% of the reach. With a reach of 10 the chase starts past 11 but
// ends at 10, and this gap keeps the enemy from flickering between the two states at the edge.
void Enemy::DistanceCheck() {
    if (waitForSniperShot || waitForAxeHit || isShootInProcess) return;
    HeroControllerShooter* h = hero.get();
    if (h == nullptr) return;
    if (engine::Vector3::Distance(h->transform()->position(), transform()->position()) > 1.1f * AttackReach()) {
        enemyState = EnemyStates::FollowHero;
        SetTrigger("Move");
        SetSpeed(2);
    }
}

void Enemy::effectShotPlay() {
    // The call may arrive after the enemy has died or changed state; such a late shot is dropped.
    if (enemyState != EnemyStates::Shoot && enemyState != EnemyStates::Aim) return;
    if (IsThrower()) {
        ThrowProjectile();
        return;
    }
    if (engine::ParticleSystem* fx = fireVFX.get()) fx->Play();
    FireBullet();
}

void Enemy::SpawnBullet(engine::Vector3 direction) {
    engine::GameObject* prefab = enemyParts.bulletPrefab.get();
    engine::Transform* muzzle = enemyParts.shootPoint.get();
    if (prefab == nullptr || muzzle == nullptr) return;
    // Without a usable direction the bullet takes the enemy's own facing.
    const engine::Quaternion along =
        direction.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(direction) : transform()->rotation();
    engine::GameObject* made = engine::Object::Instantiate(prefab, muzzle->position(), along, arena::ModeTransform());
    if (made == nullptr) return;
    if (auto* bullet = made->GetComponent<EnemyBullet>()) {
        bullet->Damage(damage);
        bullet->Speed(bulletSpeed);
    }
}

void Enemy::FireBullet() {
    HeroControllerShooter* h = hero.get();
    engine::Transform* muzzle = enemyParts.shootPoint.get();
    if (h == nullptr || muzzle == nullptr) return;
    // The sniper's line runs between two root positions, the stored hero position and its own, and
    // ignores where the hero is now. The others aim from the muzzle at a point one unit above the
    // hero's root.
    const engine::Vector3 direction = IsSniper()
                                          ? sniperShootHeroPos - transform()->position()
                                          : h->transform()->position() + h->transform()->up() - muzzle->position();
    SpawnBullet(direction);
    arena::PlaySound(enemyType == EnemyTypes::Rifle ? SoundTypes::Enemy_riffle_shot : SoundTypes::Enemy_pistol_shot,
                     arena::ModeObject(), arena::RandomPitch());
    switch (shotType) {
        case ShotTypes::ThreeFanned:
            // The middle bullet has already been spawned, so a fanAngle of 15 gives bullets at
            // -15, 0 and 15 degrees around the vertical.
            SpawnBullet(engine::Quaternion::AngleAxis(fanAngle, engine::Vector3::up()) * direction);
            SpawnBullet(engine::Quaternion::AngleAxis(-fanAngle, engine::Vector3::up()) * direction);
            break;
        case ShotTypes::ThreeInARow:
            // With bulletsThreeInARow 3, shots one and two leave the count at 1 and 2 and set the
            // short pause. The third resets the count, restores the normal pause and restarts it
            // from this moment.
            if (++countThreeInARow < bulletsThreeInARow) {
                firePause = 1 / fireRateThreeInARow;
            } else {
                countThreeInARow = 0;
                firePause = 1 / fireRate;
                lastFireTime = engine::Time::time();
            }
            break;
        case ShotTypes::SingleSniper:
            // Returning to Aim makes the sniper take a new lock for each shot. The waiting flag
            // must fall before DistanceCheck, which returns at once while it is set.
            if (enemyState == EnemyStates::Shoot) {
                enemyState = EnemyStates::Aim;
                waitForSniperShot = false;
                DistanceCheck();
            }
            break;
        case ShotTypes::Single:
            break;
    }
}

// Throws the projectile held as the hand's first child rather than creating one, so an empty hand
// throws nothing. AddNewBomb refills the hand half a second later.
void Enemy::ThrowProjectile() {
    engine::Transform* hand = enemyParts.shootPoint.get();
    HeroControllerShooter* h = hero.get();
    if (hand == nullptr || hand->childCount() == 0 || h == nullptr) return;
    engine::Transform* projectile = hand->GetChild(0);
    const Throw launch =
        BallisticThrow(projectile->position(), h->transform()->position(), engine::Physics::gravity().y);
    // Detached with its world position kept, so the flight starts from the hand and no longer
    // follows the enemy's movement.
    projectile->SetParent(arena::ModeTransform(), true);
    arena::PlaySound(SoundTypes::DynamitThrow, gameObject(), -100);
    if (auto* bomb = projectile->gameObject()->GetComponent<EnemyBomb>()) {
        bomb->Damage(damage);
        bomb->Radius(bombRadius);
        bomb->Throw(launch.velocity, launch.time);
    } else if (auto* stone = projectile->gameObject()->GetComponent<EnemyStone>()) {
        stone->Damage(damage);
        stone->Throw(launch.velocity);
    }
    Invoke("AddNewBomb", 0.5f);
}

void Enemy::AddNewBomb() {
    if (enemyState == EnemyStates::Dead) return;
    engine::GameObject* prefab = enemyParts.bulletPrefab.get();
    engine::Transform* hand = enemyParts.shootPoint.get();
    if (prefab == nullptr || hand == nullptr) return;
    engine::Object::Instantiate(prefab, hand->position(), hand->rotation(), hand);
}

// Fixes the hero's position at this moment, shows the aim line for most of aimTime and then allows
// the shot. The hero can leave the marked spot during that time, since the bullet still goes
// there.
engine::Routine Enemy::SniperLockOn() {
    enemyState = EnemyStates::AimSniper;
    HeroControllerShooter* h = hero.get();
    engine::LineRenderer* line = aimLineRenderer.get();
    if (h == nullptr) co_return;
    const engine::Vector3 up = transform()->up();
    const engine::Vector3 origin = transform()->position() + up * 1.2f;
    const engine::Vector3 heroPosition = h->transform()->position();
    const engine::Vector3 aimed = heroPosition + up * 1.2f;
    const engine::Vector3 direction = aimed - origin;
    auto found = engine::Physics::RaycastAll(origin, direction, attackRadius, engine::LayerMask::All());
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    // RaycastAll promises no order, so the hits are sorted to make the loop stop at the nearest
    // one that counts.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    engine::Vector3 end = aimed;
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
        // Only static scenery and the hero end the line; it passes through other enemies and loose
        // objects.
        if (go == nullptr || !(go->isStatic() || go->tag() == "Hero")) continue;
        end = {hit.point.x, heroPosition.y, hit.point.z};
        break;
    }
    const float length = engine::Vector3::Distance(transform()->position(), end);
    if (line != nullptr) {
        // The width grows with length at a sixteenth of the maximum per unit. With a maximum of
        // 0.05, a line of 8 gets 0.025; below 6.4 it stays at 0.02, and from 16 on at 0.05.
        const float width = std::clamp(length * aimMaxWidth * 0.0625f, aimMaxWidth * 0.4f, aimMaxWidth);
        line->widthCurve = WidthCurve(width);
        line->gameObject()->SetActive(true);
        engine::Transform* lt = line->transform();
        const float sx = lt->localScale().x * transform()->localScale().x;
        // The points are in local space, so the world length is divided by both scales and split
        // into eighths. A length of 8 at scale 1 puts the nine points at 0 to 8.
        const float s = sx != 0 ? length / sx * 0.125f : 0;
        line->setPositionCount(9);
        for (int i = 0; i < 9; ++i) line->SetPosition(i, engine::Vector3{static_cast<float>(i) * s, 0, 0});
        const engine::Vector3 scale = lt->localScale();
        // The previous lock left the height at 0, so it is reset before the new tween. Killing the
        // old tween keeps two of them from writing the same scale.
        lt->setLocalScale({scale.x, 1, scale.z});
        engine::Tweens::Kill(lt);
        engine::Tweens::To([lt] { return lt->localScale().y; },
                           [ref = engine::Ref<engine::Transform>(lt)](float y) {
                               if (engine::Transform* t = ref.get()) {
                                   const engine::Vector3 v = t->localScale();
                                   t->setLocalScale({v.x, y, v.z});
                               }
                           },
                           0.0f, aimTime)
            ->SetTarget(lt);
    }
    sniperShootHeroPos = heroPosition;
    waitForSniperShot = true;
    // The wait ends a quarter second before aimTime: with 1.5 the line disappears after 1.25 s.
    co_await engine::WaitForSeconds(aimTime - 0.25f);
    if (engine::LineRenderer* l = aimLineRenderer.get()) l->gameObject()->SetActive(false);
    // If the state changed during the wait, for example through Die, it must not be overwritten
    // with Shoot.
    if (enemyState == EnemyStates::AimSniper) enemyState = EnemyStates::Shoot;
}

// Measures the distance again at the moment of the blow, so a hero who stepped back in time is not
// hit. The 0.3 is slack: a hitAxeRadius of 2 reaches 2.3.
void Enemy::ExtractEndAnim() {
    HeroControllerShooter* h = hero.get();
    if (h == nullptr) return;
    if (engine::Vector3::Distance(h->transform()->position(), transform()->position()) <= hitAxeRadius + 0.3f) {
        h->SetDamage(damage, transform()->position());
        arena::PlaySound(SoundTypes::Hero_hit, arena::ModeObject(), arena::RandomPitch());
    }
}

void Enemy::AxeHitEnd() {
    if (enemyState == EnemyStates::Dead) return;
    waitForAxeHit = false;
    enemyState = EnemyStates::Aim;
    DistanceCheck();
}

void Enemy::shotEnd() { isShootInProcess = false; }

// Reacts to a noise within sensRadius after half a second, in any direction. The flag keeps
// further noises from queuing more reactions.
void Enemy::CheckIfCanHear() {
    HeroControllerShooter* h = hero.get();
    if (enemyState != EnemyStates::Idle || isReactionDelayOn || h == nullptr) return;
    if (engine::Vector3::Distance(h->transform()->position(), transform()->position()) < sensRadius) {
        isReactionDelayOn = true;
        Invoke("ReactionDelay", 0.5f);
    }
}

// A hit on another enemy carries half as far as a noise but is answered twice as fast: with
// sensRadius 10, within 5 units and after 0.25 s.
void Enemy::EnemyHitCheckIfCanHear(engine::Vector3 hitEnemyPos) {
    if (enemyState != EnemyStates::Idle || isReactionDelayOn) return;
    if (engine::Vector3::Distance(hitEnemyPos, transform()->position()) < sensRadius * 0.5f) {
        isReactionDelayOn = true;
        Invoke("ReactionDelay", 0.25f);
    }
}

void Enemy::CheckPackToAtackHero(int pack) {
    if (pack == packNumber) ReactionDelay();
}

// Checks the state again because the enemy may have begun to aim, or died, during the delay.
void Enemy::ReactionDelay() {
    if (enemyState == EnemyStates::Idle || (enemyState == EnemyStates::Walk && idleLogic == IdleLogic::Walk))
        StartChase();
}

void Enemy::MakeAggressive() {
    if (isAgress) return;
    // Raised before the pack is told, so a call that comes back through CheckPackToAtackHero and
    // StartChase ends at the test above.
    isAgress = true;
    if (TargetController* targets = TargetController::Instance.get()) targets->CheckPackState(packNumber);
    if (HeroControllerShooter* h = hero.get()) h->AddEnemyToAgrList(this);
}

void Enemy::HideHealthBar() {
    if (HealthBarGr* bar = healthBar.get()) bar->HideNow();
}

void Enemy::Revive() {
    enemyState = EnemyStates::Idle;
    isShootInProcess = false;
}

void Enemy::WalkIfIdle() {
    if (enemyState == EnemyStates::Idle && idleLogic == IdleLogic::Walk) enemyState = EnemyStates::Walk;
}

void Enemy::SetDamage(float damageValue, engine::Vector3 bulletDirection) {
    if (enemyState == EnemyStates::Dead) return;
    MakeAggressive();
    health -= damageValue;
    // Clamping makes the exact comparison with 0 below work: health 10 and damage 15 give -5, then
    // 0, and Die runs.
    if (health <= 0) health = 0;
    if (HealthBarGr* bar = healthBar.get()) {
        bar->Show();
        bar->UpdateHealthBar(health, maxHealth, 0);
        bar->SetHideTimer(3);
    }
    if (health > 0) StartCoroutine(HitFlash());
    if (TargetController* targets = TargetController::Instance.get())
        targets->EnemyHitCheckIfCanHear(transform()->position());
    if (engine::Rigidbody* body = rb.get()) {
        // Stops Chase from stepping until the push is over, a tenth of a unit in a tenth of a
        // second.
        hitMoveRb = true;
        const engine::Vector3 to = body->position() + bulletDirection.normalized() * kHitPushDistance;
        engine::Tweens::To(
            [ref = engine::Ref<engine::Rigidbody>(body)] { return ref ? ref->position() : engine::Vector3{}; },
            [ref = engine::Ref<engine::Rigidbody>(body)](engine::Vector3 p) {
                if (engine::Rigidbody* b = ref.get()) b->MovePosition(p);
            },
            to, 0.1f)
            ->SetEase(engine::Ease::OutCubic)
            ->SetUpdate(engine::UpdateType::Fixed)
            ->SetTarget(this)
            ->OnComplete([self = engine::Ref<Enemy>(this)] {
                if (Enemy* e = self.get()) e->hitMoveRb = false;
            });
    }
    if (engine::Transform* body = enemyBody.get())
        engine::Tweens::PunchScale(body, {-0.15f, -0.15f, -0.15f}, 0.3f, 15, 1)->SetTarget(body);
    // A hit alerts a resting enemy at any distance; one already aiming or attacking carries on.
    if (health > 0 && (enemyState == EnemyStates::Idle || enemyState == EnemyStates::Walk)) {
        enemyState = EnemyStates::FollowHero;
        SetTrigger("Move");
        SetSpeed(2);
    }
    if (health == 0) Die(bulletDirection);
}

// Hands the body from the animator to physics. The animator must stop, or it would keep posing the
// limbs, and the root's collider and rigidbody go so that the limbs can fall on their own.
void Enemy::Die(engine::Vector3 bulletDirection) {
    if (NavMeshPathUpdater* follower = pathUpdater.get()) follower->setEnabled(false);
    if (TargetController* targets = TargetController::Instance.get()) targets->RemoveEnemyFromList(this);
    if (HeroControllerShooter* h = hero.get()) h->RemoveEnemyFromAgrList(this);
    if (HealthBarGr* bar = healthBar.get()) bar->HideNow();
    if (engine::LineRenderer* line = aimLineRenderer.get()) line->gameObject()->SetActive(false);
    enemyState = EnemyStates::Dead;
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) engine::Object::Destroy(capsule);
    if (engine::Rigidbody* body = rb.get()) engine::Object::Destroy(body);
    // Under the mode's object the corpse is cleared with the room even if its own removal has not
    // finished.
    transform()->SetParent(arena::ModeTransform(), true);
    SetKinematic(false);
    const int notPhysics = engine::Layers::NameToLayer("NotPhisiks");
    const int dead = engine::Layers::NameToLayer("DeadEnemy");
    const std::vector<engine::Transform*> all = arena::Hierarchy(transform());
    // Parts on "NotPhisiks" keep their layer; everything else moves to "DeadEnemy".
    for (engine::Transform* t : all)
        if (t->gameObject()->layer() != notPhysics && dead >= 0) t->gameObject()->setLayer(dead);
    if (ParticleManager* coins = ParticleManager::instance.get())
        coins->Emit(3, transform()->position() + engine::Vector3{0, 0.5f, 0}, ParticleManager::ParticleTypes::Money,
                    0.4f, nullptr);
    Invoke("RemoveDeadEnemy", 1.5f);
    StartCoroutine(DeathPush(bulletDirection));
}

engine::Routine Enemy::DeathPush(engine::Vector3 bulletDirection) {
    return fighters::PushCorpse(enemyParts.headRB, enemyParts.bodyRB, bulletDirection);
}

void Enemy::RemoveDeadEnemy() {
    // Frozen again and without limb colliders, the body can sink through the floor without physics
    // working against the tween. It drops 3 units in one second and is then destroyed, about 2.5 s
    // after death.
    SetKinematic(true);
    const engine::Vector3 to = transform()->position() - engine::Vector3{0, 3, 0};
    engine::Tweens::Move(transform(), to, 1)->SetTarget(this)->OnComplete([self = engine::Ref<Enemy>(this)] {
        if (Enemy* e = self.get()) engine::Object::Destroy(e->gameObject());
    });
}

void Enemy::SetKinematic(bool newValue) {
    const std::vector<engine::Transform*> all = arena::Hierarchy(transform());
    // Starts at 1 to leave out the root, whose rigidbody and capsule serve the living enemy and
    // must not be switched with the limbs.
    for (std::size_t i = 1; i < all.size(); ++i) {
        engine::GameObject* go = all[i]->gameObject();
        if (auto* body = go->GetComponent<engine::Rigidbody>()) body->setIsKinematic(newValue);
        if (auto* c = go->GetComponent<engine::SphereCollider>()) c->setEnabled(!newValue);
        if (auto* c = go->GetComponent<engine::BoxCollider>()) c->setEnabled(!newValue);
        if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->setEnabled(!newValue);
    }
}

engine::Routine Enemy::HitFlash() {
    // One flash at a time: a hit during the 0.1 s adds nothing.
    if (isLightEffectOn || enemyState == EnemyStates::Dead) co_return;
    isLightEffectOn = true;
    const std::vector<engine::Transform*> all = arena::Hierarchy(transform());
    std::vector<engine::Ref<engine::GameObject>> objects;
    const int flash = engine::Layers::NameToLayer("HitLightLayer");
    for (engine::Transform* t : all) {
        objects.emplace_back(t->gameObject());
        if (flash >= 0) t->gameObject()->setLayer(flash);
    }
    co_await engine::WaitForSeconds(0.1f);
    // A kill during the flash has already moved the body to "DeadEnemy": leave it there.
    const int human = engine::Layers::NameToLayer("Human");
    // Layers are not remembered one by one: every object that was flashed comes back on "Human".
    if (enemyState != EnemyStates::Dead && human >= 0)
        for (const engine::Ref<engine::GameObject>& go : objects)
            if (engine::GameObject* g = go.get()) g->setLayer(human);
    isLightEffectOn = false;
}

// Besides changing state, this drops the walk target and records the time from which Wander counts
// waitOnPoint.
void Enemy::GoIdle() {
    SetTrigger("Idle");
    enemyState = EnemyStates::Idle;
    SetSpeed(0);
    walkPoint.reset();
    timeGetToPoint = engine::Time::time();
}

void Enemy::SetTrigger(std::string_view name) {
    engine::Animator* a = animator.get();
    if (a == nullptr) return;
    // A trigger that no transition has used stays set and could start an outdated animation later,
    // so all of them are cleared before the new one is set.
    if (engine::AnimatorController* controller = a->controller.get())
        for (const engine::AnimatorControllerParameter& p : controller->parameters)
            if (p.type == engine::AnimatorControllerParameterType::Trigger) a->ResetTrigger(p.name);
    a->SetTrigger(name);
}

// Eases the animator's "Speed" value, 0 standing, 1 walking and 2 running; actual movement uses
// walkSpeed and runSpeed. The previous tween is killed first, or both would write currentSpeed.
void Enemy::SetSpeed(float speed) {
    if (speedChaneSequence) speedChaneSequence->Kill();
    speedChaneSequence =
        engine::Tweens::To([self = engine::Ref<Enemy>(this)] { return self ? self->currentSpeed : 0.0f; },
                           [self = engine::Ref<Enemy>(this)](float v) {
                               Enemy* e = self.get();
                               if (e == nullptr) return;
                               e->currentSpeed = v;
                               if (engine::Animator* a = e->animator.get()) a->SetFloat("Speed", v);
                           },
                           speed, 0.1f)
            ->SetTarget(this);
}

Enemy::Throw Enemy::BallisticThrow(engine::Vector3 from, engine::Vector3 to, float gravityY) {
    engine::Vector3 flat = to - from;
    flat.y = 0;
    const float d = flat.magnitude();
    Throw out;
    // At (nearly) no distance the flight takes the shortest time and goes straight up and down:
    // d / t would divide by zero.
    if (d <= 1e-5f) {
        out.time = 0.15f;
    } else {
        // Seconds of flight per unit of distance, falling from 0.4 up to about 4 units to 0.15
        // from about 11 on, so far throws travel faster. A distance of 2 takes 0.8 s, a distance
        // of 5 about 1.82 s.
        out.time = d * std::clamp(0.5428f - 0.035714f * d, 0.15f, 0.4f);
        out.velocity = flat / d * (d / out.time);
    }
    // Solves the height equation for the upward speed: the rise per second plus half the speed
    // gravity takes away during the flight. On level ground with 0.8 s and gravity 9.81 this is
    // 3.92.
    out.velocity.y = (to.y - from.y) / out.time + out.time * std::fabs(gravityY) * 0.5f;
    return out;
}

// The strings must stay in step with their users: "ReactionDelay", "AddNewBomb" and
// "RemoveDeadEnemy" are also the names passed to Invoke.
void Enemy::Bind(engine::ClassInfo<Enemy>& c) {
    c.Field("packNumber", &Enemy::packNumber);
    c.Field("enemyType", &Enemy::enemyType);
    c.Field("idleLogic", &Enemy::idleLogic);
    c.Field("walkRadius", &Enemy::walkRadius);
    c.Field("waitOnPoint", &Enemy::waitOnPoint);
    c.Field("shotType", &Enemy::shotType);
    c.Field("fanAngle", &Enemy::fanAngle);
    c.Field("fireRateThreeInARow", &Enemy::fireRateThreeInARow);
    c.Field("bulletsThreeInARow", &Enemy::bulletsThreeInARow);
    c.Field("walkSpeed", &Enemy::walkSpeed);
    c.Field("runSpeed", &Enemy::runSpeed);
    c.Field("health", &Enemy::health);
    c.Field("damage", &Enemy::damage);
    c.Field("bombRadius", &Enemy::bombRadius);
    c.Field("bulletSpeed", &Enemy::bulletSpeed);
    c.Field("aimTime", &Enemy::aimTime);
    c.Field("aimMaxWidth", &Enemy::aimMaxWidth);
    c.Field("fireRate", &Enemy::fireRate);
    c.Field("sensRadius", &Enemy::sensRadius);
    c.Field("attackRadius", &Enemy::attackRadius);
    c.Field("hitAxeRadius", &Enemy::hitAxeRadius);
    c.Field("viewAngle", &Enemy::viewAngle);
    c.Field("rotationSpeed", &Enemy::rotationSpeed);
    c.Field("aimRotationSpeed", &Enemy::aimRotationSpeed);
    c.Field("enemyParts", &Enemy::enemyParts);
    // Run-time state, for the replay hash.
    c.Field("enemyState", &Enemy::enemyState);
    c.Field("maxHealth", &Enemy::maxHealth);
    c.Field("lastFireTime", &Enemy::lastFireTime);
    c.Field("firePause", &Enemy::firePause);
    c.Field("countThreeInARow", &Enemy::countThreeInARow);
    c.Field("startPosition", &Enemy::startPosition);
    c.Field("timeGetToPoint", &Enemy::timeGetToPoint);
    c.Field("currentSpeed", &Enemy::currentSpeed);
    c.Field("isReactionDelayOn", &Enemy::isReactionDelayOn);
    c.Field("sniperShootHeroPos", &Enemy::sniperShootHeroPos);
    c.Field("waitForSniperShot", &Enemy::waitForSniperShot);
    c.Field("waitForAxeHit", &Enemy::waitForAxeHit);
    c.Field("isAgress", &Enemy::isAgress);
    c.Field("firstShoot", &Enemy::firstShoot);
    c.Field("heroFirstMove", &Enemy::heroFirstMove);
    c.Field("isShootInProcess", &Enemy::isShootInProcess);
    c.Method("CheckIfCanHear", &Enemy::CheckIfCanHear);
    c.Method("CheckPackToAtackHero", &Enemy::CheckPackToAtackHero);
    c.Method("ReactionDelay", &Enemy::ReactionDelay);
    c.Method("HideHealthBar", &Enemy::HideHealthBar);
    c.Method("Revive", &Enemy::Revive);
    c.Method("WalkIfIdle", &Enemy::WalkIfIdle);
    c.Method("effectShotPlay", &Enemy::effectShotPlay);
    c.Method("shotEnd", &Enemy::shotEnd);
    c.Method("ExtractEndAnim", &Enemy::ExtractEndAnim);
    c.Method("AxeHitEnd", &Enemy::AxeHitEnd);
    c.Method("RemoveDeadEnemy", &Enemy::RemoveDeadEnemy);
    c.Method("AddNewBomb", &Enemy::AddNewBomb);
}
