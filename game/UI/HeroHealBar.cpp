/*
 * Turns the hero's health ratio into one of nine fixed fill sizes and switches the marker and
 * image that go with low health. setUIBar only ever hides the fill, so enabledBar has to bring it
 * back after health has dropped below an eighth.
 */
#include "game/UI/HeroHealBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/UI/MainUI.h"

ENGINE_REGISTER_CLASS(HeroHealBar)

HeroHealBar::Step HeroHealBar::StepFor(float ratio) {
    if (ratio >= 1) return {500, 0};
    if (ratio >= 0.875f) return {450, -25};
    if (ratio >= 0.75f) return {400, -50};
    if (ratio >= 0.625f) return {350, -75};
    if (ratio >= 0.5f) return {300, -100};
    if (ratio >= 0.375f) return {250, -125};
    if (ratio >= 0.25f) return {200, -150};
    if (ratio >= 0.125f) return {150, -175};
    return {125, -187.5f};
}

void HeroHealBar::setUIBar(float currHP, float maxHP) {
    if (!_tr)
        if (engine::Transform* base = transform()->Find("bar_base"))
            _tr = engine::Ref<engine::RectTransform>::FromObject(base);
    engine::RectTransform* fill = _tr.get();
    // A maximum of zero or less leaves the bar as it was and avoids the division.
    if (fill == nullptr || maxHP <= 0) return;
    const float ratio = currHP / maxHP;
    const Step step = StepFor(ratio);
    fill->setSizeDelta({step.width, fill->sizeDelta().y});
    fill->setAnchoredPosition({step.x, fill->anchoredPosition().y});
    // The same band as the 200-wide step, for example 30 of 100. The marker is only switched on
    // here, never off.
    if (ratio >= 0.25f && ratio < 0.375f)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
            if (auto* ui = canvas->GetComponent<MainUI>())
                if (engine::GameObject* lastChance = ui->lastChance.get()) lastChance->SetActive(true);
    if (ratio < 0.125f) {
        fill->gameObject()->SetActive(false);
        if (engine::Transform* kill = transform()->Find("bar_kill"))
            if (auto* image = kill->gameObject()->GetComponent<engine::Image>()) image->setEnabled(true);
    }
}

// Restores visibility only; the fill keeps its last width until the next setUIBar.
void HeroHealBar::enabledBar() {
    if (engine::Transform* base = transform()->Find("bar_base")) base->gameObject()->SetActive(true);
    if (engine::Transform* kill = transform()->Find("bar_kill"))
        if (auto* image = kill->gameObject()->GetComponent<engine::Image>()) image->setEnabled(false);
}

void HeroHealBar::Bind(engine::ClassInfo<HeroHealBar>& c) {
    c.Field("_tr", &HeroHealBar::_tr);
    c.Method("enabledBar", &HeroHealBar::enabledBar);
}
