#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// The drag-to-look rules the sniper camera and the look-around camera share: a drag across the
/// screen turns the look, pitch and yaw stay within limits, and the object turns smoothly toward
/// its target, faster the farther it is.
namespace DragLook {

/// Pitch and yaw limits in degrees: yaw absolute, pitch relative to a starting pitch.
struct Limits {
    float yawMin = -32;    ///< Degrees.
    float yawMax = 32;     ///< Degrees.
    float pitchUp = -10;   ///< Degrees from the starting pitch (negative looks up).
    float pitchDown = 65;  ///< Degrees from the starting pitch.
};

/// An angle in 0..360 folded to −180..180.
float Fold(float degrees);
/// Viewport position (0..1 on both axes) of a screen point, through `camera` when given.
engine::Vector2 ToViewport(engine::Vector2 screen, const engine::Camera* camera);
/// The look target of a drag: start angles plus the drag (x turns yaw, dragging up looks up), in
/// degrees per full screen width `speed`; no roll.
engine::Quaternion DragTarget(engine::Vector3 startEuler, engine::Vector2 from, engine::Vector2 to, float speed,
                              float& moveX, float& moveY);
/// `target` with its pitch and yaw clamped to `limits` around `startPitch`, roll dropped.
engine::Quaternion Clamp(engine::Quaternion target, float startPitch, const Limits& limits);
/// One frame of smoothing: `object`'s local rotation moves toward `target` by
/// frame time × rate × max(angle ÷ 5, 1), the angle being between the two forward directions.
void Smooth(engine::Transform& object, engine::Quaternion target, float rate, float deltaTime);

}  // namespace DragLook
