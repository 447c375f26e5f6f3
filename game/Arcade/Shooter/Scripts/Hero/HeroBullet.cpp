#include "game/Arcade/Shooter/Scripts/Hero/HeroBullet.h"

#include "engine/physics/Collider.h"

ENGINE_REGISTER_CLASS(HeroBullet)

void HeroBullet::Start() {}
void HeroBullet::FixedUpdate() {}
void HeroBullet::OnTriggerEnter(engine::Collider&) {}
void HeroBullet::BulletHit(engine::Collider*, const engine::Vector3*) { isHit = true; }
void HeroBullet::ShowCritText() {}

void HeroBullet::Bind(engine::ClassInfo<HeroBullet>& c) {
    c.Field("speed", &HeroBullet::speed);
    c.Field("isHit", &HeroBullet::isHit);
    c.Field("damage", &HeroBullet::damage);
    c.Field("critMultiplier", &HeroBullet::critMultiplier);
    c.Field("critRate", &HeroBullet::critRate);
    c.Field("critTextPrefab", &HeroBullet::critTextPrefab);
}
