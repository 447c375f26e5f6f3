#pragma once

#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace Deathmatch {

class EnemyBot;

/// A bot's bullet: flies straight along its forward at `speed` on the physics step, hits the
/// nearest thing in front of it that is neither a bullet nor the hero's body (the hero is hit
/// through his "HitTrigger"), deals `damage` (× 1.5 on screen, × 2 off screen from a hunter
/// with double damage, never on the hero), plays its hit sound and effect, and goes 0.1 s later.
class EnemyBullet : public engine::Component {
public:
    float speed = 1;     ///< m/s.
    bool isHit = false;  ///< Has hit; moves no more.
    float damage = 1;
    std::shared_ptr<EnemyData> enemyData;  ///< The shooter's roster entry.
    engine::Ref<EnemyBot> shooter;         ///< The shooter's body while it lives.

    void SetSpeed(float value) { speed = value; }
    void SetDamage(float value) { damage = value; }
    void SetEnemyData(std::shared_ptr<EnemyData> data) { enemyData = std::move(data); }

    /// A hunter's bullet on a bot: × 2 at a viewport point off the camera's view, else × 1.5.
    static float HunterMultiplier(engine::Vector3 viewport);

    void Start() override;
    void FixedUpdate() override;

    static constexpr const char* kHitEffectPath = "prebaf/VFX/Bullet_Explosion_Fire";

    static void Bind(engine::ClassInfo<EnemyBullet>& c);

private:
    void Hit(engine::Collider* collider, engine::Vector3 point, engine::Vector3 normal);
};

}  // namespace Deathmatch
