/*
 * Chooses one of two promoted titles by the parity of the campaign level, wires the button, and
 * reports impressions and clicks to attribution. Awake makes the whole choice;
 * SendRecordCrossPromoteImpression and OnClick then reuse the _androidLink it stored.
 * SlowBulletBtnUi finds the slot through the static Instance and requests the impression when the
 * challenge window opens.
 */
#include "game/UI/PromoSlotController.h"

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(PromoSlotController)

void PromoSlotController::Awake() {
    Instance = this;
    GameController* gc = GameController::gameController.get();
    // Without a level controller the level counts as 0, which is below FirstLevel, so the slot
    // removes itself.
    const int level = gc ? gc->CurrLevel() : 0;
    if (!_off && level >= FirstLevel) {
        // Level 12 is even and shows the first title, level 11 the second; one artwork is switched
        // on and the other off.
        const bool even = level % 2 == 0;
        _isKettleby = even;
        if (engine::GameObject* k = _kettleby.get()) k->SetActive(even);
        if (engine::GameObject* t = _tollmere.get()) t->SetActive(!even);
        _androidLink = even ? "Kettleby" : "Tollmere";
        _iosLink = even ? _iosKettleby : _iosTollmere;
        if (engine::Button* button = _btn.get()) {
            button->onClick = engine::UIEvent<>();  // the slot's own click only
            button->onClick.AddListener(this, &PromoSlotController::OnClick);
        }
        return;
    }
    // Instance was set above even for a slot that goes away, so this flag makes an impression
    // requested before the object is gone do nothing.
    _canShow = false;
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void PromoSlotController::SendRecordCrossPromoteImpression() {
    if (!_canShow) return;
    platform::Services::attribution().RecordCrossPromoteImpression(_androidLink, _companyName, _parametersAppflyer);
}

void PromoSlotController::OnClick() {
    StaticSetting::CrossPromoEventClick(_isKettleby ? "kettleby" : "tollmere");
    platform::Services::attribution().AttributeAndOpenStore(_androidLink, _companyName, _parametersAppflyer);
}

void PromoSlotController::Bind(engine::ClassInfo<PromoSlotController>& c) {
    c.Field("_kettleby", &PromoSlotController::_kettleby);
    c.Field("_tollmere", &PromoSlotController::_tollmere);
    c.Field("_btn", &PromoSlotController::_btn);
    c.Field("_off", &PromoSlotController::_off);
    c.Field("_companyName", &PromoSlotController::_companyName);
    c.Field("_iosKettleby", &PromoSlotController::_iosKettleby);
    c.Field("_iosTollmere", &PromoSlotController::_iosTollmere);
    c.Method("OnClick", &PromoSlotController::OnClick);
    c.Method("SendRecordCrossPromoteImpression", &PromoSlotController::SendRecordCrossPromoteImpression);
}
