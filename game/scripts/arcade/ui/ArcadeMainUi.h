/*
 * Declares the HUD component that other arcade scripts reach through one static reference. A
 * building's trigger drives the popup in a fixed order: it places the popup, shows or hides the ad
 * offer, then opens the upgrade panel, and hides the panel when the hero leaves. Work that has to
 * wait is declared as engine routines, while the two text helpers are static and need no HUD
 * instance.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
// Forward declarations are enough for the references and parameters below. A source file that
// calls into one of these types has to include its full header.
class Button;
class Camera;
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroUpgradeWindowsUI;
class IFreeResursBtn;
class IUpgradeBuild;
class MoneySpawn;
class QuestController;
class SellResursWindowsUi;

/// The arcade HUD: counters and backpack, the building popup and upgrade panel, the contract
/// button, the windows opened from here, the backpack-full notice and the settings.
class ArcadeMainUi : public engine::Component {
public:
    // Being inline, this is one object shared by all sources that include the header.
    // ColliderForUi copies it once in Start and doesn't look again, so it must be set by then or
    // that trigger shows no popup.
    static inline engine::Ref<ArcadeMainUi> Instanse;

    engine::Ref<engine::Text> _woodText;
    engine::Ref<engine::Text> _rockText;
    engine::Ref<engine::Text> _woodBoardText;
    engine::Ref<engine::Text> _arcadeMoneyText;
    engine::Ref<engine::Text> _moneyCoinText;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _backPackCapacityText;
    engine::Ref<engine::GameObject> _toContractBtn;
    engine::Ref<engine::GameObject> _updataBuildUi;
    engine::Ref<engine::GameObject> _updataBuildInfoUi;
    engine::Ref<engine::GameObject> _shop;
    engine::Ref<SellResursWindowsUi> _sellResursWindows;
    engine::Ref<HeroUpgradeWindowsUI> _heroUpdateWindows;
    engine::Ref<engine::GameObject> settingWindows;
    engine::Ref<engine::GameObject> _infoIsFullBack;
    engine::Ref<engine::GameObject> _fightBtn;
    engine::Ref<engine::GameObject> _faceBtn;
    engine::Ref<engine::GameObject> _arcadeHelper;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<engine::CanvasGroup> _canvasGroupBuildInfo;
    engine::Ref<MoneySpawn> _moneySpawn;
    engine::Ref<engine::GameObject> _shopBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _backPackBtn;
    engine::Ref<QuestController> _questContr;
    engine::Ref<engine::GameObject> _attempShot;
    bool _helperDisable = false;
    engine::Ref<IUpgradeBuild> _lastBuild;  ///< Weak: the building may go before the panel.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetResursCountUi(bool needShowMoneyUi);
    void SetOnlyMainMoney();
    void CheckOpenFight();
    void CheckAtemptShop();
    void ShowBtnContract();
    void HideBtnContract();
    // Takes a reference, so the caller must hold a live building. ColliderForUi tests its own
    // pointer before the call.
    void ShowUpdateUi(IUpgradeBuild& build);
    void ShowUpdateUiBtnOpen(IUpgradeBuild& build, bool showAnim);
    void UpgradeBuildAdsComplited();
    void HideUpdateUi();
    void HideUpdateUiBtn();
    void ShowAdsBtnUniversal(IFreeResursBtn& res);
    // ColliderForUi calls this form when the hero enters a building with no ad to offer. The name
    // is overloaded, so taking its address needs a target type that picks one of the two.
    void HideAdsBtnUniversal();
    void HideAdsBtnUniversal(bool onlyAds);
    // Called on entry and again every frame while the hero stands in the trigger, so work added
    // here is repeated per frame.
    void SetPositionUpdateUi(engine::Transform& parent);
    void ShowSellBackPack();
    void ShowBtnUpgradeHero();
    void HideUpgradeHeroUi();
    void ShowOrHideInfoIsFullBack(bool show);
    void ShowMoneyEffect(engine::Transform& start, int count, int cost);
    void HideHelperArcade();
    void openShop();
    void closeShop();
    void showSettingUI();
    void hideSettingUI();
    void goToGDPR();
    void goToGDPTerm();

    /// The caption of the contract button for campaign level `level`.
    static std::string ContractCaption(int level) { return "CONTRACT " + std::to_string(level); }
    /// The log line for a building without its popup pivot.
    static std::string MissingPivotMessage(std::string_view name) {
        // The view is turned into a string first because a literal and a string_view can't be
        // joined with +. The name "Mill" gives "Pivot_canvas not found in Mill".
        return "Pivot_canvas not found in " + std::string(name);
    }

    static void Bind(engine::ClassInfo<ArcadeMainUi>& c);

private:
    engine::Routine HideFullNoticeLater();
    // The reference is taken by value, so the routine keeps its own copy while it waits and the
    // caller's variable may go out of scope.
    engine::Routine DeactivateLater(engine::Ref<engine::GameObject> go);
    bool Locked() const;
    bool QuestWantsRockUpgrade() const;
    QuestController* Quest() const;
    const ArcadeSetting* Setting() const;
    unsigned long long _shopClosing = 0;  ///< The pending one-time close handler's token.
};
