#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle from its minimum corner (x, y) and its size, in the caller's units
/// (screen pixels with y up, or UI units).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    /// The rectangle spanning the two corners given as minimum and maximum.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    /// True when the point lies inside; the minimum edges count as inside, the maximum edges do not.
    /// A rectangle with a negative size is tested as its normalised form.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        const float x0 = width < 0 ? x + width : x, x1 = width < 0 ? x : x + width;
        const float y0 = height < 0 ? y + height : y, y1 = height < 0 ? y : y + height;
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    /// True when the two rectangles share some area (touching edges do not count).
    [[nodiscard]] constexpr bool Overlaps(Rect o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    /// The point at normalised coordinates (0..1 on each axis) inside the rectangle.
    [[nodiscard]] constexpr Vector2 NormalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    /// The normalised coordinates of a point, clamped to [0, 1]; 0 on an axis of zero size.
    [[nodiscard]] constexpr Vector2 PointToNormalized(Vector2 p) const {
        auto axis = [](float v, float lo, float size) {
            if (size == 0) return 0.0f;
            const float t = (v - lo) / size;
            return t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
        };
        return {axis(p.x, x, width), axis(p.y, y, height)};
    }
};

}  // namespace engine
