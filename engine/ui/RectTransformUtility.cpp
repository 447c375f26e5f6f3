/*
 * Maps screen points onto a rectangle's plane and into its local space by casting a ray along z.
 * The containment test builds on the local conversion, which builds on the world one, so an
 * edge-on plane makes all three return false and leaves the output points unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    // Ray from the screen point along +z meets the rectangle's plane.
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const Vector3 origin{screenPoint.x, screenPoint.y, 0};
    const float denom = normal.z;
    // A normal with almost no z means the ray runs along the plane, and the division below would
    // blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    // For an unrotated rectangle at z = 5 the normal is (0, 0, 1), so t is 5 whatever the screen
    // point.
    const float t = Vector3::Dot(rect.position() - origin, normal) / denom;
    worldPoint = origin + Vector3{0, 0, t};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, w)) return false;
    const Vector3 l = rect.InverseTransformPoint(w);
    localPoint = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    // The short circuit keeps `local` from being read when no point was found.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    const Vector3 c = rect.TransformPoint(rect.rect().center().toVector3());
    return WorldToScreenPoint(c);
}

Vector2 RectTransformUtility::LocalPointToLocalPoint(const RectTransform& from, Vector2 point,
                                                     const RectTransform& to) {
    return from.TransformPointTo(point, to);
}

}  // namespace engine
