#pragma once
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/core/StateHash.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// What a Bullet collision object's user index says its user pointer is.
enum OwnerKind : int { kOwnerNone = 0, kOwnerCollider = 1, kOwnerBody = 2 };

/// The one physics scene behind Physics, Collider and Rigidbody: the Bullet world, the registered
/// colliders and bodies (in registration order, which fixes every iteration order), the layer
/// matrix and the contact pairs of the last step. Main thread only.
class PhysicsWorld {
public:
    /// The scene, with the content's PhysicsSettings applied on the first call.
    static PhysicsWorld& Get();
    /// The scene without applying settings.
    static PhysicsWorld& Instance();
    /// Registers the frame, reset and hash hooks once per process (Physics::Install).
    static void Install();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    /// Something about owners or shapes changed: Prepare rebuilds before the next step or query.
    void MarkStructure() { structureDirty_ = true; }

    /// Builds missing shapes, objects and bodies (cheap when nothing changed).
    void Prepare();
    /// Reads collider and kinematic body poses from their transforms.
    void SyncPoses(float dt);
    /// One fixed step of `dt` seconds, with write-back and callbacks.
    void Step(float dt);
    /// Before a query: structure always, poses when auto-sync is on.
    void BeforeQuery();

    /// The collider behind a Bullet object (child `index` of a body's compound).
    Collider* Resolve(const btCollisionObject* obj, int index) const;

    void SetGravity(Vector3 g);
    [[nodiscard]] Vector3 gravity() const { return gravity_; }
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = false;
    std::array<std::uint32_t, 32> collides{};  ///< Bit j of entry i: layers i and j collide.
    [[nodiscard]] bool LayersCollide(int a, int b) const {
        return ((collides[static_cast<std::size_t>(a & 31)] >> (b & 31)) & 1u) != 0;
    }

    btDiscreteDynamicsWorld& world() { return *world_; }
    /// Query buffers, reused so warm queries do not allocate.
    std::vector<RaycastHit> hits;
    std::vector<Collider*> overlaps;

    [[nodiscard]] int bodyCount() const { return static_cast<int>(bodies_.size()); }
    [[nodiscard]] int colliderCount() const { return static_cast<int>(colliders_.size()); }
    void Hash(Fnv1a64& h) const;

    /// Ties `child` to `parent` at the world point `pivot` (a ball joint); the two stop colliding.
    /// Joints belong to `owner` and go with RemoveJoints(owner) or with either body.
    void AddBallJoint(const void* owner, Rigidbody* child, Rigidbody* parent, Vector3 pivot);
    void RemoveJoints(const void* owner);
    [[nodiscard]] int jointCount() const { return static_cast<int>(joints_.size()); }
    /// Fresh Bullet world, default gravity and matrix, no pairs (World::Reset).
    void Reset();

private:
    PhysicsWorld();
    struct Contact {
        Collider* a;
        Collider* b;                            // a's instance id < b's
        Vector3 pointOnA, pointOnB, normalOnB;  // normal on B pointing toward A
        float distance;
    };
    struct Pair {
        Ref<Collider> a, b;
        int idA = 0, idB = 0;
        bool trigger = false;
        std::size_t first = 0, count = 0;  // contacts_ range (current step only)
    };
    struct Filter : btOverlapFilterCallback {
        PhysicsWorld* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    Rigidbody* FindBody(Collider* c) const;
    void BuildShape(Collider* c);
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void RebuildBody(Rigidbody* b);
    void DropPairsOf(const Collider* c);
    void CollectPairs();
    void Dispatch();
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    Filter filter_;
    struct Joint {
        std::unique_ptr<btPoint2PointConstraint> constraint;
        const Rigidbody* a = nullptr;
        const Rigidbody* b = nullptr;
        const void* owner = nullptr;
    };
    std::vector<Joint> joints_;
    void RemoveJointsIf(const std::function<bool(const Joint&)>& drop);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    bool structureDirty_ = false;
    Vector3 gravity_{0, -9.81f, 0};

    std::vector<Contact> contacts_;
    std::vector<Pair> pairs_, previous_;
    bool stepping_ = false;
};

}  // namespace engine::detail
