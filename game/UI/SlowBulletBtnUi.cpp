/*
 * Decides at start whether the attention marks show, and on a click pauses the level and brings up
 * the challenge window. The window made by an earlier click is kept in _chalangeWindows and shown
 * again by later ones. ClickBnt then reports the opening and asks the promotion slot for an
 * impression, with one delayed retry through LatePromoImpression if no slot is registered.
 */
#include "game/UI/SlowBulletBtnUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/PromoSlotController.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(SlowBulletBtnUi)

bool SlowBulletBtnUi::AnyModeOpen(const GameController& gc) {
    const int level = const_cast<GameController&>(gc).CurrLevel();
    // Checks the first record of each list and skips null or empty lists. At level 7, first
    // records that open at 5, 10 and 20 give true; 10, 20 and 30 give false.
    for (const auto* missions : {&gc._saveGame.CurveBulletDataChalange, &gc._saveGame.ShooterDataChalange,
                                 &gc._saveGame.DeathMatchDataChalange})
        if (*missions && !(*missions)->empty() && level >= (*missions)->front().OpenLevel) return true;
    return false;
}

void SlowBulletBtnUi::Start() {
    _gc = GameController::gameController;
    if (!_clickBtn) _clickBtn = GetComponent<engine::Button>();
    if (engine::Button* b = _clickBtn.get()) b->onClick.AddListener(this, &SlowBulletBtnUi::ClickBnt);
    // Evaluated once, so the marks do not follow a later level change; without a controller they
    // are hidden.
    const bool open = _gc && AnyModeOpen(*_gc);
    for (engine::GameObject* mark : {_attempt.get(), _maskFlash.get()})
        if (mark != nullptr) mark->SetActive(open);
}

void SlowBulletBtnUi::ClickBnt() {
    MainUI* ui = EntitiesLocator::Instance()->mainUI.get();
    // The network test comes before the pause, so a click that ends in the no-internet window
    // leaves the pause flag untouched.
    if (StaticSetting::internetDown()) {
        if (ui != nullptr) ui->showInternetOff();
        return;
    }
    if (GameController* gc = _gc.get()) gc->pause = true;
    if (engine::GameObject* window = _chalangeWindows.get()) {
        window->SetActive(true);
    } else if (PrefabWindowsUiConteyner* registry = EntitiesLocator::Instance()->prefabWindowsUiConteyner.get()) {
        if (engine::GameObject* prefab = registry->GetPrefab(PrefabWindowsUiConteyner::PrefabTypeEnym::CHALANGE))
            _chalangeWindows =
                engine::Object::Instantiate(prefab, ui != nullptr ? ui->transform() : transform()->root(), false);
    }
    StaticSetting::ChallaneEventOpen("full");
    // A slot registers in its own Awake, so Instance can still be null right after the window was
    // created.
    if (PromoSlotController* promo = PromoSlotController::Instance.get())
        promo->SendRecordCrossPromoteImpression();
    else
        StartCoroutine(LatePromoImpression());
}

engine::Routine SlowBulletBtnUi::LatePromoImpression() {
    co_await engine::WaitForSeconds{0.2f};
    // Instance is read again after the wait; if it is still null, the impression is dropped
    // without another try.
    if (PromoSlotController* promo = PromoSlotController::Instance.get()) promo->SendRecordCrossPromoteImpression();
}

void SlowBulletBtnUi::Bind(engine::ClassInfo<SlowBulletBtnUi>& c) {
    c.Field("_clickBtn", &SlowBulletBtnUi::_clickBtn);
    c.Field("_attempt", &SlowBulletBtnUi::_attempt);
    c.Field("_maskFlash", &SlowBulletBtnUi::_maskFlash);
    c.Field("_mask", &SlowBulletBtnUi::_mask);
    c.Field("_pointsCont", &SlowBulletBtnUi::_pointsCont);
    c.Method("ClickBnt", &SlowBulletBtnUi::ClickBnt);
}
