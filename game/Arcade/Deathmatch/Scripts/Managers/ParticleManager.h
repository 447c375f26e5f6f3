#pragma once
#include <cstdint>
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
}  // namespace engine

namespace Deathmatch {

/// Coins out of every killed fighter, flown to the killer; those reaching the hero raise his
/// counter and ring. The flight speed grows and is never reset while the scene lives.
class ParticleManager : public engine::Component {
public:
    enum class ParticleTypes : std::int32_t { Money = 0, ChestMoney = 1 };

    struct Particles {
        engine::Ref<engine::GameObject> particleSystemPrefab;
        ParticleTypes particleType = ParticleTypes::Money;
        engine::Ref<engine::ParticleSystem> particleSystem;  ///< Not read.

        static void Bind(engine::ClassInfo<Particles>& c);
    };

    static inline engine::Ref<ParticleManager> instance;

    float moveSpeed = 10;      ///< m/s, shared by every flight.
    float collectRadius = 20;  ///< Not read.
    std::vector<Particles> particleSystemPrefabs;

    void Awake() override;

    /// `number` coins at `position` flying to `destination` (a burst of `randomness`).
    void Emit(int number, engine::Vector3 position, ParticleTypes particleType, engine::Transform* destination,
              float randomness);
    /// Reads the collision settings of the systems below; changes nothing.
    void ResetAllSystems();
    /// One coin's step toward `target` by `step` (never past it); true once within 2 m.
    static bool StepCoin(engine::Vector3& position, engine::Vector3 target, float step);

    static void Bind(engine::ClassInfo<ParticleManager>& c);

private:
    engine::Routine Flight(engine::Ref<engine::ParticleSystem> system, engine::Ref<engine::Transform> destination,
                           bool toHero);
};

}  // namespace Deathmatch
