/*
 * Flies the hero's bullet and settles what it strikes. Three routes find a hit: the look-back ray
 * in Start(), the ray along each step in FixedUpdate() and the trigger. They all end in
 * BulletHit(), where isHit lets only the first one through. That hit plays a sound, rolls the
 * critical hit, damages the enemy, leaves a spark and removes the bullet, so the damage and
 * critical values must be in place before it.
 */
#include "game/Arcade/Shooter/Scripts/Hero/HeroBullet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/Enemy/Enemy.h"
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Shooter/Scripts/World/CameraFacingBeh.h"

ENGINE_REGISTER_CLASS(HeroBullet)

namespace {
engine::Camera* ArenaCamera() {
    const CameraFollowShooter* rig = CameraFollowShooter::Instance.get();
    return rig ? rig->camera.get() : nullptr;
}

// Sounds are attached to the level manager's object, because the bullet itself is destroyed 0.1 s
// after its hit.
void PlayOnManager(SoundTypes type, float pitch) {
    AudioManager* sounds = AudioManager::Instance.get();
    LevelManager* manager = LevelManager::Instance.get();
    if (sounds && manager) sounds->AddAudioSourceByType(type, manager->gameObject(), true, pitch);
}
}  // namespace

void HeroBullet::Start() {
    // A muzzle already inside a target: look 1.5 back along the flight to 0.1 ahead.
    const engine::Vector3 forward = transform()->forward();
    const std::span<const engine::RaycastHit> found =
        engine::Physics::RaycastAll(transform()->position() - forward * 1.5f, forward, 1.6f, engine::LayerMask::All());
    // The found hits come as a read-only span, so they are copied before sorting; the nearest one
    // that counts must be met first.
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        // Other hero bullets and the hero himself are likely to be near the muzzle and must not
        // stop the shot, so the search goes on to the next hit behind them.
        if (collider->gameObject()->name().find("Hero bullet") != std::string::npos || collider->CompareTag("Hero"))
            continue;
        BulletHit(collider, &hit.point);
        break;
    }
    if (auto* billboard = GetComponentInChildren<CameraFacingBeh>()) billboard->SetCamera(ArenaCamera());
}

void HeroBullet::FixedUpdate() {
    if (isHit) return;
    // At 20 units per second and a 0.02 s step this is 0.4 units. The ray covers just that
    // stretch, so a thin collider between two positions is not jumped over.
    const engine::Vector3 step = transform()->forward() * speed * engine::Time::fixedDeltaTime();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform()->position(), step, hit, step.magnitude(), engine::LayerMask::All())) {
        engine::Collider* collider = hit.collider.get();
        if (collider && !collider->CompareTag("Bullet") && !collider->CompareTag("Hero"))
            BulletHit(collider, &hit.point);
    }
    transform()->setPosition(transform()->position() + step);
}

void HeroBullet::OnTriggerEnter(engine::Collider& other) {
    // A trigger gives no contact point, so null is passed and the bullet stays where it is.
    if (other.gameObject()->GetComponent<HeroControllerShooter>() == nullptr) BulletHit(&other, nullptr);
}

void HeroBullet::BulletHit(engine::Collider* hitCollider, const engine::Vector3* hitPoint) {
    if (isHit || hitCollider == nullptr) return;
    isHit = true;
    // The move comes first, since the critical text and the spark below are placed at the bullet's
    // position.
    if (hitPoint) transform()->setPosition(*hitPoint);
    engine::GameObject* hitObject = hitCollider->gameObject();
    const engine::Vector3 forward = transform()->forward();
    if (hitObject->CompareTag("Enemy")) {
        PlayOnManager(SoundTypes::Enemy_hit, engine::Random::Range(0.8f, 1.2f));
        // A critRate of 0.25 makes about one hit in four critical, and 0 makes none, as the roll
        // is not below 0. With damage 17 and a multiplier of 2 the enemy takes 34.
        if (engine::Random::Range(0.0f, 1.0f) < critRate) {
            ShowCritText();
            damage *= critMultiplier;
        }
        // An object tagged "Enemy" but without the component still gets the sound and the spark,
        // yet no damage.
        if (Enemy* enemy = hitObject->GetComponent<Enemy>()) enemy->SetDamage(damage, forward);
    } else {
        PlayOnManager(SoundTypes::Bullet_hit_wall, -100);
    }
    const engine::Ref<engine::GameObject> effect =
        engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire");
    LevelManager* manager = LevelManager::Instance.get();
    if (effect) {
        // The spark faces back along the flight, toward the shooter, and hangs under the level
        // manager when there is one, so it does not vanish with the bullet.
        engine::GameObject* spark = engine::Object::Instantiate(effect.get(), transform()->position(),
                                                                engine::Quaternion::LookRotation(-forward),
                                                                manager ? manager->transform() : nullptr);
        engine::Object::Destroy(spark, 1);
    }
    engine::Object::Destroy(gameObject(), 0.1f);
}

void HeroBullet::ShowCritText() {
    const engine::GameObject* prefab = critTextPrefab.get();
    const engine::Camera* cam = ArenaCamera();
    if (prefab == nullptr || cam == nullptr) return;
    const engine::Vector3 p = transform()->position() + engine::Vector3::up() * 0.4f;
    const engine::Transform* view = cam->transform();
    const engine::Vector3 toCam = (view->position() - p).normalized();
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    // The text starts 0.4 above the bullet, comes 1.5 units toward the camera and is scattered in
    // the camera's plane by up to 0.75, so that several do not cover each other. For u = (1, 0) it
    // shifts 0.75 to the camera's right.
    const engine::Vector3 at = p + toCam * 1.5f + view->up() * (0.75f * u.y) + view->right() * (0.75f * u.x);
    engine::GameObject* text = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity());
    engine::Object::Destroy(text, 2);
}

void HeroBullet::Bind(engine::ClassInfo<HeroBullet>& c) {
    c.Field("speed", &HeroBullet::speed);
    c.Field("isHit", &HeroBullet::isHit);
    c.Field("damage", &HeroBullet::damage);
    c.Field("critMultiplier", &HeroBullet::critMultiplier);
    c.Field("critRate", &HeroBullet::critRate);
    c.Field("critTextPrefab", &HeroBullet::critTextPrefab);
}
