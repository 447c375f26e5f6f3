#include "game/UI/tweens/TweenAlpha.h"

ENGINE_REGISTER_CLASS(TweenAlpha)

void TweenAlpha::Awake() {}
void TweenAlpha::Update() { TweenValue::Update(); }
void TweenAlpha::Completed() {}
void TweenAlpha::Write() {}

void TweenAlpha::Bind(engine::ClassInfo<TweenAlpha>& c) { c.Base<TweenValue>(); }
