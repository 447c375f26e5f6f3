/*
 * Drives the arcade HUD: resource counters, the popup beside a building, its upgrade panel, the
 * shop, the settings and the hero windows. Numbers are pulled from the game controller each time a
 * refresh is requested, not kept here. The building popup is one shared object that is refilled
 * for each building or ad offer, so its buttons are rewired on each showing. Window openers refuse
 * while the controller locks the UI, whereas closers work regardless. Animated windows close in
 * two steps, the clip first and the deactivation a moment later.
 */
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

#include "game/scripts/arcade/ui/UiFind.h"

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
#include "game/UI/tweens/TweenAlpha.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Buildings/IUpgradeBuild.h"
#include "game/scripts/arcade/ui/HeroUpgradeWindowsUI.h"
#include "game/scripts/arcade/ui/SellResursWindowsUi.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_CLASS(ArcadeMainUi)

namespace {
using arcade_ui::Child;
using arcade_ui::ChildComponent;
using arcade_ui::Show;

// A missing label is skipped, so a layout may leave out some of the texts.
void SetText(engine::GameObject* root, std::string_view path, const std::string& value) {
    if (auto* text = ChildComponent<engine::Text>(root, path)) {
        text->text = value;
    }
}

// The offer interface is not known to be a component, so a cross-cast finds the owning object; the
// name is used for the log only.
std::string OwnerName(IFreeResursBtn& res) {
    auto* c = dynamic_cast<engine::Component*>(&res);
    return c ? c->gameObject()->name() : std::string("offer");
}

void WindowSound() { PlayArcadeSound("sound/Arcade_sounds/UI_window"); }

// The host comes from the platform settings and the path is appended as it is. A failure is logged
// and the player sees no message.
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
    // The canvas group is looked up once here, because opening and closing the panel both use it
    // to switch input blocking.
    if (_updataBuildInfoUi) {
        _canvasGroupBuildInfo = _updataBuildInfoUi->GetComponent<engine::CanvasGroup>();
    }
    // These lookups come before the first counter refresh below, which already sets the attention
    // mark and the backpack button.
    _shopBtn = Child(gameObject(), "Button_shop");
    _attempShot = Child(_shopBtn.get(), "Attention_shop");
    if (engine::GameObject* close = Child(_shop.get(), "Shop/Button_close")) {
        _closeBtn = close->GetComponent<engine::Button>();
    }
    // The backpack button is the object that surrounds the capacity label, so it is reached
    // through the label's parent.
    if (_backPackCapacityText && _backPackCapacityText->transform()->parent()) {
        _backPackBtn = _backPackCapacityText->transform()->parent()->gameObject()->GetComponent<engine::Button>();
    }
    SetResursCountUi(true);
    CheckOpenFight();
    // Outside developer builds of the settings the console is removed entirely, not just hidden.
    if (!StaticSetting::DevMenuEnable) {
        if (engine::GameObject* dev = Child(gameObject(), "DevelopConsoleArcade")) {
            engine::Object::Destroy(dev);
        }
    }
}
void ArcadeMainUi::OnDestroy() {
    // A newer HUD may already have registered itself, and its entry must not be wiped by the old
    // one.
    if (Instanse.get() == this) {
        Instanse = nullptr;
    }
}
// Redraws the counters from the controller. With false the main money label keeps its old number
// until SetOnlyMainMoney is called.
void ArcadeMainUi::SetResursCountUi(bool needShowMoneyUi) {
    if (!_gc) {
        _gc = ArcadeGameController::Instance;
    }
    if (!_gc) {
        return;
    }
    // These four counters disappear at zero; MoneyCoin and the main money stay visible.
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
        // The parent is switched, not just the text, so whatever sits beside the number goes with
        // it.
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
        // Reads for example "12/20", carried first and the limit second.
        _backPackCapacityText->text = std::to_string(carried) + "/" + std::to_string(_gc->MaxBackPackCapacity());
    }
    if (_backPackBtn) {
        // With nothing carried there is nothing to sell, so the button is dead at 0.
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
// Shows the fight button only once "Build_seriff" stands. Without a controller the button keeps
// its present state.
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
// Fills the caption from the saved level before the button appears. The pointing finger is set
// each time, since the current quest may have changed since the last showing.
void ArcadeMainUi::ShowBtnContract() {
    if (Locked() || !_toContractBtn || !_gc) {
        return;
    }
    if (auto* caption = ChildComponent<engine::Text>(_toContractBtn.get(), "Image/Text_contract")) {
        caption->text = ContractCaption(_gc->SaveMainGame().currLevel);
    }
    _toContractBtn->SetActive(true);
    if (engine::GameObject* finger = Child(_toContractBtn.get(), "Finger")) {
        const QuestController* quest = Quest();
        finger->SetActive(quest && quest->GetCurrentTypeQuest() == QuestData::QuestTypeEnum::COMPLITING_CONTRACT);
    }
}
// Ignores the UI lock, so a lock that begins while the button is up cannot keep it there.
void ArcadeMainUi::HideBtnContract() {
    if (!_toContractBtn) {
        return;
    }
    _toContractBtn->SetActive(false);
    if (engine::GameObject* finger = Child(_toContractBtn.get(), "Finger")) {
        finger->SetActive(false);
    }
}
void ArcadeMainUi::ShowUpdateUi(IUpgradeBuild& build) {
    if (Locked() || !_updataBuildUi) {
        return;
    }
    // Remembered so that UpgradeBuildAdsComplited, which gets no argument, knows which building to
    // show.
    _lastBuild = &build;
    // The listener outlives this call and the building may be gone by the time of the tap, so it
    // keeps a Ref and checks it.
    const engine::Ref<IUpgradeBuild> handle = &build;
    if (engine::GameObject* up = Child(_updataBuildUi.get(), "UP_btn")) {
        // Hidden when this building has no upgrade: left up, it would open the last building's panel.
        up->SetActive(build.CanShowBtnUpgrade());
        // The mark needs both conditions: an upgrade exists for this building and it can be bought
        // now.
        Show(Child(up, "Attention_shop"), build.CanShowBtnUpgrade() && build.CanUpgrade());
        if (auto* button = up->GetComponent<engine::Button>()) {
            // The button is shared by the buildings. Without clearing it, listeners would pile up
            // and one tap would also open panels of buildings visited earlier.
            button->onClick = {};
            button->onClick.AddListener([this, handle] {
                if (IUpgradeBuild* b = handle.get()) {
                    ShowUpdateUiBtnOpen(*b, true);
                }
            });
        }
    }
    _updataBuildUi->SetActive(true);
    PlayWindowClip(_updataBuildUi.get(), "IN_window");
    // The finger points here only while the current quest asks for the rock upgrade.
    Show(Child(_updataBuildUi.get(), "Finger"), QuestWantsRockUpgrade());
}
// Fills and shows the upgrade panel. It also serves as the redraw after a purchase, where showAnim
// is false so that the open window does not slide in again.
void ArcadeMainUi::ShowUpdateUiBtnOpen(IUpgradeBuild& build, bool showAnim) {
    if (Locked() || !_updataBuildInfoUi) {
        return;
    }
    WindowSound();
    _lastBuild = &build;
    const engine::Ref<IUpgradeBuild> handle = &build;
    engine::GameObject* slot = Child(_updataBuildInfoUi.get(), "Slot_Upgrade");
    PaintResursIcon(ChildComponent<engine::Image>(slot, "Img"), build.GetMainResurs(false), Setting());
    SetText(slot, "Text_upgr", build.GetDescription());
    SetText(slot, "Text_lvl", "Lvl " + std::to_string(build.GetCurrLevel()));
    // The two values differ only in the first argument, 0 for the present level and 1 for the one
    // after it.
    SetText(slot, "Text_param", std::to_string(build.GetMaxCapacityResurs(0, true)));
    SetText(slot, "Text_nextParam", std::to_string(build.GetMaxCapacityResurs(1, true)));
    if (engine::GameObject* upgrade = Child(slot, "Upgrade_btn")) {
        // IsMaxLevel answers true while a level is still for sale.
        SetText(upgrade, "Txt", build.IsMaxLevel() ? std::to_string(build.GetCostUpgrade()) : std::string("MAX"));
        if (auto* button = upgrade->GetComponent<engine::Button>()) {
            button->setInteractable(build.CanUpgrade());
            button->onClick = {};
            button->onClick.AddListener([this, handle] {
                if (IUpgradeBuild* b = handle.get()) {
                    // Upgrade first, then redraw: level, cost and button state are read again from
                    // the building and so show the new level.
                    b->UpgradeBuildData();
                    ShowUpdateUiBtnOpen(*b, false);
                }
            });
        }
    }
    // Turned on again here because HideUpdateUiBtn turns it off.
    SetWindowBlocking(_canvasGroupBuildInfo.get(), true);
    _updataBuildInfoUi->SetActive(true);
    if (showAnim) {
        PlayWindowClip(_updataBuildInfoUi.get(), "IN_window");
    }
    // Quest() can be dereferenced because QuestWantsRockUpgrade is true only when a quest
    // controller exists, and it is evaluated first.
    Show(Child(_updataBuildInfoUi.get(), "Finger"), QuestWantsRockUpgrade() && !Quest()->GetCurrentQuestIsComplited());
    // The hint moves on from the popup to the panel just opened.
    Show(Child(_updataBuildUi.get(), "Finger"), false);
}
// Reopens the panel of the building shown last, with fresh values; nothing happens if that
// building is gone.
void ArcadeMainUi::UpgradeBuildAdsComplited() {
    if (IUpgradeBuild* build = _lastBuild.get()) {
        ShowUpdateUiBtnOpen(*build, true);
    }
}
// The popup stays active while its closing clip plays and is switched off 0.2 seconds later;
// deactivating it at once would cut the clip off.
void ArcadeMainUi::HideUpdateUi() {
    if (!_updataBuildUi) {
        return;
    }
    PlayWindowClip(_updataBuildUi.get(), "OUT_window");
    StartCoroutine(DeactivateLater(_updataBuildUi));
}
void ArcadeMainUi::HideUpdateUiBtn() {
    // Blocking ends before the clip starts, so the vanishing panel does not swallow taps.
    SetWindowBlocking(_canvasGroupBuildInfo.get(), false);
    if (!_updataBuildInfoUi) {
        return;
    }
    PlayWindowClip(_updataBuildInfoUi.get(), "OUT_window");
    WindowSound();
    StartCoroutine(DeactivateLater(_updataBuildInfoUi));
}
// Shows a free-resource offer in the same popup that buildings use for upgrades. The upgrade
// button and the finger are hidden first, because they may still be up from the last building.
void ArcadeMainUi::ShowAdsBtnUniversal(IFreeResursBtn& res) {
    engine::Log::Info("ShowAdsBtnUniversal " + OwnerName(res) + " resType:" + std::string(ResursName(res.GetResurs())) +
                      " resCount:" + std::to_string(res.GetCount()));
    if (Locked() || !_updataBuildUi) {
        return;
    }
    Show(Child(_updataBuildUi.get(), "Finger"), false);
    Show(Child(_updataBuildUi.get(), "UP_btn"), false);
    if (engine::GameObject* ad = Child(_updataBuildUi.get(), "AD_btn_res")) {
        PaintResursIcon(ChildComponent<engine::Image>(ad, "Icon_res"), res.GetResurs(), Setting());
        SetText(ad, "txt_res", "+" + std::to_string(res.GetCount()));
        if (auto* button = ad->GetComponent<engine::Button>()) {
            // Drops the previous offer's listener, so a tap reaches only the offer now shown.
            button->onClick = {};
            const engine::Ref<IFreeResursBtn> offer = &res;
            // Only the offer is captured, and through a Ref, so a tap after its owner has vanished
            // does nothing.
            button->onClick.AddListener([offer] {
                if (IFreeResursBtn* o = offer.get()) {
                    o->AdsComplited();
                }
            });
        }
        ad->SetActive(true);
    }
    _updataBuildUi->SetActive(true);
    PlayWindowClip(_updataBuildUi.get(), "IN_window");
}
void ArcadeMainUi::HideAdsBtnUniversal() { Show(Child(_updataBuildUi.get(), "AD_btn_res"), false); }
// True removes just the ad button and leaves the popup open; false closes the whole popup with its
// clip.
void ArcadeMainUi::HideAdsBtnUniversal(bool onlyAds) {
    if (onlyAds) {
        HideAdsBtnUniversal();
    } else {
        HideUpdateUi();
    }
}
// Places the popup over the object's "Pivot_canvas" child. Without that child an error is logged
// and the object's own position is used, so the popup still appears.
void ArcadeMainUi::SetPositionUpdateUi(engine::Transform& parent) {
    engine::Transform* pivot = parent.Find("Pivot_canvas");
    if (!pivot) {
        engine::Log::Error(MissingPivotMessage(parent.gameObject()->name()));
        pivot = &parent;
    }
    if (_updataBuildUi && _camera) {
        // Overlay canvas: world corners are screen pixels; the depth is not a canvas coordinate.
        const engine::Vector3 screen = _camera->WorldToScreenPoint(pivot->position());
        // The position is computed once per call; the popup does not follow the object or the
        // camera by itself.
        _updataBuildUi->transform()->setPosition({screen.x, screen.y, 0});
    }
}
// Opens the sell window. The helper is dismissed and the sound plays before the checks, so a tap
// with an empty backpack still gives feedback.
void ArcadeMainUi::ShowSellBackPack() {
    if (Locked()) {
        return;
    }
    HideHelperArcade();
    WindowSound();
    // A window already open is left alone, so a second tap does not open it again or stop the hero
    // once more.
    if (!_sellResursWindows || _sellResursWindows->gameObject()->activeSelf() || !_gc || _gc->ResursIsEmpty()) {
        return;
    }
    if (HeroControllerArcade::instance) {
        HeroControllerArcade::instance->StopHero();
    }
    _sellResursWindows->Open();
}
// The hero is stopped before the window opens, as for the sell window, so he does not walk on
// behind it.
void ArcadeMainUi::ShowBtnUpgradeHero() {
    if (Locked()) {
        return;
    }
    if (HeroControllerArcade::instance) {
        HeroControllerArcade::instance->StopHero();
    }
    if (_heroUpdateWindows) {
        _heroUpdateWindows->Open();
    }
}
void ArcadeMainUi::HideUpgradeHeroUi() {
    if (_heroUpdateWindows) {
        _heroUpdateWindows->Hide();
    }
    // Closing this window is one of the moments at which an interstitial may be tried.
    if (_gc) {
        _gc->TryShowAdsInterstitial();
    }
}
// Only true has an effect. The notice takes itself down by timer, so a call with false is ignored.
void ArcadeMainUi::ShowOrHideInfoIsFullBack(bool show) {
    if (!show || !_infoIsFullBack || _infoIsFullBack->activeSelf()) {
        return;  // a notice already up is not restarted
    }
    _infoIsFullBack->SetActive(true);
    PlayWindowClip(_infoIsFullBack.get(), "IN_window");
    StartCoroutine(HideFullNoticeLater());
}
void ArcadeMainUi::ShowMoneyEffect(engine::Transform& start, int count, int cost) {
    // The spawner may not have existed yet when Start ran, so its instance is looked up again
    // here.
    MoneySpawn* spawn = _moneySpawn ? _moneySpawn.get() : MoneySpawn::Instance.get();
    if (!spawn || !_moneyText) {
        return;
    }
    // The coins land on the icon beside the money counter.
    engine::Transform* end =
        _moneyText->transform()->parent() ? _moneyText->transform()->parent()->Find("Image_end") : nullptr;
    // Without an "Image_end" beside the counter the coins fly to the number itself.
    spawn->SpawnMoney(start, end ? *end : *_moneyText->transform(), count, cost, _moneyText.get());
}
// Dismisses the starting hint for good: nothing here clears the flag, so later calls return at
// once.
void ArcadeMainUi::HideHelperArcade() {
    if (_helperDisable) {
        return;
    }
    _helperDisable = true;
    if (_arcadeHelper) {
        _arcadeHelper->SetActive(false);
    }
}
void ArcadeMainUi::openShop() {
    if (Locked() || !_shop) {
        return;
    }
    HideHelperArcade();
    WindowSound();
    Show(_shopBtn.get(), false);
    // closeShop disables this button, so it has to be enabled again on each opening.
    if (_closeBtn) {
        _closeBtn->setInteractable(true);
    }
    if (auto* group = _shop->GetComponent<engine::CanvasGroup>()) {
        // Made transparent before activation; otherwise the shop could flash at its old opacity
        // before the fade begins.
        group->alpha = 0;
    }
    _shop->SetActive(true);
    if (auto* tween = _shop->GetComponent<TweenAlpha>()) {
        // Reopening during the fade-out leaves the closing handler subscribed. It must go before
        // the fade-in starts, or the end of that fade would hide the shop.
        if (_shopClosing) {
            tween->TweenCompleted -= _shopClosing;
            _shopClosing = 0;
        }
        tween->Begin(0, 1);
    }
}
// Fades the shop out and hides it when the fade completes. Without a tween it is hidden
// immediately.
void ArcadeMainUi::closeShop() {
    WindowSound();
    Show(_shopBtn.get(), true);
    if (_closeBtn) {
        // Disabled during the fade, so a second tap cannot start the closing again.
        _closeBtn->setInteractable(false);
    }
    // Purchases may have changed what is affordable, so the mark is worked out again as the shop
    // button returns.
    CheckAtemptShop();
    auto* tween = _shop ? _shop->GetComponent<TweenAlpha>() : nullptr;
    if (!tween) {
        Show(_shop.get(), false);
        return;
    }
    // closeShop can be called twice in a row by name; dropping the earlier handler keeps a single
    // one, and 0 means none.
    if (_shopClosing) {
        tween->TweenCompleted -= _shopClosing;
    }
    // One-time: removes itself, so a later open's fade-in does not close the shop.
    const engine::Ref<ArcadeMainUi> self = this;  // the shop may outlive the HUD in a scene change
    _shopClosing = tween->TweenCompleted.Add([self, tween] {
        ArcadeMainUi* ui = self.get();
        if (!ui) {
            return;
        }
        tween->TweenCompleted -= ui->_shopClosing;
        ui->_shopClosing = 0;
        Show(ui->_shop.get(), false);
    });
    // Started after subscribing, so the completion cannot be missed.
    tween->Begin(1, 0);
}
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
// Works under the UI lock too, so the settings window can be closed at any time.
void ArcadeMainUi::hideSettingUI() {
    WindowSound();
    if (settingWindows) {
        settingWindows->SetActive(false);
    }
}
void ArcadeMainUi::goToGDPR() { OpenPage("/policy#privacy"); }
void ArcadeMainUi::goToGDPTerm() { OpenPage("/policy#terms"); }
// Shows the notice for 2 seconds and allows 0.2 for its closing clip. It stays active for about
// 2.2 seconds, during which repeated full-backpack calls are ignored.
engine::Routine ArcadeMainUi::HideFullNoticeLater() {
    co_await engine::WaitForSeconds(2);
    PlayWindowClip(_infoIsFullBack.get(), "OUT_window");
    co_await engine::WaitForSeconds(0.2f);
    if (_infoIsFullBack) {
        _infoIsFullBack->SetActive(false);
    }
}

// The Ref is taken by value because the coroutine outlives its caller; a reference parameter could
// dangle after the wait.
engine::Routine ArcadeMainUi::DeactivateLater(engine::Ref<engine::GameObject> go) {
    co_await engine::WaitForSeconds(0.2f);
    Show(go.get(), false);
}

// Without a controller the UI counts as unlocked.
bool ArcadeMainUi::Locked() const { return _gc && _gc->StopAllClickToUi; }

// True only for an upgrade quest whose item is exactly "rock". Both upgrade windows use it to
// place their finger hint.
bool ArcadeMainUi::QuestWantsRockUpgrade() const {
    const QuestController* quest = Quest();
    return quest && quest->GetCurrentTypeQuest() == QuestData::QuestTypeEnum::UPGRADE_LEVEL &&
           quest->GetCurrentQuestTextItemForComplited() == "rock";
}

QuestController* ArcadeMainUi::Quest() const {
    // The chain may start after the HUD did.
    return _questContr ? _questContr.get() : QuestController::Instance.get();
}

// Falls back to the global instance if Start found none; the result can still be null.
const ArcadeSetting* ArcadeMainUi::Setting() const { return _setting ? _setting.get() : ArcadeSetting::Instanse.get(); }

// Exposes the references assigned from outside. Objects that Start finds by itself, such as the
// shop button and its attention mark, are left out.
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
    c.Field("_sellResursWindows", &ArcadeMainUi::_sellResursWindows);
    c.Field("_heroUpdateWindows", &ArcadeMainUi::_heroUpdateWindows);
    c.Field("settingWindows", &ArcadeMainUi::settingWindows);
    c.Field("_infoIsFullBack", &ArcadeMainUi::_infoIsFullBack);
    c.Field("_fightBtn", &ArcadeMainUi::_fightBtn);
    c.Field("_faceBtn", &ArcadeMainUi::_faceBtn);
    c.Field("_arcadeHelper", &ArcadeMainUi::_arcadeHelper);
    // These methods can be reached by the given strings, which do not change along with a renamed
    // C++ method.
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
    c.Method("ShowSellBackPack", &ArcadeMainUi::ShowSellBackPack);
    c.Method("HideUpgradeHeroUi", &ArcadeMainUi::HideUpgradeHeroUi);
}
