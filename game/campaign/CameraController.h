#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

/// A plain look-around camera: turns its object by touch drags with the sniper camera's drag,
/// limits and smoothing, without aim cycle, shot or rifle. Not registered anywhere.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;  ///< Converts touch positions to the viewport.
    float cameraSpeed = 5;                   ///< Degrees of turn per full screen width dragged.
    float _limitAngleXPlus = 32;             ///< Yaw limit, absolute degrees.
    float _limitAngleXMinus = -32;
    float _limitAngleYPlus = 65;  ///< Pitch limits, degrees from the starting pitch.
    float _limitAngleYMinus = -10;
    engine::Vector2 touchStartPosition;  ///< Viewport position of the finger at the press.
    engine::Vector2 touchEndPosition;    ///< And now.
    bool touch = false;                  ///< A press is being tracked.
    engine::Vector3 cameraStartRot;      ///< Local Euler angles at the press.
    engine::Quaternion cameraLerp;       ///< The look target.
    int fingerId = 0;                    ///< The tracked finger.
    float _moveX = 0, _moveY = 0;        ///< Drag turn of this press, degrees.
    engine::Vector3 cameraStartAngles;   ///< Local Euler angles when the scene started.

    void Start() override;
    void Update() override;

    static void Bind(engine::ClassInfo<CameraController>& c);
};
