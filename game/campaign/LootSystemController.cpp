/*
 * Throws reward pickups out of killed enemies and hands them to the loot UI when their time is up.
 * Init sets the share per enemy and resets the lists; the death handlers all lead to EmitLoot,
 * which spawns the pickups and records them in spawnedParticles. Update collects those that have
 * expired, and the last enemy's death collects everything at once. alreadyEmited allows one burst
 * per enemy object until the next Init, so overlapping death reports do not pay twice.
 */
#include "game/campaign/LootSystemController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/LootSystemUI.h"

ENGINE_REGISTER_CLASS(LootSystemController)

namespace {
constexpr int kSplitBurst = 3;         // headshots and blasts split the share three ways
constexpr float kBehindHit = 0.6f;     // metres behind the hit, seen from the camera
constexpr float kBelowHit = 0.2f;      // and this much lower
constexpr float kAboveBody = 0.5f;     // a burst without a hit starts this high over the body
constexpr float kSpread = 1.5f;        // horizontal random speed, m/s
constexpr float kSpin = 100;           // angular speed scale, rad/s
constexpr float kLifetimeMin = 1.98f;  // seconds a pickup tumbles, before the multiplier
constexpr float kLifetimeMax = 2.42f;
}  // namespace

engine::Camera* LootSystemController::ViewCamera() const {
    return camera && camera->_camMain ? camera->_camMain.get() : engine::Camera::main();
}

void LootSystemController::Init(CameraControll* cam, int levelReward, int enemiesCount, std::function<bool()> lastEnemy,
                                float lifeTimeMult) {
    camera = cam;
    particleLifeTimeMult = lifeTimeMult;
    // No enemies means nothing to share: a share of 0, not a division by zero.
    rewardPerEnemy = enemiesCount > 0 ? static_cast<float>(levelReward) / static_cast<float>(enemiesCount) : 0.0f;
    islastEnemy = std::move(lastEnemy);
    spawnedParticles.clear();
    alreadyEmited.clear();
    if (ui) ui->Init(cam, levelReward);
}

void LootSystemController::OnBodyDeath(engine::GameObject* h, const engine::RaycastHit& hit) {
    // The two -1 values mean "not overridden": a negative reward selects the enemy's share, and a
    // lifetime of 0 or less selects the random one.
    EmitLoot(h, 1, &hit, std::nullopt, -1, -1);
}

void LootSystemController::OnHeadshotDeath(engine::GameObject* h, const engine::RaycastHit& hit) {
    EmitLoot(h, kSplitBurst, &hit, std::nullopt, -1, -1);
}

void LootSystemController::OnExplosiveDeath(engine::GameObject* h, std::optional<engine::Vector3> fromPoint) {
    EmitLoot(h, kSplitBurst, nullptr, fromPoint, -1, -1);
}

void LootSystemController::OnDeathCustom(engine::GameObject* from, int particlesCount, const engine::RaycastHit* hit,
                                         std::optional<engine::Vector3> explosionPoint, float overrideParticleReward,
                                         float lifeTime) {
    EmitLoot(from, particlesCount, hit, explosionPoint, overrideParticleReward, lifeTime);
}

// Applies to the next burst that gets through, since EmitLoot clears the flag at its end.
void LootSystemController::SetTrailSuperPricel(bool value) { _isSuperPricel = value; }

void LootSystemController::SetParticlePrefab(engine::GameObject* pref) {
    // A prefab without a Rigidbody on its root leaves the reference empty, and bursts then spawn
    // no pickups.
    worldParticlePref = pref != nullptr ? pref->GetComponent<engine::Rigidbody>() : nullptr;
}

engine::Vector3 LootSystemController::BurstDirection(engine::Vector3 spawn,
                                                     std::optional<engine::Vector3> explosionPoint) {
    if (!explosionPoint) return engine::Vector3::up();
    // Averages straight up with the direction away from the blast: a blast level with the spawn
    // point and to its left throws the pickups up and to the right at 45 degrees.
    return (engine::Vector3::up() + (spawn - *explosionPoint).normalized()).normalized();
}

void LootSystemController::EmitLoot(engine::GameObject* from, int n, const engine::RaycastHit* hit,
                                    std::optional<engine::Vector3> explosionPoint, float overrideParticleReward,
                                    float lifeTime) {
    if (n <= 0 || from == nullptr) return;
    if (std::find(alreadyEmited.begin(), alreadyEmited.end(), from) != alreadyEmited.end()) return;
    // Recorded before anything spawns, so the enemy counts as done even when there is no prefab.
    alreadyEmited.emplace_back(from);

    engine::Vector3 spawn;
    if (hit != nullptr) {
        const engine::Camera* cam = ViewCamera();
        const engine::Vector3 eye = cam != nullptr ? cam->transform()->position() : hit->point;
        spawn = hit->point + (hit->point - eye).normalized() * kBehindHit - engine::Vector3::up() * kBelowHit;
    } else {
        spawn = from->transform()->position() + engine::Vector3::up() * kAboveBody;
    }
    const engine::Vector3 direction = BurstDirection(spawn, explosionPoint);

    // The prefab test sits in the loop condition so that the UI activation and the last-enemy
    // check below still run without one.
    for (int i = 0; i < n && worldParticlePref; ++i) {
        engine::Rigidbody* body =
            engine::Object::Instantiate(worldParticlePref.get(), spawn, engine::Random::rotation());
        if (_isSuperPricel) {
            if (auto* trail = body->GetComponentInChildren<engine::TrailRenderer>(true)) {
                trail->colorGradient = _colorForPricel;
                if (_materialForPricel) trail->setSharedMaterial(_materialForPricel.get());
            }
        }
        const engine::Vector3 r = engine::Random::onUnitSphere();
        // Launch speed grows with the index, so a burst of three leaves at 5, 6 and 7 m/s and
        // spreads out along its path. The random part is horizontal and leaves the vertical speed
        // alone.
        body->setVelocity(direction * static_cast<float>(i + 5) + engine::Vector3(r.x * kSpread, 0, r.z * kSpread));
        body->setAngularVelocity(engine::Random::insideUnitSphere() * kSpin);
        WorldParticle particle;
        particle.rigidbody = body;
        // An explicit lifetime is taken as it is; the multiplier scales just the random one, so a
        // multiplier of 2 gives about 3.96 to 4.84 s.
        particle.Lifetime =
            lifeTime > 0 ? lifeTime : engine::Random::Range(kLifetimeMin, kLifetimeMax) * particleLifeTimeMult;
        // The share is split, not multiplied: a reward of 300 over 10 enemies is 30 each, paid as
        // one pickup of 30 for a body shot or three of 10 for a headshot. An override is paid per
        // pickup, and 0 is a valid override.
        particle.RewardValue =
            overrideParticleReward >= 0 ? overrideParticleReward : rewardPerEnemy / static_cast<float>(n);
        particle.SpawnTime = engine::Time::time();
        spawnedParticles.push_back(particle);
    }

    if (ui && !ui->gameObject()->activeSelf()) ui->gameObject()->SetActive(true);
    // Has to follow the spawn loop, so that the last enemy's own pickups are collected too.
    if (islastEnemy && islastEnemy()) ForceCollectAllParticles();
    _isSuperPricel = false;
}

void LootSystemController::Collect(const WorldParticle& particle) {
    // A pickup whose body is already gone is skipped and its reward is not passed on.
    if (!particle.rigidbody) return;
    // The UI receives the pickup while its body still exists; destroying it first would hand over
    // a dying object.
    if (ui) ui->SpawnParticle(particle);
    engine::Object::Destroy(particle.rigidbody->gameObject());
}

void LootSystemController::Update() {
    const float now = engine::Time::time();
    // Returning true drops the entry, whether it was just collected or its body has vanished.
    // Collect runs inside this pass, so nothing it calls may add to or remove from
    // spawnedParticles.
    std::erase_if(spawnedParticles, [&](const WorldParticle& particle) {
        if (!particle.rigidbody) return true;
        if (particle.SpawnTime + particle.Lifetime > now) return false;
        Collect(particle);
        return true;
    });
}

void LootSystemController::ForceCollectAllParticles() {
    // The list is moved out before collecting, so a nested call finds it empty and cannot collect
    // a pickup twice. The clear is needed because a moved-from vector has no guaranteed content.
    const std::vector<WorldParticle> all = std::move(spawnedParticles);
    spawnedParticles.clear();
    for (const WorldParticle& particle : all) Collect(particle);
}

void LootSystemController::Bind(engine::ClassInfo<LootSystemController>& c) {
    c.Field("worldParticlePref", &LootSystemController::worldParticlePref);
    c.Field("ui", &LootSystemController::ui);
    c.Field("_colorForPricel", &LootSystemController::_colorForPricel);
    c.Field("_materialForPricel", &LootSystemController::_materialForPricel);
    c.Field("particleLifeTimeMult", &LootSystemController::particleLifeTimeMult);
}
