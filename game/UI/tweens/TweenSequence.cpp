#include "game/UI/tweens/TweenSequence.h"

ENGINE_REGISTER_CLASS(TweenSequence)

void TweenSequence::Start() {}
void TweenSequence::BeginSequence() {}
void TweenSequence::StopSequence() {}
void TweenSequence::ResumeSequence() {}
void TweenSequence::ResetSequence() {}
void TweenSequence::ResetAndPlaySequence() {}
TweenBase* TweenSequence::GetLongestTween() { return nullptr; }

void TweenSequence::Bind(engine::ClassInfo<TweenSequence>& c) {
    c.Field("sequenceName", &TweenSequence::sequenceName);
    c.Field("testSequenceOnStart", &TweenSequence::testSequenceOnStart);
    c.Field("tweenSequence", &TweenSequence::tweenSequence);
    c.Method("BeginSequence", &TweenSequence::BeginSequence);
    c.Method("StopSequence", &TweenSequence::StopSequence);
    c.Method("ResumeSequence", &TweenSequence::ResumeSequence);
    c.Method("ResetSequence", &TweenSequence::ResetSequence);
    c.Method("ResetAndPlaySequence", &TweenSequence::ResetAndPlaySequence);
}
