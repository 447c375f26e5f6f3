/*
 * Drives a popup that offers one challenge mode. Init has to be called with the mode: it wires
 * both buttons, fills in text and picture, and reports the opening. Later, by button or back key,
 * plays the closing animation, whose end event tells the controller and destroys the popup; Try
 * now reports the choice and hands over to the controller method for that mode. `TypeGame` carries
 * the mode from Init to whichever exit is taken.
 */
#include "game/UI/PopupChalangeUi.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/FooterBtnController.h"
#include "game/UI/MainUI.h"
#include "game/UI/tweens/LobbyTweenBtnGroop.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(PopupChalangeUi)

using Type = ChalengeDataDescription::TypeChalange;

void DataTypeChalangeUi::Bind(engine::ClassInfo<DataTypeChalangeUi>& c) {
    c.Field("TypeWindows", &DataTypeChalangeUi::TypeWindows);
    c.Field("ImageBack", &DataTypeChalangeUi::ImageBack);
    c.Field("description", &DataTypeChalangeUi::description);
}

void PopupChalangeUi::Awake() {
    _gc = GameController::gameController;
    _anim = GetComponent<engine::Animator>();
    if (MainUI* ui = EntitiesLocator::Instance()->mainUI.get())
        if (engine::Transform* group = ui->transform()->Find("Buttons/RightButtons"))
            _rightButtonGroupTween = group->gameObject()->GetComponent<LobbyTweenBtnGroop>();
    // Held off while the popup is up; AnimationOutEnd switches it on again.
    if (LobbyTweenBtnGroop* tween = _rightButtonGroupTween.get()) tween->setEnabled(false);
}

// The back key runs the same method as the Later button. The returned object is kept because
// unsubscribing needs it.
void PopupChalangeUi::OnEnable() { _back = AndroidBackButton::Subscribe(this, &PopupChalangeUi::LaterClick); }

void PopupChalangeUi::OnDisable() { AndroidBackButton::Unsubscribe(_back, this, &PopupChalangeUi::LaterClick); }

void PopupChalangeUi::Init(int typeGame) {
    // Set before SetUiData, which searches the records by it.
    TypeGame = static_cast<Type>(typeGame);
    if (engine::Button* later = _laterBtn.get()) {
        // Assigning an empty event clears earlier listeners, so a repeated Init does not make one
        // click run its handler twice.
        later->onClick = {};
        later->onClick.AddListener(this, &PopupChalangeUi::LaterClick);
    }
    if (engine::Button* now = _tryNow.get()) {
        now->onClick = {};
        now->onClick.AddListener(this, &PopupChalangeUi::TryNowClick);
    }
    SetUiData();
    StaticSetting::ChallaneEventOpen("mini");
}

// The first record for the mode wins and later duplicates are ignored. With no match, the text and
// picture stay as they were and an error is logged.
void PopupChalangeUi::SetUiData() {
    for (const DataTypeChalangeUi& data : _chalangeTypeSettingUi) {
        if (data.TypeWindows != TypeGame) continue;
        if (engine::Text* text = _description.get()) text->text = data.description;
        if (engine::Image* icon = _ikon.get()) icon->sprite = data.ImageBack;
        return;
    }
    engine::Log::Error("PopupChalangeUi: no record for mode " + std::to_string(static_cast<int>(TypeGame)) +
                       "; add one to _chalangeTypeSettingUi");
}

// Either choice silences both buttons, so a second press cannot start another exit while the first
// is under way.
void PopupChalangeUi::DropClicks() {
    if (engine::Button* later = _laterBtn.get()) later->onClick.RemoveAllListeners();
    if (engine::Button* now = _tryNow.get()) now->onClick.RemoveAllListeners();
}

void PopupChalangeUi::LaterClick() {
    DropClicks();
    // The back key must not start a second way out while "Popup_out" plays.
    AndroidBackButton::Unsubscribe(_back, this, &PopupChalangeUi::LaterClick);
    // Without an animator no clip would raise the end event, so the closing step is called
    // directly.
    if (engine::Animator* anim = _anim.get())
        anim->Play("Popup_out");
    else
        AnimationOutEnd();
    StaticSetting::ChallaneEventClose("btn_close", "mini");
    if (FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get()) footer->ShowFootBar();
}

// The mode is reported to the controller before the object that holds it is destroyed. Both
// references may be null; the popup is destroyed all the same.
void PopupChalangeUi::AnimationOutEnd() {
    if (LobbyTweenBtnGroop* tween = _rightButtonGroupTween.get()) tween->setEnabled(true);
    if (GameController* gc = _gc.get()) gc->PopupClickLater(TypeGame);
    engine::Object::Destroy(gameObject());
}

void PopupChalangeUi::TryNowClick() {
    DropClicks();
    GameController* gc = _gc.get();
    // Each of the three modes reports its own close reason first, and does so even when there is
    // no controller to start the mode.
    switch (TypeGame) {
        case Type::Curve_bullet:
            StaticSetting::ChallaneEventClose("curve_bullet", "mini");
            if (gc != nullptr) gc->PopupSlowBullerTryNow();
            break;
        case Type::Shooter:
            StaticSetting::ChallaneEventClose("shooter", "mini");
            if (gc != nullptr) gc->PopupShooterTryNow();
            break;
        case Type::DeathMatch:
            StaticSetting::ChallaneEventClose("deathMatch", "mini");
            if (gc != nullptr) gc->PopupDeathMatchTryNow();
            break;
        default:
            break;
    }
}

void PopupChalangeUi::Bind(engine::ClassInfo<PopupChalangeUi>& c) {
    c.Field("_laterBtn", &PopupChalangeUi::_laterBtn);
    c.Field("_tryNow", &PopupChalangeUi::_tryNow);
    c.Field("_description", &PopupChalangeUi::_description);
    c.Field("_ikon", &PopupChalangeUi::_ikon);
    c.Field("_chalangeTypeSettingUi", &PopupChalangeUi::_chalangeTypeSettingUi);
    // These names are looked up at run time: the popup queue calls Init by name and the closing
    // clip calls AnimationOutEnd, so a renamed method must keep its string or have its callers
    // changed too.
    c.Method("Init", &PopupChalangeUi::Init);
    c.Method("LaterClick", &PopupChalangeUi::LaterClick);
    c.Method("AnimationOutEnd", &PopupChalangeUi::AnimationOutEnd);
    c.Method("TryNowClick", &PopupChalangeUi::TryNowClick);
}
