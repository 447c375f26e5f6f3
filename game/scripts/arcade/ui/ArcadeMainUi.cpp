#include "game/scripts/arcade/ui/ArcadeMainUi.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Pools/SoundControllerArcade.h"
#include "game/scripts/arcade/ui/Shop/ArcadeUIShopFace.h"
#include "platform/Services.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "game/scripts/arcade/ui/MoneySpawn.h"

ENGINE_REGISTER_CLASS(ArcadeMainUi)

namespace {
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

void PlayWindow(engine::GameObject* go, std::string_view state) {
    if (auto* anim = go ? go->GetComponent<engine::Animator>() : nullptr) {
        anim->setEnabled(true);
        anim->Play(state);
    }
}

void WindowSound() {
    if (SoundControllerArcade::Sound) {
        SoundControllerArcade::Sound->playSound("sound/Arcade_sounds/UI_window", 1, 0, nullptr);
    }
}

void OpenPage(std::string_view path) {
    const std::string url = platform::Services::settings().keys.privacyHost + std::string(path);
    if (auto opened = platform::Services::device().OpenUrl(url); !opened) {
        engine::Log::Warning("ArcadeMainUi: the page did not open (" + opened.message() + ")");
    }
}
}  // namespace

void ArcadeMainUi::Awake() {
    Instanse = this;
    _camera = engine::Camera::main();
}
void ArcadeMainUi::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _moneySpawn = MoneySpawn::Instance;
    _questContr = QuestController::Instance;
    if (_updataBuildInfoUi) {
        _canvasGroupBuildInfo = _updataBuildInfoUi->GetComponent<engine::CanvasGroup>();
    }
    _shopBtn = Child(gameObject(), "Button_shop");
    _attempShot = Child(_shopBtn.get(), "Attention_shop");
    if (engine::GameObject* close = Child(_shop.get(), "Shop/Button_close")) {
        _closeBtn = close->GetComponent<engine::Button>();
    }
    if (_backPackCapacityText && _backPackCapacityText->transform()->parent()) {
        _backPackBtn = _backPackCapacityText->transform()->parent()->gameObject()->GetComponent<engine::Button>();
    }
    SetResursCountUi(true);
    CheckOpenFight();
    if (!StaticSetting::DevMenuEnable) {
        if (engine::GameObject* dev = Child(gameObject(), "DevelopConsoleArcade")) {
            engine::Object::Destroy(dev);
        }
    }
}
void ArcadeMainUi::OnDestroy() {
    if (Instanse.get() == this) {
        Instanse = nullptr;
    }
}
void ArcadeMainUi::SetResursCountUi(bool needShowMoneyUi) {
    if (!_gc) {
        _gc = ArcadeGameController::Instance;
    }
    if (!_gc) {
        return;
    }
    const std::pair<engine::Text*, ResursTypeEnum> hiding[] = {{_woodText.get(), ResursTypeEnum::wood},
                                                               {_rockText.get(), ResursTypeEnum::rock},
                                                               {_woodBoardText.get(), ResursTypeEnum::woodBoard},
                                                               {_arcadeMoneyText.get(), ResursTypeEnum::arcadeMoney}};
    for (auto [text, kind] : hiding) {
        if (!text) {
            continue;
        }
        const int held = _gc->GetResurse(kind);
        text->text = std::to_string(held);
        if (engine::Transform* parent = text->transform()->parent()) {
            parent->gameObject()->SetActive(held > 0);
        }
    }
    if (_moneyCoinText) {
        _moneyCoinText->text = std::to_string(_gc->GetResurse(ResursTypeEnum::MoneyCoin));
    }
    if (needShowMoneyUi) {
        SetOnlyMainMoney();
    }
    const int carried = _gc->CurrBackPackCapacity();
    if (_backPackCapacityText) {
        _backPackCapacityText->text = std::to_string(carried) + "/" + std::to_string(_gc->MaxBackPackCapacity());
    }
    if (_backPackBtn) {
        _backPackBtn->setInteractable(carried > 0);
    }
    CheckAtemptShop();
}
void ArcadeMainUi::SetOnlyMainMoney() {
    _gc = _gc ? _gc : ArcadeGameController::Instance;
    if (_moneyText && _gc) {
        _moneyText->text = std::to_string(_gc->GetResurse(ResursTypeEnum::mainMoney));
    }
}
void ArcadeMainUi::CheckOpenFight() {
    if (_fightBtn && _gc) {
        _fightBtn->SetActive(_gc->BuildIsBuilded("Build_seriff", BuildSave::BuildTypeEnum::buildingConstrictor));
    }
}
void ArcadeMainUi::CheckAtemptShop() {
    if (_attempShot) {
        _attempShot->SetActive(ArcadeUIShopFace::CanBay());
    }
}
void ArcadeMainUi::ShowBtnContract() {
    if (Locked() || !_toContractBtn || !_gc) {
        return;
    }
    if (auto* caption = ChildComponent<engine::Text>(_toContractBtn.get(), "Image/Text_contract")) {
        caption->text = ContractCaption(_gc->SaveMainGame().currLevel);
    }
    _toContractBtn->SetActive(true);
    if (engine::GameObject* finger = Child(_toContractBtn.get(), "Finger")) {
        finger->SetActive(_questContr &&
                          _questContr->GetCurrentTypeQuest() == QuestData::QuestTypeEnum::COMPLITING_CONTRACT);
    }
}
void ArcadeMainUi::HideBtnContract() {
    if (!_toContractBtn) {
        return;
    }
    _toContractBtn->SetActive(false);
    if (engine::GameObject* finger = Child(_toContractBtn.get(), "Finger")) {
        finger->SetActive(false);
    }
}
void ArcadeMainUi::ShowUpdateUi(IUpgradeBuild&) {}
void ArcadeMainUi::ShowUpdateUiBtnOpen(IUpgradeBuild&, bool) {}
void ArcadeMainUi::UpgradeBuildAdsComplited() {}
void ArcadeMainUi::HideUpdateUi() {}
void ArcadeMainUi::HideUpdateUiBtn() {}
void ArcadeMainUi::ShowAdsBtnUniversal(IFreeResursBtn&) {}
void ArcadeMainUi::HideAdsBtnUniversal() {}
void ArcadeMainUi::HideAdsBtnUniversal(bool) {}
void ArcadeMainUi::SetPositionUpdateUi(engine::Transform& parent) {
    engine::Transform* pivot = parent.Find("Pivot_canvas");
    if (!pivot) {
        engine::Log::Error(MissingPivotMessage(parent.gameObject()->name()));
        pivot = &parent;
    }
    if (_updataBuildUi && _camera) {
        _updataBuildUi->transform()->setPosition(_camera->WorldToScreenPoint(pivot->position()));
    }
}
void ArcadeMainUi::ShowSellBackPack() {}
void ArcadeMainUi::ShowBtnUpgradeHero() {}
void ArcadeMainUi::HideUpgradeHeroUi() {}
void ArcadeMainUi::ShowOrHideInfoIsFullBack(bool show) {
    if (!show || !_infoIsFullBack || _infoIsFullBack->activeSelf()) {
        return;  // a notice already up is not restarted
    }
    _infoIsFullBack->SetActive(true);
    PlayWindow(_infoIsFullBack.get(), "IN_window");
    StartCoroutine(HideFullNoticeLater());
}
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
void ArcadeMainUi::HideHelperArcade() {
    if (_helperDisable) {
        return;
    }
    _helperDisable = true;
    if (_arcadeHelper) {
        _arcadeHelper->SetActive(false);
    }
}
void ArcadeMainUi::openShop() {}
void ArcadeMainUi::closeShop() {}
void ArcadeMainUi::showSettingUI() {
    if (Locked()) {
        return;
    }
    WindowSound();
    if (settingWindows) {
        settingWindows->SetActive(true);
    }
    HideHelperArcade();
}
void ArcadeMainUi::hideSettingUI() {
    WindowSound();
    if (settingWindows) {
        settingWindows->SetActive(false);
    }
}
void ArcadeMainUi::goToGDPR() { OpenPage("/policy#privacy"); }
void ArcadeMainUi::goToGDPTerm() { OpenPage("/policy#terms"); }
engine::Routine ArcadeMainUi::HideFullNoticeLater() {
    co_await engine::WaitForSeconds(2);
    PlayWindow(_infoIsFullBack.get(), "OUT_window");
    co_await engine::WaitForSeconds(0.2f);
    if (_infoIsFullBack) {
        _infoIsFullBack->SetActive(false);
    }
}

bool ArcadeMainUi::Locked() const { return _gc && _gc->StopAllClickToUi; }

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
