#include "game/UI/new_windows_ui/CheckInternetBtn.h"

ENGINE_REGISTER_CLASS(CheckInternetBtn)

void CheckInternetBtn::ChechInternetAgeen() {}

void CheckInternetBtn::Bind(engine::ClassInfo<CheckInternetBtn>& c) {
    c.Method("ChechInternetAgeen", &CheckInternetBtn::ChechInternetAgeen);
}
