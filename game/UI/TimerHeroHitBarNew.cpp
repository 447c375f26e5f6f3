#include "game/UI/TimerHeroHitBarNew.h"

ENGINE_REGISTER_CLASS(TimerHeroHitBarNew)

void TimerHeroHitBarNew::Start() {}
void TimerHeroHitBarNew::Update() {}
void TimerHeroHitBarNew::OnDestroy() {}
void TimerHeroHitBarNew::OnAttempt() {}
void TimerHeroHitBarNew::ResetRing() {}

void TimerHeroHitBarNew::Bind(engine::ClassInfo<TimerHeroHitBarNew>& c) {
    c.Field("_image", &TimerHeroHitBarNew::_image);
    c.Field("_ray", &TimerHeroHitBarNew::_ray);
    c.Field("_anim", &TimerHeroHitBarNew::_anim);
    c.Field("_startScale", &TimerHeroHitBarNew::_startScale);
    c.Field("_isEnable", &TimerHeroHitBarNew::_isEnable);
}
