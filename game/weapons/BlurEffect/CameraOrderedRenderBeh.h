#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// A camera that draws only when asked (the sharp rifle over the blurred launch picture).
class CameraOrderedRenderBeh : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  ///< Its own camera.

    void Awake() override;
    /// Renders the camera once, now.
    void Render();

    static void Bind(engine::ClassInfo<CameraOrderedRenderBeh>& c);
};
