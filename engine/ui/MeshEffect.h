#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// One vertex of a canvas graphic's mesh: position in the graphic's local space, colour, the
/// main texture coordinate and a second channel that custom shaders read.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
    Vector4 uv1;  ///< Second texture channel; zero unless an effect writes it.
};

/// A graphic's mesh while its effects run: a triangle list (three vertices per triangle).
class VertexHelper {
public:
    void Clear() { verts_.clear(); }
    /// Replaces nothing: appends the triangles of `stream` (its size a multiple of 3).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        verts_.insert(verts_.end(), stream.begin(), stream.end());
    }
    /// Copies the triangle list into `out`.
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = verts_; }
    [[nodiscard]] int currentVertCount() const { return static_cast<int>(verts_.size()); }
    [[nodiscard]] const std::vector<UIVertex>& vertices() const { return verts_; }

private:
    std::vector<UIVertex> verts_;
};

/// A component that changes the mesh of the graphic on its object each time it is rebuilt
/// (Graphic::GenerateMesh), in component order. Disabled effects are skipped.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
