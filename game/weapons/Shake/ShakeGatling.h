#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// The recoil of the gatling and the dual revolvers: a roll of the camera rig and a punch of the
/// camera's field of view per shot. Overlapping shakes each write the roll; the first punch's
/// field of view is cached so that punches never drift.
class ShakeGatling : public engine::Component {
public:
    static inline engine::Ref<ShakeGatling> instance;  ///< The scene's last created shake.

    float shakeMagnitude = 0.1f;             ///< Roll amplitude, degrees.
    float shakeFrequency = 10;               ///< Roll frequency, radians per second of game time.
    float shakeTime = 1;                     ///< Seconds of one shake.
    float fov = 0;                           ///< Field-of-view increase of the punch, degrees.
    engine::Ref<engine::Transform> transf;   ///< The rolled object (the camera rig).
    engine::Ref<engine::Camera> mainCamera;  ///< The punched camera.
    float startFov = 0;                      ///< Field of view before the first punch; 0 until taken.
    engine::Vector3 initialPosition;         ///< Local position at the last shake (never read).
    engine::Vector3 initialRotation;         ///< Local Euler angles of `transf` at start.

    void Awake() override;
    void Start() override;
    /// One roll and punch; the firing weapon runs it as its own routine.
    engine::Routine Shake();

    static void Bind(engine::ClassInfo<ShakeGatling>& c);
};
