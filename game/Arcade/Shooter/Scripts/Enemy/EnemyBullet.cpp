#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBullet.h"

#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(EnemyBullet)

void EnemyBullet::Start() {}
void EnemyBullet::FixedUpdate() {}
void EnemyBullet::OnTriggerEnter(engine::Collider&) {}
void EnemyBullet::Hit(engine::Collider&, engine::Vector3, engine::Vector3) {}

void EnemyBullet::Bind(engine::ClassInfo<EnemyBullet>& c) {
    c.Field("speed", &EnemyBullet::speed);
    c.Field("isHit", &EnemyBullet::isHit);
    c.Field("damage", &EnemyBullet::damage);
}
