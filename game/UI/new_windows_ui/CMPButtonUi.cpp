#include "game/UI/new_windows_ui/CMPButtonUi.h"

#include "game/consent/UserConsentManager.h"

ENGINE_REGISTER_CLASS(CMPButtonUi)

void CMPButtonUi::Awake() { CheckCanOpen(); }

void CMPButtonUi::OnEnable() { CheckCanOpen(); }

void CMPButtonUi::CheckCanOpen() { ShowOrHide(UserConsentManager::Instance().NeedShowCmpButton()); }

void CMPButtonUi::ShowOrHide(bool show) {
    if (engine::Button* button = _button.get()) {
        button->setInteractable(show);
        button->setEnabled(show);
    }
    if (engine::Image* image = _image.get()) image->setEnabled(show);
    if (engine::Text* text = _txt.get()) text->setEnabled(show);
}

void CMPButtonUi::OpenCMPButton() {
    (void)UserConsentManager::Instance().ShowCmpFromSettings();
    ShowOrHide(false);
    Invoke("CheckCanOpen", RecheckSeconds);
}

void CMPButtonUi::Bind(engine::ClassInfo<CMPButtonUi>& c) {
    c.Field("_button", &CMPButtonUi::_button);
    c.Field("_image", &CMPButtonUi::_image);
    c.Field("_txt", &CMPButtonUi::_txt);
    c.Method("CheckCanOpen", &CMPButtonUi::CheckCanOpen);
    c.Method("OpenCMPButton", &CMPButtonUi::OpenCMPButton);
}
