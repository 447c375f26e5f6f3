#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBullet.h"

#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::EnemyBullet, "Deathmatch.EnemyBullet")

namespace Deathmatch {

void EnemyBullet::Start() {}
void EnemyBullet::FixedUpdate() {}
void EnemyBullet::Hit(engine::Collider* collider, engine::Vector3 point, engine::Vector3 normal) {
    (void)collider, (void)point, (void)normal;
}

void EnemyBullet::Bind(engine::ClassInfo<EnemyBullet>& c) {
    c.Field("speed", &EnemyBullet::speed);
    c.Field("isHit", &EnemyBullet::isHit);
    c.Field("damage", &EnemyBullet::damage);
}

}  // namespace Deathmatch
