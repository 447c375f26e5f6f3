/*
 * Connects the settings switches to the flags in LevelManager's save. A switch changes its flag in
 * memory at once, and the save is written when the window is disabled. Closing is only a
 * deactivation; OnDisable does the rest.
 */
#include "game/Arcade/Shooter/Scripts/UI/OptionsUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Fighters/ModeSettings.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/UI/AndroidBackButton.h"

ENGINE_REGISTER_CLASS(OptionsUI)

void OptionsUI::Awake() {
    const LevelManager* manager = LevelManager::Instance.get();
    // With no LevelManager the switches keep the look they have in the scene.
    if (manager == nullptr) return;
    fighters::ShowSwitch(vibro.get(), manager->saveMainGame.vibroEnable);
    fighters::ShowSwitch(sound.get(), manager->saveMainGame.musucEnable);
}

void OptionsUI::OnEnable() { router_ = AndroidBackButton::Subscribe(this, &OptionsUI::CloseSettings); }

void OptionsUI::OnDisable() {
    AndroidBackButton::Unsubscribe(router_, this, &OptionsUI::CloseSettings);
    // Undoes the time scale 0 set by ShooterUI::ShowSettingUI. Being in OnDisable, it also covers
    // a window that is hidden by something other than CloseSettings.
    engine::Time::setTimeScale(1);
    if (LevelManager* manager = LevelManager::Instance.get()) manager->SaveData();
}

void OptionsUI::VibroSetState(bool state) {
    if (LevelManager* manager = LevelManager::Instance.get()) manager->saveMainGame.vibroEnable = state;
}

void OptionsUI::MusicSetState(bool state) {
    if (LevelManager* manager = LevelManager::Instance.get())
        fighters::SetMusic(manager->saveMainGame, manager->backMusic.get(), state);
}

void OptionsUI::CloseSettings() {
    // The object to hide is ShooterUI's settingWindows, the same one that ShowSettingUI activates.
    const ShooterUI* ui = ShooterUI::Instance.get();
    if (ui && ui->settingWindows) ui->settingWindows->SetActive(false);
}

void OptionsUI::Bind(engine::ClassInfo<OptionsUI>& c) {
    c.Field("vibro", &OptionsUI::vibro);
    c.Field("sound", &OptionsUI::sound);
    c.Method("VibroSetState", &OptionsUI::VibroSetState);
    c.Method("MusicSetState", &OptionsUI::MusicSetState);
    c.Method("CloseSettings", &OptionsUI::CloseSettings);
}
