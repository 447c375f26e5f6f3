#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// A billboard: copies its camera's world rotation every frame; keeps its own without one.
class CameraFacingBeh : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  ///< The camera to face; null until set.

    void SetCamera(engine::Camera* cam);
    void LateUpdate() override;

    static void Bind(engine::ClassInfo<CameraFacingBeh>& c);
};
