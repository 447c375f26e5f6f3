/*
 * Shows one of two objects to match a sound or vibration flag held by the game controller. The
 * state is read again on each enable and whenever Refresh is called, so nothing polls for changes.
 */
#include "game/scripts/arcade/ui/ArcadeSettingBtnUI.h"

#include <string>

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeSettingBtnUI)

void ArcadeSettingBtnUI::OnEnable() { Refresh(); }

void ArcadeSettingBtnUI::Refresh() {
    _gc = ArcadeGameController::Instance;
    if (!_gc) {
        return;
    }
    // The button's own name says which flag it shows.
    const std::string& name = gameObject()->name();
    // Renaming the object in the scene stops its look from updating, as any other name leaves both
    // objects untouched.
    if (name != "VIBRO_Btn" && name != "SOUND_Btn") {
        return;
    }
    // The two objects get opposite states: SOUND_Btn with music off hides enable and shows
    // disable.
    const bool on = name == "VIBRO_Btn" ? _gc->VibroEnable() : _gc->MusicEnable();
    if (enable) {
        enable->SetActive(on);
    }
    if (disable) {
        disable->SetActive(!on);
    }
}

void ArcadeSettingBtnUI::Bind(engine::ClassInfo<ArcadeSettingBtnUI>& c) {
    c.Field("enable", &ArcadeSettingBtnUI::enable);
    c.Field("disable", &ArcadeSettingBtnUI::disable);
    c.Method("Refresh", &ArcadeSettingBtnUI::Refresh);
}
