/*
 * Connects the settings window to the save held by LevelManager. Enabling the window copies the
 * stored flags to the switches, the setters change that save while the window is open, and
 * disabling it saves the data and lets time run again. Two further handlers open policy pages in
 * the device's browser.
 */
#include "game/Arcade/Deathmatch/Scripts/UI/OptionsUI.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Fighters/ModeSettings.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::OptionsUI, "Deathmatch.OptionsUI")

namespace Deathmatch {

namespace {
void OpenPage(std::string_view path) {
    // The path is appended as it is, so it must bring its own leading slash.
    const std::string url = platform::Services::settings().keys.privacyHost + std::string(path);
    if (auto opened = platform::Services::device().OpenUrl(url); !opened)
        engine::Log::Warning("Deathmatch::OptionsUI: the page did not open (" + opened.message() + ")");
}
}  // namespace

void OptionsUI::OnEnable() {
    LevelManager* manager = LevelManager::Instance.get();
    // Without a manager the switches keep the look they had.
    if (manager == nullptr) return;
    const Save& save = manager->GetSaveMainGame();
    fighters::ShowSwitch(vibro.get(), save.vibroEnable);
    fighters::ShowSwitch(sound.get(), save.musucEnable);
}

// Runs however the window is closed, so saving does not depend on a particular button. The time
// scale becomes 1 whatever it was before.
void OptionsUI::OnDisable() {
    engine::Time::setTimeScale(1);
    if (LevelManager* manager = LevelManager::Instance.get()) manager->SaveData();
}

void OptionsUI::VibroSetState(bool state) {
    // Changes the manager's own save through the returned reference; SaveData is left to
    // OnDisable.
    if (LevelManager* manager = LevelManager::Instance.get()) manager->GetSaveMainGame().vibroEnable = state;
}

void OptionsUI::MusicSetState(bool state) {
    if (LevelManager* manager = LevelManager::Instance.get())
        fighters::SetMusic(manager->GetSaveMainGame(), manager->backMusic.get(), state);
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
