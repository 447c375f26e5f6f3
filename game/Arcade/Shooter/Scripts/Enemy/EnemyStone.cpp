#include "game/Arcade/Shooter/Scripts/Enemy/EnemyStone.h"

#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(EnemyStone)

void EnemyStone::Throw(engine::Vector3) {}
void EnemyStone::TurnOnCollision() {}
void EnemyStone::FixedUpdate() {}
void EnemyStone::OnTriggerEnter(engine::Collider&) {}
void EnemyStone::Break() {}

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
