/*
 * Turns a press on the shoot area into a shot request to the camera rig, after checking the block
 * flag, the pause and the network in that order.
 */
#include "game/UI/ButtonToShotUI.h"

#include "engine/render/Camera.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(ButtonToShotUI)

void ButtonToShotUI::Awake() { _gc = GameController::gameController; }

void ButtonToShotUI::Start() { _mainUI = EntitiesLocator::Instance()->mainUI; }

void ButtonToShotUI::OnPointerDown(engine::PointerEventData&) {
    if (_isBlock) return;
    // A missing controller counts as not paused.
    if (const GameController* gc = _gc.get(); gc != nullptr && gc->pause) return;
    engine::Camera* camera = engine::Camera::main();
    auto* rig = camera != nullptr ? camera->GetComponentInParent<CameraControll>() : nullptr;
    if (rig == nullptr) return;
    if (!_checkInet) {
        if (StaticSetting::internetDown()) {
            // Falls back to the locator when the canvas reference is empty.
            if (MainUI* ui = _mainUI ? _mainUI.get() : EntitiesLocator::Instance()->mainUI.get()) ui->showInternetOff();
            return;
        }
        // Once set, later presses skip the network check.
        _checkInet = true;
    }
    rig->gunGoToShot();
}

void ButtonToShotUI::Bind(engine::ClassInfo<ButtonToShotUI>& c) { c.Method("SetBlock", &ButtonToShotUI::SetBlock); }
