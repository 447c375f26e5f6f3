/*
 * Moves the bullet by one physics step at a time and looks ahead by ray for what it would strike.
 * A ray hit and a trigger contact both lead to Hit, which runs once: it plays the sound, damages a
 * bot, spawns the effect and schedules the bullet's removal. The shooter fills in speed, damage
 * and parent after creating it.
 */
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroBullet.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Arcade/Deathmatch/Scripts/Enemy/EnemyBot.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/CameraFollow.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/World/CameraFacingBeh.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::HeroBullet, "Deathmatch.HeroBullet")

namespace Deathmatch {

namespace {
// Bullets and shields let a shot through.
bool PassesThrough(const engine::Collider& c) {
    // The shield is recognised by a part of its object name, so renaming that object would make it
    // stop bullets.
    return c.CompareTag("Bullet") || c.gameObject()->name().find("Force_Shield") != std::string::npos;
}
}  // namespace

void HeroBullet::Start() {
    const CameraFollow* rig = CameraFollow::Instance.get();
    if (auto* billboard = GetComponentInChildren<CameraFacingBeh>())
        billboard->SetCamera(rig ? rig->camera.get() : nullptr);
}

void HeroBullet::FixedUpdate() {
    if (isHit) return;
    const engine::Vector3 forward = transform()->forward();
    // The ray is as long as the coming move: 20 m/s over a 0.02 s step checks 0.4 m. A thin wall
    // therefore cannot be skipped between two steps.
    const float length = speed * engine::Time::fixedDeltaTime();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform()->position(), forward, hit, length)) {
        // When the nearest hit lets shots through, the bullet takes its full step as if the way
        // were free.
        if (engine::Collider* collider = hit.collider.get(); collider && !PassesThrough(*collider)) {
            Hit(*collider, hit.point, hit.normal);
            return;
        }
    }
    transform()->setPosition(transform()->position() + forward * length);
}

void HeroBullet::OnTriggerEnter(engine::Collider& other) {
    const engine::Transform* up = other.transform()->parent();
    // Ignores colliders sitting directly under the shooter, so the bullet does not go off on his
    // own parts.
    if (up != nullptr && up == parent.get()) return;
    // A trigger reports no contact point or normal, so the bullet's place and the reverse of its
    // flight stand in.
    Hit(other, transform()->position(), -transform()->forward());
}

void HeroBullet::Hit(engine::Collider& other, engine::Vector3 point, engine::Vector3 normal) {
    // Ray and trigger can both report the same impact; the first one counts and damage is dealt
    // once.
    if (isHit) return;
    isHit = true;
    AudioManager* sounds = AudioManager::Instance.get();
    engine::GameObject* target = other.gameObject();
    if (target->CompareTag("Enemy")) {
        if (sounds) sounds->AddAudioSourceByType(SoundTypesDeathmatch::Enemy_hit, target, true, -1);
        // The tag is on the struck object, but the bot script may sit on a parent.
        if (EnemyBot* bot = target->GetComponentInParent<EnemyBot>()) {
            const EnemyManager* roster = EnemyManager::Instance.get();
            bot->SetDamage(damage, transform()->forward(), roster ? roster->mainPlayer.get() : nullptr);
        }
    } else if (sounds) {
        sounds->AddAudioSourceByType(SoundTypesDeathmatch::Bullet_hit_wall, target, true, -1);
    }
    const LevelManager* level = LevelManager::Instance.get();
    if (const auto effect = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire")) {
        // Looking along the normal turns the effect away from the struck surface.
        engine::GameObject* spark = engine::Object::Instantiate(
            effect.get(), point, engine::Quaternion::LookRotation(normal), level ? level->transform() : nullptr);
        engine::Object::Destroy(spark, 1);
    }
    // isHit keeps the bullet still during this last 0.1 s.
    engine::Object::Destroy(gameObject(), 0.1f);
}

void HeroBullet::Bind(engine::ClassInfo<HeroBullet>& c) {
    c.Field("speed", &HeroBullet::speed);
    c.Field("isHit", &HeroBullet::isHit);
    c.Field("damage", &HeroBullet::damage);
    c.Field("critMultiplier", &HeroBullet::critMultiplier);
    c.Field("critRate", &HeroBullet::critRate);
    c.Field("parent", &HeroBullet::parent);
}

}  // namespace Deathmatch
