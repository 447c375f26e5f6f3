/*
 * Picks one of three crosshair objects from the level's game type, then fades it, fires its shot
 * animation and sizes a bullet bar. Start has to run first, because it fills the references the
 * other methods work through. Where it leaves them empty, fading and the shot trigger do nothing.
 */
#include "game/UI/AimUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(AimUI)

void AimUI::Start() {
    const GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return;
    using T = GameController::GameTypes;
    switch (gc->gameType) {
        case T::Gatling:
            aim = aimGatling;
            break;
        case T::Cannon:
            aim = aimCannon;
            break;
        case T::Pistol:
            aim = aimPistol;
            break;
        default:
            return;  // Sniper, Bonus and SlowBullet levels have no crosshair here
    }
    engine::GameObject* chosen = aim.get();
    if (chosen == nullptr) return;
    aimCanvasGroup = chosen->GetComponent<engine::CanvasGroup>();
    aimAnim = chosen->GetComponent<engine::Animator>();
    if (engine::Animator* anim = aimAnim.get()) anim->setEnabled(true);
    // The fill is looked up only once a crosshair is chosen; without it UpdateBulletCount can
    // still show the bar but not size it.
    if (engine::GameObject* bar = bulletsContainer.get())
        if (engine::Transform* fill = bar->transform()->GetChild(0))
            bulletsRect = engine::Ref<engine::RectTransform>::FromObject(fill);
    chosen->SetActive(true);
    // The crosshair is active but invisible until ShowAim fades it in.
    if (engine::CanvasGroup* group = aimCanvasGroup.get()) group->alpha = 0;
}

void AimUI::ShowAim() {
    engine::CanvasGroup* group = aimCanvasGroup.get();
    if (group == nullptr) return;
    // A HideAim fade may still be running on this group and would pull alpha back down.
    engine::Tweens::Kill(group);
    group->alpha = 0;
    engine::Tweens::Fade(group, 1, FadeSeconds);
}

void AimUI::HideAim() {
    engine::CanvasGroup* group = aimCanvasGroup.get();
    if (group == nullptr) return;
    engine::Tweens::Kill(group);
    engine::Tweens::Fade(group, 0, FadeSeconds);
}

void AimUI::PlayAimAnim() {
    if (engine::Animator* anim = aimAnim.get()) anim->SetTrigger("Shot");
}

void AimUI::UpdateBulletCount(int bullets) {
    if (engine::GameObject* bar = bulletsContainer.get(); bar && !bar->activeSelf()) bar->SetActive(true);
    // The width follows the count directly: 6 bullets give 360 × 85, and 0 gives a zero-width
    // fill.
    if (engine::RectTransform* fill = bulletsRect.get())
        fill->setSizeDelta({static_cast<float>(bullets) * BulletWidth, BulletBarHeight});
}

void AimUI::Bind(engine::ClassInfo<AimUI>& c) {
    c.Field("aimGatling", &AimUI::aimGatling);
    c.Field("aimCannon", &AimUI::aimCannon);
    c.Field("aimPistol", &AimUI::aimPistol);
    c.Field("bulletsContainer", &AimUI::bulletsContainer);
    c.Method("ShowAim", &AimUI::ShowAim);
    c.Method("HideAim", &AimUI::HideAim);
    c.Method("PlayAimAnim", &AimUI::PlayAimAnim);
    c.Method("UpdateBulletCount", &AimUI::UpdateBulletCount);
}
