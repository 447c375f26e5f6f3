#pragma once
#include <span>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A polyline through points, in world space or the object's local space, with width along its
/// length from a curve and colour from a gradient.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;                                 ///< The points, in order.
    bool useWorldSpace = true;                                      ///< False: points are local to the object.
    bool loop = false;                                              ///< Joins the last point to the first.
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);  ///< Width over 0..1 of the length.
    float widthMultiplier = 1.0f;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the point list (new points at the origin).
    void setPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }
    /// Width at `t` (0..1 along the line): widthCurve(t) × widthMultiplier.
    float WidthAt(float t) const { return widthCurve.Evaluate(t) * widthMultiplier; }
    /// Start and end widths: a straight width curve between them (widthMultiplier 1).
    void SetWidths(float start, float end);
    float startWidth() const { return WidthAt(0); }
    float endWidth() const { return WidthAt(1); }
    /// Start and end colours: a two-key gradient.
    void SetColors(Color start, Color end);
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    /// Point `index` in world space.
    Vector3 WorldPosition(int index) const;

    Bounds localBounds() const override;
    static void Bind(ClassInfo<LineRenderer>& c);
};

}  // namespace engine
