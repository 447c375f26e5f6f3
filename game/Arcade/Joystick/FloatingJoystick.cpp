#include "game/Arcade/Joystick/FloatingJoystick.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(FloatingJoystick)

void FloatingJoystick::Start() {
    Joystick::Start();
    _gc = ArcadeGameController::Instance;
    if (background) background->gameObject()->SetActive(false);
    joystikController = this;
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) { (void)eventData; }

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    _lastEvent.reset();
    if (background) background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(eventData);
}

void FloatingJoystick::ResetJoystick() {
    _lastEvent.reset();
    if (background) background->gameObject()->SetActive(false);
}

void FloatingJoystick::CheckJorstikIsHide() {
    if (_lastEvent) {
        engine::PointerEventData e = *_lastEvent;
        OnPointerDown(e);
    }
}

void FloatingJoystick::Bind(engine::ClassInfo<FloatingJoystick>& c) {
    c.Base<engine::Joystick>();
    c.Method("ResetJoystick", &FloatingJoystick::ResetJoystick);
    c.Method("CheckJorstikIsHide", &FloatingJoystick::CheckJorstikIsHide);
}
