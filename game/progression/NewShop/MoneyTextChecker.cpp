/*
 * Keeps a text in step with a currency or card total by polling instead of listening for changes.
 * Update calls CheckChangeMoney at intervals, which compares the total with _lastCount and, on a
 * difference, starts a scale tween that also drives the digits. _playEffect blocks polling until
 * the tween completes and stores the new value.
 */
#include "game/progression/NewShop/MoneyTextChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/campaign/GameController.h"
#include "game/foundation/NumberFormattingUtils.h"

ENGINE_REGISTER_CLASS(MoneyTextChecker)

void MoneyTextChecker::Awake() {
    _gc = GameController::gameController;
    if (!_textUI) _textUI = GetComponent<engine::Text>();
    // Seeding the last value here keeps the first poll from animating up from 0.
    _lastCount = GetMoneyCount();
    if (engine::Text* text = _textUI.get()) text->text = NumberFormattingUtils::FormatToRoundString(_lastCount);
}

int MoneyTextChecker::GetMoneyCount() const {
    GameController* gc = _gc ? _gc.get() : GameController::gameController.get();
    if (gc == nullptr) return 0;
    switch (_moneyType) {
        case MonetTypeEnum::MONEY:
            return gc->Money();
        case MonetTypeEnum::GOLD:
            return gc->MoneyGold();
        case MonetTypeEnum::ALL_CARD:
            return gc->GetSave().Cards ? gc->GetSave().Cards->Summ() : 0;
    }
    return 0;
}

void MoneyTextChecker::Update() {
    // A change during the animation is not lost: the first poll afterwards compares against the
    // value just counted to.
    if (_playEffect) return;
    if (_timeInnet > 0.2f) {
        _timeInnet = 0;
        CheckChangeMoney();
    } else {
        _timeInnet += engine::Time::deltaTime();
    }
}

void MoneyTextChecker::CheckChangeMoney() {
    const int next = GetMoneyCount();
    engine::Text* text = _textUI.get();
    if (next == _lastCount || text == nullptr) return;
    _playEffect = true;
    engine::Transform* t = text->transform();
    t->setLocalScale(t->localScale() * 1.2f);
    const float s0 = t->localScale().x;
    const int from = _lastCount;
    engine::Ref<engine::Text> label = _textUI;
    engine::Tweens::Scale(t, 1.0f, 0.7f)
        ->OnUpdate([label, s0, from, next] {
            engine::Text* l = label.get();
            if (l == nullptr) return;
            const float x = l->transform()->localScale().x;
            // Progress is read from the shrinking scale. From scale 1 the pop gives s0 = 1.2; at x
            // = 1.1, k is 0.5, so a count from 100 to 200 shows 150. The s0 == 1 case avoids
            // dividing by zero.
            const float k = s0 == 1 ? 0 : std::clamp((x - s0) / (1 - s0), 0.0f, 1.0f);
            l->text = NumberFormattingUtils::FormatToRoundString(from + (next - from) * k);
        })
        ->OnComplete([self = engine::Ref<MoneyTextChecker>(this), label, next] {
            // Writes the exact target, as the last interpolated float may fall short of it.
            if (engine::Text* l = label.get()) l->text = NumberFormattingUtils::FormatToRoundString(next);
            if (MoneyTextChecker* c = self.get()) {
                c->_lastCount = next;
                c->_playEffect = false;
            }
        });
}

void MoneyTextChecker::Bind(engine::ClassInfo<MoneyTextChecker>& c) {
    c.Field("_moneyType", &MoneyTextChecker::_moneyType);
    c.Field("_textUI", &MoneyTextChecker::_textUI);
    c.Method("CheckChangeMoney", &MoneyTextChecker::CheckChangeMoney);
}
