/*
 * Stateless steps of a drag look, used in order: ToViewport, DragTarget, Clamp, then Smooth, the
 * only one that changes an object.
 */
#include "game/campaign/DragLook.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"

namespace DragLook {

// Takes off one turn at most: 350 becomes -10, while 180 stays.
float Fold(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

engine::Vector2 ToViewport(engine::Vector2 screen, const engine::Camera* camera) {
    if (camera == nullptr) return engine::Screen::ScreenToViewport(screen);
    const engine::Vector3 v = camera->ScreenToViewportPoint({screen.x, screen.y, 0});
    return {v.x, v.y};
}

engine::Quaternion DragTarget(engine::Vector3 startEuler, engine::Vector2 from, engine::Vector2 to, float speed,
                              float& moveX, float& moveY) {
    moveX = (to.x - from.x) * speed;
    moveY = -(to.y - from.y) * speed;
    return engine::Quaternion::Euler(startEuler.x + moveY, startEuler.y + moveX, 0);
}

engine::Quaternion Clamp(engine::Quaternion target, float startPitch, const Limits& limits) {
    const engine::Vector3 e = target.eulerAngles();
    const float start = Fold(startPitch);
    // Both angles are folded first so that limits can span zero: a start of 350 is -10, limits -10
    // and 65 allow -20 to 55, and a target of 335 (-25) stops at -20. Each lower limit must not
    // exceed its upper one.
    const float pitch = std::clamp(Fold(e.x), start + limits.pitchUp, start + limits.pitchDown);
    const float yaw = std::clamp(Fold(e.y), limits.yawMin, limits.yawMax);
    return engine::Quaternion::Euler(pitch, yaw, 0);
}

void Smooth(engine::Transform& object, engine::Quaternion target, float rate, float deltaTime) {
    const engine::Quaternion current = object.localRotation();
    // Both forwards in the parent's space, so a turned rig does not look far off its target.
    const float angle =
        engine::Vector3::Angle(current * engine::Vector3::forward(), target * engine::Vector3::forward());
    // With rate 1 and a 0.02 s frame, 20 degrees away gives t = 0.08; within 5 degrees the factor
    // stays 1 and t is 0.02.
    const float t = deltaTime * rate * std::max(angle / 5, 1.0f);
    object.setLocalRotation(engine::Quaternion::Lerp(current, target, t));
}

}  // namespace DragLook
