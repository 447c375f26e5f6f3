#include "game/UI/new_windows_ui/SettingBtnUI.h"

ENGINE_REGISTER_CLASS(SettingBtnUI)

void SettingBtnUI::Awake() {}

void SettingBtnUI::Bind(engine::ClassInfo<SettingBtnUI>& c) {
    c.Field("enable", &SettingBtnUI::enable);
    c.Field("disable", &SettingBtnUI::disable);
}
