#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Record.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/UI/WindowsNameEnum.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/EventParameters.h"
#include "game/foundation/PerkData.h"
#include "game/foundation/ProbabilityItem.h"
#include "game/foundation/TypeUpgradeEnum.h"

class Save;
struct SuperHeadSchemes;
class HeroSkinData;
class HeroRiffleData;
class QueueEquipsData;
class EquipForQueue;
class UpgradeSystemDescription;
class ScriptableHeroSkinParams;
class ScriptableHeroRiffleParams;
namespace engine {
class Camera;
class Component;
class GameObject;
class Sprite;
}

/// The game-wide constants, level tables, balance formulas and analytics event builder. Never
/// instantiated. Formulas read the campaign level controller through
/// GameController::gameController and its live save; they compute in single precision, round
/// half to even and truncate conversions toward zero. Random draws use engine::Random.
class StaticSetting {
public:
    StaticSetting() = delete;

    // ----- level thresholds, loops, files, scenes and switches -----
    static inline int MaxLevel = 75;                 ///< Campaign level scenes (build indices 1 to 75).
    static inline int LevelLoop = 45;                ///< Past MaxLevel the level folds back by this much.
    static inline float WaitToBack = 0.1f;           ///< Seconds the sniper camera waits for a new touch after a shot.
    static inline int StartShowAdsInter = 5;         ///< Interstitials show only above this level.
    static inline int EnableDropGoldOnLevel = 3;     ///< Gold drops as loot from this level on.
    static inline int EnableDropCardOnLevel = 3;     ///< Cards drop as loot from this level on.
    static inline int ShowBtnShop = 4;               ///< The footer's shop tab unlocks from this level on.
    static inline int MaxBulletLevel = 12;           ///< Highest magazine upgrade.
    static inline int SlowBulletLevelLoop = 11;      ///< Curve-bullet level scenes; higher numbers fold back.
    static inline int DamageForOneLevelUpgrade = 5;  ///< Damage added per damage-upgrade level.
    static inline int MaxLevelHeroSkinUpgrade = 10;  ///< Highest hero-skin level.
    static inline const std::string GameFileName = "sniper_relase";  ///< The save file's name (SaveFile).
    static inline std::string ArcadeGameFileName = "arcede_relase";  ///< Arcade save file name.
    static inline bool DevMenuEnable = false;                        ///< Developer build switch.
    static inline bool EnabeDevMenuPrical = true;                    ///< Developer super-headshot tester in levels.
    static inline bool EnabeDevMenuNotification = false;             ///< Developer notification tester in levels.
    static inline bool EnabeFPS = true;                              ///< Frame-rate counter in developer builds.
    static inline bool GranateDamageOnWall = false;                  ///< Grenades hurt the hero in cover.
    static inline bool EscapeLevelEnable = true;                     ///< An escaping target loses the level.
    static inline bool LIGHTING_CIVIL_AND_ASSISTANT = true;          ///< Scope warning for civilians and allies.
    static inline bool CAN_KILL_CIVIL_AND_ASSISTANT = true;          ///< Shots through civilians and allies are fired.
    static inline float TwistSpeedSwichLobby = 25;                   ///< Turn speed of the lobby hero preview.
    static inline int MaxLevelInContract = 3;                       ///< Target of the arcade's finished-contract quest.
    static inline int LevelToOpenArcade = 5;                        ///< Wins above this level count for the arcade.
    static inline std::string ArcadeScreenName = "level_arcade_1";  ///< Arcade scene name.
    static inline int SkarrowBuildIndexStart = 91;                  ///< Build index of the first arena scene.
    static inline int SkarrowScenesNumber = 3;                      ///< Arena scenes in one contract loop.
    static inline int LeaderBoardShowLevel = 7;                     ///< The league shows from this level on.
    static inline int IOBuildIndexStart = 94;                       ///< Build index of the deathmatch scene.
    static inline int SuperHeadShotLogicStart = 3;  ///< Moving super-headshot target from this level on.

    /// Money price of the next face, by the number of faces already owned.
    static inline std::vector<int> CostFaceOpen = {500, 1500, 3500, 7000, 10000, 20000, 30000, 40000};
    /// Equipment-bundle fill table: entry 0 is a placeholder; entries 1 to 15 are the positions of
    /// a 15-level block as "position, reward kind, reward id, bar percent before, bar percent after".
    static inline std::vector<std::string> LevelSetting = {
        "null",
        "1, null, null, 0, 33",
        "2, null, null, 33, 66",
        "3, skin, 1, 66, 100",
        "4, null, null, 0, 33",
        "5, null, null, 33, 66",
        "6, skin, 5, 66, 100",
        "7, null, null, 0, 25",
        "8, null, null, 25, 50",
        "9, null, null, 50, 75",
        "10, riffle, null, 75, 100",
        "11, null, null, 0, 20",
        "12, null, null, 20, 40",
        "13, null, null, 40, 60",
        "14, null, null, 60, 80",
        "15, skin, 11, 80, 100",
    };

    // ----- names fixed at build time -----
    static constexpr std::string_view LAST_CLAIM_DATE_KEY = "LastClaimDate";
    static constexpr int HERO_FOR_DAILY_REWARD = 5;  ///< Skin id of the daily reward; not in the bundle rotation.
    static constexpr int START_DAILY_LOGIC = 7;      ///< The daily reward starts from this level.
    static constexpr std::string_view DEBUG_AUTOWIN = "Debug_auto_win";
    static constexpr std::string_view DEBUG_DITHERING_TIME = "DEBUG_DITHERING_TIME";
    static constexpr std::string_view SUPER_HEADSHOT_LOGIC_IDLE_KEY = "SuperHeadshotIdle";
    static constexpr std::string_view SUPER_HEADSHOT_LOGIC_REFLECTION_KEY = "SuperHeadshotReflection";
    static constexpr std::string_view SUPER_HEADSHOT_LOGIC_CIRCLE_KEY = "SuperHeadshotCircle";
    static constexpr std::string_view SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY = "SuperHeadshotTweenjump";
    static constexpr std::string_view SUPER_HEADSHOT_SCHEME_ONE = "SuperHeadshotSchemeOne";
    static constexpr std::string_view SUPER_HEADSHOT_SCHEME_FULL = "SuperHeadshotSchemeFull";
    static constexpr float CHECK_INTERVAL_SECONDS = 0.1f;  ///< Interval of the scope-warning check.
    /// Preference key of the weapon boost percent.
    static constexpr std::string_view WEAPON_BOOST_KEY = "weaponBoost";

    // ----- tables the formulas and shot helpers read -----
    /// Damage-upgrade prices as texts, indexed by heroDamageLevel − 1.
    static constexpr std::array<std::string_view, 23> DamageUpgradePrices = {
        "700",  "850",  "1730", "2000", "2410",  "2880",  "3380",  "3820",  "4460",  "5150",  "5890", "6480",
        "7310", "8230", "9180", "9940", "11000", "12100", "13280", "14200", "15480", "16810", "18180"};
    /// Card-drop counts: weight and number of cards; the weights sum to 100.
    static constexpr std::array<ProbabilityItem, 8> CardDropCounts = {
        {{20, 1}, {22, 2}, {20, 3}, {3, 4}, {2, 5}, {3, 6}, {10, 7}, {20, 8}}};
    /// First-cycle level of each rifle position 0 to 11.
    static constexpr std::array<int, 12> FirstCurcleLevelGun = {1, 4, 12, 20, 23, 27, 35, 40, 46, 58, 63, 70};
    /// Moving-target schemes, built with SuperHeadSchemes::Add: the 3-entry first-levels rotation
    /// and the 29-entry full rotation.
    static const SuperHeadSchemes& SuperHeadSchemesFirstRotation();
    static const SuperHeadSchemes& SuperHeadSchemesFullRotation();
    /// The same rotations as lists of mover kinds (0 Idle, 1 Reflection, 2 Circle, 3 TweenJump).
    static const std::vector<std::vector<int>>& SuperHeadSchemesFirst();
    static const std::vector<std::vector<int>>& SuperHeadSchemesFull();

    // ----- loop counts -----
    /// 1 up to MaxLevel, then 1 more per LevelLoop levels, for the level controller's level.
    static int getLoopCount();
    /// The same rule for the arcade controller's save's level.
    static int GetLoopCountArcade();
    /// 1 up to 11, then 1 more per 11 curve-bullet levels.
    static int GetLoopCountCurve(int n);
    /// The loop rule for any campaign level number.
    static int LoopCountOfLevel(int level);
    /// The build index of a saved level's campaign scene: above MaxLevel lowered by LevelLoop until
    /// it is a scene, below 1 raised to 1 (the arena, deathmatch and arcade returns).
    static int CampaignSceneOfLevel(int level);

    // ----- money -----
    /// base + truncate(10 × ceil(((m + 1) × m + 2 × m) / 10)), m = multiMoney, in single precision.
    static int getMoneyForLevel(int base, float multiMoney);
    /// The head-shot share of a level's money: (1 to 4 at random + 5 per headshot up to 40) percent,
    /// at most 70 % of the money. The third argument is unused; callers pass false.
    static int getMoneyHeadShotForLevel(int money, int headShots, bool unused);
    /// Always 0; writes the upgrade list to the debug log.
    static int GetMoneyBonusForLevel(bool unused,
                                     const std::optional<engine::io::List<UpgradeSystemDescription>>& upgrades);

    // ----- prices and shop tests -----
    /// Price of the next damage upgrade as decimal text; stores it and the previous price in the
    /// level controller and saves.
    static std::string GetCostUpgradeNewHpSystem();
    /// Price of damage-upgrade level `level`: the table up to 23, then 1370 more per level.
    static int DamageUpgradePriceOfLevel(int level);
    /// Gold price of a lobby upgrade: rewBonus 1 … 12, fortuneCrit 1 … 7, others 0.
    static int GetCostUpgradeLobby(int level, TypeUpgradeEnum type);
    /// Whether the next face is affordable with the level controller's money.
    static bool FaceCanBuyAny();
    /// Whether some owned skin below the top level has the cards and gold for its next level.
    static bool HeroCanUpgradeLevelAny();
    /// True when every skin and every rifle record is owned.
    static bool AllHeroAndRiffleOpen(const engine::io::List<HeroSkinData>& skins,
                                     const engine::io::List<HeroRiffleData>& rifles);

    // ----- equipment bundle -----
    /// The bundle bar's percent before ("start") or after (any other text) `level`; 0 in
    /// curve-bullet levels.
    static int getCurrLevelFilBoxProcent(int level, std::string_view startOrEnd);
    /// A new queue of the not-yet-owned skins and rifles in reward order, without the daily
    /// reward's skin. Both lists hold at least 12 records.
    static QueueEquipsData GetNewQueueBandle(const engine::io::List<HeroSkinData>& skins,
                                             const engine::io::List<HeroRiffleData>& rifles);
    /// First-cycle level of rifle position `i` (0 to 11); 0 with an error logged otherwise.
    static int GetFirstCurcleLevelGun(int i);

    // ----- cards -----
    /// Card colour of a level's card reward: blue at 3, yellow at 4, else 34 / 33 / 33 % at random.
    static CardsData::CardTypeEnum GetRandomCardDropType(int level);
    /// Number of cards of a level's card reward: 5 at levels 3 and 4, else a weighted draw.
    static int GetRandomCardDrop(int level);

    // ----- hero and rifle -----
    /// StartValue of the current skin's first perk of `type` when that perk is owned, else 0.
    static float GetPerkValue(PerkData::PerkTypeEnum type);
    /// (heroDamageLevel − 1) × DamageForOneLevelUpgrade + 15.
    static int GetDamageForLevelUpgrade();
    /// Damage of rifle `id` at its cycle index.
    static int GetRiffleDamage(int id);
    /// The hero's shot damage: nearest((rifle + upgrade) × max(1, 1 + gun-damage perk / 100)).
    static int GetFullDamage();
    /// The damage unchanged.
    static int GetCritDamage(int damage);
    /// Draws whether a shot of rifle `id` is critical.
    static bool GetIsCritShot(int riffleId);
    /// The hero's maximum hit points with the extra-hit-point perk.
    static int GetFillHpHero();
    /// Magazine size of rifle `id`.
    static int GetRiffleBullet(int id);
    /// Stability of rifle `id` mapped to 0 … 1.
    static float GetRiffleStabilityInvers(int id);
    /// Recoil kick (2 − 0.5 s, 0, 0) for the current rifle's stability s.
    static engine::Vector3 GetStabilyParamsTowerUpPower();
    /// Random recoil range (1, 0.9 − 0.8 s, 0).
    static engine::Vector3 GetStabilyParamsTowerUpPowerRandom();
    /// Recoil return factor 0.7 + 0.3 s.
    static float GetStabilyParamsReturnValue();
    /// Shake rotation power: (x, y, z), or (x, y, 1 + 2 × boost) while the weapon boost is on.
    static engine::Vector3 GetPowerRot(float x, float y, float z);
    /// Shot scale: x, or 1 + 0.05 × boost while the weapon boost is on.
    static float GetScaleMultipl(float x);
    /// Damage shown for a hit on a civilian or a shelter: 20 to 34 at random.
    static int GetRandomDamageToCivilOrShalter();

    // ----- parameter assets -----
    /// The skin asset of `id` (0 means 1), loaded on every call; null when missing.
    static ScriptableHeroSkinParams* GetHeroDataScriptable(int id);
    /// The rifle asset of `id` (0 means 1); the last one is kept and served again for the same id.
    static ScriptableHeroRiffleParams* GetGunDataScriptable(int id);
    /// Cycle index of the saved rifle record with `id`.
    static int GetCurcleIdRiffle(int id);
    /// One-entry cache of the last loaded rifle asset.
    static inline engine::Ref<ScriptableHeroRiffleParams> scriptableHeroRiffleParams;

    // ----- shot helpers (main thread) -----
    /// Sets off the trap the hit object belongs to: the nearest TrapsActivation on it or above
    /// it, else the nearest ITraps, else nothing. `cause` is a TrapsActivationTypeEnum value
    /// (none 0, bullet 1, explosiv 2).
    static void ActivationTraps(engine::GameObject* hitObject, int cause);
    /// Shows the "Blood" child of `effect`, turned toward `camera` (the main camera when null),
    /// with one burst at time 0 of 15 particles on a head shot, else 5.
    static void BulletEffectNew(engine::GameObject* effect, bool headshot, engine::Camera* camera = nullptr);
    /// Damages the civilian on the hit object or above it (nothing for anyone else); with
    /// `withEffect`, a blood burst at the hit point for 1 s.
    static void ShotToCivil(const engine::RaycastHit& hit, engine::Vector3 shooterPosition, bool withEffect);
    /// Every frame of the sniper camera: each 0.1 s of game time, casts a ray from the main camera
    /// along its forward axis (150 m, every layer but 8) and shows the scope's warning marker when
    /// a civilian or an ally is in the line of fire, anywhere along it.
    static void CheckCivilOrAssistand();
    static inline float _timerCheckAssistent = 0;           ///< Game seconds since the last check.
    static inline engine::Ref<engine::Camera> _mainCamera;  ///< The cached main camera.

    /// Adds `n` to the kill counter of mover kind `kind` (0 Idle … 3 TweenJump) and flushes the
    /// preferences; another kind only flushes.
    static void SuperHeadShotSetKillOne(int kind, int n);
    /// Reflection mover speed: clamp(0.5 + 0.2 × (kills div 5), 0.5, 3.1).
    static float SuperHeadShotGetMoveSpeedForReflaction();
    /// Circle mover speed, the same rule on its own counter.
    static float SuperHeadShotGetMoveSpeedForCircle();
    /// Seconds per jump: clamp(1.1 − 0.2 × (kills div 10), 0.3, 1.1).
    static float SuperHeadShotGetDurationForTween();
    /// The next scheme of the 3-entry first-levels rotation; the position survives restarts.
    static std::vector<int> SuperHeadShotGetFirstScheme();
    /// The next scheme of the 29-entry full rotation.
    static std::vector<int> SuperHeadShotGetFullScheme();

    /// Queues popup `name`: a routine on `host` waits (a frame at a time) until `openWindows` is
    /// empty, then adds the name and calls `callback`, in the same frame when the list is empty
    /// already. The routine dies with its host, and then the popup never opens. `openWindows`
    /// (the level controller's AnyWindowsIsOpenQueue) must live as long as the host.
    static void WaitAndWindowsOpen(engine::Component* host, std::vector<WindowsNameEnum::Name>& openWindows,
                                   WindowsNameEnum::Name name, std::function<void()> callback);

    // ----- small lookups -----
    /// Footer tabs with an attention mark, in this order: 1 when shop, 3 when chalange, 4 when leage.
    static std::vector<int> GetAttendensBtnArray(bool shop, bool chalange, bool leage);
    /// Footer tabs still locked: 1 when not shop, 3 when not chalange, 4 when not leage.
    static std::vector<int> GetLocketBtnArray(bool shop, bool chalange, bool leage);
    /// The reward-particle kind of a card colour: blue 4, yellow 8, pink 16, anything else 0.
    static int GetConvestCartType(CardsData::CardTypeEnum colour);
    /// True for the weapon bonus level types Gatling (2), Cannon (3) and Pistol (4).
    static bool AnyBonusLevelType(int gameType);
    /// "+" and the perk's start value with "." as separator, then "%" except for NONE and EXSTRA_BULLET.
    static std::string GetValueAndProcent(const PerkData& perk);
    /// True when the screen is wider than 9:16 (width / height above 0.5625).
    static bool isTable();
    /// The background behind a rifle picture on `level`: entry (level / 10) mod 4 of the shared
    /// MeshConteiner's `BackgroundImageForRiffle`; null without a container or with a short list.
    static engine::Sprite* GetBackgroundColorForRiffleOnLevel(int level);
    /// The scene name of curve-bullet level `n` (callers pass the level number − 1); empty, with an
    /// error logged, when the scene has no level list or the list is too short.
    static std::string GetSlowBulletLevelName(int n);

    // ----- network -----
    /// True when the device reports no network at all.
    static bool internetDown();
    /// True when the network is reachable by carrier data or local network.
    static bool InternetUp();

    // ----- analytics -----
    /// The event builder: picks a save when none is given, adds "level_count" (unless given),
    /// "soft_balance" and "playtime", makes every value lower-case text with blanks as "_", and
    /// logs the event with the analytics service.
    static void SendEvent(std::string_view name, EventParameters parameters, const Save* save = nullptr);
    static void SendAdsEvent(std::string_view eventName, std::string_view adType, std::string_view placement,
                             std::string_view result);
    static void SendAdsEventInter(std::string_view eventName, std::string_view placement, std::string_view result,
                                  int level, int count);
    static void SendMainWindowsEvent(int number, std::string_view name, int loop, std::string_view type);
    static void SendEventSkinUse(std::string_view skinType, std::string_view skinName);
    static void SendEventSkinUnlock(std::string_view skinType, std::string_view skinName, std::string_view unlockType);
    /// "free_bundle_window" for `entry`, or the save's first queued entry when none is given.
    static void SendEventFreeBundleWindows(std::string_view result, const EquipForQueue* entry = nullptr);
    static void SendEventCloseGame(std::string_view name, float time, std::string_view progress, int continueCount,
                                   int count);
    static void SendEventVideoAdsWatch(std::string_view adType, std::string_view placement, std::string_view result);
    static void ChallaneEventOpen(std::string_view type);
    static void ChallaneEventClose(std::string_view click, std::string_view type);
    /// "crosspromo_click" straight to the analytics service.
    static void CrossPromoEventClick(std::string_view game);
    /// "arcade_step" straight to the analytics service.
    static void SendArcadeStep(int step, std::string_view stepName, int level);
    /// Sends the attribution event "level_" + level + "_achieved".
    static void SendEventLevelArchivedAppFlyer(int level);

    /// A parameter value as the builder sends it: text, blanks as "_", lower case.
    static std::string NormalizeEventValue(const EventParameters::Value& value);
    /// The active scene's name with every "(b)" and then every "(boss)" removed.
    static std::string LevelNameForEvents();
};
