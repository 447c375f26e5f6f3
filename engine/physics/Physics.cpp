/*
 * Answers ray, sphere cast and overlap queries against the Bullet world, and passes global physics
 * settings on to PhysicsWorld. A query first lets the scene catch up through BeforeQuery, then
 * runs a Bullet callback that maps each raw result to a Collider and filters it by layer and
 * trigger choice. Queries with several results return spans over buffers shared in PhysicsWorld,
 * so a later query can overwrite them; copy what must be kept.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {

// Longest ray Bullet is given: far beyond any level, short enough for single precision.
constexpr float kMaxRayLength = 1e5f;

// Only UseGlobal consults the world setting; Collide includes triggers and any other value leaves
// them out.
bool HitsTriggers(QueryTriggerInteraction t) {
    if (t == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
    return t == QueryTriggerInteraction::Collide;
}

// Whether a query with this mask and trigger choice reports collider `c`.
bool Accepts(const Collider* c, LayerMask mask, bool triggers) {
    // Null comes first, since a Bullet result may not resolve to a collider. The layer is that of
    // the collider's own object, not of its body.
    return c != nullptr && (triggers || !c->isTrigger()) && mask.Contains(c->gameObject()->layer());
}

// Standalone colliders are filtered before the narrow phase; bodies per child afterwards.
bool ProxyAccepted(const btBroadphaseProxy* proxy, LayerMask mask, bool triggers) {
    // The user index says what the object's user pointer holds. Only standalone objects point to a
    // Collider, so the cast below must stay behind that check.
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj->getUserIndex() == detail::kOwnerCollider)
        return Accepts(static_cast<const Collider*>(obj->getUserPointer()), mask, triggers);
    return obj->getUserIndex() == detail::kOwnerBody;
}

// For a convex child of a compound shape, Bullet puts the child's index in m_triangleIndex. -1
// means that no part was reported.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

RaycastHit MakeHit(Collider* c, Vector3 point, Vector3 normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = Ref<Collider>(c);
    // Static colliders have no body, so this reference is then empty.
    h.rigidbody = Ref<Rigidbody>(c->attachedRigidbody());
    return h;
}

// Keeps the nearest hit per collider in `hits`.
void AddOrKeepNearest(std::vector<RaycastHit>& hits, Collider* c, Vector3 point, Vector3 normal, float distance) {
    // One collider can report several hits, for instance from many triangles of a mesh. The linear
    // search keeps a single entry for each, and a tie leaves the earlier hit in place.
    for (RaycastHit& h : hits) {
        if (h.collider.rawPointer() == c) {
            if (distance < h.distance) {
                h.point = point;
                h.normal = normal;
                h.distance = distance;
            }
            return;
        }
    }
    hits.push_back(MakeHit(c, point, normal, distance));
}

// Shared part of the two ray callbacks: the filter, the ray's ends in world space, and the
// conversion of normals.
struct RayBase : btCollisionWorld::RayResultCallback {
    // A mesh is seen from its front only: a ray from inside a closed mesh or behind a one-sided
    // quad passes through (Bullet would report the back face with its normal flipped).
    RayBase() { m_flags = btTriangleRaycastCallback::kF_FilterBackfaces; }
    LayerMask mask;
    bool triggers = true;
    btVector3 from, to;
    float length = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepted(proxy, mask, triggers); }
    [[nodiscard]] Vector3 Normal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) const {
        // Bullet may give the normal in the object's own space, in which case the object's
        // rotation turns it to world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A zero normal can't be normalized without dividing by zero, so it is passed on as it is.
        if (n.length2() > 0) n.normalize();
        return FromBt(n);
    }
};

// Keeps only the nearest accepted hit. Its point and distance are worked out later from
// m_closestHitFraction.
struct ClosestRay : RayBase {
    Collider* best = nullptr;
    Vector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::Get().Resolve(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // Returning the unchanged fraction leaves the ray at its present length, so a refused
        // collider does not hide one behind it.
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // Storing and returning the smaller fraction shortens the ray, which lets Bullet skip
        // whatever lies farther away.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = c;
        normal = Normal(r, normalInWorldSpace);
        return r.m_hitFraction;
    }
};

// Collects one hit for each collider along the ray, in the order Bullet reports them, which need
// not be by distance.
struct AllRay : RayBase {
    std::vector<RaycastHit>* hits = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::Get().Resolve(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        // The fraction runs from 0 at the start to 1 at the end: 0.25 on a ray of length 20 is a
        // distance of 5.
        const btVector3 p = from.lerp(to, r.m_hitFraction);
        AddOrKeepNearest(*hits, c, FromBt(p), Normal(r, normalInWorldSpace), r.m_hitFraction * length);
        return m_closestHitFraction;  // stays 1: every object along the whole ray
    }
};

// Collects the colliders met by a moving sphere. Like AllRay it never shortens the sweep, so later
// ones are still reported.
struct AllSweep : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    bool triggers = true;
    float length = 0;
    std::vector<RaycastHit>* hits = nullptr;
    std::size_t skipBefore = 0;  // hits already found overlapping at the start
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepted(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::Get().Resolve(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!Accepts(c, mask, triggers)) return m_closestHitFraction;
        // A collider touched at the start already has an entry with distance 0, and a second
        // contact during the sweep must not add to it.
        for (std::size_t i = 0; i < skipBefore; ++i) {
            if ((*hits)[i].collider.rawPointer() == c) return m_closestHitFraction;
        }
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        AddOrKeepNearest(*hits, c, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * length);
        return m_closestHitFraction;
    }
};

// Gathers the colliders that touch a probe object, each of them once however many contact points
// it has.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    LayerMask mask;
    bool triggers = true;
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*>* out = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepted(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can report points that are still apart; gaps up to kContactOffset count as
        // touching, larger ones do not.
        if (cp.getDistance() > Physics::kContactOffset) return 0;
        // The probe can be on either side of the pair, so both the other object and its child
        // index are taken from the opposite side.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::Get().Resolve(other, firstIsProbe ? index1 : index0);
        if (!Accepts(c, mask, triggers)) return 0;
        if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

// Fills PhysicsWorld::overlaps with what `shape` at `pose` touches, in instance-id order.
std::span<Collider* const> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // Pending changes are handled before the buffer is cleared and the world is tested.
    w.BeforeQuery();
    w.overlaps.clear();
    // The probe lives on the stack and is never added to the world, so it can't be found by other
    // queries or affect the simulation.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers);
    cb.probe = &probe;
    cb.out = &w.overlaps;
    w.world().contactTest(&probe, cb);
    // Sorting by id makes the result independent of the order in which Bullet visits its pairs.
    std::sort(w.overlaps.begin(), w.overlaps.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return w.overlaps;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::setGravity(Vector3 g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
bool Physics::autoSyncTransforms() { return PhysicsWorld::Get().autoSyncTransforms; }
void Physics::setAutoSyncTransforms(bool sync) { PhysicsWorld::Get().autoSyncTransforms = sync; }

void Physics::Install() {
    // Content names these classes without code referencing them: register them all.
    EnsureRegistered<BoxCollider>("BoxCollider");
    EnsureRegistered<CapsuleCollider>("CapsuleCollider");
    EnsureRegistered<MeshCollider>("MeshCollider");
    EnsureRegistered<SphereCollider>("SphereCollider");
    EnsureRegistered<Rigidbody>("Rigidbody");
    EnsureRegistered<Ragdoll>("Ragdoll");
    PhysicsWorld::Install();
}

// Structure comes before poses, so that colliders with pending changes are brought up to date
// before their transforms are copied.
void Physics::SyncTransforms() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Prepare();
    w.SyncPoses(0);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    PhysicsWorld& w = PhysicsWorld::Get();
    // Each layer has a row of 32 bits, one for each other layer. Ignoring 3 and 5 clears bit 5 in
    // row 3 and bit 3 in row 5; both are changed so that the answer doesn't depend on the order of
    // the layers.
    auto set = [&w, ignore](int i, int j) {
        auto& row = w.collides[static_cast<std::size_t>(i)];
        if (ignore)
            row &= ~(1u << j);
        else
            row |= (1u << j);
    };
    set(a, b);
    set(b, a);
    // Pairs that already exist were made under the old rows, so the scene is told to update.
    w.MarkStructure();
}

// A layer outside 0 to 31 gives false, the same answer as for a pair that does collide.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !PhysicsWorld::Get().LayersCollide(a, b);
}

// The mask holds the layers this one collides with, not the ignored ones. An invalid layer gives
// an empty mask.
LayerMask Physics::GetLayerCollisionMask(int layer) {
    if (layer < 0 || layer > 31) return LayerMask(0);
    return LayerMask(static_cast<std::int32_t>(PhysicsWorld::Get().collides[static_cast<std::size_t>(layer)]));
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    const float len = direction.magnitude();
    // Written as a negated comparison so that NaN is refused too. On every false return `hit` is
    // left as the caller had it.
    if (!(len > 0) || !(maxDistance > 0)) return false;
    PhysicsWorld& w = PhysicsWorld::Get();
    w.BeforeQuery();
    const float dist = std::min(maxDistance, kMaxRayLength);
    ClosestRay cb;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers);
    cb.from = ToBt(origin);
    // The direction need not be unit length: (0, 0, 2) with distance 10 is scaled by 10 / 2 = 5
    // and ends 10 units away.
    cb.to = ToBt(origin + direction * (dist / len));
    cb.length = dist;
    w.world().rayTest(cb.from, cb.to, cb);
    if (cb.best == nullptr) return false;
    // The fraction is turned back into a world point and a distance here, once the nearest hit is
    // final.
    hit = MakeHit(cb.best, FromBt(cb.from.lerp(cb.to, cb.m_closestHitFraction)), cb.normal,
                  cb.m_closestHitFraction * dist);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    // The hit is thrown away; this overload only tells whether something was struck.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

std::span<const RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // Cleared before the argument checks, so a refused call doesn't leave old hits in the shared
    // buffer.
    w.hits.clear();
    const float len = direction.magnitude();
    if (!(len > 0) || !(maxDistance > 0)) return {};
    w.BeforeQuery();
    const float dist = std::min(maxDistance, kMaxRayLength);
    AllRay cb;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers);
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + direction * (dist / len));
    cb.length = dist;
    cb.hits = &w.hits;
    w.world().rayTest(cb.from, cb.to, cb);
    return w.hits;
}

std::span<const RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   LayerMask mask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    const float len = direction.magnitude();
    // Unlike a ray, a cast of distance 0 is allowed and reports just what the sphere touches where
    // it stands.
    if (!(len > 0) || !(radius > 0) || !(maxDistance >= 0)) {
        w.hits.clear();
        return {};
    }
    const Vector3 dir = direction / len;
    btSphereShape sphere(radius);
    // Colliders the sphere already touches at the start come first.
    std::span<Collider* const> start =
        Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), mask, triggers);
    // Overlap writes to the other shared buffer, so `start` stays readable while hits is refilled.
    // It also means that a sphere cast overwrites the result of an earlier overlap query.
    w.hits.clear();
    // There is no real point of entry for these, so they get the sphere's centre, a normal against
    // the direction of travel and distance 0.
    for (Collider* c : start) w.hits.push_back(MakeHit(c, origin, -dir, 0));
    const float dist = std::min(maxDistance, kMaxRayLength);
    if (dist <= 0) return w.hits;
    AllSweep cb;
    cb.mask = mask;
    cb.triggers = HitsTriggers(triggers);
    cb.length = dist;
    cb.hits = &w.hits;
    // Taken after the start overlaps are stored and before the sweep adds its own, so it marks
    // exactly the first group.
    cb.skipBefore = w.hits.size();
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    // Both ends are sphere centres. The reported distance is therefore how far the centre
    // travelled, not the distance to the surface point.
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * dist));
    w.world().convexSweepTest(&sphere, from, to, cb, 0);
    return w.hits;
}

std::span<Collider* const> Physics::OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                                  QueryTriggerInteraction triggers) {
    // Negative and NaN radii are refused with an empty result, whereas 0 is accepted and tested as
    // a tiny sphere.
    if (!(radius >= 0)) {
        PhysicsWorld::Get().overlaps.clear();
        return {};
    }
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), mask, triggers);
}

std::span<Collider* const> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               LayerMask mask, QueryTriggerInteraction triggers) {
    // Zero or negative half extents are raised to a thin box instead of being refused.
    const Vector3 e = Vector3::Max(halfExtents, Vector3::one() * 1e-4f);
    btBoxShape box(ToBt(e));
    // Bullet's box adjusts its inner extents when the margin changes, so the outer size remains e.
    box.setMargin(0);
    return Overlap(box, btTransform(ToBt(orientation), ToBt(center)), mask, triggers);
}

int Physics::bodyCount() { return PhysicsWorld::Get().bodyCount(); }
int Physics::colliderCount() { return PhysicsWorld::Get().colliderCount(); }

// The body is asked first: a hit on a child collider gives the object that carries the Rigidbody.
// The result is null once neither reference leads to a living object.
GameObject* RaycastHit::gameObject() const {
    if (Rigidbody* b = rigidbody.get()) return b->gameObject();
    if (Collider* c = collider.get()) return c->gameObject();
    return nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* go = gameObject();
    return go != nullptr ? go->transform() : nullptr;
}

// The references are looked up at each call, so a collision kept after the other side was
// destroyed can return null here.
GameObject* Collision::gameObject() const {
    if (Rigidbody* b = rigidbody.get()) return b->gameObject();
    if (Collider* c = collider.get()) return c->gameObject();
    return nullptr;
}

}  // namespace engine
