#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/UI/WindowsNameEnum.h"
#include "game/foundation/ChalengeDataDescription.h"

namespace engine {
class Animator;
class Button;
class Camera;
class RectTransform;
class RichText;
class Text;
}  // namespace engine
class GameController;
class MaxAds;
class AimUI;
class HitBarUI;
class Human;
class UIResourceParticlesFx;
class SlowmoBulletFlyController;
class LeaderBoard;
class LeaderboardPopUp;

/// The campaign level's canvas controller, on the scene object "Canvas". It shows the level in
/// three states: the lobby from scene start, the HUD from the first aim, the result windows at the
/// end. The state is which children are visible; every change is a call from the level core, the
/// weapons, the actors or the canvas's own buttons. Registers itself as EntitiesLocator's mainUI.
///
/// Windows made from templates are created once under the canvas and then only shown and hidden.
/// Services of later issues (the footer, the upgrade window's controller, the daily reward, the
/// league, the shop) are used only when present.
class MainUI : public engine::Component {
public:
    // ----- editor fields and found objects, in the declared order -----
    engine::Ref<GameController> _gc;                 ///< The level controller, taken at creation.
    engine::Ref<engine::GameObject> scope;           ///< The scope overlay ("Bullets_cont", "Scope"/"flash").
    engine::Ref<engine::GameObject> shotWindows;     ///< The HUD group (marks, counter, "Health", "Health_friends").
    engine::Ref<engine::GameObject> leftArrow;       ///< Turn hint at the left screen edge.
    engine::Ref<engine::GameObject> RightArrow;      ///< Turn hint at the right screen edge.
    engine::Ref<engine::GameObject> winWindows;      ///< The win window (VictoryUI, a TweenAlpha).
    engine::Ref<engine::GameObject> loseWindows;     ///< The plain lose window.
    engine::Ref<engine::GameObject> reloadBar;       ///< The reload bar; animator state "reload", float "speed".
    engine::Ref<engine::GameObject> moneyContainer;  ///< The money counter group: flights land here.
    engine::Ref<engine::GameObject> moneyGoldContainer;  ///< The gold counter group: flights land here.
    engine::Ref<engine::GameObject> updateWindows;       ///< The upgrade window.
    engine::Ref<engine::GameObject> lastChance;          ///< The last-chance warning.
    engine::Ref<engine::GameObject> popapWindows;        ///< A popup the level controller tests before its own.
    engine::Ref<AimUI> mainAim;                          ///< Aim widget of the gun levels.
    engine::Ref<HitBarUI> hitBar;                        ///< Hit-direction indicator.
    engine::Ref<engine::GameObject> ShopButton;  ///< Lobby shop button; "Attention_shop", "Mask_flash" its badge.
    std::vector<engine::Ref<engine::GameObject>> worldCont;    ///< World pictures of the win window, by world 0..4.
    engine::Ref<engine::GameObject> arrows;                    ///< Carries the off-screen enemy arrows.
    engine::Ref<engine::GameObject> _loseWindowsEscape;        ///< Escape-lose window, made on use.
    engine::Ref<engine::GameObject> _noInternetWindows;        ///< No-internet window, made on first use.
    engine::Ref<engine::GameObject> _pistolBullCount;          ///< Revolver ammunition group of the first-person level.
    std::vector<engine::Ref<engine::GameObject>> _bulletCont;  ///< One object per revolver bullet.
    engine::Ref<engine::Text> _moneyText;                      ///< "MONEY_count"/"Money_count_Text".
    engine::Ref<engine::Text> _moneyGoldText;                  ///< "MONEY_2_count"/"Money_count_Text".
    engine::Ref<engine::Text> _contractText;     ///< "WANTED_window"/"LEVELS_window"/"Contract_text_mesh" (rich text).
    engine::Ref<engine::Text> _banditCountText;  ///< The bandit counter of shotWindows.
    engine::Ref<engine::GameObject> _levelBar;   ///< "Down_X"/"Free"/"Levels_bar"/"Bullets_yellow" of the win window.
    int _moneyLeevl = 0;                         ///< Level reward of the won level.
    int _moneyHeadShot = 0;                      ///< Headshot reward of the won level.
    engine::Ref<MaxAds> _ads;                    ///< The ad service, taken at scene start.
    engine::Ref<engine::RectTransform> _reloadTrans;  ///< "Bullets_cont"/"b1" of scope: its width is the magazine.
    engine::Ref<engine::Button> _claimNoAds;          ///< The plain claim button, once chosen.
    engine::Ref<engine::Button> _claimAds;            ///< A multiplied-claim button (editor or the roulette).
    bool _blokedAdsButton = false;                    ///< The plain claim is locked while the bundle is awarded.
    bool _x3_or_x5_wached = false;                    ///< The claim follows a multiplier ad.
    bool _noAdsBtnCheck = false;                      ///< The win window chose the plain claim.
    bool _fillCanceled = false;                       ///< The bundle lock was released once through fillCancel.
    bool _claimed = false;                            ///< A claim has started; every later claim or reward is ignored.
    engine::Ref<engine::Animator> _reloadAnim;        ///< The animator of reloadBar.
    engine::Ref<UIResourceParticlesFx> particlesFx;   ///< The currency-fly effect.
    engine::Ref<engine::GameObject> crossCivilOrAssistent;  ///< Scope warning for a civilian or ally under the cross.
    engine::Ref<engine::GameObject> _leaderBoardCanvas;     ///< The league canvas, made on use.
    engine::Ref<LeaderBoard> _leaderBoard;                  ///< League table, child 0 of the league canvas.
    engine::Ref<LeaderboardPopUp> _leaderBoardPopUp;        ///< Season-end popup, child 1 of the league canvas.
    engine::Ref<engine::GameObject> _shop;                  ///< The shop window, made on first use.
    engine::Ref<engine::GameObject> _restartWindows;        ///< The restart window, made on first use.
    engine::Ref<engine::GameObject> _rate_windows;          ///< The rate window, made on first use.
    engine::Ref<engine::GameObject> _settingWindows;        ///< The settings window, made on first use.
    engine::Ref<engine::GameObject> _attention_update;      ///< Badge of the lobby upgrade button.
    int _curveCurrentLevel = 0;                             ///< The curve-bullet mission being played.
    bool _leaderBoardBackAdded = false;                     ///< The table's back handler is in place.

    /// The revolver ammunition group (shown by the first-person camera at the first shot).
    engine::GameObject* PistolBullCount() const { return _pistolBullCount.get(); }
    /// The currency-fly effect.
    UIResourceParticlesFx* ParticlesFx() const;

    // ----- life -----
    /// Registers in the locator, finds its labels and bars, sets up badges, gold and the league.
    void Awake() override;
    /// Contract label, counters, the claim-button poll, the daily-reward button, the friends' bar.
    void Start() override;

    // ----- lobby and HUD -----
    /// The lobby disappears: its objects, the skip-level offer and (not in curve-bullet levels) the footer.
    void HideAndShowAllElementOnStartLevel();
    /// Money and gold labels := the compact forms of the level controller's Money and MoneyGold.
    void setMoneyUI();
    /// Money was spent: the coin pops and the label counts down over 60 frames.
    void spendMoneyUI(int count);
    /// Money was given: the coin pops and the label counts up over 60 frames.
    void setMoneyGiftAds(int count);
    /// Bandit counter "k/n" with k clamped to 0..n; the check mark when k is exactly n.
    void setEnemyTextUI(int enemyInLevel, int killEnemyCount);
    /// The target's check mark.
    void setTargetDeadUI();
    /// The boss marks of the lobby and HUD; sets the level controller's IsBoss.
    void setBossUi();
    /// Shows the canvas child "SkipLevel": the object, its image, its button and its "Text".
    void showSkipBtn();
    /// Hides the same four.
    void hideSkipBtn();
    /// Hides the shop and upgrade buttons, then starts the rewarded skip-level flow.
    void btnSkipLevelStart();
    /// One shot fired, `num` shots left: a bullet icon hides (Bonus) or the bar narrows to num × 60.
    void setAmoUI(int num);
    /// The magazine was refilled.
    void reloadAmoUi();
    /// Shows the reload bar at the hero's reload speed.
    void enableReloadBar();
    /// Shows the reload bar at speed 1 (dual revolvers).
    void enableReloadBarPistols();
    /// Hides the reload bar.
    void DisableBar();
    /// The scope's muzzle flash: alpha 1, fading to 0 over 0.2 s of game time, then hidden.
    void ShowFlareShot();
    /// Shows (true) or hides the warning marker; nothing while the level is lost by a friend's
    /// death, without a marker, or when it already shows the requested state.
    void SetPricelColor(bool warning);
    /// lastChance active := val.
    void ShowOrHideLastChance(bool val);
    /// Curve-bullet shots left: 3 shows "b2".."b4", 2 "b3", "b4", 1 "b4", anything else none.
    void SetSlowBulletUi(int count);
    /// "Health" of shotWindows active := show.
    void SlowBulletHideOrShowUi(bool show);
    /// Registers an enemy's off-screen arrow (sniper and curve-bullet levels).
    void AddEnemyArrow(Human* enemy);
    /// Removes an enemy's off-screen arrow.
    void RemoveEnemyArrow(Human* enemy);
    /// Gives the curve-bullet arrows their camera and flight controller.
    void SetCameraForArrows(engine::Camera* camera, SlowmoBulletFlyController* slowmoBulletFlyController);
    /// Activates the canvas's direct child `objName`, if there is one.
    void ShowObject(std::string_view objName);
    /// Deactivates the canvas's direct child `objName`, if there is one.
    void HideObject(std::string_view objName);
    /// The settings window exists and is active.
    bool getSettingEnable() const;
    /// The shop window exists and is active.
    bool ShopIsActive() const;
    /// Destroys the canvas child "RELOAD_Button" if present.
    void blockRestart();
    /// Opens the no-internet window (made on first use) and pauses the level.
    void showInternetOff();
    /// The challenge popup through the popup queue (nothing for a switched-off deathmatch).
    void OpenPopupChalange(ChalengeDataDescription::TypeChalange typeGame);
    /// Does nothing.
    void ShowChalangeBtn() {}
    /// The daily-reward button with its badge, its click rewired to open the window directly.
    void ShowOrHideDailyRewardBtn(bool val);
    /// The shop badge, outside curve-bullet levels.
    void CheckShopAttendens();
    /// Restarts the upgrade-badge check.
    void CheckAttapmtUpdate();
    /// Opens the league table (or the season-end popup when the season has ended).
    void OpenLeaderBoard();
    /// Hides the league table if it exists; leaves pause alone.
    void CloseLeaderBoard();
    /// The season-end popup through the popup queue.
    void OpenLeaderBoardPopUp();
    /// Fades to the deathmatch scene.
    void StartIO();
    // Buttons of the lobby (bound in the editor).
    /// The shop window (the registry's SHOP template, made inactive without a parent once).
    void openShop();
    /// The settings window (made on first use); pauses and hides the footer.
    void showSettingUI();
    /// The restart window (made on first use); pauses.
    void showRestartWindows();
    /// The rewarded free-money flow.
    void showAdsFreeMoney();

    // ----- result windows and the claim -----
    /// The level is won: stores the rewards, shows the level marks, and after waitToWin seconds
    /// of game time fills and shows the win window with its claim area.
    void winUI(int moneyLeevl, int moneyHeadShot);
    /// The level is lost: after 0.2 s (escape, friendly fire) or waitToLose one lose window.
    void LoseUI();
    /// The claim: destroys both claim buttons, starts the flights, sends "result_window". Runs once
    /// per win: a second call (or a second reward) is ignored.
    void claimOn();
    /// The multiplied claim: new reward texts, a burst of coins from the ad button, then claimOn.
    void claimOnX3Ads(int moneyLeevl, int moneyHeadShot);
    /// The roulette's claim after its ad: both rewards times `milt`, truncated.
    void ClaimOnMiltiply(float milt, engine::Button* btnAds);
    /// Level reward plus headshot reward.
    int FullRewardWinMoney() const { return _moneyLeevl + _moneyHeadShot; }
    /// The rewarded flow "bonus_x" + count of a multiplied-claim button.
    void showAdsXX(int count);
    /// Shows the upgrade window over the win window (which fades out).
    void openUpdateWindows();
    /// Closes the upgrade window; after a win, the level controller's next-level sequence.
    void closeUpdateWindows();
    /// The rate window (made on first use) in place of the win window.
    void showStartWindows();
    /// Forwards to the upgrade window's bullet offer (when its controller is present).
    void showAdsBullet();
    /// Forwards the bullet reward to the upgrade window (when its controller is present).
    void bulletAdsComplite();
    /// Locks the plain claim while the bundle is awarded.
    void blockButtonFilledConteyner();
    /// Releases that lock.
    void UnblockButtonFilledConteyner();
    /// Releases the lock, once per scene.
    void fillCancel();
    /// The rewarded bundle flow.
    void showFillAds();
    /// The bundle ad paid: releases the lock.
    void FillAdsComplited();
    /// Continue button of the plain lose window: hides it, then the rewarded continue.
    void continueWithAdsUi();
    /// Continue button of the escape window: hides it, then the rewarded continue.
    void continueWithAdsEscapeUi();
    /// Restart without an interstitial.
    void RestartWindowsBtn();
    /// Hides the escape window if it exists (the revive).
    void HideLoseWindowsEscape();

    static void Bind(engine::ClassInfo<MainUI>& c);

private:
    void SetSkipBtn(bool shown);
    void ShowReloadBar(float speed);
    void Pause(bool paused);
    bool UpgradeWindowFollows() const;
    /// The queue's opening step of a registry popup: made under the canvas, `Init(type)` by name, pause.
    void OpenQueuedPopup(WindowsNameEnum::Name name, PrefabWindowsUiConteyner::PrefabTypeEnym kind, int type);

    // Calls into the level's other services (hero, level controller, footer, currency fly, tweens).
    int DefenceCivilians() const;
    void PopCoin();
    int HeroAmmoAmount() const;
    float HeroReloadSpeed() const;
    int WorldId() const;
    void BurstFromAdButton(engine::GameObject* start);
    void StartClaimFlights(const std::array<int, 4>& wanted, const std::shared_ptr<std::array<int, 4>>& arrived);
    void AddLevelCards();
    void SendSoftCurrency(int amount);
    void SetArcadeReward();
    void NextLevel();
    void FooterCall(std::string_view method);
    void FadeOutWinWindow(std::function<void()> done);

    void SetMatch();
    engine::Routine CheckUpdateAttention();
    engine::Routine ClaimButtonPoll();
    engine::Routine AdsXXPoll();
    engine::Routine MoneyCounter(int from, int count);
    engine::Routine WinWindowAfterWait();
    engine::Routine LoseWindowAfterWait();
    engine::Routine ClaimRoutine();
    void FillWinWindow();
    void ChooseClaimArea();
    void SendResultWindow();
    engine::GameObject* MakeWindow(engine::Ref<engine::GameObject>& slot, std::string_view resource);
    void CreateLeaderBoardCanvas();
    engine::Coroutine _updateAttention;
    engine::Coroutine _moneyCounter;
};
