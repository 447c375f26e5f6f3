#pragma once
// Bullet's own all-hits ray over the engine's physics world: the reference the ray benchmarks
// time the engine's queries against. One callback is kept warm across queries (its arrays keep
// their capacity, as the engine's buffers do) and reset before each. Main thread only.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace bench {

/// Every hit of the segment `from` .. `to`, in Bullet's order; valid until the next call.
inline btCollisionWorld::AllHitsRayResultCallback& BulletRayAll(engine::Vector3 from, engine::Vector3 to) {
    const btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    static btCollisionWorld::AllHitsRayResultCallback cb(a, b);
    cb.m_rayFromWorld = a;
    cb.m_rayToWorld = b;
    cb.m_collisionObjects.resize(0);
    cb.m_hitFractions.resize(0);
    cb.m_hitPointWorld.resize(0);
    cb.m_hitNormalWorld.resize(0);
    cb.m_closestHitFraction = 1;
    cb.m_collisionObject = nullptr;
    engine::detail::PhysicsWorld::Get().world().rayTest(a, b, cb);
    return cb;
}

/// The hits' indices nearest first, equal fractions in Bullet's order, into `order` (reused).
inline void NearestFirst(const btCollisionWorld::AllHitsRayResultCallback& cb, std::vector<int>& order) {
    order.resize(static_cast<std::size_t>(cb.m_hitFractions.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&cb](int x, int y) { return cb.m_hitFractions[x] < cb.m_hitFractions[y]; });
}

}  // namespace bench
