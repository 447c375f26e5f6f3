#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Easing.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Deathmatch {

class HeroController;

/// The top-down camera rig: follows the hero and flies to points.
class CameraFollow : public engine::Component {
public:
    static inline engine::Ref<CameraFollow> Instance;

    engine::Ref<HeroController> _heroCont;
    float _speedFollow = 5;
    engine::Vector3 _startPos{};
    engine::Ref<engine::Camera> camera;  ///< The first camera among the rig's children.
    bool isCameraFollow = true;

    void Awake() override;
    /// The hero to his start point; the rig's own place and camera.
    void Start() override;
    /// Follows the hero by a share of the gap per step.
    void FixedUpdate() override;

    /// With true, the rig also jumps to the hero.
    void SetCameraFollow(bool state);
    void SetCameraPosition();
    void MoveCameraToPoint(engine::Vector3 pos, float moveTime, engine::Ease ease, engine::Vector3 startPos,
                           bool moveCameraOnCmplete);
    engine::Camera* GetCamera() const { return camera.get(); }

    static void Bind(engine::ClassInfo<CameraFollow>& c);
};

}  // namespace Deathmatch
