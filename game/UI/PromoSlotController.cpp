#include "game/UI/PromoSlotController.h"

ENGINE_REGISTER_CLASS(PromoSlotController)

void PromoSlotController::Awake() { Instance = this; }
void PromoSlotController::SendRecordCrossPromoteImpression() {}
void PromoSlotController::OnClick() {}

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
