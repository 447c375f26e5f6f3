#include "game/UI/TimerHeroHitBar.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(TimerHeroHitBar)

void TimerHeroHitBar::Start() {}
void TimerHeroHitBar::Update() {}

void TimerHeroHitBar::Bind(engine::ClassInfo<TimerHeroHitBar>& c) {
    c.Field("goodColor", &TimerHeroHitBar::goodColor);
    c.Field("badColor", &TimerHeroHitBar::badColor);
    c.Field("rectTransform", &TimerHeroHitBar::rectTransform);
    c.Field("maxSize", &TimerHeroHitBar::maxSize);
    c.Field("barImage", &TimerHeroHitBar::barImage);
}
