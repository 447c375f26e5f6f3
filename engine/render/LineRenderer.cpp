/*
 * Edits the points of a polyline and turns simple start and end values into a width curve and a
 * colour gradient. Points are stored as given; useWorldSpace decides on reading whether
 * WorldPosition or localBounds has to transform them.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/MathFields.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::LineRenderer)

namespace engine {

void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    // An index out of range is ignored and does not grow the list, so setPositionCount has to come
    // first.
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::SetWidths(float start, float end) {
    widthCurve = AnimationCurve::Linear(0, start, 1, end);
    // WidthAt multiplies by this, so an earlier multiplier of 2 would turn widths 1 and 3 into 2
    // and 6.
    widthMultiplier = 1.0f;
}

void LineRenderer::SetColors(Color start, Color end) {
    // Alpha needs keys of its own, because Gradient::Evaluate drops the alpha of its colour keys.
    colorGradient.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::localBounds() const {
    if (positions.empty()) return {};
    // Starts from the first point, not the origin, which would otherwise be pulled into the box.
    Bounds b(useWorldSpace ? transform()->InverseTransformPoint(positions[0]) : positions[0], Vector3{});
    for (const Vector3& p : positions) b.Encapsulate(useWorldSpace ? transform()->InverseTransformPoint(p) : p);
    return b;
}

void LineRenderer::Bind(ClassInfo<LineRenderer>& c) {
    c.Base<Renderer>();
    c.Field("positions", &LineRenderer::positions);
    c.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    c.Field("loop", &LineRenderer::loop);
    c.Field("widthCurve", &LineRenderer::widthCurve);
    c.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    c.Field("colorGradient", &LineRenderer::colorGradient);
}

}  // namespace engine
