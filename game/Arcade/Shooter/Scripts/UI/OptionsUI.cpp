#include "game/Arcade/Shooter/Scripts/UI/OptionsUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/UI/AndroidBackButton.h"

ENGINE_REGISTER_CLASS(OptionsUI)

namespace {
// Child 0 is the switch's on look, child 1 its off look.
void ShowSwitch(engine::Transform* toggle, bool on) {
    if (toggle == nullptr || toggle->childCount() < 2) return;
    toggle->GetChild(0)->gameObject()->SetActive(on);
    toggle->GetChild(1)->gameObject()->SetActive(!on);
}
}  // namespace

void OptionsUI::Awake() {
    const LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    ShowSwitch(vibro.get(), manager->saveMainGame.vibroEnable);
    ShowSwitch(sound.get(), manager->saveMainGame.musucEnable);
}

void OptionsUI::OnEnable() { router_ = AndroidBackButton::Subscribe(this, &OptionsUI::CloseSettings); }

void OptionsUI::OnDisable() {
    AndroidBackButton::Unsubscribe(router_, this, &OptionsUI::CloseSettings);
    engine::Time::setTimeScale(1);
    if (LevelManager* manager = LevelManager::Instance.get()) manager->SaveData();
}

void OptionsUI::VibroSetState(bool state) {
    if (LevelManager* manager = LevelManager::Instance.get()) manager->saveMainGame.vibroEnable = state;
}

void OptionsUI::MusicSetState(bool state) {
    LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    manager->saveMainGame.musucEnable = state;
    engine::AudioSource* music = manager->backMusic.get();
    if (music == nullptr) return;
    if (state) {
        music->UnPause();
        music->volume = 1;
    } else {
        music->Pause();
    }
}

void OptionsUI::CloseSettings() {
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
