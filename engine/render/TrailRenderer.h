#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Fnv1a64;

/// A ribbon left behind a moving object (tracers): each frame while emitting, the object's world
/// position joins the trail once it moved minVertexDistance; points older than `time` seconds of
/// game time fall off. Width and colour run from the newest point (0) to the oldest (1).
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;               ///< Seconds a point lives.
    float minVertexDistance = 0.1f;  ///< Metres moved before a new point.
    bool emitting = true;
    bool autodestruct = false;  ///< Destroys the object once the trail is empty after it moved.
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(points_.size()); }
    /// World position of point `index` (0 = oldest).
    Vector3 GetPosition(int index) const;
    /// Drops every point.
    void Clear() { points_.clear(); }
    /// Records the object's position and ages the points by `deltaSeconds` (the frame does this).
    void Tick(float deltaSeconds);
    void HashState(Fnv1a64& h) const;

    Bounds localBounds() const override;
    static void Bind(ClassInfo<TrailRenderer>& c);

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
