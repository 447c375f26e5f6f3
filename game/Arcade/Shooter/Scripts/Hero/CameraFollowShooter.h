#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class HeroControllerShooter;
namespace engine {
class Camera;
}

/// The arena's top-down camera rig: follows the hero on the physics step (half his sideways
/// offset, z clamped to [-28, 300]) and moves its camera close while he is less than 13 units
/// past the entry gates, far beyond.
class CameraFollowShooter : public engine::Component {
public:
    /// The scene's rig.
    static inline engine::Ref<CameraFollowShooter> Instance;

    engine::Ref<HeroControllerShooter> _heroCont;
    float _speedFollow = 5;              ///< Interpolation factor per second.
    engine::Vector3 _startPos;           ///< The rig's local position at start: the offset kept to the hero.
    engine::Ref<engine::Camera> camera;  ///< The camera among the rig's children.
    bool isCameraFollow = true;
    float gatesZPos = 0;          ///< World z of the entry gates (set at every room intro).
    engine::Vector3 camClosePos;  ///< The camera's local position near the gates.
    engine::Vector3 camFarPos;    ///< Its local position farther in.
    bool camFar = true;           ///< The camera is at (or moving to) camFarPos.

    float GatesZPos() const { return gatesZPos; }
    void SetGatesZPos(float z) { gatesZPos = z; }

    /// Becomes Instance.
    void Awake() override;
    /// Takes the hero and the offset, and puts the hero on his start point.
    void Start() override;
    void FixedUpdate() override;

    /// Follows or stops; following snaps first.
    void SetCameraFollow(bool state);
    /// Jumps to the hero (full sideways offset) and to the close or far camera place.
    void SetCameraPosition();
    engine::Camera* GetCamera() const;

    static void Bind(engine::ClassInfo<CameraFollowShooter>& c);
};
