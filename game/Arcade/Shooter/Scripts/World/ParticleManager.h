#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

/// The arena's coins: one particle system per kind, created on first use as a child of the
/// manager, whose object is the floor they land on; and the collection that draws every coin
/// of a kind to the hero, each paying 10 loot on arrival.
class ParticleManager : public engine::Component {
public:
    /// Coin kinds.
    enum class ParticleTypes : std::int32_t {
        Money = 0,       ///< Coins of killed enemies.
        ChestMoney = 1,  ///< Coins from chests.
    };

    /// One kind on offer (editor-set list entry).
    struct Particles {
        engine::Ref<engine::GameObject> particleSystemPrefab;  ///< The coin system template.
        ParticleTypes particleType = ParticleTypes::Money;
        engine::Ref<engine::ParticleSystem> particleSystem;  ///< The live system, once used.

        static void Bind(engine::ClassInfo<Particles>& c);
    };

    /// The scene's manager (the last created wins).
    static inline engine::Ref<ParticleManager> instance;

    float moveSpeed = 10;  ///< Flight speed of collected coins, m/s; grows 5/s while collecting.
    std::vector<Particles> particleSystemPrefabs;        ///< Kinds on offer.
    std::map<ParticleTypes, Particles> particleSystems;  ///< Kinds created so far.
    int systemsCurrentlyCollecting = 0;                  ///< Collection routines running.

    [[nodiscard]] int SystemsCurrentlyCollecting() const { return systemsCurrentlyCollecting; }

    void Awake() override;
    void OnDestroy() override;

    /// Emits `number` coins of `particleType` around `position` (x, z offsets in ±0.5); with
    /// `randomness` > 0 they burst up and out. `collisionPlane` is ignored.
    void Emit(int number, engine::Vector3 position, ParticleTypes particleType, float randomness,
              engine::Transform* collisionPlane);
    /// Draws every coin of the kind to the hero, when that kind's system exists.
    void CollectAllParticlesOfType(ParticleTypes particleType);
    /// Live coins of every kind.
    [[nodiscard]] int CountAllEmmitedPrticles() const;
    /// Creates the kind's system with plane collision on this object's transform (plane 0).
    void InitSystem(ParticleTypes particleType);
    /// The sound of one collected coin.
    void ReactionToParticleCollection(ParticleTypes particleType);

    /// One pass of the collection over `particles` of `ps`, toward world `target` with `step` s:
    /// each coin stops, then moves by at most moveSpeed × step without passing the target; those
    /// within 1 of it before the move arrive (lifetime 0). Returns the arrivals.
    int CollectPass(std::vector<engine::Particle>& particles, const engine::ParticleSystem& ps, engine::Vector3 target,
                    float step) const;
    /// The live system of a kind, or null before its first use.
    [[nodiscard]] engine::ParticleSystem* SystemOf(ParticleTypes particleType) const;

    static void Bind(engine::ClassInfo<ParticleManager>& c);

private:
    engine::Routine CollectRoutine(ParticleTypes particleType);
};
