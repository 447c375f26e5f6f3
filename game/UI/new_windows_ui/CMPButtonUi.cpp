#include "game/UI/new_windows_ui/CMPButtonUi.h"

ENGINE_REGISTER_CLASS(CMPButtonUi)

void CMPButtonUi::Awake() {}
void CMPButtonUi::OnEnable() {}
void CMPButtonUi::CheckCanOpen() {}
void CMPButtonUi::ShowOrHide(bool) {}
void CMPButtonUi::OpenCMPButton() {}

void CMPButtonUi::Bind(engine::ClassInfo<CMPButtonUi>& c) {
    c.Field("_button", &CMPButtonUi::_button);
    c.Field("_image", &CMPButtonUi::_image);
    c.Field("_txt", &CMPButtonUi::_txt);
    c.Method("CheckCanOpen", &CMPButtonUi::CheckCanOpen);
    c.Method("OpenCMPButton", &CMPButtonUi::OpenCMPButton);
}
