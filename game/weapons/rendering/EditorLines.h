#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// The editor view of a design aid as plain line segments (what a scene view draws while the
/// object is selected), so tools and tests can draw or read it without a renderer.
struct EditorLine {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color = engine::Color::white();
};

/// Builders of the shapes the design aids draw.
class EditorLines {
public:
    EditorLines() = delete;

    /// A horizontal circle of `segments` chords around `centre`.
    static void Circle(std::vector<EditorLine>& out, engine::Vector3 centre, float radius, int segments,
                       engine::Color color);
    /// A wire sphere: three circles of 24 chords, one in each axis plane.
    static void Sphere(std::vector<EditorLine>& out, engine::Vector3 centre, float radius, engine::Color color);
    /// The twelve edges of the axis-aligned box from `min` to `max`.
    static void WireCube(std::vector<EditorLine>& out, engine::Vector3 min, engine::Vector3 max, engine::Color color);
    static void Line(std::vector<EditorLine>& out, engine::Vector3 from, engine::Vector3 to, engine::Color color) {
        out.push_back({from, to, color});
    }
};
