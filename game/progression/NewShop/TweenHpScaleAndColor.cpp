/*
 * Plays the pop that accompanies a rising bonus: body and label swell and settle, while the label
 * turns to the highlight colour and back and its number counts up. Awake finds the targets and
 * records the resting colour, which PlayUpgradeAnim needs for the way back. A missing body or
 * label drops just its own part.
 */
#include "game/progression/NewShop/TweenHpScaleAndColor.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_CLASS(TweenHpScaleAndColor)

void TweenHpScaleAndColor::Awake() {
    if (!body) body = GetComponent<engine::RectTransform>();
    if (!text) text = GetComponentInChildren<engine::Text>(true);
    // Read once, before a highlight can tint the label, so later plays return to the true resting
    // colour.
    if (engine::Text* t = text.get()) defaultTextColor = t->color;
}

void TweenHpScaleAndColor::PlayUpgradeAnim(int prevValue, int newValue) {
    // A new play ends the sequences still running, so two of them don't pull on one scale.
    if (bodySeq && bodySeq->IsActive()) bodySeq->Kill();
    if (textSeq && textSeq->IsActive()) textSeq->Kill();
    if (engine::RectTransform* b = body.get()) {
        bodySeq = engine::Tweens::NewSequence();
        bodySeq->Append(engine::Tweens::Scale(b, 1.25f, 0.5f));
        // Grow 0.5 s, hold 0.5 s, shrink 0.2 s: 1.2 s, the same length as the count below.
        bodySeq->AppendInterval(0.5f);
        bodySeq->Append(engine::Tweens::Scale(b, 1.0f, 0.2f));
    }
    engine::Text* t = text.get();
    if (t == nullptr) return;
    textSeq = engine::Tweens::NewSequence();
    textSeq->Append(engine::Tweens::Scale(t->transform(), 1.25f, 0.5f));
    textSeq->Join(engine::Tweens::ColorTo(t, textHighlight, 0.3f));
    textSeq->AppendInterval(0.5f);
    textSeq->Append(engine::Tweens::Scale(t->transform(), 1.0f, 0.2f));
    textSeq->Join(engine::Tweens::ColorTo(t, defaultTextColor, 0.3f));
    engine::Ref<engine::Text> label = text;
    const engine::Color rest = defaultTextColor;
    // The callbacks capture a Ref, not the raw pointer, and test it on use, since the label may be
    // gone by then.
    textSeq->OnComplete([label, rest] {
        if (engine::Text* l = label.get()) l->color = rest;
    });
    t->text = "+" + std::to_string(prevValue);
    engine::Tweens::To(std::function<int()>([prevValue] { return prevValue; }),
                       std::function<void(int)>([label](int v) {
                           if (engine::Text* l = label.get()) l->text = "+" + std::to_string(v);
                       }),
                       newValue, 1.2f)
        ->SetTarget(t);
}

void TweenHpScaleAndColor::Bind(engine::ClassInfo<TweenHpScaleAndColor>& c) {
    c.Field("body", &TweenHpScaleAndColor::body);
    c.Field("text", &TweenHpScaleAndColor::text);
    c.Field("textHighlight", &TweenHpScaleAndColor::textHighlight);
    c.Method("Test", &TweenHpScaleAndColor::Test);
}
