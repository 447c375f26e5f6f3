#include "game/Arcade/Deathmatch/Scripts/Hero/HeroBullet.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::HeroBullet, "Deathmatch.HeroBullet")

namespace Deathmatch {

void HeroBullet::FixedUpdate() {}

void HeroBullet::OnTriggerEnter(engine::Collider& other) { (void)other; }

void HeroBullet::Bind(engine::ClassInfo<HeroBullet>& c) {
    c.Field("speed", &HeroBullet::speed);
    c.Field("isHit", &HeroBullet::isHit);
    c.Field("damage", &HeroBullet::damage);
    c.Field("critMultiplier", &HeroBullet::critMultiplier);
    c.Field("critRate", &HeroBullet::critRate);
    c.Field("parent", &HeroBullet::parent);
}

}  // namespace Deathmatch
