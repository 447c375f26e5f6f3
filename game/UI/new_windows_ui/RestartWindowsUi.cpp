#include "game/UI/new_windows_ui/RestartWindowsUi.h"

#include "game/UI/AndroidBackButton.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(RestartWindowsUi)

void RestartWindowsUi::OnEnable() { _router = AndroidBackButton::Subscribe(this, &RestartWindowsUi::Hide); }

void RestartWindowsUi::OnDisable() { AndroidBackButton::Unsubscribe(_router, this, &RestartWindowsUi::Hide); }

void RestartWindowsUi::Hide() {
    if (GameController* gc = GameController::gameController.get()) gc->pause = false;
    gameObject()->SetActive(false);
}

void RestartWindowsUi::Restart() {
    if (GameController* gc = GameController::gameController.get()) gc->restart(false, true, "restart");
}

void RestartWindowsUi::Bind(engine::ClassInfo<RestartWindowsUi>& c) {
    c.Method("Hide", &RestartWindowsUi::Hide);
    c.Method("Restart", &RestartWindowsUi::Restart);
}
