#include "game/UI/new_windows_ui/OptionsSettingWindowsUI.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "game/campaign/GameController.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(OptionsSettingWindowsUI)

// The footer tab bar (hidden while the window is open, shown when it closes) comes with its own
// issue; until then the window leaves the footer to its opener.

void OptionsSettingWindowsUI::Awake() { _gc = GameController::gameController; }

void OptionsSettingWindowsUI::OnEnable() {
    _router = AndroidBackButton::Subscribe(this, &OptionsSettingWindowsUI::HideWindows);
}

void OptionsSettingWindowsUI::OnDisable() {
    AndroidBackButton::Unsubscribe(_router, this, &OptionsSettingWindowsUI::HideWindows);
}

void OptionsSettingWindowsUI::Update() {
    engine::RectTransform* paste = BodyForPaste.get();
    const engine::RectTransform* cope = BodyForCope.get();
    if (paste == nullptr || cope == nullptr) return;
    const float height = cope->rect().height;
    if (paste->rect().height != height) paste->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void OptionsSettingWindowsUI::HideWindows() {
    gameObject()->SetActive(false);
    if (GameController* gc = _gc.get()) gc->pause = false;
}

void OptionsSettingWindowsUI::OpenPolicy(std::string_view path) {
    // The host is a setting of the build; the path is fixed.
    const std::string url = platform::Services::settings().keys.privacyHost + std::string(path);
    if (auto opened = platform::Services::device().OpenUrl(url); !opened)
        engine::Log::Warning("OptionsSettingWindowsUI: " + opened.error().message);
}

void OptionsSettingWindowsUI::ClickGdpr() { OpenPolicy(PrivacyPath); }

void OptionsSettingWindowsUI::ClickTerm() { OpenPolicy(TermsPath); }

void OptionsSettingWindowsUI::SetMusic() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    gc->MusicEnable() = !gc->MusicEnable();
    gc->saveGame();
    if (gc->MusicEnable()) {
        engine::AudioListener::setVolume(1);
        gc->playMusic();
    } else {
        engine::AudioListener::setVolume(0);
    }
}

void OptionsSettingWindowsUI::SetVibro() {
    GameController* gc = _gc.get();
    if (gc == nullptr) return;
    gc->VibroEnable() = !gc->VibroEnable();
    gc->saveGame();
}

void OptionsSettingWindowsUI::Bind(engine::ClassInfo<OptionsSettingWindowsUI>& c) {
    c.Field("BodyForPaste", &OptionsSettingWindowsUI::BodyForPaste);
    c.Field("BodyForCope", &OptionsSettingWindowsUI::BodyForCope);
    c.Method("HideWindows", &OptionsSettingWindowsUI::HideWindows);
    c.Method("ClickGdpr", &OptionsSettingWindowsUI::ClickGdpr);
    c.Method("ClickTerm", &OptionsSettingWindowsUI::ClickTerm);
    c.Method("SetMusic", &OptionsSettingWindowsUI::SetMusic);
    c.Method("SetVibro", &OptionsSettingWindowsUI::SetVibro);
}
