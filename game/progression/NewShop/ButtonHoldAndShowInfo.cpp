/*
 * Turns press and release events of another object's button into showing and delayed hiding of up
 * to two info objects. Start hooks the pointer events and hides both objects; a press runs
 * ShopInfo, and a release starts the HideLater coroutine. The second object may carry a canvas
 * group, in which case it fades before it is deactivated.
 */
#include "game/progression/NewShop/ButtonHoldAndShowInfo.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

ENGINE_REGISTER_CLASS(ButtonHoldAndShowInfo)

void ButtonHoldAndShowInfo::Start() {
    if (engine::Button* button = targetButton.get()) {
        // The button may outlive this component (it sits on another object): the entries hold it
        // by a checked reference and do nothing once it is gone.
        auto* trigger = button->gameObject()->AddComponent<engine::EventTrigger>();
        const engine::Ref<ButtonHoldAndShowInfo> self(this);
        trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
            if (self) self->ShopInfo();
        });
        trigger->AddListener(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
            if (self) self->StopHolding();
        });
    }
    if (_info) _info->SetActive(false);
    if (_infoOther) _infoOther->SetActive(false);
}

void ButtonHoldAndShowInfo::OnDisable() {
    if (_info) _info->SetActive(false);
}

void ButtonHoldAndShowInfo::ShopInfo() {
    if (_info) _info->SetActive(true);
    if (engine::GameObject* other = _infoOther.get()) {
        other->SetActive(true);
        if (auto* group = other->GetComponent<engine::CanvasGroup>()) {
            // A fade from an earlier release may still be running; it would keep lowering alpha
            // and then deactivate the object just shown, so it is killed before alpha returns to
            // 1.
            engine::Tweens::Kill(group);
            group->alpha = 1;
        }
    }
}

void ButtonHoldAndShowInfo::StopHolding() {
    // Each release restarts the countdown, so at most one HideLater is pending.
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

engine::Routine ButtonHoldAndShowInfo::HideLater() {
    // With the default hideTimer of 2, _info vanishes 2 s after release and a fading _infoOther
    // about 0.2 s later.
    co_await engine::WaitForSeconds(hideTimer);
    if (_info) _info->SetActive(false);
    if (engine::GameObject* other = _infoOther.get()) {
        if (auto* group = other->GetComponent<engine::CanvasGroup>()) {
            // The callback holds only the object's checked reference, so it needs nothing from
            // this component when the fade ends.
            engine::Ref<engine::GameObject> keep = _infoOther;
            engine::Tweens::Fade(group, 0, 0.2f)->OnComplete([keep] {
                if (keep) keep->SetActive(false);
            });
        } else {
            other->SetActive(false);
        }
    }
}

void ButtonHoldAndShowInfo::Bind(engine::ClassInfo<ButtonHoldAndShowInfo>& c) {
    c.Field("_info", &ButtonHoldAndShowInfo::_info);
    c.Field("_infoOther", &ButtonHoldAndShowInfo::_infoOther);
    c.Field("targetButton", &ButtonHoldAndShowInfo::targetButton);
    c.Field("hideTimer", &ButtonHoldAndShowInfo::hideTimer);
    c.Method("StartHolding", &ButtonHoldAndShowInfo::StartHolding);
    c.Method("ShopInfo", &ButtonHoldAndShowInfo::ShopInfo);
    c.Method("StopHolding", &ButtonHoldAndShowInfo::StopHolding);
}
