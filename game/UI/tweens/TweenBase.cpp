#include "game/UI/tweens/TweenBase.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(TweenBase)

engine::AnimationCurve TweenBase::DefaultCurve() { return engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }
void TweenBase::Awake() { isPlaying = false; }
void TweenBase::Start() {
    if (playOnStart) Begin();
}
void TweenBase::Update() {}
void TweenBase::Begin() {}
void TweenBase::SwitchTargets() {}
void TweenBase::Completed() {}
void TweenBase::Pause() { paused = true; }
void TweenBase::Stop() {}
void TweenBase::Resume() { paused = false; }
void TweenBase::BeginInstantly() {}
void TweenBase::Reset() {}
float TweenBase::Weight() const { return 0; }
void TweenBase::Reverse() {}

void TweenBase::Bind(engine::ClassInfo<TweenBase>& c) {
    c.Field("MyTweenName", &TweenBase::MyTweenName);
    c.Field("myTweenType", &TweenBase::myTweenType);
    c.Field("myCurve", &TweenBase::myCurve);
    c.Field("delay", &TweenBase::delay);
    c.Field("duration", &TweenBase::duration);
    c.Field("IgnoreTimeScale", &TweenBase::IgnoreTimeScale);
    c.Field("playOnStart", &TweenBase::playOnStart);
    c.Method("Begin", &TweenBase::Begin);
    c.Method("BeginInstantly", &TweenBase::BeginInstantly);
    c.Method("Pause", &TweenBase::Pause);
    c.Method("Stop", &TweenBase::Stop);
    c.Method("Resume", &TweenBase::Resume);
    c.Method("Reset", &TweenBase::Reset);
}
