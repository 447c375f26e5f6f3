#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Record.h"
#include "engine/math/Vector3.h"
#include "game/UI/WindowsNameEnum.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/EventParameters.h"
#include "game/foundation/Save.h"

class Human;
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
}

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
    Save _saveGame;  ///< The live save record.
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

    void Awake() override;

    /// Copies the controller's copies back into `_saveGame` (SaveMirror) and writes the whole
    /// save file; a failed write is logged and leaves the previous file.
    void saveGame();

    /// Sends an analytics event through the common builder with this controller's save.
    void SendEvent(std::string_view name, EventParameters parameters);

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

    // ----- music and what the ad service grants (its rewarded flows call these) -----
    /// Pauses the level's music when it plays; nothing without music.
    void stopMusic();
    /// Sets the music's volume to the listener volume and resumes it when it is not playing.
    void playMusic();
    /// The level's reward times `x`: `_moneyForLevel` and `_tempMoney`.
    void setXXMoney(int x);
    /// The free-money gift: `Money` += 300 and the save is written.
    void setAdsMoney();
    /// One more bullet in the magazine, kept within 4 … StaticSetting::MaxBulletLevel; saved.
    void setBulletComplite();
    /// One reload upgrade, saved.
    void setReloadAdsComplite();
    /// One aim upgrade, saved.
    void setAimAdsComplite();
    /// One upgrade step of "heal", "damage", "reload" or "aim" (`value` truncated where an integer
    /// is added); any other name does nothing. The file is not written.
    void setSkillUpdate(std::string_view name, float value);
    /// The revive after the rewarded continue.
    void continueWithAds();
    /// The skip-level reward: every counted bandit dies.
    void skipLevelRewards();
    /// The equipment bundle after its rewarded ad.
    void setBandleRevart();
    /// The heal or damage offer after its rewarded ad.
    void setHealOrDamageAdsComplite();
    /// Restarts the level (`sendEvent` is not used), with an interstitial at `placement` when
    /// `showInter` and the pacing allow one.
    void restart(bool sendEvent, bool showInter, std::string_view placement);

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
    bool CanShowTutorForNewShop() const { return _canShowTutorForNewShop; }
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
};
