#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

/// A world-space bar drawn by shifting its texture half a width per full value.
class InstancedProgressBar : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> renderer;  ///< The bar's renderer.
    float value = 0;                             ///< The last value set, 0..1.

    void SetValue(float v);
    float GetValue() const { return value; }
    /// The texture offset shown for `v`: -0.5 empty to 0 full.
    static float OffsetFor(float v);

    static void Bind(engine::ClassInfo<InstancedProgressBar>& c);
};
