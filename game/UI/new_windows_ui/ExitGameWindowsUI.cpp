#include "game/UI/new_windows_ui/ExitGameWindowsUI.h"

#include "engine/core/Object.h"
#include "game/UI/AndroidBackButton.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(ExitGameWindowsUI)

void ExitGameWindowsUI::Start() {
    _gc = GameController::gameController;
    if (GameController* gc = _gc.get()) gc->pause = true;
}

void ExitGameWindowsUI::OnEnable() { _router = AndroidBackButton::Subscribe(this, &ExitGameWindowsUI::CloseWindows); }

void ExitGameWindowsUI::OnDisable() { AndroidBackButton::Unsubscribe(_router, this, &ExitGameWindowsUI::CloseWindows); }

void ExitGameWindowsUI::CloseGame() {
    CloseWindows();
    AndroidBackButton::Instance()->CloseApplication();
}

void ExitGameWindowsUI::CloseWindows() {
    if (GameController* gc = GameController::gameController.get()) gc->pause = false;
    engine::Object::Destroy(gameObject());
}

void ExitGameWindowsUI::Bind(engine::ClassInfo<ExitGameWindowsUI>& c) {
    c.Method("CloseGame", &ExitGameWindowsUI::CloseGame);
    c.Method("CloseWindows", &ExitGameWindowsUI::CloseWindows);
}
