/*
 * Drives one row of the sell window, turning a slider position into a sale of one inventory entry.
 * SetData ties the row to a live entry; ResetSlider and SetTexts then paint it, and later slider
 * moves go to ValueChangeCheck. SellResurs and SellAll both spend the units, credit the money and
 * report to the quests, then redraw from that same entry. The entry is held by raw pointer, so it
 * must stay in place for as long as the row is used.
 */
#include "game/scripts/arcade/ui/SellSlotUi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(SellSlotUi)

void SellSlotUi::Init() {
    _init = true;
    _setting = ArcadeSetting::Instanse;
    _gc = ArcadeGameController::Instance;
    _questController = QuestController::Instance;
    engine::Transform* t = transform();
    _iconMain = ChildComponent<engine::Image>(t, "Icon");
    _textResHave = ChildComponent<engine::Text>(t, "Text_res");
    _textCountToSell = ChildComponent<engine::Text>(t, "Text_money");
    _textCountResursChoice = ChildComponent<engine::Text>(t, "Text_toMoney");
    _slider = ChildComponent<engine::Slider>(t, "Slider");
    _sellBtn = ChildComponent<engine::Button>(t, "SELL_btn");
    _iconTransform = t->Find("Icon_money");
    if (_slider) _slider->wholeNumbers = true;
    if (_sellBtn) {
        // Starts from an empty event, so SellResurs is the sole handler.
        _sellBtn->onClick = {};
        _sellBtn->onClick.AddListener(this, &SellSlotUi::SellResurs);
    }
}

int SellSlotUi::StartValue(int count) {
    if (count <= 0) return 0;
    // The floor of 1 keeps small stacks sellable: 35 held gives 3.5, cut to 3, while 4 held gives
    // 0.4, raised to 1. A count of 0 has to return earlier, because clamp needs a low bound no
    // higher than the high one.
    return static_cast<int>(std::clamp(static_cast<float>(count) * 0.1f, 1.0f, static_cast<float>(count)));
}

int SellSlotUi::UnitPrice() const { return _setting && _res ? _setting->GetCostResurs(_res->ResursType) : 0; }

void SellSlotUi::SetData(ResursData& res) {
    _res = &res;
    if (!_init) Init();
    PaintResursIcon(_iconMain.get(), res.ResursType, _setting.get());
    ResetSlider();
    if (_slider) {
        // Clearing first keeps a row that is filled twice from calling the listener twice.
        _slider->onValueChanged.RemoveAllListeners();
        _slider->onValueChanged.AddListener(this, &SellSlotUi::ValueChangeCheck);
    }
    SetTexts();
}

void SellSlotUi::ResetSlider() {
    const int count = _res ? _res->Count : 0;
    if (_slider) {
        _slider->setMinValue(0);
        _slider->setMaxValue(static_cast<float>(std::max(count, 0)));
        // Set without notifying, so callers follow with SetTexts to bring the counters in line.
        _slider->SetValueWithoutNotify(static_cast<float>(StartValue(count)));
    }
    if (_sellBtn) _sellBtn->setInteractable(count > 0);
}

// Shows the full amount held, whereas ValueChangeCheck shows what the sale would leave: with 35
// held and 3 chosen, "Text_res" reads 35 here but 32 after a drag to 3.
void SellSlotUi::SetTexts() {
    const int value = _slider ? static_cast<int>(_slider->value()) : 0;
    if (_textResHave) _textResHave->text = std::to_string(_res ? _res->Count : 0);
    if (_textCountResursChoice) _textCountResursChoice->text = std::to_string(value);
    if (_textCountToSell) _textCountToSell->text = "+" + std::to_string(value * UnitPrice());
}

void SellSlotUi::ValueChangeCheck(float value) {
    const int units = static_cast<int>(value);
    if (_textCountResursChoice) _textCountResursChoice->text = std::to_string(units);
    if (_textResHave) _textResHave->text = std::to_string((_res ? _res->Count : 0) - units);
    if (_textCountToSell) _textCountToSell->text = units > 0 ? "+" + std::to_string(units * UnitPrice()) : "0";
    if (_sellBtn) _sellBtn->setInteractable(units > 0);
}

void SellSlotUi::SellResurs() {
    ArcadeGameController* gc = _gc.get();
    if (!_res || !gc || !_slider) return;
    PlayArcadeSound("sound/Arcade_sounds/Get_coins");
    const ResursTypeEnum kind = _res->ResursType;
    // Capped by the entry's present count, in case that fell after the slider's range was set.
    const int units = std::min(static_cast<int>(_slider->value()), _res->Count);
    const int money = units * UnitPrice();
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get())
        ui->ShowMoneyEffect(_iconTransform ? *_iconTransform : *transform(), 5, money);
    // The counters refresh before the money lands; the coins count it up.
    gc->SpendResurse(kind, units, true, false);
    gc->SetResurse(ResursTypeEnum::mainMoney, money, false);
    ReportQuest(QuestData::QuestTypeEnum::SELL_RESURS, "", units, kind);
    if (_sellBtn) _sellBtn->setInteractable(false);
    // Range and opening value are worked out again from the count left after the spend.
    ResetSlider();
    SetTexts();
}

// Ignores the slider and starts no sound or coins of its own; the returned money lets a caller
// total several rows.
int SellSlotUi::SellAll() {
    ArcadeGameController* gc = _gc.get();
    if (!_res || !gc) return 0;
    const ResursTypeEnum kind = _res->ResursType;
    const int units = std::max(_res->Count, 0);
    const int money = units * UnitPrice();
    gc->SpendResurse(kind, units, false, false);
    gc->SetResurse(ResursTypeEnum::mainMoney, money, false);
    ReportQuest(QuestData::QuestTypeEnum::SELL_RESURS, "", units, kind);
    if (_sellBtn) _sellBtn->setInteractable(false);
    if (_slider) _slider->setMaxValue(static_cast<float>(std::max(_res->Count, 0)));
    SetTexts();
    return money;
}

void SellSlotUi::OnDestroy() {
    if (_slider) _slider->onValueChanged.RemoveAllListeners();
}

void SellSlotUi::Bind(engine::ClassInfo<SellSlotUi>& c) {
    c.Method("SellResurs", &SellSlotUi::SellResurs);
    c.Method("SellAll", &SellSlotUi::SellAll);
}
