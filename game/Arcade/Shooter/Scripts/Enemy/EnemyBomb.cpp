/*
 * Flies a lobbed bomb along a gravity arc to the point where the hero stood at the throw, then
 * blasts everyone in range. Throw records the launch data, and FixedUpdate moves the bomb through
 * arena::FlyStep until it lands, then schedules Explosion for whatever is left of the planned
 * time. Meanwhile two ground circles, laid out in Start and placed by ShowLine, mark the landing
 * point, the inner one growing to the size of the outer as a countdown. Flight runs on the physics
 * step, while the marker and the blast are timed against explosionTime.
 */
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBomb.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"

ENGINE_REGISTER_CLASS(EnemyBomb)

namespace {
constexpr float kLandingReach = 0.3f;  // within this of its end point a lobbed projectile has landed

}  // namespace

// The position is computed afresh from the launch point on each call, so rounding does not build
// up from step to step. startTime is the caller's elapsed flight time and is advanced here, so it
// must start at 0 for each flight. After 0.5 s under a gravity of -9.81, the bomb is about 1.23 m
// below the straight launch line. Returns true once landed, with the object snapped exactly onto
// endPoint.
bool arena::FlyStep(engine::Transform* t, engine::Vector3 startPoint, engine::Vector3 throwDirection, float& startTime,
                    engine::Vector3 rotationSpeed, engine::Vector3 endPoint) {
    const float dt = engine::Time::fixedDeltaTime();
    startTime += dt;
    const engine::Vector3 g = engine::Physics::gravity();
    t->setPosition(startPoint + throwDirection * startTime + g * (startTime * startTime * 0.5f));
    t->Rotate(rotationSpeed * dt);
    if (engine::Vector3::Distance(t->position(), endPoint) >= kLandingReach) return false;
    t->setPosition(endPoint);
    return true;
}

// Parks the circles 1000 units up until ShowLine brings them down to the landing point.
void EnemyBomb::Awake() {
    const engine::Vector3 away = engine::Vector3::up() * 1000.0f;
    if (engine::LineRenderer* l = line.get()) l->transform()->setPosition(away);
    if (engine::LineRenderer* l = lineTimer.get()) {
        l->transform()->setPosition(away);
        l->gameObject()->SetActive(true);
    }
}

void EnemyBomb::Start() {
    line = gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
    for (engine::LineRenderer* l : {line.get(), lineTimer.get()}) {
        if (l == nullptr) continue;
        // Off the bomb's hierarchy, the circles neither fly nor spin with it; in return Explosion
        // has to destroy them itself.
        l->transform()->SetParent(arena::ModeTransform(), true);
        // Local points let ShowLine and GrowTimer move, turn and scale the whole circle through
        // its transform.
        l->useWorldSpace = false;
        l->setPositionCount(segments);
        // The angle runs from 20 to 380 degrees, one full turn, so the ring closes on its first
        // point. With 50 segments the step is 7.6 degrees: point 47 lies at 377.2, and the last
        // two are clamped to 380.
        float a = 20;
        for (int i = 0; i < segments; ++i) {
            const float r = a * 0.017453292f;
            l->SetPosition(i, {std::sin(r) * xradius, std::cos(r) * yradius, 0});
            a = std::min(a + 380.0f / static_cast<float>(segments), 380.0f);
        }
    }
}

void EnemyBomb::Throw(engine::Vector3 direction, float time) {
    isThrown = true;
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get()) endPoint = hero->transform()->position();
    throwDirection = direction;
    startPoint = transform()->position();
    Invoke("TurnOnCollision", 0.1f);
    Invoke("ShowLine", 0.1f);
    // ShowLine runs 0.1 s after this, so it fills the circle over the remainder: a 0.4 s flight
    // leaves about 0.3 s.
    explosionTime = engine::Time::time() + time;
    rotationSpeed = engine::Random::insideUnitSphere() * 500.0f;
}

void EnemyBomb::TurnOnCollision() { arena::SetLayerInHierarchy(transform(), "Default"); }

void EnemyBomb::ShowLine() {
    // The rightmost turn applies first: 90 degrees lays the upright XY circle flat, then 1 degree
    // turns it about the vertical.
    const engine::Quaternion flat = engine::Quaternion::AngleAxis(1, engine::Vector3::up()) *
                                    engine::Quaternion::AngleAxis(90, engine::Vector3::left());
    for (engine::LineRenderer* l : {line.get(), lineTimer.get()}) {
        if (l == nullptr) continue;
        l->transform()->setPosition(endPoint + engine::Vector3::up() * 0.1f);
        l->transform()->setRotation(flat);
    }
    GrowTimer(explosionTime - engine::Time::time());
}

void EnemyBomb::GrowTimer(float seconds) {
    engine::LineRenderer* timer = lineTimer.get();
    engine::LineRenderer* outer = line.get();
    if (timer == nullptr) return;
    const engine::Vector3 full = outer != nullptr ? outer->transform()->lossyScale() : engine::Vector3{1, 1, 1};
    engine::Transform* t = timer->transform();
    // A tween still running from ShowLine would fight the new one over the scale. Kill finds it
    // through the target set below.
    engine::Tweens::Kill(t);
    t->setLocalScale({0, 0, 0});
    engine::Tweens::Scale(t, full, std::max(seconds, 0.0f))->SetEase(engine::Ease::Linear)->SetTarget(t);
}

void EnemyBomb::FixedUpdate() {
    if (!isThrown) return;
    if (!arena::FlyStep(transform(), startPoint, throwDirection, startTime, rotationSpeed, endPoint)) return;
    // Cleared on landing so that the blast is scheduled only once.
    isThrown = false;
    // An early landing waits for the planned moment, a late one explodes without delay: planned
    // for 10.40 and landed at 10.36, it waits 0.04 s.
    const float left = std::max(explosionTime - engine::Time::time(), 0.0f);
    GrowTimer(left);
    Invoke("Explosion", left);
}

void EnemyBomb::Explosion() {
    if (engine::LineRenderer* l = line.get()) engine::Object::Destroy(l->gameObject());
    if (engine::LineRenderer* l = lineTimer.get()) engine::Object::Destroy(l->gameObject());
    const engine::Vector3 at = transform()->position();
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get())
        if (engine::Vector3::Distance(hero->transform()->position(), at) < radius) hero->SetDamage(damage, at);
    if (TargetController* targets = TargetController::Instance.get()) {
        // A copy: the ones the blast kills leave the list while it is walked.
        const std::vector<engine::Ref<Enemy>> listed = targets->EnemyList();
        for (const engine::Ref<Enemy>& ref : listed) {
            Enemy* enemy = ref.get();
            if (enemy == nullptr) continue;
            const engine::Vector3 from = enemy->transform()->position();
            // The enemy takes a push direction, pointing away from the blast, whereas the hero
            // above is given the blast position.
            if (engine::Vector3::Distance(from, at) < radius) enemy->SetDamage(damage, from - at);
        }
    }
    arena::PlaySound(SoundTypes::Explosions, arena::ModeObject());
    arena::SpawnEffect(explosionVFX.get(), at, {}, 2);
    if (transform()->childCount() > 0) engine::Object::Destroy(transform()->GetChild(0)->gameObject());
    engine::Object::Destroy(gameObject(), 2.2f);
}

void EnemyBomb::Bind(engine::ClassInfo<EnemyBomb>& c) {
    c.Field("explosionVFX", &EnemyBomb::explosionVFX);
    c.Field("line", &EnemyBomb::line);
    c.Field("lineTimer", &EnemyBomb::lineTimer);
    c.Field("segments", &EnemyBomb::segments);
    c.Field("xradius", &EnemyBomb::xradius);
    c.Field("yradius", &EnemyBomb::yradius);
    c.Field("damage", &EnemyBomb::damage);
    c.Field("radius", &EnemyBomb::radius);
    c.Field("isThrown", &EnemyBomb::isThrown);
    c.Field("explosionTime", &EnemyBomb::explosionTime);
    c.Field("rotationSpeed", &EnemyBomb::rotationSpeed);
    c.Field("startTime", &EnemyBomb::startTime);
    c.Field("throwDirection", &EnemyBomb::throwDirection);
    c.Field("startPoint", &EnemyBomb::startPoint);
    c.Field("endPoint", &EnemyBomb::endPoint);
    // Throw and FixedUpdate start these three through Invoke by name, so the strings here and
    // there must match.
    c.Method("TurnOnCollision", &EnemyBomb::TurnOnCollision);
    c.Method("ShowLine", &EnemyBomb::ShowLine);
    c.Method("Explosion", &EnemyBomb::Explosion);
}
