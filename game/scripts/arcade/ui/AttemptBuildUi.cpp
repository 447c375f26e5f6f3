/*
 * Polls whether the campaign money covers the price of a hero upgrade and shows or hides the
 * marker to match. Start looks up the controller, the settings and the marker once, then starts
 * the loop that reads them.
 */
#include "game/scripts/arcade/ui/AttemptBuildUi.h"

#include "engine/core/Transform.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"

ENGINE_REGISTER_CLASS(AttemptBuildUi)

void AttemptBuildUi::Start() {
    // Neither lookup is repeated, so if one is null here AnyAffordable keeps answering false and
    // the marker stays hidden.
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    if (engine::Transform* t = transform()->Find("Attention")) {
        _attempt = t->gameObject();
    }
    StartCoroutine(Poll());
}

bool AttemptBuildUi::AnyAffordable() const {
    if (!_gc || !_setting) {
        return false;
    }
    const int money = _gc->GetResurse(ResursTypeEnum::mainMoney);
    // An upgrade at its cap still has a price, so it still counts here.
    for (const HeroUpgradeData& upgrade : _gc->HeroUpgrade()) {
        // A price equal to the money held counts. With 50 held and prices of 80 and 50, the first
        // fails and the second returns true.
        if (money >= _setting->GetCostUpgrade(upgrade)) {
            return true;
        }
    }
    return false;
}

engine::Routine AttemptBuildUi::Poll() {
    while (true) {
        if (_attempt) {
            _attempt->SetActive(AnyAffordable());
        }
        co_await engine::WaitForSeconds(_timeToCheck);
    }
}

void AttemptBuildUi::Bind(engine::ClassInfo<AttemptBuildUi>& c) {
    c.Field("_timeToCheck", &AttemptBuildUi::_timeToCheck);
}
