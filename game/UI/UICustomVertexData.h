#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/ui/MeshEffect.h"

/// Stamps (`uv1_X`, `uv1_Y`, 0, 0) into the second texture channel of every vertex of the
/// graphic on its object, for a shader that reads it (the footer's glare marks its tabs so).
class UICustomVertexData : public engine::BaseMeshEffect {
public:
    float uv1_X = 0;
    float uv1_Y = 0;
    std::vector<engine::UIVertex> verts;  ///< Reused between rebuilds.

    void ModifyMesh(engine::VertexHelper& vh) override;
    static void Bind(engine::ClassInfo<UICustomVertexData>& c);
};
