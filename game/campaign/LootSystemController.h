#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Gradient.h"

namespace engine {
class Camera;
class Material;
class Rigidbody;
}  // namespace engine
class CameraControll;
class LootSystemUI;

/// One pickup in the world: its body, when it was spawned and how long it tumbles.
struct WorldParticle {
    engine::Ref<engine::Rigidbody> rigidbody;  ///< The pickup's body.
    float SpawnTime = 0;                       ///< Game time of the spawn, seconds.
    float Lifetime = 0;                        ///< Seconds until it becomes a canvas icon.
    float RewardValue = 0;                     ///< What it adds to the counter on arrival.
};

/// The loot of one currency (money, gold or cards): a dying enemy's share bursts out as small
/// physical pickups that tumble for about two seconds and then fly to the currency's counter on
/// the canvas (LootSystemUI). A display only: the level controller counts and grants the reward.
/// Main thread; lifetimes run on game time.
class LootSystemController : public engine::Component {
public:
    // ----- designer fields -----
    engine::Ref<engine::Rigidbody> worldParticlePref;  ///< The pickup template (SetParticlePrefab replaces it).
    engine::Ref<LootSystemUI> ui;                      ///< The canvas part.
    engine::Gradient _colorForPricel;                  ///< Trail colours of a super-critical kill's burst.
    engine::Ref<engine::Material> _materialForPricel;  ///< Trail material of that burst.

    // ----- run-time state -----
    bool _isSuperPricel = false;                  ///< The next burst uses the super-critical trail look.
    std::vector<WorldParticle> spawnedParticles;  ///< Live pickups.
    float particleLifeTimeMult = 1;               ///< Multiplier of the random pickup lifetime.
    engine::Ref<CameraControll> camera;           ///< The sniper camera.
    float rewardPerEnemy = 0;                     ///< The level reward over the enemy count (0 for no enemies).
    std::function<bool()> islastEnemy;            ///< True while the enemy now dying is the last one.
    std::vector<engine::Ref<engine::GameObject>> alreadyEmited;  ///< Sources that have burst already.

    LootSystemUI* UI() const { return ui.get(); }

    /// Level start: stores the camera, the share per enemy (reward / count, 0 with no enemies)
    /// and the last-enemy test, empties both lists and starts the canvas part.
    void Init(CameraControll* camera, int levelReward, int enemiesCount, std::function<bool()> islastEnemy,
              float particleLifeTimeMult);
    /// A body kill: one pickup with the whole share, from the hit.
    void OnBodyDeath(engine::GameObject* h, const engine::RaycastHit& hit);
    /// A headshot: three pickups of a third of the share each, from the hit.
    void OnHeadshotDeath(engine::GameObject* h, const engine::RaycastHit& hit);
    /// A blast: three pickups of a third each, from the body, pushed away from `fromPoint`.
    void OnExplosiveDeath(engine::GameObject* h, std::optional<engine::Vector3> fromPoint);
    /// `particlesCount` pickups from `from`, each worth `overrideParticleReward` when that is 0 or
    /// more (else share / count), living `lifeTime` seconds when that is above 0 (else about 2.2 s).
    void OnDeathCustom(engine::GameObject* from, int particlesCount, const engine::RaycastHit* hit,
                       std::optional<engine::Vector3> explosionPoint, float overrideParticleReward = -1,
                       float lifeTime = -1);
    /// The super-critical trail look for the next burst.
    void SetTrailSuperPricel(bool value);
    /// The pickup becomes the rigid body of template `pref`.
    void SetParticlePrefab(engine::GameObject* pref);
    /// Every pickup still tumbling becomes a flying icon now.
    void ForceCollectAllParticles();

    /// Expires pickups whose lifetime has run out.
    void Update() override;

    static void Bind(engine::ClassInfo<LootSystemController>& c);

    /// Where a burst flies: up, or with a blast, the normalised sum of up and the way away from it
    /// (zero when the two cancel).
    static engine::Vector3 BurstDirection(engine::Vector3 spawn, std::optional<engine::Vector3> explosionPoint);

private:
    engine::Camera* ViewCamera() const;
    void EmitLoot(engine::GameObject* from, int particlesCount, const engine::RaycastHit* hit,
                  std::optional<engine::Vector3> explosionPoint, float overrideParticleReward, float lifeTime);
    void Collect(const WorldParticle& particle);
};
