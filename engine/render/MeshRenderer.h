#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
    static void Bind(ClassInfo<MeshRenderer>& c) { c.Base<Renderer>(); }
};

}  // namespace engine
