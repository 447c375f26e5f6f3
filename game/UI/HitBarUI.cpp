#include "game/UI/HitBarUI.h"

ENGINE_REGISTER_CLASS(HitBarUI)

void HitBarUI::Awake() {}
void HitBarUI::Start() {}
void HitBarUI::OnDisable() {}
void HitBarUI::Hit(engine::Vector3) {}
void HitBarUI::TurnToEnemy(engine::Vector3, bool) {}
engine::Quaternion HitBarUI::TargetRotation(const engine::Camera&, engine::Vector3, engine::Vector3) { return {}; }

void HitBarUI::Bind(engine::ClassInfo<HitBarUI>& c) {
    c.Field("canvasGroupArrow", &HitBarUI::canvasGroupArrow);
    c.Field("mainCamera", &HitBarUI::mainCamera);
    c.Field("arrow", &HitBarUI::arrow);
}
