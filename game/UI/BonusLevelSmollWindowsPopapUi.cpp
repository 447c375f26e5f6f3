/*
 * Shows a small popup whose icon and percentage fill up according to the current level, then hides
 * it and hands control to the help button. Start sets the opening values and plays the
 * in-animation; AnimInEnd runs the fill, which leads to HideAfterFill and finally AddTapTrigger.
 * From then on, pressing the button brings the popup back and releasing it starts a delayed hide.
 * The flag _addedTriget separates the two phases, so the fill is not run again on later showings.
 */
#include "game/UI/BonusLevelSmollWindowsPopapUi.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(BonusLevelSmollWindowsPopapUi)

BonusLevelSmollWindowsPopapUi::Progress BonusLevelSmollWindowsPopapUi::ProgressOf(int level) {
    switch (level) {
        case 2:
            return {-1, 25, 50};
        case 3:
            return {-1, 50, 75};
        case 5:
            return {1, 0, 25};
        case 6:
            return {1, 25, 50};
        case 7:
            return {1, 50, 75};
        case 9:
            return {2, 0, 25};
        case 10:
            return {2, 25, 50};
        case 11:
            return {2, 50, 75};
        default:
            return {};
    }
}

void BonusLevelSmollWindowsPopapUi::Awake() {
    _anim = GetComponent<engine::Animator>();
    _gc = GameController::gameController;
    engine::Transform* parent = transform()->parent();
    // The button is a sibling of the popup. Without it _eTrigger stays empty: the popup still
    // plays and fills, but cannot be called back.
    engine::Transform* help = parent != nullptr ? parent->Find("ButtonHelp") : nullptr;
    if (help == nullptr) return;
    // The wanted window's "?" answers only where this popup is, so it shows with it.
    help->gameObject()->SetActive(true);
    _eTrigger = help->gameObject()->AddComponent<engine::EventTrigger>();
}

void BonusLevelSmollWindowsPopapUi::Start() {
    GameController* gc = _gc.get();
    // Has to be read before the two setters below, which both derive their values from it.
    _currLevel = gc != nullptr ? gc->CurrLevel() : 0;
    SetIkon();
    SetTextProcent();
    if (_anim) _anim->Play("Bonus_Popup_in");
}

void BonusLevelSmollWindowsPopapUi::SetIkon() {
    const int index = ProgressOf(_currLevel).sprite;
    // Also covers a sprite list shorter than the table expects; the images then stay as they are.
    if (index < 0 || static_cast<std::size_t>(index) >= AllSprite.size()) return;
    for (engine::Image* image : {_blackIkon.get(), _ikon.get()})
        if (image != nullptr) image->sprite = AllSprite[static_cast<std::size_t>(index)];
}

void BonusLevelSmollWindowsPopapUi::SetTextProcent() {
    const Progress p = ProgressOf(_currLevel);
    _startProcent = p.start;
    _endProcent = p.end;
    ShowProcent(_startProcent);
}

void BonusLevelSmollWindowsPopapUi::ShowProcent(int value) {
    if (_procentText) _procentText->text = std::to_string(value) + "%";
    // The cast comes before the division because integer division would turn 25 / 100 into 0; the
    // fill amount here is 0.25.
    if (_ikon) _ikon->setFillAmount(static_cast<float>(value) / 100);
}

void BonusLevelSmollWindowsPopapUi::AnimInEnd() {
    if (_addedTriget) return;  // the help button replays the in-animation
    // The tween callbacks can run after the popup is destroyed, so they hold a reference they can
    // test instead of a bare this.
    const engine::Ref<BonusLevelSmollWindowsPopapUi> self(this);
    // The tween reads and writes _startProcent itself, so the field holds the percentage now on
    // show and equals _endProcent when the fill ends. From 25 to 50 it takes one second.
    engine::Tweens::To([self] { return self ? self->_startProcent : 0; },
                       [self](int value) {
                           if (!self) return;
                           self->_startProcent = value;
                           self->ShowProcent(value);
                       },
                       _endProcent, 1)
        ->SetTarget(this)
        ->OnComplete([self] {
            if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->HideAfterFill());
        });
}

engine::Routine BonusLevelSmollWindowsPopapUi::HideAfterFill() {
    // The first wait leaves the finished percentage readable; the second, of the same length,
    // follows the out-animation before the button starts to respond.
    co_await engine::WaitForSeconds(_timeToHide);
    if (gameObject()->activeInHierarchy() && _anim) _anim->Play("Bonus_Popup_out");
    co_await engine::WaitForSeconds(_timeToHide);
    AddTapTrigger();
}

void BonusLevelSmollWindowsPopapUi::AddTapTrigger() {
    // Leaving here keeps _addedTriget false, so a later AnimInEnd can still run the first phase.
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::EventTrigger* trigger = _eTrigger.get()) {
        // The listeners sit on the help button, a different object that may outlive the popup, so
        // they check the reference on each event.
        const engine::Ref<BonusLevelSmollWindowsPopapUi> self(this);
        trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
            if (self) self->StartHolding();
        });
        trigger->AddListener(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
            if (self) self->StopHolding();
        });
    }
    _addedTriget = true;
}

void BonusLevelSmollWindowsPopapUi::StartHolding() {
    // Cancels a hide still pending from an earlier release; otherwise it would close the popup
    // while the button is held.
    StopAllCoroutines();
    if (gameObject()->activeSelf() && _anim) _anim->Play("Bonus_Popup_in");
}

void BonusLevelSmollWindowsPopapUi::StopHolding() {
    // The popup stays for _timeToHide after release, so even a quick tap leaves time to read it.
    if (gameObject()->activeSelf()) StartCoroutine(HideLater());
}

engine::Routine BonusLevelSmollWindowsPopapUi::HideLater() {
    co_await engine::WaitForSeconds(_timeToHide);
    // Checked after the wait, since the popup may have been deactivated in the meantime.
    if (gameObject()->activeInHierarchy() && _anim) _anim->Play("Bonus_Popup_out");
}

void BonusLevelSmollWindowsPopapUi::Bind(engine::ClassInfo<BonusLevelSmollWindowsPopapUi>& c) {
    c.Field("AllSprite", &BonusLevelSmollWindowsPopapUi::AllSprite);
    c.Field("_blackIkon", &BonusLevelSmollWindowsPopapUi::_blackIkon);
    c.Field("_ikon", &BonusLevelSmollWindowsPopapUi::_ikon);
    c.Field("_procentText", &BonusLevelSmollWindowsPopapUi::_procentText);
    c.Field("_anim", &BonusLevelSmollWindowsPopapUi::_anim);
    c.Field("_gc", &BonusLevelSmollWindowsPopapUi::_gc);
    c.Field("_currLevel", &BonusLevelSmollWindowsPopapUi::_currLevel);
    c.Field("_startProcent", &BonusLevelSmollWindowsPopapUi::_startProcent);
    c.Field("_endProcent", &BonusLevelSmollWindowsPopapUi::_endProcent);
    c.Field("_addedTriget", &BonusLevelSmollWindowsPopapUi::_addedTriget);
    c.Field("_timeToHide", &BonusLevelSmollWindowsPopapUi::_timeToHide);
    c.Field("_eTrigger", &BonusLevelSmollWindowsPopapUi::_eTrigger);
    c.Method("AnimInEnd", &BonusLevelSmollWindowsPopapUi::AnimInEnd);
    c.Method("StartHolding", &BonusLevelSmollWindowsPopapUi::StartHolding);
    c.Method("StopHolding", &BonusLevelSmollWindowsPopapUi::StopHolding);
}
