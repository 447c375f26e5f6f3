/*
 * Carries a stone from the moment of its throw to its break-up. Throw() records where it starts,
 * its launch velocity and where the hero stands, and isThrown then opens both the flight step and
 * the hero test. FixedUpdate() moves the stone until the step reports the end, while
 * OnTriggerEnter() can end the flight sooner by hurting the hero. Both ways lead to Break(), which
 * does its work once.
 */
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyStone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/World/DustParticle.h"

ENGINE_REGISTER_CLASS(EnemyStone)

void EnemyStone::Throw(engine::Vector3 direction) {
    isThrown = true;
    // Without a hero endPoint keeps the value it had; the throw goes ahead all the same.
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get()) endPoint = hero->transform()->position();
    throwDirection = direction;
    startPoint = transform()->position();
    Invoke("TurnOnCollision", 0.1f);
    rotationSpeed = engine::Random::insideUnitSphere() * 500.0f;
}

void EnemyStone::TurnOnCollision() {
    arena::SetLayerInHierarchy(transform(), "Default");
    if (transform()->childCount() == 0) return;
    if (auto* sphere = transform()->GetChild(0)->gameObject()->GetComponent<engine::SphereCollider>())
        sphere->setEnabled(true);
}

void EnemyStone::FixedUpdate() {
    if (!isThrown) return;
    if (!arena::FlyStep(transform(), startPoint, throwDirection, startTime, rotationSpeed, endPoint)) return;
    isThrown = false;
    Break();
}

void EnemyStone::OnTriggerEnter(engine::Collider& other) {
    // A "Hero" collider counts only in flight and once: a second collider of the hero touching the
    // same stone finds isStoneHitHero set and adds no damage.
    if (!isThrown || isStoneHitHero || stoneDestroyed || other.gameObject()->tag() != "Hero") return;
    isStoneHitHero = true;
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get())
        hero->SetDamage(damage, transform()->position());
    Break();
}

void EnemyStone::Break() {
    if (stoneDestroyed) return;
    stoneDestroyed = true;
    isThrown = false;
    arena::PlaySound(SoundTypes::Stone_hit, gameObject(), arena::RandomPitch());
    if (DustParticle* dust = DustParticle::Instance.get()) dust->Emmit(transform()->position());
    if (transform()->childCount() > 0) engine::Object::Destroy(transform()->GetChild(0)->gameObject());
    // When the line renderer sits on the stone itself only the component goes, since destroying
    // its object would take the stone away before the one second below is over.
    if (auto* trail = gameObject()->GetComponentInChildren<engine::LineRenderer>(true))
        engine::Object::Destroy(trail->gameObject() == gameObject() ? static_cast<engine::Object*>(trail)
                                                                    : trail->gameObject());
    engine::Object::Destroy(gameObject(), 1);
}

void EnemyStone::Bind(engine::ClassInfo<EnemyStone>& c) {
    c.Field("damage", &EnemyStone::damage);
    c.Field("radius", &EnemyStone::radius);
    c.Field("isThrown", &EnemyStone::isThrown);
    c.Field("rotationSpeed", &EnemyStone::rotationSpeed);
    c.Field("startTime", &EnemyStone::startTime);
    c.Field("throwDirection", &EnemyStone::throwDirection);
    c.Field("startPoint", &EnemyStone::startPoint);
    c.Field("endPoint", &EnemyStone::endPoint);
    c.Field("isStoneHitHero", &EnemyStone::isStoneHitHero);
    c.Field("stoneDestroyed", &EnemyStone::stoneDestroyed);
    c.Method("TurnOnCollision", &EnemyStone::TurnOnCollision);
}
