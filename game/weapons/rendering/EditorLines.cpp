/*
 * Turns circles, spheres and boxes into line segments appended to the caller's list, leaving what
 * is already there. Circle and Sphere both go through Ring, which differs only in the two axes it
 * is given.
 */
#include "game/weapons/rendering/EditorLines.h"

#include <cmath>
#include <numbers>

using engine::Vector3;

namespace {

// A circle in the plane spanned by `a` and `b` (unit vectors).
void Ring(std::vector<EditorLine>& out, Vector3 centre, Vector3 a, Vector3 b, float radius, int segments,
          engine::Color color) {
    // Fewer than three chords would not enclose any area.
    if (segments < 3) segments = 3;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    Vector3 last = centre + a * radius;
    // Running up to and including `segments` closes the ring: with 24 chords of 15 degrees the
    // last one ends at 360, where the first began.
    for (int i = 1; i <= segments; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vector3 next = centre + a * (std::cos(angle) * radius) + b * (std::sin(angle) * radius);
        out.push_back({last, next, color});
        last = next;
    }
}

}  // namespace

void EditorLines::Circle(std::vector<EditorLine>& out, Vector3 centre, float radius, int segments,
                         engine::Color color) {
    Ring(out, centre, Vector3::right(), Vector3::forward(), radius, segments, color);
}

void EditorLines::Sphere(std::vector<EditorLine>& out, Vector3 centre, float radius, engine::Color color) {
    Ring(out, centre, Vector3::right(), Vector3::forward(), radius, 24, color);
    Ring(out, centre, Vector3::right(), Vector3::up(), radius, 24, color);
    Ring(out, centre, Vector3::up(), Vector3::forward(), radius, 24, color);
}

void EditorLines::WireCube(std::vector<EditorLine>& out, Vector3 min, Vector3 max, engine::Color color) {
    // Bits 0, 1 and 2 of the index choose max over min on x, y and z, so corner 5 is (max.x,
    // min.y, max.z).
    const auto corner = [&](int i) {
        return Vector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
    };
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if ((i & bit) == 0) out.push_back({corner(i), corner(i | bit), color});
}
