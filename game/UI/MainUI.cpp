#include "game/UI/MainUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"

ENGINE_REGISTER_CLASS(MainUI)

UIResourceParticlesFx* MainUI::ParticlesFx() const { return particlesFx.get(); }

void MainUI::Awake() { EntitiesLocator::Instance()->mainUI = this; }

void MainUI::Start() {}

void MainUI::SetSkipBtn(bool shown) {
    engine::Transform* skip = transform()->Find("SkipLevel");
    if (!skip) return;
    engine::GameObject* object = skip->gameObject();
    object->SetActive(shown);
    if (auto* image = object->GetComponent<engine::Image>()) image->setEnabled(shown);
    if (auto* button = object->GetComponent<engine::Button>()) button->setEnabled(shown);
    if (engine::Transform* text = skip->Find("Text"))
        if (auto* label = text->gameObject()->GetComponent<engine::Text>()) label->setEnabled(shown);
}

void MainUI::showSkipBtn() { SetSkipBtn(true); }

void MainUI::hideSkipBtn() { SetSkipBtn(false); }

void MainUI::HideAndShowAllElementOnStartLevel() {
    for (const char* name : {"WANTED_window", "Buttons", "RightButtons", "Button_exit", "Button_arcade", "Upgrades",
                             "MONEY_count", "MONEY_2_count", "Button_updata"})
        if (engine::Transform* lobby = transform()->Find(name)) lobby->gameObject()->SetActive(false);
    hideSkipBtn();
}

void MainUI::SetPricelColor(bool warning) {
    const GameController* gc = GameController::gameController.get();
    if (gc != nullptr && gc->LoseFriends) return;
    engine::GameObject* marker = crossCivilOrAssistent.get();
    if (marker == nullptr || marker->activeSelf() == warning) return;
    marker->SetActive(warning);
}

void MainUI::setMoneyUI() {}
void MainUI::spendMoneyUI(int) {}
void MainUI::setMoneyGiftAds(int) {}
void MainUI::setEnemyTextUI(int, int) {}
void MainUI::setTargetDeadUI() {}
void MainUI::setBossUi() {}
void MainUI::btnSkipLevelStart() {}
void MainUI::setAmoUI(int) {}
void MainUI::reloadAmoUi() {}
void MainUI::enableReloadBar() {}
void MainUI::enableReloadBarPistols() {}
void MainUI::DisableBar() {}
void MainUI::ShowFlareShot() {}
void MainUI::ShowOrHideLastChance(bool) {}
void MainUI::SetSlowBulletUi(int) {}
void MainUI::SlowBulletHideOrShowUi(bool) {}
void MainUI::AddEnemyArrow(Human*) {}
void MainUI::RemoveEnemyArrow(Human*) {}
void MainUI::SetCameraForArrows(engine::Camera*, SlowmoBulletFlyController*) {}
void MainUI::ShowObject(std::string_view) {}
void MainUI::HideObject(std::string_view) {}
bool MainUI::getSettingEnable() const { return false; }
bool MainUI::ShopIsActive() const { return false; }
void MainUI::blockRestart() {}
void MainUI::showInternetOff() {}
void MainUI::OpenPopupChalange(ChalengeDataDescription::TypeChalange) {}
void MainUI::ShowOrHideDailyRewardBtn(bool) {}
void MainUI::CheckShopAttendens() {}
void MainUI::CheckAttapmtUpdate() {}
void MainUI::OpenLeaderBoard() {}
void MainUI::CloseLeaderBoard() {}
void MainUI::OpenLeaderBoardPopUp() {}
void MainUI::StartIO() {}
void MainUI::openShop() {}
void MainUI::showSettingUI() {}
void MainUI::showRestartWindows() {}
void MainUI::showAdsFreeMoney() {}
void MainUI::winUI(int, int) {}
void MainUI::LoseUI() {}
void MainUI::claimOn() {}
void MainUI::claimOnX3Ads(int, int) {}
void MainUI::ClaimOnMiltiply(float, engine::Button*) {}
void MainUI::showAdsXX(int) {}
void MainUI::openUpdateWindows() {}
void MainUI::closeUpdateWindows() {}
void MainUI::showStartWindows() {}
void MainUI::showAdsBullet() {}
void MainUI::bulletAdsComplite() {}
void MainUI::blockButtonFilledConteyner() {}
void MainUI::UnblockButtonFilledConteyner() {}
void MainUI::fillCancel() {}
void MainUI::showFillAds() {}
void MainUI::FillAdsComplited() {}
void MainUI::continueWithAdsUi() {}
void MainUI::continueWithAdsEscapeUi() {}
void MainUI::RestartWindowsBtn() {}
void MainUI::HideLoseWindowsEscape() {}

void MainUI::Bind(engine::ClassInfo<MainUI>& c) {
    c.Field("scope", &MainUI::scope);
    c.Field("shotWindows", &MainUI::shotWindows);
    c.Field("leftArrow", &MainUI::leftArrow);
    c.Field("RightArrow", &MainUI::RightArrow);
    c.Field("winWindows", &MainUI::winWindows);
    c.Field("loseWindows", &MainUI::loseWindows);
    c.Field("reloadBar", &MainUI::reloadBar);
    c.Field("moneyContainer", &MainUI::moneyContainer);
    c.Field("moneyGoldContainer", &MainUI::moneyGoldContainer);
    c.Field("updateWindows", &MainUI::updateWindows);
    c.Field("lastChance", &MainUI::lastChance);
    c.Field("popapWindows", &MainUI::popapWindows);
    c.Field("ShopButton", &MainUI::ShopButton);
    c.Field("worldCont", &MainUI::worldCont);
    c.Field("arrows", &MainUI::arrows);
    c.Field("_pistolBullCount", &MainUI::_pistolBullCount);
    c.Field("_bulletCont", &MainUI::_bulletCont);
    c.Field("_claimAds", &MainUI::_claimAds);
    c.Field("crossCivilOrAssistent", &MainUI::crossCivilOrAssistent);
    c.Method("showSkipBtn", &MainUI::showSkipBtn);
    c.Method("hideSkipBtn", &MainUI::hideSkipBtn);
    c.Method("HideAndShowAllElementOnStartLevel", &MainUI::HideAndShowAllElementOnStartLevel);
    c.Method("openShop", &MainUI::openShop);
    c.Method("showSettingUI", &MainUI::showSettingUI);
    c.Method("showRestartWindows", &MainUI::showRestartWindows);
    c.Method("btnSkipLevelStart", &MainUI::btnSkipLevelStart);
    c.Method("showAdsFreeMoney", &MainUI::showAdsFreeMoney);
    c.Method("claimOn", &MainUI::claimOn);
    c.Method("showAdsXX", &MainUI::showAdsXX);
    c.Method("openUpdateWindows", &MainUI::openUpdateWindows);
    c.Method("closeUpdateWindows", &MainUI::closeUpdateWindows);
    c.Method("showAdsBullet", &MainUI::showAdsBullet);
    c.Method("fillCancel", &MainUI::fillCancel);
    c.Method("showFillAds", &MainUI::showFillAds);
    c.Method("continueWithAdsUi", &MainUI::continueWithAdsUi);
    c.Method("continueWithAdsEscapeUi", &MainUI::continueWithAdsEscapeUi);
    c.Method("RestartWindowsBtn", &MainUI::RestartWindowsBtn);
    c.Method("OpenLeaderBoard", &MainUI::OpenLeaderBoard);
    c.Method("CloseLeaderBoard", &MainUI::CloseLeaderBoard);
    c.Method("StartIO", &MainUI::StartIO);
    c.Method("CheckAttapmtUpdate", &MainUI::CheckAttapmtUpdate);
}
