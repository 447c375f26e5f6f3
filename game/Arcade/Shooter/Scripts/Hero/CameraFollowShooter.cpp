/*
 * Moves the camera rig after the hero and switches its camera between a close and a far place.
 * Start() stores the rig's own offset, which both the smooth follow in FixedUpdate() and the jump
 * in SetCameraPosition() add to the hero's position. The two share camFar, so that a jump also
 * settles which place the camera is in and the next step starts no needless tween. Turning the
 * follow off stops the rig but not the close and far switch.
 */
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"

ENGINE_REGISTER_CLASS(CameraFollowShooter)

namespace {
constexpr float kMinZ = -28;
constexpr float kMaxZ = 300;
constexpr float kCloseDepth = 13;  // the camera is close while the hero is less than this past the gates
}  // namespace

void CameraFollowShooter::Awake() { Instance = this; }

void CameraFollowShooter::Start() {
    _heroCont = HeroControllerShooter::instance;
    _startPos = transform()->localPosition();
    if (HeroControllerShooter* hero = _heroCont.get()) hero->SetPositionStart();
}

void CameraFollowShooter::FixedUpdate() {
    const HeroControllerShooter* hero = _heroCont.get();
    if (hero == nullptr) {
        // The hero may not exist yet when Start() runs, so he is looked up again here and followed
        // from a later step.
        _heroCont = HeroControllerShooter::instance;
        return;
    }
    if (isCameraFollow) {
        const engine::Vector3 h = hero->transform()->localPosition();
        const engine::Vector3 wanted{_startPos.x + 0.5f * h.x, h.y + _startPos.y,
                                     std::clamp(h.z + _startPos.z, kMinZ, kMaxZ)};
        // A share of the remaining gap is closed per step: with a step of 0.02 s, 5 * 0.02 = 0.1
        // of it. The clamp keeps a long step from overshooting the wanted place.
        const float t = engine::Mathf::Clamp01(_speedFollow * engine::Time::fixedDeltaTime());
        transform()->setLocalPosition(engine::Vector3::Lerp(transform()->localPosition(), wanted, t));
    }
    engine::Camera* cam = camera.get();
    if (cam == nullptr) return;
    const float depth = hero->transform()->position().z - gatesZPos;
    // A running tween is left alone: crossing the line twice within a second overlaps them.
    if (depth < kCloseDepth && camFar) {
        // camFar flips as the tween starts, not when it ends, so one crossing starts one tween
        // instead of a new one on every step.
        engine::Tweens::LocalMove(cam->transform(), camClosePos, 1);
        camFar = false;
    } else if (depth >= kCloseDepth && !camFar) {
        engine::Tweens::LocalMove(cam->transform(), camFarPos, 1);
        camFar = true;
    }
}

void CameraFollowShooter::SetCameraFollow(bool state) {
    isCameraFollow = state;
    if (state) SetCameraPosition();
}

void CameraFollowShooter::SetCameraPosition() {
    // Start() may not have filled _heroCont yet when a room asks for the jump, hence the fallback
    // to the global instance.
    const HeroControllerShooter* hero = _heroCont ? _heroCont.get() : HeroControllerShooter::instance.get();
    if (hero == nullptr) return;
    const engine::Vector3 h = hero->transform()->localPosition();
    transform()->setLocalPosition({h.x + _startPos.x, h.y + _startPos.y, std::clamp(h.z + _startPos.z, kMinZ, kMaxZ)});
    // With the gates at z = 10, a hero at 22 is 12 past them and gets the close place; at 23 he is
    // 13 past and gets the far one.
    camFar = hero->transform()->position().z - gatesZPos >= kCloseDepth;
    if (engine::Camera* cam = camera.get()) cam->transform()->setLocalPosition(camFar ? camFarPos : camClosePos);
}

engine::Camera* CameraFollowShooter::GetCamera() const { return camera.get(); }

void CameraFollowShooter::Bind(engine::ClassInfo<CameraFollowShooter>& c) {
    c.Field("_heroCont", &CameraFollowShooter::_heroCont);
    c.Field("_speedFollow", &CameraFollowShooter::_speedFollow);
    c.Field("_startPos", &CameraFollowShooter::_startPos);
    c.Field("camera", &CameraFollowShooter::camera);
    c.Field("isCameraFollow", &CameraFollowShooter::isCameraFollow);
    c.Field("gatesZPos", &CameraFollowShooter::gatesZPos);
    c.Field("camClosePos", &CameraFollowShooter::camClosePos);
    c.Field("camFarPos", &CameraFollowShooter::camFarPos);
    c.Field("camFar", &CameraFollowShooter::camFar);
    c.Method("SetCameraFollow", &CameraFollowShooter::SetCameraFollow);
    c.Method("SetCameraPosition", &CameraFollowShooter::SetCameraPosition);
}
