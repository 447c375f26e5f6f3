#include "game/UI/new_windows_ui/OptionsSettingWindowsUI.h"

ENGINE_REGISTER_CLASS(OptionsSettingWindowsUI)

void OptionsSettingWindowsUI::Awake() {}
void OptionsSettingWindowsUI::OnEnable() {}
void OptionsSettingWindowsUI::OnDisable() {}
void OptionsSettingWindowsUI::Update() {}
void OptionsSettingWindowsUI::HideWindows() {}
void OptionsSettingWindowsUI::ClickGdpr() {}
void OptionsSettingWindowsUI::ClickTerm() {}
void OptionsSettingWindowsUI::SetMusic() {}
void OptionsSettingWindowsUI::SetVibro() {}
void OptionsSettingWindowsUI::OpenPolicy(std::string_view) {}

void OptionsSettingWindowsUI::Bind(engine::ClassInfo<OptionsSettingWindowsUI>& c) {
    c.Field("BodyForPaste", &OptionsSettingWindowsUI::BodyForPaste);
    c.Field("BodyForCope", &OptionsSettingWindowsUI::BodyForCope);
    c.Method("HideWindows", &OptionsSettingWindowsUI::HideWindows);
    c.Method("ClickGdpr", &OptionsSettingWindowsUI::ClickGdpr);
    c.Method("ClickTerm", &OptionsSettingWindowsUI::ClickTerm);
    c.Method("SetMusic", &OptionsSettingWindowsUI::SetMusic);
    c.Method("SetVibro", &OptionsSettingWindowsUI::SetVibro);
}
