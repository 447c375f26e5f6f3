#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Record.h"
#include "engine/math/DateTime.h"
#include "engine/math/Vector3.h"
#include "game/Arcade/Shooter/LevelList.h"
#include "game/UI/WindowsNameEnum.h"
#include "game/campaign/newEnemy/EmonjiAnimController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/AdSubscription.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/EventParameters.h"
#include "game/foundation/Save.h"
#include "game/scripts/arcade/core/SaveArcade.h"

class Human_v2;
class CivilHumans;
class Shelters;
class WaveManager;
class LootSystemController;
class EnemiesVisibilityManager;
class HeroController;
class MainUI;
class CameraControll;
class CameraControllFps;
class MaxAds;
namespace engine {
class AudioSource;
class Sequence;
}  // namespace engine

/// The campaign level controller: one per level scene. Holds the live save record and the
/// level's type, counters, flags and people. Other components reach it through `gameController`.
///
/// Its members come in walls: the fields the scene supplies, the save mirror (copied both ways by
/// SaveMirror's one table), the running level's state that actors and windows set, and, private,
/// the counters only the controller changes and the level's people, who register through
/// `Register`. Properties of the original are accessor functions of the same name: read-write ones
/// return a reference to the field (`gc->CurrLevel() = 5`), read-only ones a value.
class GameController : public engine::Component {
public:
    /// The level's type, set per scene.
    enum class GameTypes : std::int32_t {
        Sniper = 0,      ///< Campaign sniper level.
        Bonus = 1,       ///< First-person dual revolvers.
        Gatling = 2,     ///< Mounted gatling.
        Cannon = 3,      ///< Mounted cannon.
        Pistol = 4,      ///< Third-person pistols.
        SlowBullet = 5,  ///< Curve-bullet level.
    };

    /// The most recently created controller (set in Awake, never cleared).
    static inline engine::Ref<GameController> gameController;

    // ----- fields the scene supplies (content sets them by name; see Bind) -----
    GameTypes gameType = GameTypes::Sniper;  ///< The level's type.
    engine::Vector3 phiziks{0, -9.8f, 0};    ///< Gravity while the level runs, m/s².
    float waitToWin = 2;                     ///< Seconds before the win window opens.
    float waitToLose = 3;                    ///< Seconds before the lose window opens.
    int maxHPHero = 100;                     ///< The hero's maximum hit points; the saved `heroHealth` once loaded.
    int damageHero = 80;                     ///< The hero's damage; the saved `heroDamage` once loaded.
    float timeToDamage = 0;                  ///< The hero's exposure delay in seconds; 0 means 2.5.
    int maxHPEnemy = 100;                    ///< Enemy hit points in the mounted-weapon levels.
    int damageEnemy = 20;                    ///< Damage of one enemy shot.
    int BossMaxHPEnemy = 500;                ///< Boss hit-point base.
    bool Is3DWalking = false;                ///< Read by the actors' movement.
    int _moneyForLevel = 100;                ///< Base level reward before the multiplier.
    float enemyMidleDistance = 30;           ///< Aiming distance of the mounted weapons, metres.
    bool isEscapeLevel = false;              ///< The level has an escaping target.
    engine::Ref<engine::GameObject> hero;    ///< The hero's model (child "fbi": the body).
    engine::Ref<engine::GameObject> sheadShotEff;        ///< Headshot particle effect.
    engine::Ref<engine::GameObject> CritEffect;          ///< Critical-hit particle effect.
    engine::Ref<engine::GameObject> SuperCritEffect;     ///< Super-critical-hit particle effect.
    engine::Ref<engine::GameObject> TargetForWindows;    ///< The wanted poster's body.
    engine::Ref<engine::GameObject> HatConteiner;        ///< The wanted poster's hat holder.
    engine::Ref<LootSystemController> _lootSystemMoney;  ///< Money kill-reward burst, or none.
    engine::Ref<LootSystemController> _lootSystemGold;   ///< Gold kill-reward burst, or none.
    engine::Ref<LootSystemController> _lootSystemCard;   ///< Card kill-reward burst, or none.

    // ----- the save mirror -----
    // The live record and the controller's copies of its most used members. The copies are the
    // truth until saveGame; SaveMirror's one table copies them both ways (`maxHPHero` and
    // `damageHero` above are copies too). A new copy goes into that table.
    Save _saveGame;          ///< The live save record.
    SaveArcade _saveArcade;  ///< The arcade save as read at creation; never written from here.
    int _money = 0;
    int _moneyGold = 0;
    int _currLevel = 1;
    bool _musicEnable = true;
    bool _vibroEnable = true;
    float _timeToDamageHeroHelp = 0;
    engine::io::NullableString timeToCloseStar = std::string();
    engine::io::NullableString timeToShowPopUp = std::string();
    bool closeStar = false;
    bool doNotShowStar = false;
    bool setGDPR = false;
    bool adsOff = false;
    int bulletRifl = 4;
    std::optional<engine::io::ArrayList> queueBandle;
    bool isHealUpdateBundle = false;
    bool isReloadUpdateBundle = false;
    bool isHealUpdateInUpdateWindows = false;
    std::optional<std::vector<bool>> openSkinPers;
    std::optional<std::vector<bool>> openSkinRiffle;
    std::optional<std::vector<bool>> openSkinPersThreeSlot;
    std::optional<std::vector<bool>> openSkinRiffleThreeSlot;
    std::optional<std::vector<bool>> openSkinFace;
    int currSkinPers = 1;
    int currSkinRiffle = 1;
    int currFace = -1;
    int heroHealthLevel = 1;
    int heroDamageLevel = 1;
    float aimSpeed = 30;
    float reloadSpeed = 1;
    int aimSpeedLevel = 1;
    int reloadSpeedLevel = 1;
    int damageLevelExp = 1, damageLevelExpMax = 1, damageLevelExpInner = 0;
    int healLevelExp = 1, healLevelExpMax = 1, healLevelExpInner = 0;
    int reloadSpeedLevelExp = 1, reloadSpeedLevelExpMax = 1, reloadSpeedLevelExpInner = 0;
    int aimSpeedLevelExp = 1, aimSpeedLevelExpMax = 1, aimSpeedLevelExpInner = 0;
    float multiMoney = 5;
    engine::io::NullableString CurrCostUpdate = std::string();  ///< Price of the next damage upgrade, as text.
    engine::io::NullableString LastCostUpdate = std::string();  ///< Price of the previous one, as text.
    int levelCountForAds = 0;
    bool showAdsXX = false;
    bool canShowRateIs = false;
    bool winLevelForQuest = false;

    // ----- the running level's state that the actors and windows set directly -----
    bool LoseFriends = false;                                  ///< Every ally died (read by the hero and the windows).
    int CurrLevelScoreLeaderBoard = 0;                         ///< Grows by each killed enemy's maximum hit points.
    engine::Ref<engine::GameObject> LastDeadCivilOrFriends;    ///< The civilian or ally that died last.
    std::vector<WindowsNameEnum::Name> AnyWindowsIsOpenQueue;  ///< The popup queue.
    bool pause = false;  ///< A lobby window is open; actors freeze their animation.
    bool FooterHididng = false;
    bool NewShopTutorStart = false;
    bool SlowBulletStart = false;                      ///< A curve-bullet flight is under way.
    bool SlowBulletBonusLevelStart = false;            ///< A curve-bullet launch is under way.
    engine::Ref<engine::AudioSource> backGraundMusic;  ///< The scene's music ("soundBack"), or none.

    // ----- events (no arguments) -----
    engine::Event<> OnAttemptEvent;           ///< The level alarm, once.
    engine::Event<> onNextWaveStartEvent;     ///< One frame after a wave manager released its next wave.
    engine::Event<> OnGoldUpdateEvent;        ///< Gold was spent.
    engine::Event<> OnShelterDamageEvent;     ///< A shelter or an ally was hit.
    engine::Event<> OnShelterNextPhaseEvent;  ///< A defending civilian reached a defence checkpoint.

    // ----- lifecycle -----
    /// The creation sequence: the scene's hero values kept, the save loaded and repaired, the
    /// arcade save read, `gameController` set, the exposure delay, the biome and hit-point
    /// settings (created when missing and kept across loads), the hit-point record and, in sniper
    /// levels, the enemy set-up.
    void Awake() override;
    /// The scene-start sequence: gravity, frame rate, music, services, counting, "main_window",
    /// the restart marker, the lobby offers, loot and the unfinished-level report.
    void Start() override;
    /// Advances the level timer and runs the win and loss test.
    void Update() override;
    /// Gravity back to what it was before the level.
    void OnDestroy() override;
    /// Notes the level's progress (and the hero's health) for the unfinished-level report.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ----- save (the save mirror above is copied both ways) -----
    /// Reads the save file (a new record when missing), takes the copies and repairs missing
    /// lists and out-of-range hero values in a fixed order; writes the file back when it
    /// repaired anything.
    void loadGame();
    /// Copies the controller's copies back into `_saveGame` (SaveMirror), the play time from the
    /// live counter, and writes the whole save file; a failed write is logged and leaves the
    /// previous file.
    void saveGame();
    /// Reads the arcade save (a new record when missing); nothing is repaired or written.
    void LoadArcadeSave();
    /// Takes what the daily-reward service changed in its own copy of the save: the calendar and
    /// the equipment queue.
    void ReloadSaveGame(const Save& s);

    // ----- the level's alarm, events and effects -----
    /// The level alarm, once per level: every active Human attacks, the skip button hides,
    /// OnAttemptEvent, then every wave manager's FirstShoot.
    void AttamptEnemy();
    /// Raises onNextWaveStartEvent one frame later (a wave manager released its next wave).
    void SentNextWaveStart();
    /// Raises OnShelterDamageEvent.
    void ShelterOrPiuPiuAttaking();
    /// Raises OnShelterNextPhaseEvent.
    void ShelterNextPhase();
    /// A headshot at `position`: counted; its effect plays when `play` (held back during a
    /// curve-bullet flight).
    void sheadShot(engine::Vector3 position, bool play);
    /// Plays the held-back headshot effects once each, then forgets them.
    void HeadShotSlowCachePlay();
    void CritEffectPlay(engine::Vector3 position);
    void SuperCritEffectPlay(engine::Vector3 position);
    /// The money effect of a kill (a binding in the scene).
    void MoneyEffectKill(engine::Vector3 position);
    /// Every civilian, then every ally shows the emoji `kind`.
    void ShowEmodjiAllCivil(EmonjiAnimController::EmodjiTypeEnum kind);
    /// The same with the kind's number (smile = 0, cry = 1).
    void ShowEmodjiAllCivil(int kind) { ShowEmodjiAllCivil(static_cast<EmonjiAnimController::EmodjiTypeEnum>(kind)); }
    /// Hides "Level_stuff"/"helper", the tutorial pointer, when there is one.
    static void TryDeleteHelper();
    /// The fifteen-level world of the active scene's number (0 … 4); 0 when the name has no digits.
    int getWorldId() const;
    /// The world of a scene name: its digits read as a number, 1-15 → 0 … 61+ → 4; 0 without digits.
    static int WorldOfSceneName(std::string_view sceneName);
    /// The current controller's camera level-end flag (first-person in Bonus levels, else the
    /// sniper camera's); false without a controller. Enemies stop shooting while it is true.
    static bool LevelEnd();
    /// Dresses the hero in the current skin and rifle (nothing in Bonus levels).
    void swichHeroAndSkin();
    /// Counts the level's people under "Level_stuff"/"human" and the shelters.
    void setCountEnemyInLevel();
    /// Creates the biome settings from their template when none exist, kept across loads.
    void CheckBiomSetting();
    /// The member's name as the game prints it ("SlowBullet").
    static std::string EnumName(GameTypes type);
    /// Marks the milestones of levels below `currLevel` sent, so a record made late still sends
    /// the next ones in order.
    static void MarkPassedMilestones(AppFlyerSendEventLevelArchiveSave& record, int currLevel);
    /// The physics step outside slow motion, seconds.
    static constexpr float kBasePhysicsStep = 0.02f;

    // ----- outcome -----
    /// The per-frame win and loss test.
    void chechWinAndLose();
    /// A counted bandit died.
    void enemyIsDead();
    /// The target or the boss died.
    void targetIsDead();
    /// A civil-role Human died: the next test loses.
    void civilIsDead();
    /// The hero's hit points ran out (once).
    void heroDead();
    /// The escaping target reached its zone.
    void saveZonaLose();
    /// Every civilian or every ally is dead: true once, with slow time and the camera flight.
    bool CheckLoseCivilAll();
    /// Half speed for one second of game time; calls that overlap share one end, and the physics
    /// step comes back to its base 0.02 s.
    void slowTime();
    /// The win, once.
    void win();
    /// The loss (nothing once the level is won).
    void lose();
    /// A curve-bullet kill: wins when the target and every counted bandit are dead.
    void ChechWinSlowBullet();
    void WinSlowBulletEnd();
    void CheckLoseSlowBullet();
    /// Restarts the level (`sendEvent` is not used), with an interstitial at `placement` when
    /// `showInter` and the pacing allow one.
    void restart(bool sendEvent, bool showInter, std::string_view placement);
    /// After a restart: offers the skip-level button once a rewarded ad is ready.
    void checkLoseThisLevel();
    /// Destroys the restart marker "loseThisLevel" when there is one.
    static void deleteLoseThisLevel();

    // ----- rewards, grants and level exit -----
    /// The level's reward times `x`: `_moneyForLevel` and `_tempMoney`, shown and claimed.
    void setXXMoney(int x);
    /// The level's cards into the save (the texts are not used).
    void SetAllCardToWinLevel(std::string_view category, std::string_view itemId);
    /// `count` cards of `colour` into the save, never below 0; not written.
    void SetCart(CardsData::CardTypeEnum colour, int count, std::string_view category, std::string_view itemId);
    /// Spends money: refused (logged, nothing changes) when it would go below zero; saved,
    /// shown and reported as "soft_currency".
    void moneySpend(int amount, std::string_view category, std::string_view itemId);
    /// Spends gold: refused (logged) when it would go below zero; OnGoldUpdateEvent, saved.
    void SpendMoneyGold(int count, std::string_view category, std::string_view itemId);
    /// Gold from a shot collectible.
    void SetCollectebleGold(int value);
    /// The free-money gift: `Money` += 300, saved, shown 0.5 s later.
    void setAdsMoney();
    /// The revive after the rewarded continue.
    void continueWithAds();
    /// The skip-level reward: every counted bandit and the target die.
    void skipLevelRewards();
    /// The equipment bundle after its rewarded ad.
    void setBandleRevart();
    /// The heal or damage offer after its rewarded ad.
    void setHealOrDamageAdsComplite();
    /// One reload upgrade, saved.
    void setReloadAdsComplite();
    /// One aim upgrade, saved.
    void setAimAdsComplite();
    /// One more bullet in the magazine, kept within 4 … StaticSetting::MaxBulletLevel; saved.
    void setBulletComplite();
    /// One upgrade step of "heal", "damage", "reload" or "aim" (`value` truncated where an integer
    /// is added); any other name does nothing. The file is not written.
    void setSkillUpdate(std::string_view name, float value);
    /// Preference "weaponBoost" := 100.
    static void SetWeaponBoostUpgrade();
    /// The interface's ad-button flag: set and saved / read.
    void saveShowAds(bool flag);
    bool ShowAds() const { return showAdsXX; }
    /// Skin `id` in use, saved, the hero dressed.
    void SetSkinPers(int id);
    void swichSkinPers(int id);
    /// Rifle `id` in use, saved, the hero dressed.
    void SetSkinRiffle(int id);
    /// As SetSkinRiffle, then the hit-point floor follows the new damage.
    void swichSkinRiffle(int id);
    /// Face `id` owned and in use, saved.
    void OpenFace(int id);
    /// Face `id` in use (−1 none), saved.
    void SwichFace(int id);
    /// Continue to the next level: the marker goes, an interstitial may show, then the rate
    /// window or the next level.
    void winBtn();
    /// The rate window's answer: never again; 5 stars opens the store page; next level.
    void rate(int stars);
    /// The rate window closed without rating: noted with the time; next level.
    void rateClose();
    /// The rate window never shows again; saved.
    void doNotStartTrue();
    /// Loads the scene of `CurrLevel` (folded past 75) behind the fade.
    void winAndLoadScreen();
    /// The build index that plays campaign level `level`: past 75 it folds back by 45 (76 → 31).
    static int SceneOfLevel(int level);
    /// Whether the rate window opens on continuing after a win (CurrLevel is already the next level).
    bool RateWindowDue() const;
    /// The curve-bullet level's exit: as winAndLoadScreen.
    void ReturnOnExitSlowBulletMod();
    /// Fades out and loads the scene `name` (or build index `index`) through "prebaf/Canvas_fade".
    static void LoadScreneFade(std::string_view name);
    static void LoadScreneFade(int index);
    /// LoadScreneFade(name) for a button's bound call (the lobby's "Button_arcade").
    void LoadScreneFadeByName(std::string name) { LoadScreneFade(name); }
    /// Developer: the hero's damage and damage level, saved (only with the developer switch).
    void SetDebugHeroDamage(int damage, int level);
    /// Developer: the win with a short wait and the footer hidden.
    void delevelopWin();
    /// Developer: the next level with the multiplier raised, saved and loaded.
    void developNexLevel();

    // ----- enemy and loot set-up -----
    /// The save's enemy hit-point record, built when missing; the settings created when missing.
    void CheckLevelHpSystem();
    /// Raises the growth level of the ordinary kinds and the pit boss to the hero's damage.
    void CheckAndSetEnemyNormalLevel();
    /// Sniper levels: the balancer's thinning and second hit-point kind; removed enemies go.
    void RandomizeEnemyHPSystem();
    /// Adds the health-bar visibility manager with every enemy (but hiding ones) and civilian.
    void InitEnemyVisibleManager();
    /// Prepares the three kill-reward bursts and spreads gold and cards.
    void InitLootSystem();
    /// One gold pickup per listed enemy: 3 on the main carrier, the rest spread, at most 2 each.
    void DistributionGold();
    /// The level's cards, drawn from the level number (the same on every replay).
    void DistributionCard();
    /// Whether the shot enemy is the last one (on a boss level: whether the next hit kills him).
    bool IslastEnemy() const;
    /// Places the moving super-headshot targets (sniper levels from level 3).
    void SuperPricelLogicCheck();
    /// Starts the slow-motion cinema countdown at `count` − 1 when it is not running.
    void CheckSlowCinemaStart(int count);
    int GetSlowBulletCinemaCountLevelShot() const;
    /// A short slow-motion pulse on real time: 0.3 and back to 1.
    void TurnOnSlowMo();
    /// Time scale := `value`, physics step := `value` × 0.02.
    static void SetSlowMoValue(float value);

    // ----- popups, challenges and lobby offers -----
    void LoadChalangePopUpData();
    void CheckFirstDataCuveBullet();
    void CheckFirstDataShooting();
    void CheckFirstDataDeathMatch();
    void TryToShowDailyReward();
    void TryShowPopupBonisLevel();
    void TryShowPopapChalange();
    void InitFooterBnt();
    void TryShowTutorNewShop();
    /// The developer menu and its testers (developer builds, outside curve-bullet levels).
    void CheckDevMenuCanOpen();
    /// The player postponed the popup of `type`.
    void PopupClickLater(ChalengeDataDescription::TypeChalange type);
    void PopupSlowBullerTryNow();
    void PopupShooterTryNow();
    void PopupDeathMatchTryNow();
    /// The footer's challenge tab: some mode's start level is reached.
    bool CanShowChalangeBnt() const;
    /// The footer's challenge attention mark: some mode's current mission is open.
    bool CanShowChalangeAttempt() const;
    /// The arena contracts of the text asset "json/contracts"; none when it is missing or bad.
    static std::optional<std::vector<LevelList::Contracts>> LoadContractsFromJson();

    // ----- level analytics -----
    /// Sends an analytics event through the common builder with this controller's save.
    void SendEvent(std::string_view name, EventParameters parameters);
    /// The first aim of the level: "level_start" (or "curve_bullet_start"); "levelStart" noted.
    void SendEventLevelStart();
    void SendEventLevelStartCurve();
    void SendEventLevelFinishCurve(int n, std::string_view result);
    /// "level_finish" of a restart or loss.
    void SendEventLevelFinishRestart();
    /// Curve-bullet levels: the closing event prepared for the unfinished-level report.
    void PackForAnaliticCurve();
    /// Reports a level that was left by closing the app, and clears the note.
    void CheckClosedGameBefore();
    void SendSoftCurency(int amount, std::string_view category, std::string_view itemId);

    // ----- the level's people: each registers itself (or is registered by the scene-start count) -----
    /// Adds a wave manager to `EnemiesPacks`; each manager calls it when it is created.
    void Register(const engine::Ref<WaveManager>& manager);
    /// Adds a person: an ally (`Human::ItIsGoodMan`) to `AllFriends`, anyone else to `AllEnemy`.
    void Register(const engine::Ref<Human>& human);
    /// Adds a civilian to `AllCivil`.
    void Register(const engine::Ref<CivilHumans>& civilian);
    /// Adds a shelter to `AllShelters` (which is none until the first one).
    void Register(const engine::Ref<Shelters>& shelter);
    // A null or already listed entry is ignored by each of them.

    // ----- music -----
    /// Pauses the level's music when it plays; nothing without music.
    void stopMusic();
    /// Sets the music's volume to the listener volume and resumes it when it is not playing.
    void playMusic();

    // ----- properties -----
    int& CountAmo() { return _countAmo; }
    int& CurrLevel() { return _currLevel; }
    int& Money() { return _money; }
    int& MoneyGold() { return _moneyGold; }
    bool& MusicEnable() { return _musicEnable; }
    bool& VibroEnable() { return _vibroEnable; }
    bool& LoseEscape() { return _loseEscape; }
    bool& TargetDead() { return _targetDead; }
    float& TimeToDamageHero() { return _timeToDamageHero; }
    engine::Ref<::MainUI>& MainUI() { return _mainUI; }
    std::optional<std::vector<bool>>& OpenSkinPers() { return openSkinPers; }
    std::optional<std::vector<bool>>& OpenSkinPersThreeSlot() { return openSkinPersThreeSlot; }
    std::optional<std::vector<bool>>& OpenSkinRiffle() { return openSkinRiffle; }
    std::optional<std::vector<bool>>& OpenSkinRiffleThreeSlot() { return openSkinRiffleThreeSlot; }
    const std::optional<std::vector<bool>>& OpenSkinFace() const { return openSkinFace; }
    std::optional<std::vector<bool>>& OpenSkinFace() { return openSkinFace; }
    int& CurrSkinPers() { return currSkinPers; }
    int& CurrSkinRiffle() { return currSkinRiffle; }
    int CurrFace() const { return currFace; }
    bool& SetGDPR() { return setGDPR; }
    bool& LevelWIN() { return _levelWIN; }
    bool LevelWIN() const { return _levelWIN; }
    int& BulletRifl() { return bulletRifl; }
    std::optional<engine::io::ArrayList>& QueueBandle() { return queueBandle; }
    float& AimSpeed() { return aimSpeed; }
    float& ReloadSpeed() { return reloadSpeed; }
    int& ReloadSpeedLevel() { return reloadSpeedLevel; }
    int& AimSpeedLevel() { return aimSpeedLevel; }
    int& HeroHealthLevel() { return heroHealthLevel; }
    int HeroDamageLevel() const { return heroDamageLevel; }
    int& ReloadSpeedLevelExp() { return reloadSpeedLevelExp; }
    int& ReloadSpeedLevelExpInner() { return reloadSpeedLevelExpInner; }
    int& ReloadSpeedLevelExpMax() { return reloadSpeedLevelExpMax; }
    int& AimSpeedLevelExp() { return aimSpeedLevelExp; }
    int& AimSpeedLevelExpMax() { return aimSpeedLevelExpMax; }
    int& AimSpeedLevelExpInner() { return aimSpeedLevelExpInner; }
    int& DamageLevelExp() { return damageLevelExp; }
    int& DamageLevelExpMax() { return damageLevelExpMax; }
    int& DamageLevelExpInner() { return damageLevelExpInner; }
    int& HealLevelExp() { return healLevelExp; }
    int& HealLevelExpMax() { return healLevelExpMax; }
    int& HealLevelExpInner() { return healLevelExpInner; }
    float& MultiMoney() { return multiMoney; }
    bool& IsBoss() { return _isBoss; }
    bool IsBoss() const { return _isBoss; }
    int LevelCountForAds() const { return levelCountForAds; }
    bool IsAttempt() const { return _isAttempt; }
    ::HeroController* HeroController() const { return _hc.get(); }
    CameraControll* CameraController() const { return _camContr.get(); }
    int MaxHPHero() const { return maxHPHero; }
    int StartHeroDamage() const { return startHeroDamage; }
    int StartHeroHealth() const { return startHeroHealth; }
    /// The wave managers in the order they registered (Register adds to it).
    const std::vector<engine::Ref<WaveManager>>& EnemiesPacks() const { return enemiesPacks; }
    int CountEnemy() const { return _countEnemy; }
    int CountKillEnemy() const { return _countKillEnemy; }
    float EnemyMidleDistance() const { return enemyMidleDistance; }
    Save& GetSave() { return _saveGame; }
    const Save& GetSave() const { return _saveGame; }
    int HeadShotCount() const { return _headShot; }
    SaveArcade& GetSaveArcade() { return _saveArcade; }
    /// The headshot part of the level reward, reckoned by the win.
    int TempMoney() const { return _tempMoney; }
    /// Game-time seconds since the scene started.
    float TimerLevelPlay() const { return _timerLevelPlay; }
    /// The save's enemy hit-point record, or null before it is built.
    LevelHpSystemEnemy* LevelHpSystem();
    LootSystemController* LootSystemMoney() const { return _lootSystemMoney.get(); }
    LootSystemController* LootSystemGold() const { return _lootSystemGold.get(); }
    LootSystemController* LootSystemCard() const { return _lootSystemCard.get(); }
    bool& IsEscapeLevel() { return isEscapeLevel; }
    bool GoldUpgradesOn() const { return _goldUpgradesOn; }
    int AllEnemyOnStartLevel() const { return _allEnemyOnStartLevel; }
    int CardToRewardLevelCount() const { return _cardToRewardLevelCount; }
    CardsData::CardTypeEnum CardToRewardLevelType() const { return _cardToRewardLevelType; }
    bool DeathMatchOn() const { return _deathMatchOn; }
    bool& PopupWindowsBonusLevelIsOpen() { return _popupWindowsBonusLevelIsOpen; }
    /// The shop tutorial holds the camera while it runs (until the footer ends it).
    bool CanShowTutorForNewShop() const { return _canShowTutorForNewShop && NewShopTutorStart; }
    /// Every person but the allies, civil-role humans included, in registration order.
    const std::vector<engine::Ref<Human>>& AllEnemy() const { return _allEnemy; }
    /// The allies.
    const std::vector<engine::Ref<Human_v2>>& AllFriends() const { return _allFriends; }
    /// The civilians.
    const std::vector<engine::Ref<CivilHumans>>& AllCivil() const { return _allCivil; }
    /// The shelters, or none in a level without them.
    const std::optional<std::vector<engine::Ref<Shelters>>>& AllShelters() const { return _allShelters; }
    /// Gold of the level: the reward's gold plus the collected gold.
    int MoneyGoldForLevel() const { return _moneyGoldForLevel + _collectebleGold; }
    /// Revives bought in this level.
    int ContinueThisLevel() const { return _continueThisLevel; }

    static void Bind(engine::ClassInfo<GameController>& c);

private:
    // ----- the running level's counters: only the controller changes them (read through the properties) -----
    int _maxLevel = 75;              ///< StaticSetting::MaxLevel, copied at creation.
    int startHeroDamage = 80;        ///< The scene's damageHero before the save was loaded.
    int startHeroHealth = 100;       ///< The scene's maxHPHero before the save was loaded.
    float _timeToDamageHero = 2.5f;  ///< Exposure delay in use, seconds.
    float _timerLevelPlay = 0;       ///< Game-time seconds since the scene started.
    int _countEnemy = 0;             ///< Counted bandits.
    int _countKillEnemy = 0;         ///< Counted bandits that died.
    int _allEnemyOnStartLevel = 0;   ///< Counted bandits plus targets and bosses.
    bool _targetDead = false;
    bool _civilDead = false;
    bool _levelWIN = false;
    bool _loseEscape = false;
    bool _isAttempt = false;                          ///< The level alarm has gone up.
    bool _isBoss = false;                             ///< The level has a boss.
    engine::Ref<Human> _bossObj;                      ///< The boss, when there is one.
    engine::Ref<engine::GameObject> _targetObj;       ///< The level's target, found one frame after the start.
    int _headShot = 0;                                ///< Headshots so far.
    std::vector<engine::Vector3> _headShotSlowCache;  ///< Headshot positions held back during a curve-bullet flight.
    int _continueThisLevel = 0;                       ///< Revives bought in this level.
    int _tempMoney = 0;
    int _moneyGoldForLevel = 0;
    int _collectebleGold = 0;
    int _cardToRewardLevelCount = 0;
    CardsData::CardTypeEnum _cardToRewardLevelType = CardsData::CardTypeEnum::blue;
    int _countAmo = 0;  ///< Magazine size, written by the hero.
    bool _canShowTutorForNewShop = true;
    bool _popupWindowsBonusLevelIsOpen = false;
    int _curveLevelStart = 5;
    int _skarrowLevelStart = 10;
    int _deathMatchLevelStart = 20;
    bool _deathMatchOn = true;
    bool _goldUpgradesOn = true;
    engine::Vector3 _startPhiziks{0, -9.8f, 0};  ///< Gravity restored when the controller goes.

    // ----- the level's people (Register adds to them) -----
    std::vector<engine::Ref<Human>> _allEnemy;
    std::vector<engine::Ref<Human_v2>> _allFriends;
    std::vector<engine::Ref<CivilHumans>> _allCivil;
    std::optional<std::vector<engine::Ref<Shelters>>> _allShelters;
    std::vector<engine::Ref<WaveManager>> enemiesPacks;

    // ----- services of the scene, taken from EntitiesLocator when it starts -----
    engine::Ref<EnemiesVisibilityManager> _enemiesVisibilityManager;
    engine::Ref<::HeroController> _hc;
    engine::Ref<::MainUI> _mainUI;
    engine::Ref<CameraControll> _camContr;
    engine::Ref<CameraControllFps> _camFPSContr;
    engine::Ref<MaxAds> _ads;

    // ----- timed parts -----
    std::shared_ptr<engine::Sequence> slowMoSequence;  ///< The running slow-motion pulse, or none.
    float _slowTimeEnd = -1;                           ///< Game time at which the half speed ends; −1 when off.
    bool _slowTimeRunning = false;                     ///< The half-speed routine is under way.
    std::vector<std::string> _warnedAbsent;            ///< Services already reported absent in this scene.

    engine::Routine SlowTimeRoutine();
    engine::Routine FindTargetNextFrame();
    engine::Routine CameraToLastDead();
    engine::Routine CheckLoseThisLevelLater();
    engine::Routine RaiseNextWaveStart();
    /// Shows the interstitial at `placement` when the level and the pacing allow one, then runs
    /// `then` when it closes or fails; without one, runs `then` at once.
    void InterstitialThen(const std::string& placement, std::function<void()> then);
    /// "video_ads_watch" of this controller's interstitial flow.
    void SendInterstitialWatch(std::string_view placement, std::string_view result);
    AdSubscription _interFlow;  ///< The interstitial flow's four callbacks while an ad is up.
    /// The camera's level-end flag of this controller (first-person in Bonus levels).
    bool LevelEndedHere() const;
    /// "weaponBoost" after a win: capped at 120, lowered by 20, floored at 0.
    static void SetWeaponBoostWin();
    /// The current rifle's money bonus of a win (1 without rifle records).
    float RifleBonusReward() const;
    /// "level_finish" of a win.
    void SendEventLevelFinishWin();
    /// The result of a restart or loss: "lose_civil", else "lose_escape", "lose_kill" or "restart".
    std::string RestartResult() const;
    /// The hero's health in percent (100 without a hero).
    int HeroHealthPercent() const;
    /// "progress" and "hp_for_close" for the unfinished-level report.
    void NoteProgressForClose();
    engine::Routine ShowMoneyGiftLater();
    /// When the rate window was closed without rating; none when never (or unreadable).
    std::optional<engine::DateTime> RateWindowClosedAt() const;
    /// The scene change of a restart: the marker, the crit cycle, "levelStart", the reload.
    void RestartSceneChange();
    void FindTarget();
    void copyMeshData();
    /// The progress of the counted bandits in percent (0 without any).
    int ProgressPercent() const;
    /// "bonus", "boss" or "normal".
    std::string LevelTypeForEvents() const;
    /// The curve-bullet mission now played (the first record), or 0.
    int CurveMission() const;
    /// The first of `_allEnemy` with role `first`, else with role `second`, else null.
    Human* FirstOfRoles(Human::HumanBanditType first, Human::HumanBanditType second) const;
    /// Creates the template at `path` under the controller, then takes it off and keeps it across loads.
    void CreateKeptSetting(std::string_view path);
    /// "Level_stuff"/"human", the parent of the level's people, or null.
    static engine::Transform* LevelPeople();
    /// Logs once per scene that `service` is absent and its part is skipped.
    void WarnAbsent(std::string_view service);
    /// A curve-bullet flight is under way (headshot effects wait for its end).
    bool CurveFlightRuns() const;
    engine::Ref<engine::GameObject> _moneyEffect;  ///< The money effect, created on first use.

    // Appends a live entry once: actors may register again after a reactivation.
    template <class T>
    static void AddToList(std::vector<engine::Ref<T>>& list, const engine::Ref<T>& entry) {
        if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    }
};
