/*
 * Passes a graphic's mesh through `verts` and back, overwriting one texture channel on the way.
 */
#include "game/UI/UICustomVertexData.h"

ENGINE_REGISTER_CLASS(UICustomVertexData)

void UICustomVertexData::ModifyMesh(engine::VertexHelper& vh) {
    if (!enabled()) return;
    vh.GetUIVertexStream(verts);
    for (engine::UIVertex& v : verts) v.uv1 = {uv1_X, uv1_Y, 0, 0};
    // The triangles were copied out, so the old mesh goes before they return.
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

void UICustomVertexData::Bind(engine::ClassInfo<UICustomVertexData>& c) {
    c.Field("uv1_X", &UICustomVertexData::uv1_X);
    c.Field("uv1_Y", &UICustomVertexData::uv1_Y);
}
