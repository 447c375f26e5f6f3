/*
 * Shows a health bar's strips when a health amount is set and, if Init asked for it, hides them
 * again once no further amount has come for a while.
 */
#include "game/campaign/HealBarNoLevel.h"

ENGINE_REGISTER_CLASS(HealBarNoLevel)

void HealBarNoLevel::Init(engine::Camera* camera, engine::Transform* root, int, bool hideOnNoDamage) {
    InitPlacement(camera, root);
    _hideOnNoDamage = hideOnNoDamage;
    if (progressBarBody) progressBarBody->SetActive(false);
}

void HealBarNoLevel::SetHealthAmount(float v, bool withAnim) {
    HealthBarBase::SetHealthAmount(v, withAnim);
    if (!_hideOnNoDamage || !gameObject()->activeInHierarchy()) return;
    // Each change restarts the wait; otherwise the older routine would hide the strips too early.
    if (startedHide.running()) StopCoroutine(startedHide);
    startedHide = StartCoroutine(AutoHide());
}

engine::Routine HealBarNoLevel::AutoHide() {
    co_await engine::WaitForSecondsRealtime(timeHide);
    if (progressBarBody) progressBarBody->SetActive(false);
    startedHide = {};
}

void HealBarNoLevel::Bind(engine::ClassInfo<HealBarNoLevel>& c) {
    c.Base<HealthBarBase>();
    c.Field("timeHide", &HealBarNoLevel::timeHide);
}
