#include "game/UI/AimUI.h"

ENGINE_REGISTER_CLASS(AimUI)

void AimUI::Start() {}
void AimUI::ShowAim() {}
void AimUI::HideAim() {}
void AimUI::PlayAimAnim() {}
void AimUI::UpdateBulletCount(int) {}

void AimUI::Bind(engine::ClassInfo<AimUI>& c) {
    c.Field("aimGatling", &AimUI::aimGatling);
    c.Field("aimCannon", &AimUI::aimCannon);
    c.Field("aimPistol", &AimUI::aimPistol);
    c.Field("bulletsContainer", &AimUI::bulletsContainer);
    c.Field("aimCanvasGroup", &AimUI::aimCanvasGroup);
    c.Field("aimAnim", &AimUI::aimAnim);
    c.Field("aim", &AimUI::aim);
    c.Field("bulletsRect", &AimUI::bulletsRect);
    c.Method("ShowAim", &AimUI::ShowAim);
    c.Method("HideAim", &AimUI::HideAim);
    c.Method("PlayAimAnim", &AimUI::PlayAimAnim);
    c.Method("UpdateBulletCount", &AimUI::UpdateBulletCount);
}
