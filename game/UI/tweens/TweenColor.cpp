#include "game/UI/tweens/TweenColor.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(TweenColor)

void TweenColor::Awake() {}
void TweenColor::Update() { TweenBase::Update(); }
void TweenColor::Begin() {}
void TweenColor::Begin(engine::Color, engine::Color) { isPlaying = true; }
void TweenColor::SwitchTargets() {}
void TweenColor::Completed() {}
void TweenColor::Write() {}

void TweenColor::Bind(engine::ClassInfo<TweenColor>& c) {
    c.Base<TweenBase>();
    c.Field("startingColor", &TweenColor::startingColor);
    c.Field("endColor", &TweenColor::endColor);
}
