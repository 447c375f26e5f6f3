/*
 * Ties the exit window to the back key for as long as it is enabled, and leaves the closing itself
 * to ShooterUI.
 */
#include "game/Arcade/Shooter/Scripts/UI/ExitWindowsUi.h"

#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/UI/AndroidBackButton.h"

ENGINE_REGISTER_CLASS(ExitWindowsUi)

void ExitWindowsUi::OnEnable() { router_ = AndroidBackButton::Subscribe(this, &ExitWindowsUi::CloseWindows); }
// Unsubscribe gets the router kept from OnEnable, with the same object and method, to match that
// subscription.
void ExitWindowsUi::OnDisable() { AndroidBackButton::Unsubscribe(router_, this, &ExitWindowsUi::CloseWindows); }
void ExitWindowsUi::CloseWindows() {
    if (ShooterUI* ui = ShooterUI::Instance.get()) ui->CloseExitWindow();
}

void ExitWindowsUi::Bind(engine::ClassInfo<ExitWindowsUi>& c) {
    c.Method("CloseWindows", &ExitWindowsUi::CloseWindows);
}
