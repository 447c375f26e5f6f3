/*
 * Mirrors the connection state onto a window object from an endless coroutine, while a button
 * handler can hide that window between two checks.
 */
#include "game/UI/ChechInternet.h"

#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ChechInternet)

void ChechInternet::Start() {
    _gc = ArcadeGameController::Instance;
    StartCoroutine(Check());
}

engine::Routine ChechInternet::Check() {
    for (;;) {
        // The wait comes before the check, so the window keeps its scene state for the first
        // `_timeChech` seconds.
        co_await engine::WaitForSeconds(_timeChech);
        if (engine::GameObject* window = _inetWindows.get()) window->SetActive(StaticSetting::internetDown());
    }
}

void ChechInternet::ChechInternetAgeen() {
    if (StaticSetting::internetDown()) return;
    if (engine::GameObject* window = _inetWindows.get()) window->SetActive(false);
}

void ChechInternet::Bind(engine::ClassInfo<ChechInternet>& c) {
    c.Field("_timeChech", &ChechInternet::_timeChech);
    c.Field("_inetWindows", &ChechInternet::_inetWindows);
    c.Method("ChechInternetAgeen", &ChechInternet::ChechInternetAgeen);
}
