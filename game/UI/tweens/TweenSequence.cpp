/*
 * Passes one command to a whole list of tweens. The members run side by side, each on its own
 * timer and delay, not one after another. Empty entries in the list are skipped.
 */
#include "game/UI/tweens/TweenSequence.h"

ENGINE_REGISTER_CLASS(TweenSequence)

void TweenSequence::Start() {
    if (testSequenceOnStart) BeginSequence();
}

void TweenSequence::BeginSequence() {
    for (const auto& tween : tweenSequence)
        if (TweenBase* t = tween.get()) t->Begin();
}

void TweenSequence::StopSequence() {
    for (const auto& tween : tweenSequence)
        if (TweenBase* t = tween.get()) t->Stop();
}

// Clears the pause and nothing else: a member that was not playing stays idle.
void TweenSequence::ResumeSequence() {
    for (const auto& tween : tweenSequence)
        if (TweenBase* t = tween.get()) t->Resume();
}

void TweenSequence::ResetSequence() {
    for (const auto& tween : tweenSequence)
        if (TweenBase* t = tween.get()) t->Reset();
}

// Members that are playing, paused or not, run again from timer 0. Their isPlaying flag is not
// touched, so idle ones need BeginSequence instead.
void TweenSequence::ResetAndPlaySequence() {
    ResetSequence();
    ResumeSequence();
}

// Compares duration without delay. The test is strict, so durations 0.3, 0.9, 0.9 give the second
// member, and a list with nothing above 0.4 gives the default tween.
TweenBase* TweenSequence::GetLongestTween() {
    TweenBase* longest = nullptr;
    float longestDuration = 0.4f;  // only members longer than the default count
    for (const auto& tween : tweenSequence)
        if (TweenBase* t = tween.get(); t && t->duration > longestDuration) {
            longest = t;
            longestDuration = t->duration;
        }
    if (longest) return longest;
    // Created on first need and owned by this component, so the returned pointer must not be
    // deleted or kept beyond the component's life.
    if (!_defaultTween) _defaultTween = std::make_unique<TweenBase>();
    return _defaultTween.get();
}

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
