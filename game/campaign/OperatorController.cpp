/*
 * Runs the scope as a pair of transitions: pricelFovIn switches the canvas, tweens the field of
 * view and finishes in ZoomInEnded, while pricelFovOut tweens back and finishes in EndFov. Those
 * two end steps write the camera rig's state, so each path, with or without a tween, has to reach
 * one of them. Start must run before either transition, since it fetches the camera, rig and UI
 * and records both fields of view.
 */
#include "game/campaign/OperatorController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "game/UI/AimUI.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(OperatorController)

using Types = GameController::GameTypes;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Can be null, so the callers in this file test the result.
HeroController* Hero() { return EntitiesLocator::Instance()->heroController.get(); }

// The hero is dead, or the level is lost in a way that ends aiming.
bool MustStayInCover(GameController* gc) {
    const HeroController* hero = Hero();
    return (hero != nullptr && hero->HeroDead()) || (gc != nullptr && (gc->LoseEscape() || gc->LoseFriends));
}

// The hero's value acts as a duration, so a larger one zooms more slowly: 30, also the fallback
// without a hero, gives 30 × 0.01 = 0.3 s.
float ZoomSeconds() {
    const HeroController* hero = Hero();
    return (hero != nullptr ? hero->GetFovChangeSpeed() : 30.0f) * 0.01f;
}

}  // namespace

void OperatorController::Awake() { EntitiesLocator::Instance()->operatorController = this; }

void OperatorController::Start() {
    _gc = GameController::gameController;
    _camMain = engine::Camera::main();
    _camContr = EntitiesLocator::Instance()->cameraControll;
    _mainUI = EntitiesLocator::Instance()->mainUI;
    _helper = engine::GameObject::Find("HELPER");
    _optionButton = engine::GameObject::Find("OPTIONS_Button");
    _smallCross = engine::GameObject::Find("CROSS");
    // Scaled before it is copied below: a FovIn of 20 becomes 16 and _fovIn reads 16. A second run
    // would shrink it again, to 12.8.
    if (CameraControll* rig = _camContr.get()) rig->FovIn *= 0.8f;
    if (const engine::Camera* camera = _camMain.get()) _fovOut = camera->fieldOfView;
    if (const CameraControll* rig = _camContr.get()) _fovIn = rig->FovIn;
}

bool OperatorController::InGunLevel() const {
    const GameController* gc = _gc.get();
    return gc != nullptr &&
           (gc->gameType == Types::Gatling || gc->gameType == Types::Cannon || gc->gameType == Types::Pistol);
}

void OperatorController::pricelFovIn() {
    // Refused before anything on the canvas or camera changes, so there is no zoom to undo.
    if (MustStayInCover(_gc.get())) {
        if (HeroController* hero = Hero()) hero->goToCover();
        return;
    }
    swichCanvasUIItem(true);
    if (InGunLevel()) {
        ZoomInEnded();
        return;
    }
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Hero_riffle_2/Riffle_Draw_1", 0.6f, 0, nullptr, 1, false);
    engine::Camera* camera = _camMain.get();
    if (camera == nullptr) {
        ZoomInEnded();
        return;
    }
    // The tween can finish after this component is gone, so the callback holds a Ref and tests it
    // instead of using a raw this.
    const engine::Ref<OperatorController> self(this);
    engine::Tweens::FieldOfView(camera, _fovIn, ZoomSeconds())->OnComplete([self] {
        if (OperatorController* scope = self.get()) scope->ZoomInEnded();
    });
}

void OperatorController::ZoomInEnded() {
    if (CameraControll* rig = _camContr.get()) {
        rig->OperState() = StateOperType::aiming;
        rig->ReadyToAttack() = true;
        if (rig->_exitBtn)
            if (auto* trigger = rig->_exitBtn->GetComponent<engine::EventTrigger>()) trigger->setEnabled(true);
        rig->goToPlayStarted = false;
    }
    // Tested again because the hero can die or the level be lost while the zoom is running. The
    // rig is set to aiming first, so the retreat to cover starts from a finished zoom-in.
    if (MustStayInCover(_gc.get()))
        if (HeroController* hero = Hero()) hero->goToCover();
}

void OperatorController::pricelFovOut() {
    engine::Camera* camera = _camMain.get();
    // The zoom-in and the shot's punch both end here: the last call wins.
    if (camera != nullptr) engine::Tweens::Kill(camera);
    if (InGunLevel()) {
        // Called by name after the delay, so it depends on the "EndFov" entry in Bind.
        Invoke("EndFov", 0.15f);
        return;
    }
    if (camera == nullptr) {
        // Without a camera there is no tween to wait for, yet the rig must still go back to idle.
        EndFov();
        return;
    }
    const engine::Ref<OperatorController> self(this);
    engine::Tweens::FieldOfView(camera, _fovOut, ZoomSeconds())->OnComplete([self] {
        if (OperatorController* scope = self.get()) scope->EndFov();
    });
}

void OperatorController::EndFov() {
    // Sets the exact cover value. On a gun level this is what restores the view, since
    // pricelFovOut kills any running tween there and starts none of its own.
    if (engine::Camera* camera = _camMain.get()) camera->fieldOfView = _fovOut;
    if (CameraControll* rig = _camContr.get()) {
        rig->OperState() = StateOperType::idle;
        rig->ReadyToAttack() = false;
        rig->Busy() = false;
        rig->StartToShot() = false;
        rig->FovOut() = true;
    }
    swichCanvasUIItem(false);
}

void OperatorController::swichCanvasUIItem(bool inShot) {
    MainUI* ui = _mainUI.get();
    const GameController* gc = _gc.get();
    const CameraControll* rig = _camContr.get();
    const bool gun = InGunLevel();
    if (inShot) {
        if (gun) {
            if (ui != nullptr && ui->mainAim) ui->mainAim->ShowAim();
        } else if (ui != nullptr && ui->scope) {
            ui->scope->SetActive(true);
            if (auto* animator = ui->scope->GetComponent<engine::Animator>()) animator->SetBool("ToShot", true);
        }
        return;
    }
    if (gun) {
        if (ui != nullptr && ui->mainAim) ui->mainAim->HideAim();
    } else if (ui != nullptr && ui->scope) {
        ui->scope->SetActive(false);
    }
    // Shown first and hidden again below when the level has ended, so the order of these steps
    // matters.
    Show(_optionButton, true);
    // A missing rig counts as neither reloading nor ended, so the hint can still appear.
    const bool reloading = rig != nullptr && rig->IsReloadAmo();
    const bool ended = rig != nullptr && rig->LevelEnd();
    if (ended) {
        Show(_helper, false);
        Show(_optionButton, false);
        Show(_smallCross, false);
    } else if (!reloading && (gun || gc == nullptr || gc->gameType != Types::SlowBullet)) {
        Show(_helper, true);
    }
}

void OperatorController::Bind(engine::ClassInfo<OperatorController>& c) {
    c.Field("_fovIn", &OperatorController::_fovIn);
    c.Field("_fovOut", &OperatorController::_fovOut);
    c.Method("pricelFovIn", &OperatorController::pricelFovIn);
    c.Method("pricelFovOut", &OperatorController::pricelFovOut);
    c.Method("EndFov", &OperatorController::EndFov);
    c.Method("swichCanvasUIItem", &OperatorController::swichCanvasUIItem);
}
