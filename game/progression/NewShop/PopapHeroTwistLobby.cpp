/*
 * Turns the previewed hero by one of three drivers: a running spin, a finger drag, or easing back
 * to the current rest pose. Update gives way entirely while Spin runs, and eases only when no drag
 * is on. Start must run first, because it records the rest poses that the easing and the spin
 * return to.
 */
#include "game/progression/NewShop/PopapHeroTwistLobby.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(PopapHeroTwistLobby)

engine::Transform* PopapHeroTwistLobby::Target() const { return _cont_y ? _cont_y.get() : transform(); }

void PopapHeroTwistLobby::Start() {
    engine::Transform* t = Target();
    _startRotationChar = t->localRotation();
    // The face pose is obtained by turning the object 15° about its own vertical axis and reading
    // the result back; the body pose is then restored.
    t->setLocalRotation(_startRotationChar * engine::Quaternion::AngleAxis(15, {0, 1, 0}));
    _startRotationFace = t->localRotation();
    _currRotation = _startRotationChar;
    t->setLocalRotation(_currRotation);
}

void PopapHeroTwistLobby::Update() {
    if (_startTwistSwich) return;
    engine::Transform* t = Target();
    // Each frame covers 8% of the remaining turn: 100° off becomes 92°, then about 84.6°.
    if (!_startDrag) {
        // Per frame, as the preview always eased: the settle depends on the frame rate.
        t->setLocalRotation(engine::Quaternion::Slerp(t->localRotation(), _currRotation, 0.08f));
        return;
    }
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 p = GetTouchPosAdaptiv(touch.position.x, touch.position.y);
    if (touch.phase == engine::TouchPhase::Began) {
        firstPoint = {p.x, p.y};
    } else if (touch.phase == engine::TouchPhase::Moved) {
        TwistX(p.x - firstPoint.x);
        // The reference point moves along with the finger, so each move applies only its new
        // distance and not the whole drag again.
        firstPoint = {p.x, p.y};
    }
}

// Stopping the old spin and snapping to the rest pose lets a repeated call start cleanly, without
// adding to a half-finished turn.
void PopapHeroTwistLobby::TwistSwich() {
    _startTwistSwich = true;
    StopAllCoroutines();
    Target()->setLocalRotation(_currRotation);
    StartCoroutine(Spin());
}

engine::Routine PopapHeroTwistLobby::Spin() {
    const float speed = StaticSetting::TwistSpeedSwichLobby;
    // A zero, negative or NaN speed would never bring the angle to 360, so the spin ends at once
    // and hands control back to Update.
    if (!(speed > 0)) {
        _startTwistSwich = false;
        co_return;
    }
    float angle = 0;
    while (angle < 360) {
        // At 25° a frame, 14 turns reach 350°; the next pass would overshoot and only waits a
        // frame, and the snap below closes the last 10°.
        if (angle + speed <= 360)
            Target()->setLocalRotation(Target()->localRotation() * engine::Quaternion::AngleAxis(speed, {0, 1, 0}));
        angle += speed;
        co_await engine::NextFrame{};
    }
    Target()->setLocalRotation(_currRotation);
    _startTwistSwich = false;
}

// Only selects the target: Update eases toward it, and a spin already running snaps to it at its
// end.
void PopapHeroTwistLobby::SwichCurrEndRotation(bool face) {
    _currRotation = face ? _startRotationFace : _startRotationChar;
}

engine::Vector3 PopapHeroTwistLobby::GetTouchPosAdaptiv(float x, float y) const {
    engine::Camera* cam = _camMain ? _camMain.get() : engine::Camera::main();
    if (cam == nullptr) return {x, y, 0};
    const engine::Vector3 v = cam->ScreenToViewportPoint({x, y, 0});
    // Height is scaled by the same factor as width: on a 1440 by 2880 screen the centre (720,
    // 1440) becomes (540, 1080). Without a camera the raw pixels are returned.
    const float aspect = cam->pixelWidth() > 0 ? static_cast<float>(cam->pixelHeight()) / cam->pixelWidth() : 1;
    return {v.x * 1080, v.y * 1080 * aspect, v.z};
}

void PopapHeroTwistLobby::TwistX(float dx) {
    if (dx == 0) return;
    engine::Transform* t = Target();
    t->setLocalRotation(t->localRotation() * engine::Quaternion::AngleAxis(-0.5f * dx, {0, 1, 0}));
}

void PopapHeroTwistLobby::Bind(engine::ClassInfo<PopapHeroTwistLobby>& c) {
    c.Field("_cont_y", &PopapHeroTwistLobby::_cont_y);
    c.Field("_camMain", &PopapHeroTwistLobby::_camMain);
    c.Method("PointEnter", &PopapHeroTwistLobby::PointEnter);
    c.Method("PointExit", &PopapHeroTwistLobby::PointExit);
    c.Method("TwistSwich", &PopapHeroTwistLobby::TwistSwich);
    c.Method("SwichCurrEndRotation", &PopapHeroTwistLobby::SwichCurrEndRotation);
}
