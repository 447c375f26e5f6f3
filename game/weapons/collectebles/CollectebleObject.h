#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class ChickenNPSLogicV2;
class WaypointMovementBase;

/// A shootable extra of a campaign level (a bird, a golden or wandering chicken, a medal): it
/// makes ambient sounds while it lives; the first shot or blast that reaches it plays its hit
/// feedback, gives its gold, hides it at once and removes it 3 s later. Shots find it by the tag
/// "collectebles" on the hit collider, on that object or above it.
class CollectebleObject : public engine::Component {
public:
    enum class CollectebleTypeEnum : std::int32_t { bird = 0, chickenGold = 1, chickenNps = 2, Medal = 3 };

    CollectebleTypeEnum Type = CollectebleTypeEnum::bird;  ///< The kind.
    engine::Ref<engine::ParticleSystem> EffectShot;        ///< Played under the root when hit.
    engine::Ref<engine::GameObject> VisualObjetct;         ///< The visible model, hidden when hit.
    engine::Ref<engine::Rigidbody> Rb;  ///< Optional body; its object is switched off when hit unless it is the root.
    int GoldCount = 0;                  ///< Gold given when hit (0: none).
    engine::Ref<WaypointMovementBase> _wmb;  ///< The waypoint mover on this object, taken at creation.
    engine::Ref<ChickenNPSLogicV2> _npcV2;   ///< The chicken logic on this object, taken at creation.
    bool _isHit = false;                     ///< Hit already: later hits do nothing.

    /// Takes the mover and the chicken logic and starts the ambient sounds.
    void Awake() override;

    /// The hit reaction at `hit`'s point: the kind's impact effect and sounds when asked, the
    /// gold, and the removal. Only the first hit (or blast) acts.
    void HitShot(const engine::RaycastHit& hit, bool playShotEffect, bool playSound);
    /// HitShot at the collectible's own position, without effect and without sound.
    void HitExplosive();
    /// Adds GoldCount to the level's gold from collectibles and flies as many pickups of 1 from `hit`.
    void ThrowGold(const engine::RaycastHit& hit);

    /// A weapon shot's hit: when the hit object is tagged "collectebles", HitShot with effect and
    /// sound on the collectible on it or above it. False when the hit is no collectible's.
    static bool HitByShot(const engine::RaycastHit& hit);

    static void Bind(engine::ClassInfo<CollectebleObject>& c);

    /// Seconds from the hit to the removal.
    static constexpr float kRemovalSeconds = 3;

private:
    engine::Routine SoundRandom(bool startWait);
    void Cluck();
};
