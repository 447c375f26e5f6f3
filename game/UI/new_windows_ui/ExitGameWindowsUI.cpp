#include "game/UI/new_windows_ui/ExitGameWindowsUI.h"

ENGINE_REGISTER_CLASS(ExitGameWindowsUI)

void ExitGameWindowsUI::Start() {}
void ExitGameWindowsUI::OnEnable() {}
void ExitGameWindowsUI::OnDisable() {}
void ExitGameWindowsUI::CloseGame() {}
void ExitGameWindowsUI::CloseWindows() {}

void ExitGameWindowsUI::Bind(engine::ClassInfo<ExitGameWindowsUI>& c) {
    c.Method("CloseGame", &ExitGameWindowsUI::CloseGame);
    c.Method("CloseWindows", &ExitGameWindowsUI::CloseWindows);
}
