#include "game/scripts/arcade/ui/ArcadeMainUi.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/MoneySpawn.h"

ENGINE_REGISTER_CLASS(ArcadeMainUi)

void ArcadeMainUi::Awake() { Instanse = this; }
void ArcadeMainUi::Start() {}
void ArcadeMainUi::OnDestroy() {}
void ArcadeMainUi::SetResursCountUi(bool) {}
void ArcadeMainUi::SetOnlyMainMoney() {
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (_moneyText && _gc) {
        _moneyText->text = std::to_string(_gc->GetResurse(ResursTypeEnum::mainMoney));
    }
}
void ArcadeMainUi::CheckOpenFight() {}
void ArcadeMainUi::CheckAtemptShop() {}
void ArcadeMainUi::ShowBtnContract() {}
void ArcadeMainUi::HideBtnContract() {}
void ArcadeMainUi::ShowUpdateUi(IUpgradeBuild&) {}
void ArcadeMainUi::ShowUpdateUiBtnOpen(IUpgradeBuild&, bool) {}
void ArcadeMainUi::UpgradeBuildAdsComplited() {}
void ArcadeMainUi::HideUpdateUi() {}
void ArcadeMainUi::HideUpdateUiBtn() {}
void ArcadeMainUi::ShowAdsBtnUniversal(IFreeResursBtn&) {}
void ArcadeMainUi::HideAdsBtnUniversal() {}
void ArcadeMainUi::HideAdsBtnUniversal(bool) {}
void ArcadeMainUi::SetPositionUpdateUi(engine::Transform&) {}
void ArcadeMainUi::ShowSellBackPack() {}
void ArcadeMainUi::ShowBtnUpgradeHero() {}
void ArcadeMainUi::HideUpgradeHeroUi() {}
void ArcadeMainUi::ShowOrHideInfoIsFullBack(bool) {}
void ArcadeMainUi::ShowMoneyEffect(engine::Transform& start, int count, int cost) {
    MoneySpawn* spawn = _moneySpawn ? _moneySpawn.get() : MoneySpawn::Instance.get();
    if (!spawn || !_moneyText) {
        return;
    }
    // The coins land on the icon beside the money counter.
    engine::Transform* end =
        _moneyText->transform()->parent() ? _moneyText->transform()->parent()->Find("Image_end") : nullptr;
    spawn->SpawnMoney(start, end ? *end : *_moneyText->transform(), count, cost, _moneyText.get());
}
void ArcadeMainUi::HideHelperArcade() {}
void ArcadeMainUi::openShop() {}
void ArcadeMainUi::closeShop() {}
void ArcadeMainUi::showSettingUI() {}
void ArcadeMainUi::hideSettingUI() {}
void ArcadeMainUi::goToGDPR() {}
void ArcadeMainUi::goToGDPTerm() {}
engine::Routine ArcadeMainUi::HideFullNoticeLater() { co_return; }

void ArcadeMainUi::Bind(engine::ClassInfo<ArcadeMainUi>& c) {
    c.Field("_woodText", &ArcadeMainUi::_woodText);
    c.Field("_rockText", &ArcadeMainUi::_rockText);
    c.Field("_woodBoardText", &ArcadeMainUi::_woodBoardText);
    c.Field("_arcadeMoneyText", &ArcadeMainUi::_arcadeMoneyText);
    c.Field("_moneyCoinText", &ArcadeMainUi::_moneyCoinText);
    c.Field("_moneyText", &ArcadeMainUi::_moneyText);
    c.Field("_backPackCapacityText", &ArcadeMainUi::_backPackCapacityText);
    c.Field("_toContractBtn", &ArcadeMainUi::_toContractBtn);
    c.Field("_updataBuildUi", &ArcadeMainUi::_updataBuildUi);
    c.Field("_updataBuildInfoUi", &ArcadeMainUi::_updataBuildInfoUi);
    c.Field("_shop", &ArcadeMainUi::_shop);
    c.Field("settingWindows", &ArcadeMainUi::settingWindows);
    c.Field("_infoIsFullBack", &ArcadeMainUi::_infoIsFullBack);
    c.Field("_fightBtn", &ArcadeMainUi::_fightBtn);
    c.Field("_faceBtn", &ArcadeMainUi::_faceBtn);
    c.Field("_arcadeHelper", &ArcadeMainUi::_arcadeHelper);
    c.Method("UpgradeBuildAdsComplited", &ArcadeMainUi::UpgradeBuildAdsComplited);
    c.Method("HideUpdateUiBtn", &ArcadeMainUi::HideUpdateUiBtn);
    c.Method("openShop", &ArcadeMainUi::openShop);
    c.Method("closeShop", &ArcadeMainUi::closeShop);
    c.Method("showSettingUI", &ArcadeMainUi::showSettingUI);
    c.Method("hideSettingUI", &ArcadeMainUi::hideSettingUI);
    c.Method("goToGDPR", &ArcadeMainUi::goToGDPR);
    c.Method("goToGDPTerm", &ArcadeMainUi::goToGDPTerm);
    c.Method("ShowBtnContract", &ArcadeMainUi::ShowBtnContract);
    c.Method("HideBtnContract", &ArcadeMainUi::HideBtnContract);
}
