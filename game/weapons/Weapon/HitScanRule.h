#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The settings of one instant-hit shot; the firing component fills it.
struct HitScanShot {
    engine::Vector3 origin;                     ///< Start of the all-hits ray, world.
    engine::Vector3 direction;                  ///< Direction of the ray; its length does not matter.
    engine::Vector3 gunPos;                     ///< Shot origin for damage, and the point props are pushed from.
    int damage = 0;                             ///< Hit points of one body hit.
    engine::Transform* effectParent = nullptr;  ///< Parent of the impact effect (the firer's grandparent).
    bool effectFacesNormal = false;             ///< Impact effect looks along the surface normal, else unrotated.
    bool hitsGrenades = false;                  ///< Thrown grenades burst (first-person revolvers).
    bool hitsCollectibles = false;   ///< Collectibles react (gatling, dual revolvers); else they stop the shot.
    bool marksRunningKills = false;  ///< A running soldier killed shows the "gotYa" label.
};

/// The hit-scan rule of the hero's bonus-level weapons: one all-hits ray taken nearest first,
/// markers, zones, loose hats and the hero's own weapons ignored, bodies, barrels and traps
/// passed through, anything else stopping the shot; at most one impact effect per shot, which
/// receives the blood burst of the first body hit. Stateless; main thread only.
class HitScanRule {
public:
    static constexpr float kRayLength = 150;              ///< Metres of the all-hits ray.
    static constexpr std::int32_t kShotMask = ~(1 << 8);  ///< Every layer but 8.
    static constexpr float kTracerLength = 50;            ///< Metres of a bonus tracer's path.
    static constexpr float kPropImpulse = 10;             ///< Impulse factor on loose props.
    static constexpr const char* kImpactEffect = "prebaf/VFX/Bullet_Explosion_Fire";
    static constexpr const char* kTracer = "prebaf/VFX/Bullet";

    /// True when the hit is skipped: markers, zones, the hero's weapons, loose hats (and, with
    /// `alsoIgnoreBullets`, anything named with "Bullet").
    static bool IsIgnoredHit(const engine::RaycastHit& hit, bool alsoIgnoreBullets = false);
    /// The direction of a bonus weapon's shot: from the muzzle toward what the camera's ray of
    /// `aimRayLength` metres hits (else the muzzle's forward), turned by up to `spreadDegrees`
    /// in pitch and yaw.
    static engine::Vector3 AimWithSpread(const engine::Transform& camera, const engine::Transform& muzzle,
                                         float aimRayLength, float spreadDegrees);
    /// Resolves one shot; `pendingEffect` is the firer's slot for the impact effect still waiting
    /// for its blood. True when a soldier, a barrel or a trap was hit.
    static bool ResolveShot(const HitScanShot& shot, engine::Ref<engine::GameObject>& pendingEffect);
    /// The gatling's and the dual revolvers' shot: aim with spread from `muzzle`, a tracer toward
    /// the aim (its box collider off when `tracerCollider` is false) under `tracerParent`, the level
    /// alarm, then ResolveShot with `shot`'s flags (origin, direction and gunPos are filled here).
    static bool BonusWeaponShot(const engine::Transform& camera, const engine::Transform& muzzle,
                                engine::Transform* tracerParent, float spreadDegrees, bool tracerCollider,
                                HitScanShot shot, engine::Ref<engine::GameObject>& pendingEffect);
};
