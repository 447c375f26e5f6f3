/*
 * Places a joystick under the finger on press and hides it on release. OnPointerDown filters the
 * press by hero state, the click block and buttons under the finger, then hands it to the base
 * class as a drag. The press is remembered in _lastEvent until release or reset, so
 * CheckJorstikIsHide can replay it.
 */
#include "game/Arcade/Joystick/FloatingJoystick.h"

#include "game/Arcade/Joystick/RaycastUtilities.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(FloatingJoystick)

void FloatingJoystick::Start() {
    Joystick::Start();
    _gc = ArcadeGameController::Instance;
    if (background) background->gameObject()->SetActive(false);
    joystikController = this;
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The arena hero walks through the gate or waits for the next room: the stick stays hidden.
    if (const HeroControllerShooter* hero = HeroControllerShooter::instance.get()) {
        const HeroState state = hero->CurrentHeroState();
        if (state == HeroState::waitInit || state == HeroState::intro) return;
    }
    // Stored before the checks below, so a press that is blocked now can be replayed later; a
    // press dropped by the hero state above is not stored.
    _lastEvent = eventData;
    const ArcadeGameController* arcade = _gc.get();
    const bool blocked = arcade != nullptr && arcade->StopAllClickToUi;
    // Asked even when blocked: a button under the finger is pressed either way.
    const bool overButton = RaycastUtilities::PointerIsOverUI(eventData.position, gameObject());
    if (blocked || overButton) return;
    if (engine::RectTransform* b = background.get()) {
        b->setAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        b->gameObject()->SetActive(true);
    }
    // Treats the press as the first drag, after the background has been moved to the finger.
    OnDrag(eventData);
}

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
        // Works on a copy, because OnPointerDown takes a mutable reference and assigns to
        // _lastEvent itself.
        engine::PointerEventData e = *_lastEvent;
        OnPointerDown(e);
    }
}

void FloatingJoystick::Bind(engine::ClassInfo<FloatingJoystick>& c) {
    c.Base<engine::Joystick>();
    c.Method("ResetJoystick", &FloatingJoystick::ResetJoystick);
    c.Method("CheckJorstikIsHide", &FloatingJoystick::CheckJorstikIsHide);
}
