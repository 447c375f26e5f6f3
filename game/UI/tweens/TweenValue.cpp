#include "game/UI/tweens/TweenValue.h"

ENGINE_REGISTER_CLASS(TweenValue)

void TweenValue::Update() { TweenBase::Update(); }
void TweenValue::Begin() {}
void TweenValue::Begin(float start, float end) {
    startValue = start;
    endValue = end;
    isPlaying = true;
}
void TweenValue::SwitchTargets() {}
void TweenValue::Completed() {}

void TweenValue::Bind(engine::ClassInfo<TweenValue>& c) {
    c.Base<TweenBase>();
    c.Field("startValue", &TweenValue::startValue);
    c.Field("endValue", &TweenValue::endValue);
}
