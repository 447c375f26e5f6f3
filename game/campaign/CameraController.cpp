/*
 * Turns a dragging finger's movement into a look target and eases the object's local rotation
 * toward it. Start takes the initial pose as pitch reference and first target. While a press
 * lasts, Update rebuilds the target from the angles and touch point stored at that press, clamps
 * it, then smooths; the smoothing also runs without a press, so the turn finishes after release.
 */
#include "game/campaign/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/campaign/DragLook.h"

ENGINE_REGISTER_CLASS(CameraController)

void CameraController::Start() {
    cameraStartAngles = transform()->localEulerAngles();
    // The current pose is the first target, so the smoothing in Update holds the view still until
    // a drag changes it.
    cameraLerp = transform()->localRotation();
}

void CameraController::Update() {
    using engine::Input;
    if (Input::GetMouseButton(0)) {
        if (Input::GetMouseButtonDown(0)) {
            cameraStartRot = transform()->localEulerAngles();
            // A press that reports no touch leaves the flag unset, so it turns nothing.
            if (Input::touchCount() > 0) {
                const engine::Touch first = Input::GetTouch(0);
                touchStartPosition = DragLook::ToViewport(first.position, mainCamera.get());
                fingerId = first.fingerId;
                touch = true;
            }
        }
        if (touch) {
            if (Input::touchCount() > 0) {
                const engine::Touch first = Input::GetTouch(0);
                touchEndPosition = DragLook::ToViewport(first.position, mainCamera.get());
                // Another finger took over: end the drag rather than jump to it.
                if (first.fingerId != fingerId) {
                    // The flag stays false until the next press, so the new finger cannot steer.
                    // cameraLerp keeps its last clamped value, and later frames go on easing
                    // toward it.
                    touch = false;
                    return;
                }
            }
            // Measured from the press, not from the previous frame, so nothing accumulates: at
            // speed 5, a drag from x 0.2 to 0.6 gives 2 degrees of yaw however many frames it
            // took.
            cameraLerp =
                DragLook::DragTarget(cameraStartRot, touchStartPosition, touchEndPosition, cameraSpeed, _moveX, _moveY);
            // The X fields limit yaw and the Y fields pitch. Their order must match
            // DragLook::Limits, as swapped floats would still compile.
            cameraLerp = DragLook::Clamp(cameraLerp, cameraStartAngles.x,
                                         {_limitAngleXMinus, _limitAngleXPlus, _limitAngleYMinus, _limitAngleYPlus});
        }
    } else {
        touch = false;
    }
    DragLook::Smooth(*transform(), cameraLerp, 1, engine::Time::deltaTime());
}

void CameraController::Bind(engine::ClassInfo<CameraController>& c) {
    c.Field("mainCamera", &CameraController::mainCamera);
    c.Field("cameraSpeed", &CameraController::cameraSpeed);
    c.Field("_limitAngleXPlus", &CameraController::_limitAngleXPlus);
    c.Field("_limitAngleXMinus", &CameraController::_limitAngleXMinus);
    c.Field("_limitAngleYPlus", &CameraController::_limitAngleYPlus);
    c.Field("_limitAngleYMinus", &CameraController::_limitAngleYMinus);
    c.Field("touchStartPosition", &CameraController::touchStartPosition);
    c.Field("touchEndPosition", &CameraController::touchEndPosition);
    c.Field("touch", &CameraController::touch);
    c.Field("cameraStartRot", &CameraController::cameraStartRot);
    c.Field("cameraLerp", &CameraController::cameraLerp);
    c.Field("fingerId", &CameraController::fingerId);
    c.Field("_moveX", &CameraController::_moveX);
    c.Field("_moveY", &CameraController::_moveY);
    c.Field("cameraStartAngles", &CameraController::cameraStartAngles);
}
