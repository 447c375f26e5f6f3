/*
 * Moves an enemy bullet straight ahead and ends it at the first thing that is neither an enemy nor
 * another bullet. Start looks behind the muzzle, FixedUpdate sweeps the path of each step, and
 * OnTriggerEnter catches overlaps; all three lead to Hit, which acts once thanks to isHit.
 */
#include "game/Arcade/Shooter/Scripts/Enemy/EnemyBullet.h"

#include <optional>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Arcade/Shooter/Scripts/Enemy/ArenaShared.h"
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/World/CameraFacingBeh.h"

ENGINE_REGISTER_CLASS(EnemyBullet)

namespace {
// Bullets fly through their own side and each other.
bool Stops(const engine::Collider* c) {
    if (c == nullptr) return false;
    const std::string& tag = c->gameObject()->tag();
    return tag != "Enemy" && tag != "Bullet";
}

// The nearest hit along the ray that stops a bullet (one behind an enemy counts too).
std::optional<engine::RaycastHit> FirstStop(engine::Vector3 origin, engine::Vector3 direction, float length) {
    std::optional<engine::RaycastHit> nearest;
    // Also turns away a NaN length, which a plain "<= 0" test would let through.
    if (!(length > 0)) return nearest;
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(origin, direction, length, engine::LayerMask::All()))
        if (Stops(h.collider.get()) && (!nearest || h.distance < nearest->distance)) nearest = h;
    return nearest;
}
}  // namespace

void EnemyBullet::Start() {
    // The ray starts 1.5 behind the bullet and is 1.6 long, so it ends 0.1 ahead of the spawn
    // point.
    const engine::Vector3 forward = transform()->forward();
    // A hero standing against the muzzle is behind the spawn point: look back for him first.
    if (auto hit = FirstStop(transform()->position() - forward * 1.5f, forward, 1.6f))
        Hit(*hit->collider, hit->point, hit->normal);
    if (CameraFollowShooter* rig = CameraFollowShooter::Instance.get())
        if (auto* billboard = gameObject()->GetComponentInChildren<CameraFacingBeh>(true))
            billboard->SetCamera(rig->camera.get());
}

void EnemyBullet::FixedUpdate() {
    if (isHit) return;
    // At 20 m/s and a 0.02 s tick the step is 0.4 m. Testing that stretch before moving keeps the
    // bullet from jumping over a thin wall.
    const engine::Vector3 step = transform()->forward() * (speed * engine::Time::fixedDeltaTime());
    if (auto hit = FirstStop(transform()->position(), step, step.magnitude())) {
        Hit(*hit->collider, hit->point, hit->normal);
        // Hit has already put the bullet at the impact point; adding the step would carry it past.
        return;
    }
    transform()->setPosition(transform()->position() + step);
}

void EnemyBullet::OnTriggerEnter(engine::Collider& other) {
    if (isHit || !Stops(&other)) return;
    // A trigger overlap brings no contact point or normal, so the bullet's own position and
    // reversed flight direction stand in.
    Hit(other, transform()->position(), -transform()->forward());
}

void EnemyBullet::Hit(engine::Collider& collider, engine::Vector3 point, engine::Vector3 normal) {
    if (isHit) return;
    // Set before any effect, because the object lives another 0.1 s and further contacts in that
    // time must not hurt the hero twice.
    isHit = true;
    // Moved first, so the position handed to the hero's SetDamage is the impact point.
    transform()->setPosition(point);
    engine::GameObject* struck = collider.gameObject();
    if (struck->tag() == "Hero") {
        arena::PlaySound(SoundTypes::Hero_hit, arena::ModeObject(), arena::RandomPitch());
        if (auto* hero = struck->GetComponent<HeroControllerShooter>())
            hero->SetDamage(damage, transform()->position());
    } else {
        arena::PlaySound(SoundTypes::Bullet_hit_wall, arena::ModeObject());
    }
    if (auto fx = engine::Resources::Load<engine::GameObject>(kHitEffectPath))
        arena::SpawnEffect(fx.get(), point, normal, 1);
    engine::Object::Destroy(gameObject(), 0.1f);
}

void EnemyBullet::Bind(engine::ClassInfo<EnemyBullet>& c) {
    c.Field("speed", &EnemyBullet::speed);
    c.Field("isHit", &EnemyBullet::isHit);
    c.Field("damage", &EnemyBullet::damage);
}
