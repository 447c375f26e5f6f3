/*
 * Gives one object its own colour through a property block when it starts; after a later change of
 * `color`, ApplyColor has to run again for it to show.
 */
#include "game/weapons/rendering/GPUInstColor.h"

#include "engine/core/MathFields.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER_CLASS(GPUInstColor)

void GPUInstColor::Start() { ApplyColor(); }

void GPUInstColor::ApplyColor() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // An object without a mesh renderer is left as it is.
    if (renderer == nullptr) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", color);
    renderer->SetPropertyBlock(block);
}

void GPUInstColor::Bind(engine::ClassInfo<GPUInstColor>& c) {
    c.Field("color", &GPUInstColor::color);
    c.Method("ApplyColor", &GPUInstColor::ApplyColor);
}
