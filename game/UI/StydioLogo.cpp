/*
 * Runs a splash as a chain of callbacks: Start begins the first fade, FirstFadeDone starts the
 * Hold coroutine, and Hold begins the second fade, which ends in SecondFadeDone. Both fades share
 * one TweenAlpha, so each handler unsubscribes itself when called.
 */
#include "game/UI/StydioLogo.h"

#include "game/UI/tweens/TweenAlpha.h"

ENGINE_REGISTER_CLASS(StydioLogo)

void StydioLogo::Start() {
    _tween = GetComponent<TweenAlpha>();
    TweenAlpha* tween = _tween.get();
    if (tween == nullptr) return;
    tween->TweenCompleted.Add(this, &StydioLogo::FirstFadeDone);
    tween->Begin();
}

void StydioLogo::FirstFadeDone() {
    // Left subscribed, this handler would run again when the second fade completes and start
    // another Hold.
    if (TweenAlpha* tween = _tween.get()) tween->TweenCompleted.Remove(this, &StydioLogo::FirstFadeDone);
    StartCoroutine(Hold());
}

engine::Routine StydioLogo::Hold() {
    co_await engine::WaitForSeconds(HoldSeconds);
    TweenAlpha* tween = _tween.get();
    if (tween == nullptr) co_return;
    tween->startValue = 1;
    tween->endValue = 0;
    tween->TweenCompleted.Add(this, &StydioLogo::SecondFadeDone);
    tween->Begin();
}

void StydioLogo::SecondFadeDone() {
    if (TweenAlpha* tween = _tween.get()) tween->TweenCompleted.Remove(this, &StydioLogo::SecondFadeDone);
    if (engine::GameObject* next = loadObj.get()) next->SetActive(true);
    gameObject()->SetActive(false);
}

void StydioLogo::Bind(engine::ClassInfo<StydioLogo>& c) { c.Field("loadObj", &StydioLogo::loadObj); }
