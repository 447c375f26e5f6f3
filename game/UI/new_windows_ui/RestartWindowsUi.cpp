#include "game/UI/new_windows_ui/RestartWindowsUi.h"

ENGINE_REGISTER_CLASS(RestartWindowsUi)

void RestartWindowsUi::OnEnable() {}
void RestartWindowsUi::OnDisable() {}
void RestartWindowsUi::Hide() {}
void RestartWindowsUi::Restart() {}

void RestartWindowsUi::Bind(engine::ClassInfo<RestartWindowsUi>& c) {
    c.Method("Hide", &RestartWindowsUi::Hide);
    c.Method("Restart", &RestartWindowsUi::Restart);
}
