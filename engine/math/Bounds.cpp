#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
    *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
}

void Bounds::Expand(float amount) {
    const float h = amount * 0.5f;
    extents = Vector3::Max(extents + Vector3{h, h, h}, Vector3::zero());
}

bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test; an axis the ray runs parallel to must already contain the origin.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo3 = min(), hi3 = max();
    const float lo[3] = {lo3.x, lo3.y, lo3.z};
    const float hi[3] = {hi3.x, hi3.y, hi3.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i];
        float t1 = (hi[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

}  // namespace engine
