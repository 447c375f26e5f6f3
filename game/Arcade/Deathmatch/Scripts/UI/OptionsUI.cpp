#include "game/Arcade/Deathmatch/Scripts/UI/OptionsUI.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::OptionsUI, "Deathmatch.OptionsUI")

namespace Deathmatch {

namespace {
// Child 0 is the switch's on look, child 1 its off look.
void ShowSwitch(engine::Transform* toggle, bool on) {
    if (toggle == nullptr || toggle->childCount() < 2) return;
    toggle->GetChild(0)->gameObject()->SetActive(on);
    toggle->GetChild(1)->gameObject()->SetActive(!on);
}

void OpenPage(std::string_view path) {
    const std::string url = platform::Services::settings().keys.privacyHost + std::string(path);
    if (auto opened = platform::Services::device().OpenUrl(url); !opened)
        engine::Log::Warning("Deathmatch::OptionsUI: the page did not open (" + opened.message() + ")");
}
}  // namespace

void OptionsUI::OnEnable() {
    LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    const Save& save = manager->GetSaveMainGame();
    ShowSwitch(vibro.get(), save.vibroEnable);
    ShowSwitch(sound.get(), save.musucEnable);
}

void OptionsUI::OnDisable() {
    engine::Time::setTimeScale(1);
    if (LevelManager* manager = LevelManager::Instance.get()) manager->SaveData();
}

void OptionsUI::VibroSetState(bool state) {
    if (LevelManager* manager = LevelManager::Instance.get()) manager->GetSaveMainGame().vibroEnable = state;
}

void OptionsUI::MusicSetState(bool state) {
    LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    manager->GetSaveMainGame().musucEnable = state;
    engine::AudioSource* music = manager->backMusic.get();
    if (music == nullptr) return;
    if (state) {
        music->UnPause();
        music->volume = 1;
    } else {
        music->Pause();
    }
}

void OptionsUI::goToGDPR() { OpenPage("/policy#privacy"); }
void OptionsUI::goToGDPTerm() { OpenPage("/policy#terms"); }

void OptionsUI::Bind(engine::ClassInfo<OptionsUI>& c) {
    c.Field("vibro", &OptionsUI::vibro);
    c.Field("sound", &OptionsUI::sound);
    c.Method("VibroSetState", &OptionsUI::VibroSetState);
    c.Method("MusicSetState", &OptionsUI::MusicSetState);
    c.Method("goToGDPR", &OptionsUI::goToGDPR);
    c.Method("goToGDPTerm", &OptionsUI::goToGDPTerm);
}

}  // namespace Deathmatch
