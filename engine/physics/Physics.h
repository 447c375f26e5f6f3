#pragma once
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  ///< As Physics::queriesHitTriggers says (true by default).
    Ignore,     ///< Triggers are invisible to the query.
    Collide,    ///< Triggers are hit like solids.
};

/// The physics scene (Bullet inside): gravity, the layer collision matrix and the queries.
///
/// The simulation steps once per fixed step (World's FixedStep phase): body and collider poses
/// are read from their transforms, bodies move, dynamic bodies write their poses back, then
/// trigger and collision callbacks go to the components of both objects (the collider's object
/// and, when different, its body's object), in a fixed order.
///
/// Queries see colliders where they were at the last sync: every fixed step, before Update,
/// after Update and after LateUpdate. Colliders added, resized or toggled are always current.
/// A collider moved by its transform in the middle of Update is seen by queries after
/// SyncTransforms() (or at once with autoSyncTransforms).
///
/// Results of RaycastAll, SphereCastAll and the overlaps live in buffers owned by the physics
/// scene: valid until the next query of the same kind, so copy what you keep. Not thread-safe:
/// main thread only.
class Physics {
public:
    /// Layers that queries hit by default: every layer but 2 ("Ignore Raycast").
    static constexpr std::int32_t kDefaultRaycastLayers = ~(1 << 2);
    /// Pairs closer than this (metres) count as touching for callbacks and overlaps.
    static constexpr float kContactOffset = 0.01f;

    /// Global gravity in m/s^2 (default (0, -9.81, 0)); World::Reset restores the default.
    static Vector3 gravity();
    static void setGravity(Vector3 g);

    /// Whether queries report triggers when they say UseGlobal (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    /// When true every query first reads every collider's transform (slower; default false).
    static bool autoSyncTransforms();
    static void setAutoSyncTransforms(bool sync);
    /// Reads the pose of every collider and kinematic body from its transform now.
    static void SyncTransforms();

    /// Wires physics into the frame once per process: the step and its contacts in FixedStep,
    /// pose syncs before and after Update and after LateUpdate, the reset (a fresh scene with the
    /// content's PhysicsSettings) and the "physics" state hash. Engine::Init calls it in the
    /// module order.
    static void Install();

    /// Layer collision matrix: whether objects on layers a and b (0-31) pass through each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Mask of the layers that layer `layer` collides with.
    static LayerMask GetLayerCollisionMask(int layer);

    /// First hit along the ray within `maxDistance` metres; false when nothing is hit.
    /// `direction` need not be normalised.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }

    /// Every collider the ray crosses within `maxDistance`, each once (its nearest hit), in the
    /// order the broadphase returns them: unsorted, callers sort by distance.
    static std::span<const RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::span<const RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, mask, triggers);
    }

    /// Every collider a sphere of `radius` touches when swept from `origin` along `direction` for
    /// `maxDistance`, each once, unsorted. Colliders it overlaps at the start come first with
    /// distance 0, point `origin` and normal -direction.
    static std::span<const RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = kInfinity,
        LayerMask mask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Every collider touching or inside the sphere, each once, in a fixed order.
    static std::span<Collider* const> OverlapSphere(
        Vector3 position, float radius, LayerMask mask = LayerMask::All(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider touching or inside the box (half size `halfExtents`, turned by `orientation`).
    static std::span<Collider* const> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                 Quaternion orientation = Quaternion::identity(),
                                                 LayerMask mask = LayerMask::All(),
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Live bodies and colliders (tests, the state hash).
    static int bodyCount();
    static int colliderCount();

    static constexpr float kInfinity = 1e30f;
};

}  // namespace engine
