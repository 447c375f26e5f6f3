/*
 * Records a moving object's path as aged world-space points and reports their bounds, with Tick
 * driving the trail. Points are appended at the back, so the list runs from oldest to newest,
 * which GetPosition and the distance test both rely on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/MathFields.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::TrailRenderer)

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3{};
}

void TrailRenderer::Tick(float deltaSeconds) {
    for (Point& p : points_) p.age += deltaSeconds;
    // Ageing comes before adding, so a new point starts at age 0. With time = 5, a point aged 4.9
    // reaches 5.1 after a 0.2 second tick and is dropped.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (emitting) {
        const Vector3 here = transform()->position();
        if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, 0});
    }
    if (!points_.empty()) hadPoints_ = true;
    // An emitting trail refills itself above when empty, so this fires only with emitting off.
    // hadPoints_ protects an object whose trail has not started yet.
    if (autodestruct && hadPoints_ && points_.empty()) Object::Destroy(gameObject());
}

// The count goes in first, followed by positions in order; ages are not hashed.
void TrailRenderer::HashState(Fnv1a64& h) const {
    h.U64(points_.size());
    for (const Point& p : points_) {
        h.F32(p.position.x);
        h.F32(p.position.y);
        h.F32(p.position.z);
    }
}

Bounds TrailRenderer::localBounds() const {
    if (points_.empty()) return {};
    Bounds b(transform()->InverseTransformPoint(points_[0].position), Vector3{});
    // Stored points are in world space, so they are brought into local space here;
    // Renderer::bounds transforms the box back.
    for (const Point& p : points_) b.Encapsulate(transform()->InverseTransformPoint(p.position));
    return b;
}

void TrailRenderer::Bind(ClassInfo<TrailRenderer>& c) {
    c.Base<Renderer>();
    c.Field("time", &TrailRenderer::time);
    c.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    c.Field("emitting", &TrailRenderer::emitting);
    c.Field("autodestruct", &TrailRenderer::autodestruct);
    c.Field("widthCurve", &TrailRenderer::widthCurve);
    c.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    c.Field("colorGradient", &TrailRenderer::colorGradient);
    c.Method("Clear", &TrailRenderer::Clear);
}

}  // namespace engine
