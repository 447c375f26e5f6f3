#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

/// Tints one object that shares its material with many others: "_Color" goes into the mesh
/// renderer's property block, and the shared material stays as it is.
class GPUInstColor : public engine::Component {
public:
    engine::Color color;  ///< The tint; (0, 0, 0, 0) by default.

    void Start() override;
    /// Writes `color` into a fresh property block on the object's mesh renderer (also after an
    /// editor change of the colour).
    void ApplyColor();

    static void Bind(engine::ClassInfo<GPUInstColor>& c);
};
