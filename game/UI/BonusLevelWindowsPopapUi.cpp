/*
 * Shows a bonus weapon's picture and name, then tidies up after itself in the level controller
 * when dismissed. Awake fills the content while the popup is transparent, and a coroutine reveals
 * it later and lifts the controller's pause. Closing runs through ClickOk, whether called by name
 * or by the back key, and ends by clearing the controller's open flag and queue entry before the
 * object is destroyed.
 */
#include "game/UI/BonusLevelWindowsPopapUi.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/WindowsNameEnum.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(BonusLevelWindowsPopapUi)

void BonusLevelWindowsPopapUi::Awake() {
    _gc = GameController::gameController;
    // A reference that is already set is kept; the lookup on the own object only fills a gap.
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_anim) _anim = GetComponent<engine::Animator>();
    GameController* gc = _gc.get();
    _currLevel = gc != nullptr ? gc->CurrLevel() : 0;
    // Hidden by alpha instead of deactivation, so the object stays active while WaitAndStart
    // counts down.
    if (_canvasGroup) _canvasGroup->alpha = 0;
    SetIkonAndText();
    StartCoroutine(WaitAndStart());
}

void BonusLevelWindowsPopapUi::OnEnable() {
    // The router that took the subscription is remembered, so OnDisable unsubscribes from that
    // same one.
    _backRouter = AndroidBackButton::Subscribe(this, &BonusLevelWindowsPopapUi::ClickOk);
}

void BonusLevelWindowsPopapUi::OnDisable() {
    AndroidBackButton::Unsubscribe(_backRouter, this, &BonusLevelWindowsPopapUi::ClickOk);
}

void BonusLevelWindowsPopapUi::SetIkonAndText() {
    // A negative index means no replacement; level 8 gives picture 1, level 12 gives picture 2.
    int index = -1;
    const char* name = nullptr;
    if (_currLevel == 8) {
        index = 1;
        name = "GATLING GUN";
    } else if (_currLevel == 12) {
        index = 2;
        name = "CANNON";
    }
    if (index < 0) return;  // level 4 keeps the template's picture and name
    if (_ikon && static_cast<std::size_t>(index) < AllSprite.size())
        _ikon->sprite = AllSprite[static_cast<std::size_t>(index)];
    if (_nameText) _nameText->text = name;
}

engine::Routine BonusLevelWindowsPopapUi::WaitAndStart() {
    co_await engine::WaitForSeconds(0.7f);
    if (_anim) _anim->Play("Perk_popup_in");
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (GameController* gc = _gc.get()) gc->pause = false;
}

void BonusLevelWindowsPopapUi::ClickOk() {
    if (_closing) return;
    _closing = true;
    // The footer's slide-in comes with the footer tab bar; without it there is nothing to show.
    const engine::Ref<BonusLevelWindowsPopapUi> self(this);
    // Captures a reference and not a bare this, because the fade calls it 0.2 s later and the
    // popup may be gone by then.
    auto close = [self] {
        if (!self) return;
        if (GameController* gc = self->_gc.get()) {
            gc->PopupWindowsBonusLevelIsOpen() = false;
            auto& queue = gc->AnyWindowsIsOpenQueue;
            const auto it = std::find(queue.begin(), queue.end(), WindowsNameEnum::Name::bonus_level_pop_up);
            // Erasing the end iterator is undefined, so a missing entry has to be skipped.
            if (it != queue.end()) queue.erase(it);
        }
        engine::Object::Destroy(self->gameObject());
    };
    // Without a canvas group there is nothing to fade, and the popup closes within this call.
    if (engine::CanvasGroup* group = _canvasGroup.get())
        engine::Tweens::Fade(group, 0, 0.2f)->OnComplete(close);
    else
        close();
}

void BonusLevelWindowsPopapUi::Bind(engine::ClassInfo<BonusLevelWindowsPopapUi>& c) {
    c.Field("AllSprite", &BonusLevelWindowsPopapUi::AllSprite);
    c.Field("_ikon", &BonusLevelWindowsPopapUi::_ikon);
    c.Field("_nameText", &BonusLevelWindowsPopapUi::_nameText);
    c.Field("_gc", &BonusLevelWindowsPopapUi::_gc);
    c.Field("_canvasGroup", &BonusLevelWindowsPopapUi::_canvasGroup);
    c.Field("_anim", &BonusLevelWindowsPopapUi::_anim);
    c.Field("_currLevel", &BonusLevelWindowsPopapUi::_currLevel);
    c.Method("ClickOk", &BonusLevelWindowsPopapUi::ClickOk);
}
