#include "game/UI/HeroHealBar.h"

ENGINE_REGISTER_CLASS(HeroHealBar)

void HeroHealBar::setUIBar(float, float) {}
void HeroHealBar::enabledBar() {}
HeroHealBar::Step HeroHealBar::StepFor(float) { return {}; }

void HeroHealBar::Bind(engine::ClassInfo<HeroHealBar>& c) {
    c.Field("_tr", &HeroHealBar::_tr);
    c.Method("enabledBar", &HeroHealBar::enabledBar);
}
