#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// Turns its object the way the main camera looks (world-space signs).
class LookAdCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;

    void Start() override;
    void Update() override;

    static void Bind(engine::ClassInfo<LookAdCamera>& c);
};
