/*
 * Runs a deathmatch bot from spawn to removal. FixedUpdate drives it: senses pick enemyTarget,
 * enemyState decides between planning, walking and chasing, then the bot turns and shoots.
 * Planning fills path and sets pointId to the next corner; Walk advances along them, and Rotate
 * and GetEnemyVelocity read them. Shooting is paced by lastFireTime and firePause, which power-ups
 * and the burst coroutine also rewrite. Damage enters through SetDamage, and at zero health
 * EnemyKilled turns the bot into a ragdoll that RemoveDeadEnemy later sinks and destroys. Start
 * must run first, since it fetches the components the rest uses.
 */
#include "game/Arcade/Fighters/FighterBody.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBullet.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/FaceAndClothController.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/ParticleManager.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/PowerUpItem.h"
#include "game/Arcade/Deathmatch/Scripts/PowerUps/SuperPowerSpawner.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Enemy/NavMeshPathUpdater.h"
#include "game/Arcade/Shooter/Scripts/World/HealthBarGr.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::EnemyBot, "Deathmatch.EnemyBot")

namespace Deathmatch {

void EnemyParts::Bind(engine::ClassInfo<EnemyParts>& c) {
    c.Field("bulletPrefab", &EnemyParts::bulletPrefab);
    c.Field("shootPointLeft", &EnemyParts::shootPointLeft);
    c.Field("shootPointRight", &EnemyParts::shootPointRight);
    c.Field("bodyRB", &EnemyParts::bodyRB);
    c.Field("headRB", &EnemyParts::headRB);
    c.Field("hat", &EnemyParts::hat);
    c.Field("healthPackPrefab", &EnemyParts::healthPackPrefab);
    c.Field("shield", &EnemyParts::shield);
}

namespace {

constexpr engine::Color kShieldColor{1, 199.0f / 255.0f, 0, 1};

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

// Angle in degrees from 0 to 180. For (1,0,0) and (0,0,1) the dot product is 0 and acos gives
// 1.5708, which scales to 90. A zero-length input returns 0, so Shoot treats a target exactly
// above or below as being in front.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos returns NaN; the clamp prevents
    // that.
    const float c = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

// Every hit of a ray, nearest first: the broadphase's order says nothing about what is in front.
std::vector<engine::RaycastHit> SortedHits(engine::Vector3 origin, engine::Vector3 direction, float length) {
    auto found = engine::Physics::RaycastAll(origin, direction, length);
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Parent for bullets and corpses, so they sit under the level. Null without a LevelManager.
engine::Transform* ModeParent() {
    LevelManager* level = LevelManager::Instance.get();
    return level != nullptr ? level->transform() : nullptr;
}

// A random wait from half the timeout up to the full one: 4 gives 2 to 4 seconds. Once
// CheckHealthRunaway has set the timeout to 0 it gives 0, so pauses vanish.
float WaitDraw(float waitTimeout) { return engine::Random::Range(0.5f * waitTimeout, waitTimeout); }

}  // namespace

// ---------------------------------------------------------------- set-up

void EnemyBot::Start() {
    // Taken before the spawn tween below shrinks the bot to 0.9 of its size; the tween and the hit
    // punch both return to this value.
    startScaleSize = transform()->localScale();
    gameObject()->setName("EnemyBot " + std::to_string(engine::Random::Range(0, 500)));
    if (engine::Renderer* shieldR = shieldRenderer.get()) {
        engine::MaterialPropertyBlock block;
        block.SetColor("_Color", kShieldColor);
        shieldR->SetPropertyBlock(block);
    }
    propertyBlock = engine::MaterialPropertyBlock{};
    // Spawn protection: 2 seconds of delay plus the 0.5 second fade, during which SetDamage does
    // nothing.
    TurnOnShield(2);
    pathUpdater = gameObject()->AddComponent<NavMeshPathUpdater>();
    if (NavMeshPathUpdater* follower = pathUpdater.get()) follower->Init();
    animator = GetComponent<engine::Animator>();
    for (engine::Transform* point : {enemyParts.shootPointLeft.get(), enemyParts.shootPointRight.get()})
        if (point != nullptr) point->gameObject()->SetActive(true);
    _revolverInHand = true;
    if (engine::Animator* a = animator.get()) a->SetBool("pistolInHeand", true);
    SetKinematic(true);
    // A regular bot gains or loses the hero's damage value: with health 100 and hero damage 25 it
    // starts at 75 or 125. A hunter skips the draw because SetHunter has already added that
    // amount, so SetHunter has to come before Start.
    if (!hunter) {
        const float heroDamage = HeroController::instance ? HeroController::instance->damage : 0;
        if (engine::Random::value() > 0.5f)
            health -= heroDamage;
        else
            health += heroDamage;
        maxHealth = health;
    }
    firePause = 1 / fireRate;
    rb = GetComponent<engine::Rigidbody>();
    if (engine::Transform* p = enemyParts.shootPointLeft.get())
        _resolverLeftEffect = p->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::Transform* p = enemyParts.shootPointRight.get())
        _resolverRightEffect = p->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    healthBar = GetComponentInChildren<HealthBarGr>(true);
    if (HealthBarGr* bar = healthBar.get()) {
        bar->Show();
        // Finds the power-up counter by child position: the bar's first child, its fifth child,
        // that one's second child, then the Text below it. If one of the first two steps has too
        // few children, it is skipped and the search goes on from where it is. Reordering the
        // health bar's children therefore changes what is found.
        engine::Transform* t = bar->transform();
        if (t->childCount() > 0) t = t->GetChild(0);
        if (t != nullptr && t->childCount() > 4) t = t->GetChild(4);
        if (t != nullptr && t->childCount() > 1) {
            t = t->GetChild(1);
            powerUpCountText = t->gameObject()->GetComponentInChildren<engine::Text>(true);
            if (engine::Text* text = powerUpCountText.get())
                if (engine::Transform* badge = text->transform()->parent()) badge->gameObject()->SetActive(false);
        }
    }
    path = engine::NavMeshPath{};
    transform()->setLocalScale(startScaleSize * 0.9f);
    engine::Tweens::Scale(transform(), startScaleSize, 0.15f)->SetEase(engine::Ease::OutQuad)->SetTarget(transform());
    UpdateEnemyData(enemyData.get());
    if (auto* looks = GetComponent<FaceAndClothController>()) looks->UpdateSkins();
}

// Turns a raw roster pointer into a shared one. If the roster holds the entry, its own shared_ptr
// is copied and ownership is shared. Otherwise the aliasing constructor builds a pointer with no
// owner and a use count of 0, so the entry must outlive each copy.
std::shared_ptr<EnemyData> EnemyBot::SharedEntry(EnemyData* entry) {
    if (entry == nullptr) return nullptr;
    if (EnemyManager* roster = EnemyManager::Instance.get())
        for (const auto& e : roster->EnemysDataList())
            if (e.get() == entry) return e;
    return std::shared_ptr<EnemyData>(std::shared_ptr<EnemyData>{}, entry);
}

// Each call raises damage by a tenth (10 becomes 11) and adds the hero's damage to health, so
// calling it twice stacks both. maxHealth follows, which makes the new health count as full.
void EnemyBot::SetHunter(int leadValue) {
    hunter = true;
    damage *= 1.1f;
    hunterLeadPoints = leadValue;
    const float heroDamage = HeroController::instance ? HeroController::instance->damage : 0;
    health += heroDamage;
    maxHealth = health;
}

void EnemyBot::UpdateEnemyData(EnemyData* data) {
    if (data == nullptr) return;
    if (HealthBarGr* bar = healthBar.get())
        if (auto* text = bar->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = data->playerName;
}

// Blocks damage until the fade completes, onTime plus 0.5 seconds after the call. SetDamage tests
// isShieldOn, and FixedUpdate scrolls the texture while it is set.
void EnemyBot::TurnOnShield(float onTime) {
    isShieldOn = true;
    if (engine::GameObject* shield = enemyParts.shield.get()) shield->SetActive(true);
    // The tween can outlive the bot, so its callbacks hold a Ref and test it instead of capturing
    // this.
    engine::Ref<EnemyBot> self(this);
    auto color = std::make_shared<engine::Color>(kShieldColor);
    engine::Tweens::To([color] { return *color; },
                       [self, color](engine::Color c) {
                           *color = c;
                           EnemyBot* bot = self.get();
                           if (bot == nullptr) return;
                           bot->propertyBlock.SetColor("_Color", c);
                           if (engine::Renderer* r = bot->shieldRenderer.get()) r->SetPropertyBlock(bot->propertyBlock);
                       },
                       engine::Color{0, 0, 0, 1}, 0.5f)
        ->SetDelay(onTime)
        ->SetTarget(this)
        ->OnComplete([self] {
            EnemyBot* bot = self.get();
            if (bot == nullptr) return;
            bot->isShieldOn = false;
            if (engine::GameObject* shield = bot->enemyParts.shield.get()) shield->SetActive(false);
        });
}

// ---------------------------------------------------------------- the physics step

void EnemyBot::FixedUpdate() {
    // Order within a step matters: sensing comes first and can change enemyState, so the state is
    // tested afresh before the later stages. An idle bot that finds a path here becomes Walk and
    // takes its first step in the same call.
    const float dt = engine::Time::fixedDeltaTime();
    if (isShieldOn) {
        currentOffset = currentOffset + shieldMatOffset * dt;
        propertyBlock.SetVector("_MainTexOffset", {currentOffset.x, currentOffset.y, 0, 0});
        if (engine::Renderer* r = shieldRenderer.get()) r->SetPropertyBlock(propertyBlock);
    }
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr || !game->InGame()) {
        if (enemyState != EnemyStates::Idle) {
            SetMoveState(false);
            enemyState = EnemyStates::Idle;
        }
        return;
    }
    // MovePosition in Walk does the moving, so velocity left over from collisions is cleared to
    // keep it from adding drift.
    if (engine::Rigidbody* body = rb.get(); body != nullptr && enemyState != EnemyStates::Idle)
        body->setVelocity({0, 0, 0});
    // Comes before the height test, so a corpse falling below -1 is not killed a second time.
    if (enemyState == EnemyStates::Dead) return;
    if (transform()->position().y < -1) {
        EnemyKilled({0, 0, 0});
        return;
    }
    if (enemyState == EnemyStates::Idle || enemyState == EnemyStates::Walk || enemyState == EnemyStates::Hunter) {
        CheckTarget();
        if (enemyState == EnemyStates::Idle) FindPointToMove();
    }
    if (enemyState == EnemyStates::Walk || enemyState == EnemyStates::Hunter) {
        Walk();
        if (enemyState == EnemyStates::Hunter) Hunter();
    }
    if (enemyState == EnemyStates::Idle || enemyState == EnemyStates::Walk) CheckDistanceToEnemys();
    Rotate();
    if (enemyTarget) Shoot();
}

// ---------------------------------------------------------------- senses

bool EnemyBot::InsideSquare(engine::Vector3 center, engine::Vector3 point, float half) {
    // An axis-aligned square on the ground, with half being half its side; height is ignored. With
    // half 5, a point 4 away in x and 4 in z is inside although it is about 5.7 away.
    return std::fabs(point.x - center.x) <= half && std::fabs(point.z - center.z) < half;
}

bool EnemyBot::HeroDead(const HeroController* hero) const {
    return hero != nullptr && hero->_heroState == HeroController::HeroState::dead;
}

bool EnemyBot::TargetDead(const TargetRef& target) const {
    if (!target) return false;
    if (EnemyBot* bot = target->targetScript.get()) return bot->enemyState == EnemyStates::Dead;
    if (HeroController* hero = target->targetHeroController.get()) return HeroDead(hero);
    // A fighter whose body is gone is as dead as one lying there.
    return true;
}

// Casts a level ray from one unit above the bot and lets the nearest hit that is not skipped
// decide. A living fighter or a shield there means clear sight, even if it is not the candidate
// itself; a wall or a corpse means blocked. Hitting nothing at all also counts as blocked.
bool EnemyBot::SightClear(engine::Transform* candidate) {
    const engine::Vector3 origin = transform()->position() + transform()->up();
    engine::Vector3 toward = candidate->position() + candidate->up() - origin;
    toward.y = 0;
    const float length = toward.magnitude();
    for (const engine::RaycastHit& hit : SortedHits(origin, toward, length)) {
        engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
        if (go == nullptr) continue;
        // The ray starts inside the bot's own capsule and shield: those never block it.
        if (go->transform()->IsChildOf(transform())) continue;
        const std::string& name = go->name();
        if (Contains(name, "Hero bullet") || Contains(name, "Enemy bullet")) continue;
        EnemyBot* bot = go->GetComponent<EnemyBot>();
        HeroController* hero = go->GetComponentInParent<HeroController>();
        // Has to come before the next line, which would accept the same corpse as a visible
        // fighter.
        if ((bot != nullptr && bot->enemyState == EnemyStates::Dead) || HeroDead(hero)) return false;
        return bot != nullptr || hero != nullptr || Contains(name, "Force_Shield");
    }
    return false;
}

// Nearest roster fighter in range and in sight, or null. Squared distances are enough for
// comparing and save the roots. Cheap tests come first, so SightClear casts its ray just for an
// entry that would beat the best so far.
TargetRef EnemyBot::GetEnemy() {
    EnemyManager* roster = EnemyManager::Instance.get();
    if (roster == nullptr) return nullptr;
    const engine::Vector3 position = transform()->position();
    float best = std::numeric_limits<float>::infinity();
    EnemyData* bestEntry = nullptr;
    for (const auto& entry : roster->EnemysDataList()) {
        EnemyData* d = entry.get();
        if (d == nullptr || d == enemyData.get() || d->inReserve || d->botScript.get() == this) continue;
        engine::Transform* body = d->trnsfrm.get();
        if (body == nullptr) continue;
        const float sq = (body->position() - position).sqrMagnitude();
        if (!(sq < best)) continue;
        if (!isInHeroTrapezoid && !InsideSquare(position, body->position(), sensSqr)) continue;
        if (!SightClear(body)) continue;
        best = sq;
        bestEntry = d;
    }
    if (bestEntry == nullptr) return nullptr;
    // A new TargetStruct per call: two TargetRefs for the same fighter are different pointers and
    // compare unequal. One of the two script references is filled, which is how later code tells
    // hero from bot.
    auto target = std::make_shared<TargetStruct>();
    target->targetTransform = bestEntry->trnsfrm;
    if (bestEntry->isHero)
        target->targetHeroController = bestEntry->heroScript;
    else
        target->targetScript = bestEntry->botScript;
    return target;
}

// sqrSize is half the side of a square, not a squared distance. The ray runs from 1.2 above the
// bot to 1.2 above the target and 3 further. The first thing hit that is not part of the bot
// decides: an object tagged as fighter or bullet, or a shield, allows the shot; anything else
// forbids it.
bool EnemyBot::CheckShotPossibilityRayCast(const TargetRef& target, float sqrSize) {
    if (!target) return false;
    engine::Transform* body = target->targetTransform.get();
    if (body == nullptr) return false;
    const engine::Vector3 position = transform()->position();
    // Inside the trapezoid the half side becomes the distance to the hero, so the caller's range
    // no longer applies.
    if (target->targetHeroController && isInHeroTrapezoid)
        sqrSize = engine::Vector3::Distance(position, body->position());
    if (!InsideSquare(position, body->position(), sqrSize)) return false;
    const engine::Vector3 origin = position + transform()->up() * 1.2f;
    const engine::Vector3 aim = body->position() + body->up() * 1.2f;
    const engine::Vector3 direction = aim - origin;
    for (const engine::RaycastHit& hit : SortedHits(origin, direction, direction.magnitude() + 3)) {
        engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
        if (go == nullptr || go->transform()->IsChildOf(transform())) continue;
        return go->CompareTag("Enemy") || go->CompareTag("Hero") || go->CompareTag("Bullet") ||
               Contains(go->name(), "Force_Shield");
    }
    return false;
}

// Keeps enemyTarget current: acquires one, swaps it for a clearly nearer one, and drops it when it
// is dead, gone or out of shot too long. aimLoseTimeOut is 0 while a shot is possible, otherwise
// the time at which the target is given up: lost at 10 it becomes 12, and a shot possible again
// before then resets it to 0.
void EnemyBot::CheckTarget() {
    const float now = engine::Time::time();
    if (!enemyTarget) {
        enemyTarget = GetEnemy();
        if (!enemyTarget) return;
        isAiming = true;
        SetMoveState(isRunning);
        enemyTargetOld = enemyTarget;
        ++randomStopCor;
        StartCoroutine(RandomStop());
    }
    if (CheckShotPossibilityRayCast(enemyTarget, sensSqr)) {
        if (aimLoseTimeOut != 0) aimLoseTimeOut = 0;
    } else if (aimLoseTimeOut == 0) {
        aimLoseTimeOut = now + 2;
    }
    if (TargetRef candidate = GetEnemy()) {
        engine::Transform* current = enemyTarget->targetTransform.get();
        engine::Transform* other = candidate->targetTransform.get();
        const engine::Vector3 position = transform()->position();
        // The candidate has to be more than 0.5 nearer, which stops flipping between two fighters
        // at about the same distance. With the current one at 6, a candidate at 5.6 is ignored and
        // one at 5.4 is taken.
        if (current != nullptr && other != nullptr &&
            engine::Vector3::Distance(position, current->position()) -
                    engine::Vector3::Distance(position, other->position()) >
                0.5f) {
            enemyTarget = candidate;
            aimLoseTimeOut = 0;
            enemyTargetOld = enemyTarget;
            ++randomStopCor;
            StartCoroutine(RandomStop());
        }
    }
    if (aimLoseTimeOut != 0 && aimLoseTimeOut < now) {
        ClearEnemyTarget(false);
        return;
    }
    if (TargetDead(enemyTarget) || !enemyTarget->targetTransform) {
        ClearEnemyTarget(false);
        return;
    }
    // Just a bot target starts a chase; with the hero as target this block leaves the state as it
    // is.
    if (hunter && enemyTarget->targetScript) {
        if (!chaseEnemy || chaseEnemy != enemyTarget) chaseEnemy = enemyTarget;
        aimLoseTimeOut = 0;
        lastChaseNavCheck = 0;
        enemyState = EnemyStates::Hunter;
        pointId = 1;
    }
}

// Passing false keeps chaseEnemy; Hunter passes true when the chase itself is over. isAiming and
// enemyTarget are cleared before SetMoveState, because that reads both to choose the animation
// layers.
void EnemyBot::ClearEnemyTarget(bool clearChase) {
    if (clearChase) chaseEnemy = nullptr;
    enemyState = EnemyStates::Idle;
    isAiming = false;
    enemyTarget = nullptr;
    aimLoseTimeOut = 0;
    SetMoveState(isRunning);
}

// Breaks up walking after a target change: with waitTimeout 4 it waits 2 to 4 seconds, then makes
// the bot stand for another 2 to 4 by moving stopTime ahead. The state is tested after the wait,
// since the bot may have stopped, begun a chase or died meanwhile.
engine::Routine EnemyBot::RandomStop() {
    co_await engine::WaitForSeconds(WaitDraw(waitTimeout));
    if (enemyState != EnemyStates::Walk) co_return;
    stopTime = engine::Time::time() + WaitDraw(waitTimeout);
    skipNewPathTime = 0;
    SetMoveState(false);
    enemyState = EnemyStates::Idle;
}

// ---------------------------------------------------------------- movement

void EnemyBot::FindPointToMove() {
    // Fills path and switches to Walk in one of two ways: away from fighters within stopRadius, or
    // to a random walking point if nobody is near. A failed try leaves enemyState alone, so an
    // idle bot tries again on the next step.
    const float now = engine::Time::time();
    if (stopTime > now) return;
    EnemyManager* roster = EnemyManager::Instance.get();
    if (roster == nullptr) return;
    const engine::Vector3 position = transform()->position();
    std::vector<engine::Vector3> nearby;
    for (const auto& entry : roster->EnemysDataList()) {
        EnemyData* d = entry.get();
        if (d == nullptr || d == enemyData.get() || d->inReserve || d->botScript.get() == this) continue;
        if (engine::Transform* body = d->trnsfrm.get())
            if (engine::Vector3::Distance(body->position(), position) <= stopRadius) nearby.push_back(body->position());
    }
    bool complete = false;
    if (!nearby.empty()) {
        engine::Vector3 sum;
        // Adds one unit vector per fighter, pointing away from it, so near and far ones weigh the
        // same. Fighters on the +x and +z sides give (-1,0,-1), which normalises to about
        // (-0.71,0,-0.71). Two on opposite sides cancel, and a zero direction leaves the goals at
        // the bot's own position.
        for (engine::Vector3 p : nearby) {
            const engine::Vector3 away = position - p;
            if (away.magnitude() >= 0.00001f) sum = sum + away.normalized();
        }
        engine::Vector3 direction = sum.magnitude() < 0.00001f ? engine::Vector3{} : sum.normalized();
        engine::Vector3 escape = position;
        engine::NavMeshPath trial;
        // Up to seven goals, each farther out: with minMoveRadius 3 they lie at 3, 6 and so on to
        // 21. After a failed try the direction turns by a random angle of up to 45 degrees either
        // way, on top of earlier turns. If none works, escape stays at the current position.
        for (int i = 1; i <= 7; ++i) {
            const engine::Vector3 goal = position + direction * (minMoveRadius * static_cast<float>(i));
            if (engine::NavMesh::CalculatePath(position, goal, engine::NavMesh::AllAreas, trial) &&
                !trial.corners.empty() && PathKeepsClear(trial.corners, nearby, 1)) {
                escape = trial.corners.back();
                break;
            }
            direction =
                engine::Quaternion::AngleAxis(engine::Random::Range(-45.0f, 45.0f), engine::Vector3::up()) * direction;
        }
        pointToMove = escape;
        engine::NavMesh::CalculatePath(position, escape, engine::NavMesh::AllAreas, path);
        if (path.status != engine::NavMeshPathStatus::PathComplete) return;
        // Gives the escape 2 seconds before CheckDistanceToEnemys may plan again, otherwise the
        // same neighbours would keep causing new paths.
        skipNewPathTime = now + 2;
        complete = true;
    } else {
        const float radius = roster->WalkingPointsRadius();
        // The sphere's x and y are used as ground x and z, so a draw of (3, 4, 1) moves the point
        // 3 in x and 4 in z from the centre. A draw shorter than minMoveRadius is dropped and left
        // to a later call.
        const engine::Vector3 u = engine::Random::insideUnitSphere() * radius;
        if (u.magnitude() < minMoveRadius) return;
        engine::Transform* centre = roster->WalkingPointsCenter();
        const engine::Vector3 c = centre != nullptr ? centre->position() : engine::Vector3{};
        pointToMove = c + engine::Vector3{u.x, 0, u.y};
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(pointToMove, hit, 2)) return;
        engine::NavMesh::CalculatePath(position, hit.position, engine::NavMesh::AllAreas, path);
        complete = path.status == engine::NavMeshPathStatus::PathComplete;
    }
    if (!complete) return;
    enemyState = EnemyStates::Walk;
    SetMoveState(true);
    // Corner 0 is the start of the path, so the first corner to walk to is 1.
    pointId = 1;
}

// Samples each segment at steps of 1 from its start and fails if a fighter is nearer than
// clearance to a sample. A segment 2.5 long is tested at 0, 1 and 2. A path with a single corner
// has no segment and passes.
bool EnemyBot::PathKeepsClear(const std::vector<engine::Vector3>& corners, const std::vector<engine::Vector3>& fighters,
                              float clearance) {
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const engine::Vector3 from = corners[i];
        const engine::Vector3 along = corners[i + 1] - from;
        const float length = along.magnitude();
        const engine::Vector3 unit = length > 0 ? along / length : engine::Vector3{};
        for (float s = 0; s < length; s += 1)
            for (engine::Vector3 f : fighters)
                if (engine::Vector3::Distance(from + unit * s, f) < clearance) return false;
    }
    return true;
}

// Replans when a fighter is within stopRadius and skipNewPathTime has passed. A successful escape
// moves that time ahead, which also ends the checks for the remaining bodies in the loop.
void EnemyBot::CheckDistanceToEnemys() {
    EnemyManager* roster = EnemyManager::Instance.get();
    if (roster == nullptr) return;
    const engine::Vector3 position = transform()->position();
    // FindPointToMove may not change the roster, but copy the bodies first all the same.
    std::vector<engine::Vector3> bodies;
    for (const auto& entry : roster->EnemysDataList()) {
        EnemyData* d = entry.get();
        if (d == nullptr || d == enemyData.get() || d->inReserve || d->botScript.get() == this) continue;
        if (engine::Transform* body = d->trnsfrm.get()) bodies.push_back(body->position());
    }
    for (engine::Vector3 p : bodies) {
        if ((p - position).sqrMagnitude() < stopRadius * stopRadius && skipNewPathTime <= engine::Time::time()) {
            FindPointToMove();
            // A pausing bot gets nothing from the call above, which returns while stopTime is
            // ahead; clearing it lets a following call plan a path.
            stopTime = 0;
        }
    }
}

// Vector to the current corner, not normalised, so Walk can read the remaining distance from it.
// Zero when pointId is outside the path, as with an empty one.
engine::Vector3 EnemyBot::GetMoveDirection() const {
    if (pointId < 0 || pointId >= static_cast<int>(path.corners.size())) return {};
    return path.corners[static_cast<std::size_t>(pointId)] - transform()->position();
}

// Read by another bot's Shoot to lead its aim. Zero for a bot that stands or has no corner ahead.
engine::Vector3 EnemyBot::GetEnemyVelocity() const {
    if (enemyState != EnemyStates::Walk && !isRunning) return {};
    const engine::Vector3 direction = GetMoveDirection();
    if (direction.magnitude() < 0.00001f) return {};
    return direction.normalized() * walkSpeed;
}

void EnemyBot::Walk() {
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 raw = GetMoveDirection();
    const engine::Vector3 direction = raw.magnitude() < 0.00001f ? engine::Vector3{} : raw.normalized();
    // With walkSpeed 5 and a step of 0.02 seconds the bot moves 0.1 along the path. The fixed 0.1
    // downward keeps it on the ground, since FixedUpdate zeroes the velocity that gravity would
    // build up.
    const engine::Vector3 step = direction * (walkSpeed * dt) + engine::Vector3{0, -0.1f, 0};
    if (engine::Rigidbody* body = rb.get())
        body->MovePosition(transform()->position() + step);
    else
        transform()->setPosition(transform()->position() + step);
    if (raw.sqrMagnitude() < 1) {
        // A path to where the bot stands may have a single corner: past it counts as the end too,
        // or the bot would walk on the spot for ever.
        if (static_cast<int>(path.corners.size()) <= pointId + 1) {
            stopTime = engine::Time::time() + WaitDraw(waitTimeout);
            skipNewPathTime = 0;
            SetMoveState(false);
            if (enemyState != EnemyStates::Hunter) enemyState = EnemyStates::Idle;
        } else {
            ++pointId;
        }
    }
}

void EnemyBot::Hunter() {
    EnemyManager* roster = EnemyManager::Instance.get();
    const int heroKills = roster && roster->MainPlayer() ? roster->MainPlayer()->coutnKills : 0;
    const int ownKills = enemyData != nullptr ? enemyData->coutnKills : 0;
    // Hero at 4 kills, bot at 6, lead 3: 4 > 3 turns the flag on; with the hero at 3 it is off. A
    // lead of 0 keeps it off.
    isHunterDoubleDamage = heroKills > ownKills - hunterLeadPoints && hunterLeadPoints != 0;
    if (!chaseEnemy || TargetDead(chaseEnemy) || !chaseEnemy->targetTransform) {
        ClearEnemyTarget(true);
        return;
    }
    const float now = engine::Time::time();
    if (CheckShotPossibilityRayCast(chaseEnemy, sensSqr)) {
        if (aimLoseTimeOut != 0) aimLoseTimeOut = 0;
    } else {
        if (aimLoseTimeOut == 0) aimLoseTimeOut = now + 1;
        if (aimLoseTimeOut < now) {
            ClearEnemyTarget(true);
            return;
        }
    }
    engine::Transform* chased = chaseEnemy->targetTransform.get();
    const bool far = engine::Vector3::Distance(transform()->position(), chased->position()) > stopChaseRadius;
    // Too far away, or without a shot in shootSqr range, the bot plans a path to where the chased
    // fighter is now. Close and with a shot, it drops the run animation.
    if (far || !CheckShotPossibilityRayCast(chaseEnemy, shootSqr)) {
        if (lastChaseNavCheck > now) return;
        lastChaseNavCheck = now + 0.5f;
        pointToMove = chased->position();
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(pointToMove, hit, 2)) return;
        engine::NavMesh::CalculatePath(transform()->position(), hit.position, engine::NavMesh::AllAreas, path);
        if (path.status != engine::NavMeshPathStatus::PathComplete) return;
        SetMoveState(true);
        pointId = 1;
    } else if (isRunning) {
        SetMoveState(false);
    }
}

// Faces the target while aiming, at twice the turning speed, and otherwise the next path corner.
// Just the yaw is used, so a target above or below does not tilt the bot.
void EnemyBot::Rotate() {
    engine::Vector3 direction;
    float speed = rotationSpeed;
    engine::Transform* aimed = isAiming && enemyTarget ? enemyTarget->targetTransform.get() : nullptr;
    if (aimed != nullptr) {
        direction = aimed->position() - transform()->position();
        speed = 2 * rotationSpeed;
    } else {
        direction = GetMoveDirection();
    }
    if (direction.sqrMagnitude() < 1e-10f) return;
    const float yaw = engine::Quaternion::LookRotation(direction).eulerAngles().y;
    const engine::Quaternion wanted = engine::Quaternion::Euler(0, yaw, 0);
    // A Slerp fraction, so the turn eases out: speed 5 and a step of 0.02 cover a tenth of the
    // remaining angle.
    const float t = speed * engine::Time::fixedDeltaTime();
    if (engine::Rigidbody* body = rb.get())
        body->MoveRotation(engine::Quaternion::Slerp(transform()->rotation(), wanted, t));
    else
        transform()->setRotation(engine::Quaternion::Slerp(transform()->rotation(), wanted, t));
}

void EnemyBot::SetLayerWeight(const char* layer, float weight) {
    engine::Animator* a = animator.get();
    if (a == nullptr) return;
    const int index = a->GetLayerIndex(layer);
    if (index >= 0) a->SetLayerWeight(index, weight);
}

// Sets the run flag and the matching animation; it does not move the bot, Walk does that from
// enemyState. The Animator's state becomes 0 standing, 1 running, 3 aiming on the spot or 4 aiming
// on the run. isAiming and enemyTarget must be up to date before the call.
void EnemyBot::SetMoveState(bool run) {
    isRunning = run;
    if (!enemyTarget) {
        SetLayerWeight("Pistol Aim Idle", 0);
        SetLayerWeight("Pistol Shoot RH", 0);
        SetLayerWeight("Pistol Shoot LH", 0);
    }
    SetLayerWeight("Pistol Idle Dual", 0);
    SetLayerWeight("Right_Hand_Axe", 0);
    int state = 0;
    if (isAiming) {
        SetLayerWeight("Pistol Aim Idle", 1);
        state = isRunning ? 4 : 3;
    } else if (isRunning) {
        SetLayerWeight("Pistol Idle Dual", 0.5f);
        state = 1;
    } else {
        SetLayerWeight("Pistol Idle Dual", _revolverInHand ? 1.0f : 0.0f);
    }
    if (engine::Animator* a = animator.get()) a->SetInteger("state", state);
}

void EnemyBot::CheckHealthRunaway() {
    // The random value is drawn first, so each call uses up one draw whatever the health; swapping
    // the tests would shift later draws. Below 40 percent of maxHealth, about half the calls make
    // the bot stop pausing and react to fighters within 7 units.
    if (engine::Random::value() > 0.5f && health < 0.4f * maxHealth) {
        waitTimeout = 0;
        stopRadius = 7;
    }
}

// ---------------------------------------------------------------- combat

void EnemyBot::PlaySound(SoundTypesDeathmatch type, engine::GameObject* on) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->AddAudioSourceByType(type, on, true, -1);
}

engine::Vector3 EnemyBot::ShootPoint() const {
    // Callers read the muzzle before HandAnimation, which switches hands. Without a shoot point it
    // falls back to 1.2 above the bot's position.
    engine::Transform* point =
        _shootingHandLeftOrRight == "right" ? enemyParts.shootPointRight.get() : enemyParts.shootPointLeft.get();
    return point != nullptr ? point->position() : transform()->position() + engine::Vector3{0, 1.2f, 0};
}

// Animates the current hand and then passes the turn to the other. left is fixed at the top, so
// layers, clip and muzzle flash belong to the hand that fires now; a stored value other than
// "right" counts as left.
void EnemyBot::HandAnimation() {
    const bool left = _shootingHandLeftOrRight != "right";
    SetLayerWeight("Pistol Shoot LH", left ? 1.0f : 0.0f);
    SetLayerWeight("Pistol Shoot RH", left ? 0.0f : 1.0f);
    if (engine::Animator* a = animator.get())
        a->Play("Pistol_Shoot_Dual", a->GetLayerIndex(left ? "Pistol Shoot LH" : "Pistol Shoot RH"), 0);
    _shootingHandLeftOrRight = left ? "right" : "left";
    if (engine::ParticleSystem* flash = (left ? _resolverLeftEffect : _resolverRightEffect).get()) flash->Play();
}

// Fires if the pause is over, the target is within 10 degrees of the bot's heading on the ground,
// and a shot is possible in shootSqr range. The cheap tests come before the ray cast.
void EnemyBot::Shoot() {
    const float now = engine::Time::time();
    if (now < lastFireTime + firePause) return;
    engine::Transform* aimed = enemyTarget ? enemyTarget->targetTransform.get() : nullptr;
    if (aimed == nullptr) return;
    const engine::Vector3 toTarget = Flat(aimed->position() - transform()->position());
    if (AngleBetween(Flat(transform()->forward()), toTarget) >= 10) return;
    if (!CheckShotPossibilityRayCast(enemyTarget, shootSqr)) return;
    const engine::Vector3 firePos = ShootPoint();
    engine::Vector3 aimPoint = aimed->position();
    if (EnemyBot* bot = enemyTarget->targetScript.get())
        aimPoint = EnemyManager::PredictShootPosition(firePos, aimed->position(), bot->GetEnemyVelocity(), bulletSpeed);
    HandAnimation();
    const engine::Vector3 direction = aimPoint + aimed->up() - firePos;
    switch (powerUpType) {
        case ::PowerUpTypes::ShotgunAmmo:
            ShotgunShot(firePos, direction);
            break;
        case ::PowerUpTypes::MachineGunAmmo:
            StartCoroutine(AutomaticShot(firePos, direction));
            // Holds off further shots while the burst runs: at time 20 this becomes 520.
            // AutomaticShot overwrites it with the real time when the burst ends.
            lastFireTime = now + 500;
            break;
        default:
            BulletShot(firePos, direction);
            break;
    }
}

namespace {

EnemyBullet* FireBullet(const char* path, engine::Vector3 firePos, engine::Vector3 direction) {
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) return nullptr;
    const engine::Quaternion along = direction.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(direction)
                                                                       : engine::Quaternion::identity();
    engine::GameObject* made = engine::Object::Instantiate(prefab.get(), firePos, along, ModeParent());
    return made != nullptr ? made->GetComponent<EnemyBullet>() : nullptr;
}

}  // namespace

void EnemyBot::BulletShot(engine::Vector3 firePos, engine::Vector3 direction) {
    PlaySound(SoundTypesDeathmatch::Hero_revolver_shot, gameObject());
    EnemyBullet* bullet = FireBullet(kBulletPath, firePos, direction);
    const bool machine = powerUpType == ::PowerUpTypes::MachineGunAmmo;
    if (bullet != nullptr) {
        bullet->SetDamage(machine ? damage * damageMultiplyerPowerUp : damage);
        bullet->SetSpeed(machine ? bulletSpeedPowerUp : bulletSpeed);
        bullet->SetEnemyData(enemyData);
        bullet->shooter = this;
    }
    // A burst leaves lastFireTime alone, because Shoot has set it far ahead and AutomaticShot
    // writes it at the end.
    if (powerUpType == ::PowerUpTypes::Empty) lastFireTime = engine::Time::time();
}

// Fires three pellets fanned around the vertical axis: an angle of 30 gives -15, 0 and 15 degrees.
// The three cost one charge, as CheckPowerUpEnd runs once.
void EnemyBot::ShotgunShot(engine::Vector3 firePos, engine::Vector3 direction) {
    PlaySound(SoundTypesDeathmatch::Hero_revolver_shot, gameObject());
    for (float turn : {-anglePowerUp / 2, 0.0f, anglePowerUp / 2}) {
        const engine::Vector3 pellet = engine::Quaternion::AngleAxis(turn, engine::Vector3::up()) * direction;
        if (EnemyBullet* bullet = FireBullet(kShotgunBulletPath, firePos, pellet)) {
            bullet->SetDamage(damage * damageMultiplyerPowerUp);
            bullet->SetSpeed(bulletSpeedPowerUp);
            bullet->SetEnemyData(enemyData);
            bullet->shooter = this;
        }
    }
    lastFireTime = engine::Time::time();
    CheckPowerUpEnd();
}

// The first bullet uses the aim from Shoot; later ones aim at the target's position at that
// moment, without leading. Members are read again after each wait, since the bot may have died or
// lost its target; the burst then ends early but still costs a charge.
engine::Routine EnemyBot::AutomaticShot(engine::Vector3 firePos, engine::Vector3 direction) {
    // n bullets and n waits: the n-th wait ends the burst with a flash but no bullet.
    const int n = bulletsNumberInOneShotPowerUp;
    int shots = 0;
    BulletShot(firePos, direction);
    for (;;) {
        co_await engine::WaitForSeconds(1 / fireRateInOneShotPowerUp);
        engine::Transform* aimed = enemyTarget ? enemyTarget->targetTransform.get() : nullptr;
        if (enemyState == EnemyStates::Dead || aimed == nullptr) break;
        const engine::Vector3 from = ShootPoint();
        const engine::Vector3 along = aimed->position() + aimed->up() - from;
        HandAnimation();
        if (++shots >= n) break;
        BulletShot(from, along);
    }
    firePause = 1 / fireRatePowerUp;
    lastFireTime = engine::Time::time();
    // Comes after the pause is set: on the last charge CheckPowerUpEnd puts firePause back to the
    // normal rate, which the assignment above would otherwise overwrite.
    CheckPowerUpEnd();
}

// Called once per shotgun shot or burst, so powerUpBullets counts trigger pulls and not bullets.
// From 1 it drops to 0: the badge is hidden, the type becomes Empty and the normal fire rate
// returns.
void EnemyBot::CheckPowerUpEnd() {
    --powerUpBullets;
    if (engine::Text* text = powerUpCountText.get()) text->text = std::to_string(powerUpBullets);
    if (powerUpBullets > 0) return;
    if (engine::Text* text = powerUpCountText.get())
        if (engine::Transform* badge = text->transform()->parent()) badge->gameObject()->SetActive(false);
    powerUpType = ::PowerUpTypes::Empty;
    firePause = 1 / fireRate;
    lastFireTime = engine::Time::time();
}

namespace {

void ShowBadge(engine::Text* text, int shots, bool machine) {
    if (text == nullptr) return;
    text->text = std::to_string(shots);
    engine::Transform* badge = text->transform()->parent();
    if (badge == nullptr) return;
    badge->gameObject()->SetActive(true);
    if (badge->childCount() > 1) badge->GetChild(1)->gameObject()->SetActive(machine);
    if (badge->childCount() > 2) badge->GetChild(2)->gameObject()->SetActive(!machine);
}

}  // namespace

void EnemyBot::ShotgunPowerUp(int _poweUpBullets, int _bulletSpeedPowerUp, float _anglePowerUp,
                              float _damageMultiplyerPowerUp, float _fireRatePowerUp) {
    powerUpBullets = _poweUpBullets;
    bulletSpeedPowerUp = static_cast<float>(_bulletSpeedPowerUp);
    anglePowerUp = _anglePowerUp;
    damageMultiplyerPowerUp = _damageMultiplyerPowerUp;
    fireRatePowerUp = _fireRatePowerUp;
    powerUpType = ::PowerUpTypes::ShotgunAmmo;
    firePause = 1 / _fireRatePowerUp;
    ShowBadge(powerUpCountText.get(), powerUpBullets, false);
}

void EnemyBot::MachinePowerUp(int _bulletsNumber, int _bulletsNumberInOneShot, float _bulletSpeed,
                              float _damageMultiplyer, float _fireRate, float _fireRateInOneShot) {
    powerUpBullets = _bulletsNumber;
    bulletsNumberInOneShotPowerUp = _bulletsNumberInOneShot;
    bulletSpeedPowerUp = _bulletSpeed;
    damageMultiplyerPowerUp = _damageMultiplyer;
    fireRatePowerUp = _fireRate;
    fireRateInOneShotPowerUp = _fireRateInOneShot;
    powerUpType = ::PowerUpTypes::MachineGunAmmo;
    firePause = 1 / _fireRate;
    ShowBadge(powerUpCountText.get(), powerUpBullets, true);
}

void EnemyBot::HealthPowerUp(float healthFill) {
    // healthFill is a share of maxHealth: 0.1 with a maximum of 200 adds 20, and from 190 the
    // result is capped at 200.
    health = std::min(health + maxHealth * healthFill, maxHealth);
    if (HealthBarGr* bar = healthBar.get()) bar->UpdateHealthBar(health, maxHealth, 0);
}

// Lowers health, then either plays the hit reaction or credits the attacker and ends the bot. Hits
// on a dead or shielded bot are ignored. attacker may be null; the bot then dies without a kill
// being counted.
void EnemyBot::SetDamage(float damageValue, engine::Vector3 bulletDirection, std::shared_ptr<EnemyData> attacker) {
    if (enemyState == EnemyStates::Dead || isShieldOn) return;
    health -= damageValue;
    // Written as a negated test so that NaN becomes 0 too; the comparison with 0 below depends on
    // that exact value.
    if (!(health > 0)) health = 0;
    if (HealthBarGr* bar = healthBar.get()) bar->UpdateHealthBar(health, maxHealth, 0);
    if (health != 0) {
        StartCoroutine(HitFlash());
        engine::Transform* t = transform();
        // Ends a scale tween still running and restores full size first, otherwise a second hit
        // would punch from a half-changed scale.
        engine::Tweens::Kill(t);
        t->setLocalScale(startScaleSize);
        engine::Ref<EnemyBot> self(this);
        engine::Tweens::PunchScale(t, {-0.089999996f, -0.089999996f, -0.089999996f}, 0.3f, 15, 1)
            ->SetTarget(t)
            ->OnComplete([self] {
                if (EnemyBot* bot = self.get()) bot->transform()->setLocalScale(bot->startScaleSize);
            });
        return;
    }
    if (attacker != nullptr) {
        ++attacker->coutnKills;
        if (MainUI* ui = MainUI::Instance.get())
            ui->AddEnemyName(attacker->playerName, enemyData != nullptr ? enemyData->playerName : name(), 2);
        if (ParticleManager* coins = ParticleManager::instance.get())
            coins->Emit(3, transform()->position() + engine::Vector3{0, 0.5f, 0}, ParticleManager::ParticleTypes::Money,
                        attacker->trnsfrm.get(), 0.4f);
        if (attacker->isHero) {
            HeroController* hero = attacker->heroScript.get();
            const float chance = hero != nullptr && hero->heroHealth < 0.5f * hero->startHealth ? 100.0f : 0.0f;
            if (engine::Random::Range(0.0f, 100.0f) < chance)
                if (SuperPowerSpawner* spawner = SuperPowerSpawner::Instance.get();
                    spawner != nullptr && spawner->CheckHealthPackDropDelay())
                    DropHealthPack(0.1f);
        }
    }
    EnemyKilled(bulletDirection);
}

void EnemyBot::DropHealthPack(float percent) {
    engine::GameObject* prefab = enemyParts.healthPackPrefab.get();
    if (prefab == nullptr) return;
    engine::GameObject* made = engine::Object::Instantiate(prefab, transform()->position() + engine::Vector3{0, 1, 0},
                                                           engine::Quaternion::identity());
    if (made == nullptr) return;
    if (auto* item = made->GetComponent<PowerUpItem>()) {
        item->Initialize(nullptr, 0, ::PowerUpTypes::HealthPack);
        item->SetHealthFill(percent);
    }
}

engine::Routine EnemyBot::HitFlash() {
    // A hit during a running flash starts no second one, whose layer changes would overlap with
    // the first.
    if (isLightEffectOn || enemyState == EnemyStates::Dead) co_return;
    isLightEffectOn = true;
    const int notPhysics = engine::Layers::NameToLayer("NotPhisiks");
    const int flash = engine::Layers::NameToLayer("HitLightLayer");
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (engine::Transform* t : arena::Hierarchy(transform())) {
        if (t->gameObject()->layer() == notPhysics) continue;
        objects.emplace_back(t->gameObject());
        if (flash >= 0) t->gameObject()->setLayer(flash);
    }
    co_await engine::WaitForSeconds(0.1f);
    const int human = engine::Layers::NameToLayer("Human");
    // A kill during the flash has moved the body to "DeadEnemy": leave it there.
    if (enemyState != EnemyStates::Dead && human >= 0)
        for (const engine::Ref<engine::GameObject>& go : objects)
            if (engine::GameObject* g = go.get(); g != nullptr && g->layer() != notPhysics) g->setLayer(human);
    isLightEffectOn = false;
}

void EnemyBot::HideHealthBar() {
    if (HealthBarGr* bar = healthBar.get()) bar->HideNow();
}

// Turns the bot into a ragdoll. The Animator is switched off so it no longer poses the limbs, the
// bot's own capsule and body are removed, and SetKinematic(false) hands the limbs to physics.
// Setting Dead makes SetDamage, HitFlash and AutomaticShot stop at their own tests.
void EnemyBot::EnemyKilled(engine::Vector3 bulletDirection) {
    if (NavMeshPathUpdater* follower = pathUpdater.get()) follower->setEnabled(false);
    if (EnemyManager* roster = EnemyManager::Instance.get()) roster->RemoveEnemyFromList(this);
    HideHealthBar();
    enemyState = EnemyStates::Dead;
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) engine::Object::Destroy(capsule);
    if (engine::Rigidbody* body = rb.get()) engine::Object::Destroy(body);
    // Cleared right away, so later code that tests rb does not use a body handed to Destroy.
    rb = nullptr;
    transform()->SetParent(ModeParent(), true);
    SetKinematic(false);
    const int notPhysics = engine::Layers::NameToLayer("NotPhisiks");
    const int dead = engine::Layers::NameToLayer("DeadEnemy");
    for (engine::Transform* t : arena::Hierarchy(transform()))
        if (t->gameObject()->layer() != notPhysics && dead >= 0) t->gameObject()->setLayer(dead);
    // Given by name, so the string has to match the method entry in Bind. The ragdoll gets 1.5
    // seconds before it sinks.
    Invoke("RemoveDeadEnemy", 1.5f);
    StartCoroutine(DeathPush(bulletDirection));
}

engine::Routine EnemyBot::DeathPush(engine::Vector3 bulletDirection) {
    return fighters::PushCorpse(enemyParts.headRB, enemyParts.bodyRB, bulletDirection);
}

void EnemyBot::RemoveDeadEnemy() {
    // Freezes the limbs and switches their colliders off, so that physics does not hold the body
    // up as it sinks 3 units in one second.
    SetKinematic(true);
    const engine::Vector3 to = transform()->position() - engine::Vector3{0, 3, 0};
    engine::Ref<EnemyBot> self(this);
    engine::Tweens::Move(transform(), to, 1)->SetTarget(this)->OnComplete([self] {
        EnemyBot* bot = self.get();
        if (bot == nullptr) return;
        if (HealthBarGr* bar = bot->healthBar.get()) engine::Object::Destroy(bar->gameObject());
        engine::Object::Destroy(bot->gameObject());
    });
}

// Colliders go the opposite way to newValue: kinematic limbs have theirs off, simulated limbs need
// them on. The loop starts at 1 and leaves entry 0 alone; EnemyKilled deals with the bot's own
// capsule and body.
void EnemyBot::SetKinematic(bool newValue) {
    const std::vector<engine::Transform*> all = arena::Hierarchy(transform());
    for (std::size_t i = 1; i < all.size(); ++i) {
        engine::GameObject* go = all[i]->gameObject();
        // The shield keeps its collider, which SightClear and the shot test look for by this name.
        if (go->name() == "Force_Shield") continue;
        if (auto* body = go->GetComponent<engine::Rigidbody>()) body->setIsKinematic(newValue);
        if (auto* c = go->GetComponent<engine::SphereCollider>()) c->setEnabled(!newValue);
        if (auto* c = go->GetComponent<engine::BoxCollider>()) c->setEnabled(!newValue);
        if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->setEnabled(!newValue);
    }
}

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// bound entry.
void EnemyBot::Bind(engine::ClassInfo<EnemyBot>& c) {
    c.Field("walkSpeed", &EnemyBot::walkSpeed);
    c.Field("minMoveRadius", &EnemyBot::minMoveRadius);
    c.Field("health", &EnemyBot::health);
    c.Field("damage", &EnemyBot::damage);
    c.Field("waitTimeout", &EnemyBot::waitTimeout);
    c.Field("bulletSpeed", &EnemyBot::bulletSpeed);
    c.Field("fireRate", &EnemyBot::fireRate);
    c.Field("rotationSpeed", &EnemyBot::rotationSpeed);
    c.Field("enemyParts", &EnemyBot::enemyParts);
    c.Field("stopRadius", &EnemyBot::stopRadius);
    c.Field("shootSqr", &EnemyBot::shootSqr);
    c.Field("sensSqr", &EnemyBot::sensSqr);
    c.Field("stopChaseRadius", &EnemyBot::stopChaseRadius);
    c.Field("shieldRenderer", &EnemyBot::shieldRenderer);
    c.Field("shieldMatOffset", &EnemyBot::shieldMatOffset);
    c.Field("bulletSpeedPowerUp", &EnemyBot::bulletSpeedPowerUp);
    c.Field("anglePowerUp", &EnemyBot::anglePowerUp);
    c.Field("damageMultiplyerPowerUp", &EnemyBot::damageMultiplyerPowerUp);
    c.Field("fireRatePowerUp", &EnemyBot::fireRatePowerUp);
    // Run-time state, for the replay hash.
    c.Field("enemyState", &EnemyBot::enemyState);
    c.Field("maxHealth", &EnemyBot::maxHealth);
    c.Field("lastFireTime", &EnemyBot::lastFireTime);
    c.Field("firePause", &EnemyBot::firePause);
    c.Field("pointToMove", &EnemyBot::pointToMove);
    c.Field("stopTime", &EnemyBot::stopTime);
    c.Field("pointId", &EnemyBot::pointId);
    c.Field("_shootingHandLeftOrRight", &EnemyBot::_shootingHandLeftOrRight);
    c.Field("skipNewPathTime", &EnemyBot::skipNewPathTime);
    c.Field("isRunning", &EnemyBot::isRunning);
    c.Field("isAiming", &EnemyBot::isAiming);
    c.Field("aimLoseTimeOut", &EnemyBot::aimLoseTimeOut);
    c.Field("isInHeroTrapezoid", &EnemyBot::isInHeroTrapezoid);
    c.Field("powerUpBullets", &EnemyBot::powerUpBullets);
    c.Field("powerUpType", &EnemyBot::powerUpType);
    c.Field("isShieldOn", &EnemyBot::isShieldOn);
    c.Field("hunter", &EnemyBot::hunter);
    c.Field("hunterLeadPoints", &EnemyBot::hunterLeadPoints);
    c.Field("isHunterDoubleDamage", &EnemyBot::isHunterDoubleDamage);
    c.Field("lastChaseNavCheck", &EnemyBot::lastChaseNavCheck);
    c.Method("SetHunter", &EnemyBot::SetHunter);
    c.Method("CheckHealthRunaway", &EnemyBot::CheckHealthRunaway);
    c.Method("HideHealthBar", &EnemyBot::HideHealthBar);
    c.Method("RemoveDeadEnemy", &EnemyBot::RemoveDeadEnemy);
    c.Method("HealthPowerUp", &EnemyBot::HealthPowerUp);
}

}  // namespace Deathmatch
