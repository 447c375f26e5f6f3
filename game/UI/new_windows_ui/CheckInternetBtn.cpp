#include "game/UI/new_windows_ui/CheckInternetBtn.h"

#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(CheckInternetBtn)

void CheckInternetBtn::ChechInternetAgeen() {
    if (StaticSetting::internetDown()) return;
    gameObject()->SetActive(false);
    if (GameController* gc = GameController::gameController.get()) gc->pause = false;
}

void CheckInternetBtn::Bind(engine::ClassInfo<CheckInternetBtn>& c) {
    c.Method("ChechInternetAgeen", &CheckInternetBtn::ChechInternetAgeen);
}
