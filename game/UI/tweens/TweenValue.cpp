/*
 * Interpolates a single float on the base class's clock and leaves the result in value for
 * subclasses or callers to use.
 */
#include "game/UI/tweens/TweenValue.h"

#include <utility>

ENGINE_REGISTER_CLASS(TweenValue)

void TweenValue::Update() {
    TweenBase::Update();
    if (isPlaying && delayOver) value = startValue + (endValue - startValue) * Weight();
}

void TweenValue::Begin() {
    if (isPlaying) {
        // Clearing the timer loses nothing for Reverse, which works from percentComplete and sets
        // the timer anew.
        timer = 0;
        value = endValue;
        if (myTweenType == playStyles::SingleAndSwitch) Reverse();
    }
    isPlaying = true;
}

void TweenValue::Begin(float start, float end) {
    startValue = start;
    endValue = end;
    isPlaying = true;
}

// Run by the base class after Completed, when value already holds the old end.
void TweenValue::SwitchTargets() { std::swap(startValue, endValue); }

void TweenValue::Completed() {
    TweenBase::Completed();
    value = endValue;
}

void TweenValue::Bind(engine::ClassInfo<TweenValue>& c) {
    c.Base<TweenBase>();
    c.Field("startValue", &TweenValue::startValue);
    c.Field("endValue", &TweenValue::endValue);
}
