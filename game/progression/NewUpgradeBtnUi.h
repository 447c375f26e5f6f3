#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/TypeUpgradeEnum.h"

class GameController;
class MaxAds;
class UpgradeSystemDescription;
namespace engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
}  // namespace engine

/// A lobby upgrade button: gold buys the next level of its kind; when the gold is short the same
/// button offers it for a rewarded ad ("update_lobby_" + the kind's name). The levels live in the
/// save's `UpgradeSystemSaveData`; a crit-chance purchase also moves the save's crit cycle.
class NewUpgradeBtnUi : public engine::Component {
public:
    using TypeUpgradeEnum = ::TypeUpgradeEnum;

    TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::none;  ///< The kind of this button.
    engine::Ref<engine::ParticleSystem> EffectClick;      ///< Played at the button after a purchase.
    engine::Ref<engine::GameObject> InfoText;             ///< Label of the shared info popup.
    engine::Ref<engine::Animator> InfoAnim;               ///< The shared info popup (state "UP_info").
    engine::Ref<engine::GameObject> LvlText;              ///< "LVL. " + level.
    engine::Ref<engine::GameObject> CostText;             ///< The gold price.
    engine::Ref<engine::GameObject> MoneyBtn;             ///< The gold face.
    engine::Ref<engine::GameObject> AdsBtn;               ///< The rewarded-ad face (with its ad lock).
    bool OnlyOneShowAds = false;                          ///< After one ad purchase, gold only for the scene.
    engine::Ref<GameController> _gc;                      ///< The level controller.
    int _currGold = 0, _currLevel = 0, _currCost = 0;     ///< As last shown.
    bool _showRewartStart = false;                        ///< An ad request is in progress.
    bool _waitBeforeNoGold = false;                       ///< Affordable at scene start and not yet gone short.
    bool _showNoGold = false;                             ///< A click while short shows "NO GOLD".
    bool _enableOnlyGoldBtn = false;                      ///< Only the gold face is shown.
    engine::Ref<engine::Button> _clickBtn;                ///< The button on this object.
    engine::Ref<MaxAds> _ads;                             ///< The campaign ad service.
    engine::Ref<engine::Animator> _anim;                  ///< This button's animator.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickToBtn();
    void OnPressAnim();
    void OnTapAnim();
    /// Refreshes the texts, the faces and the short-of-gold guard.
    void LoadData();
    /// Moves the crit cycle ("GOLD" or "ADS"); crit-chance kind only.
    void ActionOnUpgrade(const std::string& val);
    void BuyOnGold();
    void TryBuyAds();
    void SetStateShowReward();
    void GetReward();

    /// This kind's saved entry (null without a level controller).
    UpgradeSystemDescription* _data();
    /// The name of a kind as the ad placement spells it.
    static std::string KindName(TypeUpgradeEnum type);
    /// The info label after reaching `level`.
    static std::string LevelLabel(TypeUpgradeEnum type, int level);
    /// The bonus-reward percent at `level`.
    static int BonusReward(int level);

    static void Bind(engine::ClassInfo<NewUpgradeBtnUi>& c);

private:
    void OnAdReward();
    void OnAdCancel();
    void Unsubscribe();
    void ShowInfo(const std::string& text);
    engine::Routine ReleaseNoGold();
    engine::Routine ClearRequestLater();
    engine::Ref<GameController> _subscribedGc;
    engine::Ref<MaxAds> _subscribedAds;
};
