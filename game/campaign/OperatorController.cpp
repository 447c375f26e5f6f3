#include "game/campaign/OperatorController.h"

#include "engine/render/Camera.h"
#include "game/foundation/EntitiesLocator.h"

ENGINE_REGISTER_CLASS(OperatorController)

void OperatorController::Awake() { EntitiesLocator::Instance()->operatorController = this; }
void OperatorController::Start() {}
void OperatorController::pricelFovIn() {}
void OperatorController::pricelFovOut() {}
void OperatorController::EndFov() {}
void OperatorController::swichCanvasUIItem(bool) {}
void OperatorController::ZoomInEnded() {}
bool OperatorController::InGunLevel() const { return false; }

void OperatorController::Bind(engine::ClassInfo<OperatorController>& c) {
    c.Field("_fovIn", &OperatorController::_fovIn);
    c.Field("_fovOut", &OperatorController::_fovOut);
    c.Method("pricelFovIn", &OperatorController::pricelFovIn);
    c.Method("pricelFovOut", &OperatorController::pricelFovOut);
    c.Method("EndFov", &OperatorController::EndFov);
    c.Method("swichCanvasUIItem", &OperatorController::swichCanvasUIItem);
}
