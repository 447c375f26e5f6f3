/*
 * Fills one upgrade row and carries out its purchase. SetData keeps the entry's address, finds the
 * row's widgets by name and sets the values, price and button state. A click runs Upgrade, which
 * pays, hands the entry to the controller and has the window refill its rows through SetData
 * again. SetData must therefore come first, and the entry must stay alive for as long as the row
 * points at it.
 */
#include "game/scripts/arcade/ui/HeroUpdateSlotUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/ui/HeroUpgradeWindowsUI.h"

ENGINE_REGISTER_CLASS(HeroUpdateSlotUi)

namespace {
// The upgrade window compares "BackPack" and "Tools" with the quest's item text, so the spellings
// must agree with the ones used there.
std::string_view TypeName(UpgrateType type) {
    switch (type) {
        case UpgrateType::Tools:
            return "Tools";
        case UpgrateType::Speed:
            return "Speed";
        case UpgrateType::Weapon:
            return "Weapon";
        case UpgrateType::BackPack:
            return "BackPack";
    }
    return "Tools";
}
// Speed at level 5 can still be bought and at level 6 is capped; a Weapon entry at level 6 is not.
bool Capped(const HeroUpgradeData& data) {
    return data.Type == UpgrateType::Speed && data.Level >= HeroUpdateSlotUi::kMaxSpeedLevel;
}
}  // namespace

void HeroUpdateSlotUi::SetData(HeroUpgradeData& data, HeroUpgradeWindowsUI& windows) {
    _data = &data;
    _mainWindows = &windows;
    _setting = ArcadeSetting::Instanse;
    _gc = ArcadeGameController::Instance;
    engine::Transform* t = transform();
    _currData = ChildComponent<engine::Text>(t, "Text_param");
    _nextData = ChildComponent<engine::Text>(t, "Text_nextParam");
    _upgradeBtn = ChildComponent<engine::Button>(t, "Btn_upgrade");
    // Bound once: a refill runs inside the button's own click after a purchase.
    if (_upgradeBtn && !_bound) {
        _bound = true;
        _upgradeBtn->onClick = {};
        _upgradeBtn->onClick.AddListener(this, &HeroUpdateSlotUi::Upgrade);
    }
    engine::Text* price = _upgradeBtn ? ChildComponent<engine::Text>(_upgradeBtn->transform(), "Txt") : nullptr;
    const ArcadeSetting* setting = _setting.get();
    const int cost = setting ? setting->GetCostUpgrade(data) : 0;
    if (_currData && setting) _currData->text = setting->GetValueUpgrade(data, 0);
    if (_nextData && setting) _nextData->text = setting->GetValueUpgrade(data, 1);
    if (price) price->text = std::to_string(cost);
    if (_upgradeBtn) _upgradeBtn->setInteractable(_gc && _gc->GetResurse(ResursTypeEnum::mainMoney) >= cost);
    // This has to follow the general fill, because a capped row overrides the button state, price
    // and next value set above.
    const bool capped = Capped(data);
    if (engine::Transform* img = t->Find("Img")) img->gameObject()->SetActive(!capped);
    if (!capped) return;
    if (_upgradeBtn) _upgradeBtn->setInteractable(false);
    if (price) price->text = "MAX";
    if (_nextData) _nextData->text.clear();
}

void HeroUpdateSlotUi::Upgrade() {
    ArcadeGameController* gc = _gc.get();
    const ArcadeSetting* setting = _setting.get();
    // A capped row's button is off; a call from code must not buy past the cap either.
    if (!_data || !gc || !setting || Capped(*_data)) return;
    // The price is worked out again at the click, since the money or the level may have changed
    // after the row was filled.
    const int cost = setting->GetCostUpgrade(*_data);
    if (gc->GetResurse(ResursTypeEnum::mainMoney) < cost) return;
    gc->SpendResurse(ResursTypeEnum::mainMoney, cost, true, false);
    gc->HeroUpgradeComplite(*_data);
    const UpgrateType type = _data->Type;
    // Refilling after the payment lets prices and buttons follow the money that is left.
    if (HeroUpgradeWindowsUI* w = _mainWindows.get()) {
        w->SetDataAll();
        w->HideFingers();
    }
    ReportQuest(QuestData::QuestTypeEnum::UPGRADE_LEVEL, TypeName(type), 1, ResursTypeEnum::none);
}

void HeroUpdateSlotUi::Bind(engine::ClassInfo<HeroUpdateSlotUi>& c) { c.Method("Upgrade", &HeroUpdateSlotUi::Upgrade); }
