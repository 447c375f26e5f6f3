#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// Turns its object to face the camera every frame.
class CameraFacingBarBeh : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  ///< The camera to face; the main camera when none.

    void Start() override;
    void Update() override;

    static void Bind(engine::ClassInfo<CameraFacingBarBeh>& c);
};
