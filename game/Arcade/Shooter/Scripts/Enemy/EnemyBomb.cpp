#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBomb.h"

#include "engine/render/LineRenderer.h"

ENGINE_REGISTER_CLASS(EnemyBomb)

void EnemyBomb::Throw(engine::Vector3, float) {}
void EnemyBomb::TurnOnCollision() {}
void EnemyBomb::ShowLine() {}
void EnemyBomb::Explosion() {}
void EnemyBomb::Awake() {}
void EnemyBomb::Start() {}
void EnemyBomb::FixedUpdate() {}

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
    c.Method("TurnOnCollision", &EnemyBomb::TurnOnCollision);
    c.Method("ShowLine", &EnemyBomb::ShowLine);
    c.Method("Explosion", &EnemyBomb::Explosion);
}
