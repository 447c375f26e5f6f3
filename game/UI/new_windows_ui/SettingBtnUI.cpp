#include "game/UI/new_windows_ui/SettingBtnUI.h"

#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(SettingBtnUI)

void SettingBtnUI::Awake() {
    _gc = GameController::gameController;
    Refresh();
}

void SettingBtnUI::Refresh() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    bool on;
    if (name() == "SOUND_Btn")
        on = gc->MusicEnable();
    else if (name() == "VIBRO_Btn")
        on = gc->VibroEnable();
    else
        return;
    if (engine::GameObject* e = enable.get()) e->SetActive(on);
    if (engine::GameObject* d = disable.get()) d->SetActive(!on);
}

void SettingBtnUI::Bind(engine::ClassInfo<SettingBtnUI>& c) {
    c.Field("enable", &SettingBtnUI::enable);
    c.Field("disable", &SettingBtnUI::disable);
    c.Method("Refresh", &SettingBtnUI::Refresh);
}
