/*
 * Moves a bot's bullet by ray casts on the physics step and settles what it strikes. A short cast
 * at start catches a surface already at the muzzle; after that each step casts along the distance
 * about to be travelled and moves only when nothing stops it. Both paths end in one hit routine,
 * which picks the damage and sound by what was struck, spawns an effect and schedules destruction.
 * The isHit flag ties them together: once set, the bullet neither moves nor deals damage again.
 */
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBullet.h"

#include <algorithm>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/CameraFollow.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/World/CameraFacingBeh.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::EnemyBullet, "Deathmatch.EnemyBullet")

namespace Deathmatch {

namespace {

void Sound(SoundTypesDeathmatch type, engine::GameObject* on) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->AddAudioSourceByType(type, on, true, -1);
}

}  // namespace

// The edges count as on screen, so x = 1 gives 1.5 while x = 1.2, or a point behind the camera (z
// < 0), gives 2. A damage of 10 thus becomes 15 in view and 20 out of view.
float EnemyBullet::HunterMultiplier(engine::Vector3 viewport) {
    const bool off = viewport.z < 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
    return off ? 2.0f : 1.5f;
}

void EnemyBullet::Start() {
    const engine::Vector3 forward = transform()->forward();
    engine::RaycastHit hit;
    // The ray begins 1.5 m behind the bullet and reaches 0.1 m past it, so a wall the muzzle
    // already pokes into is still met from its near side.
    if (engine::Physics::Raycast(transform()->position() - forward * 1.5f, forward, hit, 1.6f) && hit.collider) {
        engine::GameObject* go = hit.collider->gameObject();
        if (!go->CompareTag("Enemy") && !go->CompareTag("Bullet")) Hit(hit.collider.get(), hit.point, hit.normal);
    }
    if (auto* billboard = GetComponentInChildren<CameraFacingBeh>(true))
        if (CameraFollow* rig = CameraFollow::Instance.get()) billboard->SetCamera(rig->camera.get());
}

void EnemyBullet::FixedUpdate() {
    if (isHit) return;
    const engine::Vector3 step = transform()->forward() * (speed * engine::Time::fixedDeltaTime());
    // Casting over the whole step keeps a fast bullet from jumping through thin colliders: speed
    // 20 with a 0.02 s step covers 0.4 m at once.
    auto found = engine::Physics::RaycastAll(transform()->position(), step, step.magnitude());
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    // Nearest first: the broadphase's order says nothing about what the bullet meets first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* c = hit.collider.get();
        if (c == nullptr) continue;
        engine::GameObject* go = c->gameObject();
        // In flight the hero can be hurt only through a collider named "HitTrigger" that does not
        // carry the "Hero" tag.
        if (go->CompareTag("Bullet") || go->CompareTag("Hero")) continue;
        Hit(c, hit.point, hit.normal);
        return;
    }
    transform()->setPosition(transform()->position() + step);
}

void EnemyBullet::Hit(engine::Collider* collider, engine::Vector3 point, engine::Vector3 normal) {
    if (isHit) return;
    isHit = true;
    // Snapped to the impact first, because the hunter's multiplier below projects this position to
    // the screen.
    transform()->setPosition(point);
    engine::GameObject* go = collider->gameObject();
    if (go->name() == "HitTrigger") {
        Sound(SoundTypesDeathmatch::Hero_hit, go);
        if (auto* hero = go->GetComponentInParent<HeroController>()) hero->SetDamage(damage, point, enemyData);
    } else if (go->CompareTag("Enemy")) {
        if (EnemyBot* from = shooter.get(); from != nullptr && from->IsHunterDoubleDamage()) {
            engine::Camera* cam = engine::Camera::main();
            // Without a main camera the screen centre stands in, giving the 1.5 multiplier.
            damage *= HunterMultiplier(cam != nullptr ? cam->WorldToViewportPoint(transform()->position())
                                                      : engine::Vector3{0.5f, 0.5f, 1});
        }
        Sound(SoundTypesDeathmatch::Enemy_hit, go);
        if (auto* bot = go->GetComponent<EnemyBot>()) bot->SetDamage(damage, transform()->forward(), enemyData);
    } else {
        Sound(SoundTypesDeathmatch::Bullet_hit_wall, go);
    }
    if (auto effect = engine::Resources::Load<engine::GameObject>(kHitEffectPath)) {
        LevelManager* level = LevelManager::Instance.get();
        // A near-zero normal has no direction to look along, so the effect then keeps the identity
        // rotation.
        const engine::Quaternion facing =
            normal.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(normal) : engine::Quaternion::identity();
        if (engine::GameObject* made = engine::Object::Instantiate(effect.get(), point, facing,
                                                                   level != nullptr ? level->transform() : nullptr))
            engine::Object::Destroy(made, 1);
    }
    engine::Object::Destroy(gameObject(), 0.1f);
}

void EnemyBullet::Bind(engine::ClassInfo<EnemyBullet>& c) {
    c.Field("speed", &EnemyBullet::speed);
    c.Field("isHit", &EnemyBullet::isHit);
    c.Field("damage", &EnemyBullet::damage);
}

}  // namespace Deathmatch
