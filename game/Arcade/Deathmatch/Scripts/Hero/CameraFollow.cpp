/*
 * Moves the camera rig either by easing toward the hero on the physics step or by a tween to a
 * given point. isCameraFollow decides which one owns the position: MoveCameraToPoint clears it for
 * the flight, and the flight's end sets it to the caller's choice. The rig is shared through
 * Instance, and the hero is looked up again until one is found.
 */
#include "game/Arcade/Deathmatch/Scripts/Hero/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::CameraFollow, "Deathmatch.CameraFollow")

namespace Deathmatch {

void CameraFollow::Awake() {
    Instance = this;
    camera = GetComponentInChildren<engine::Camera>();
}

void CameraFollow::Start() {
    _heroCont = HeroController::instance;
    // Before the roster places the hero on a spawn point (the rig comes first in the scene).
    if (HeroController* hero = _heroCont.get()) hero->SetPositionStart();
    _startPos = transform()->localPosition();
    camera = GetComponentInChildren<engine::Camera>();
}

void CameraFollow::FixedUpdate() {
    if (!_heroCont) _heroCont = HeroController::instance;
    HeroController* hero = _heroCont.get();
    if (!isCameraFollow || hero == nullptr) return;
    // With _speedFollow 5 and a 0.02 s step the share is 0.1, so a 10 m gap becomes 9 m. The clamp
    // prevents overshoot at large values.
    const float t = engine::Mathf::Clamp01(_speedFollow * engine::Time::fixedDeltaTime());
    transform()->setPosition(engine::Vector3::Lerp(transform()->position(), hero->transform()->position(), t));
}

void CameraFollow::SetCameraFollow(bool state) {
    isCameraFollow = state;
    if (state) SetCameraPosition();
}

void CameraFollow::SetCameraPosition() {
    // Does nothing until Start or FixedUpdate has found the hero.
    if (HeroController* hero = _heroCont.get()) transform()->setPosition(hero->transform()->position());
}

void CameraFollow::MoveCameraToPoint(engine::Vector3 pos, float moveTime, engine::Ease ease, engine::Vector3 startPos,
                                     bool moveCameraOnCmplete) {
    // A start position of zero means "from where the rig is now", so a flight cannot be told to
    // begin at the world origin.
    if (startPos.sqrMagnitude() >= 1e-10f) transform()->setPosition(startPos);
    // Otherwise FixedUpdate would pull the rig back to the hero during the tween.
    isCameraFollow = false;
    // The tween may outlive the rig, so the callback holds a reference it can test instead of a
    // bare pointer.
    engine::Ref<CameraFollow> self(this);
    engine::Tweens::Move(transform(), pos, moveTime)->SetEase(ease)->OnComplete([self, moveCameraOnCmplete] {
        if (CameraFollow* rig = self.get()) rig->isCameraFollow = moveCameraOnCmplete;
    });
}

void CameraFollow::Bind(engine::ClassInfo<CameraFollow>& c) {
    c.Field("_heroCont", &CameraFollow::_heroCont);
    c.Field("_speedFollow", &CameraFollow::_speedFollow);
    c.Field("_startPos", &CameraFollow::_startPos);
    c.Field("camera", &CameraFollow::camera);
    c.Field("isCameraFollow", &CameraFollow::isCameraFollow);
    c.Method("SetCameraFollow", &CameraFollow::SetCameraFollow);
    c.Method("SetCameraPosition", &CameraFollow::SetCameraPosition);
}

}  // namespace Deathmatch
