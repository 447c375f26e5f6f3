#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController;
class MaxAds;
class AndroidBackButton;
class TutorialBlockWindow;
namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

/// The pre-level upgrade window (the level canvas's `updateWindows`): damage for money (with a
/// rewarded +15 offer when money is short), reload, aim and magazine for rewarded ads, each panel
/// with an experience bar, the stats panel, the hero preview on render layer 14, and one
/// "upgrade_window" event when the canvas closes it. Built once per scene, the first time shown.
class UpdateUI : public engine::Component {
public:
    /// The four upgrade panels.
    enum class Panel { Heal, Damage, Reload, Aim };
    static constexpr int PreviewLayer = 14;  ///< Render layer of the hero preview.

    engine::Ref<engine::GameObject> hatConteyner;             ///< Preview: first child is the hat.
    engine::Ref<engine::GameObject> riffleConteyner;          ///< Preview: first child is the rifle.
    engine::Ref<engine::SkinnedMeshRenderer> clothMesh;       ///< Preview body; material 2 carries the skin.
    engine::Ref<engine::GameObject> bulletButton;             ///< More-bullets button ("LOCK" beside, "bulet" under).
    engine::Ref<engine::GameObject> bulletFX;                 ///< End marker of the bullet icon's flight.
    engine::Ref<engine::GameObject> stats;                    ///< Stats panel: heal, damage, reload, aim, bullet.
    engine::Ref<engine::GameObject> updateHeal, updateDamge;  ///< Money panels.
    engine::Ref<engine::GameObject> updateReload, updateAim;  ///< Rewarded-ad panels.
    engine::Ref<engine::GameObject> notMoneyWindows;          ///< The not-enough-money offer window.
    engine::Ref<GameController> _gc;                          ///< The scene's level controller.
    engine::Ref<engine::GameObject> _healText, _damageText, _reloadText, _aimText, _bulletText;  ///< Stats texts.
    engine::Ref<MaxAds> _ads;  ///< The campaign ad service.
    engine::Ref<engine::GameObject> _lockBulletBtn, _lockReloadBtn, _lockAimBtn, _lockHealrDamageBtnAds;
    engine::Ref<engine::GameObject> _healBtn, _damageBtn;    ///< The "UP_Button" of health and damage.
    engine::Ref<engine::GameObject> _reloadBtn, _aimBtn;     ///< The "FREE_Button" of reload and aim.
    bool _isHealUpdate = false;                              ///< The offer window offers health (else damage).
    bool _startTimeAds = false;                              ///< A lock countdown is running.
    bool _isBlockForCheckLockBtnAds = false;                 ///< Lock ticks suspended (3 s after an ad request).
    int _costHeal = 0;                                       ///< Money paid for health in this window, 0 when none.
    int _costDamage = 0;                                     ///< Money paid for the last damage purchase, 0 when none.
    int _countBullet = 0;                                    ///< 1 after the more-bullets reward.
    bool _aimAdsWatched = false, _reloadAdsWatched = false;  ///< Ad upgrades granted in this window.
    engine::Ref<TutorialBlockWindow> tutorBuyDamage;         ///< Overlay pointing at the damage buy button.
    bool isTutorBtn = false;                                 ///< The guided first damage purchase is on.

    void OnEnable() override;
    void OnDisable() override;

    /// Money purchase of +5 damage at the price the window shows.
    void updateDamageBtn();
    /// Money purchase of +10 health at the panel's price text (refused when it is not a number).
    void updateHealBtn();
    void showAdsReload();
    void showAdsAim();
    void showAdsBullet();
    /// Requests the offer window's rewarded ad ("heal" or "damage" by `_isHealUpdate`).
    void showAdsHealOrDamge();
    void closeNotMoney();
    /// Opens the offer window for "heal" or "damage".
    void notMoney(const std::string& kind);
    void AdsReloadComplited();
    void AdsAimComplited();
    /// Applies and shows the offer's reward (+10 health or +15 damage).
    void AdsHealOrDamgeComplited();
    void setBulletComplited();
    /// Sends "upgrade_window" and clears the window's event values.
    void eventClose();
    /// True when the money covers the damage price as shown.
    bool GetAttemp();
    /// The damage price as shown: the table price, or the money rounded down to 50 for the guided
    /// first purchase when it is short.
    std::string GetCostStringWithTutor();
    void ResetEvendData();
    /// Back key: the offer window first, then the upgrade window.
    void BackWindows();

    /// Builds the window now (it builds itself the first time it is shown).
    void Build();
    [[nodiscard]] bool Built() const { return _built; }
    /// The lock countdown's next value (3, 2, 1).
    [[nodiscard]] int LockCounter() const { return _lockCounter; }

    static void Bind(engine::ClassInfo<UpdateUI>& c);

private:
    bool _built = false;
    int _lockCounter = 3;
    int _damagePrice = 0;  ///< The price behind the last shown damage price text.
    engine::Ref<AndroidBackButton> _back;

    engine::GameObject* PanelObject(Panel p) const;
    void DressPreview();
    void WriteStats();
    void WritePanelTexts(Panel p);
    void WriteDamagePanel();
    void PlayUpgradeSound();
    void SuspendLocks();
    void LockTick();
    engine::Routine ExpBarStep(Panel p, bool moneyPurchase);
    engine::Routine BulletFlight(engine::Ref<engine::GameObject> icon);
    engine::Routine CheckLockBtnAds();
    engine::Routine ReleaseLocksLater();
};
