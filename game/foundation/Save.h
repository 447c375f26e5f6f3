#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "game/foundation/AppFlyerSendEventLevelArchiveSave.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/ChalengeDataDescription.h"
#include "game/foundation/ChalengePopUpDescription.h"
#include "game/foundation/CritBonusUpgradeDataAndLogin.h"
#include "game/foundation/DailyRewardsDate.h"
#include "game/foundation/FaceOpenedData.h"
#include "game/foundation/HeroRiffleData.h"
#include "game/foundation/HeroSkinData.h"
#include "game/foundation/LevelHpSystemEnemy.h"
#include "game/foundation/QueueEquipsData.h"
#include "game/foundation/SlowBulletDescription.h"
#include "game/foundation/UpgradeSystemDescription.h"

/// The player's progress, shared by every mode and kept in the file "sniper_relase" (see
/// SaveFile). Member names, types and order are the file format: never reorder or rename them;
/// a new member goes at the end. The initialisers are the defaults of a new player.
class Save {
public:
    int moneyGold = 0;               ///< Gold (lobby upgrades, skin levels).
    int money = 0;                   ///< Money, the soft currency.
    int moneyNew = 0;                ///< Stays at its default.
    int currLevel = 1;               ///< Campaign level number, the next level to play; keeps counting past 75.
    int levelCountForAds = 0;        ///< Campaign level scenes started, restarts included.
    int CountCurveLevelPlay = 0;     ///< Curve-bullet levels played.
    int CountSkarrowLevelPlay = 0;   ///< Arena-shooter levels played.
    float timeToDamageHeroHelp = 0;  ///< 0 after a win, 0.6 after a loss.
    bool musucEnable = true;         ///< Music on.
    bool vibroEnable = true;         ///< Vibration on.
    std::optional<std::vector<bool>> openSkinPers =
        std::vector<bool>(12);  ///< Owned hero skins by position (id - 1), older form.
    std::optional<std::vector<bool>> openSkinRiffle =
        std::vector<bool>(12);  ///< Owned rifles by position (id - 1), older form.
    std::optional<std::vector<bool>> openSkinRiffleThreeSlot = std::vector<bool>(6);  ///< Stays all false.
    std::optional<std::vector<bool>> openSkinPersThreeSlot = std::vector<bool>(6);    ///< Stays all false.
    std::optional<std::vector<bool>> openSkinFace = std::vector<bool>(6);  ///< Owned faces by position, older form.
    int currSkinPers = 1;                                                  ///< Id of the hero skin in use.
    int currSkinRiffle = 1;                                                ///< Id of the rifle in use.
    int currFace = -1;                                                     ///< Id of the face in use; -1 for none.
    engine::io::NullableString timeToCloseStar =
        std::string();  ///< UTC ticks as decimal text when the rate window was closed without rating.
    engine::io::NullableString timeToShowPopUp =
        std::string();           ///< UTC ticks as decimal text, carried by the level controller.
    bool closeStar = false;      ///< The rate window was closed without rating.
    bool doNotShowStar = false;  ///< The rate window stays hidden.
    bool showAdsXX = false;      ///< Flag of the interface's ad-button check.
    bool canShowRateIs = false;  ///< Stays at its default.
    bool setGDPR = false;        ///< Consent has been recorded by the start-up.
    bool adsOff = false;         ///< Developer switch that turns ads off.
    int bulletRifl = 4;          ///< Magazine upgrade, 4 to 12.
    std::optional<engine::io::ArrayList> queueBandle =
        engine::io::ArrayList{};               ///< Older equipment queue of texts such as "skin,5".
    bool isHealUpdateBundle = false;           ///< Bundle flag of the heal upgrade.
    bool isHealUpdateInUpdateWindows = false;  ///< Heal upgrade shown in the upgrade window.
    bool isReloadUpdateBundle = false;         ///< The bundle event names "reload_12" (true) or "aim_12".
    int heroHealth = 100;                      ///< Hero hit points.
    int heroDamage = 80;                       ///< Hero damage.
    float aimSpeed = 30;                       ///< Aim (zoom) speed.
    float reloadSpeed = 1;                     ///< Reload speed.
    int reloadSpeedLevel = 1;                  ///< Reload upgrade level.
    int aimSpeedLevel = 1;                     ///< Aim upgrade level.
    int heroHealthLevel = 1;                   ///< Health upgrade level.
    int heroDamageLevel = 1;                   ///< Damage upgrade level.
    int damageLevelExp = 1;                    ///< Damage upgrade tier shown by the upgrade window.
    int damageLevelExpMax = 1;                 ///< Damage upgrades needed to complete the tier.
    int damageLevelExpInner = 0;               ///< Damage upgrades bought within the tier.
    int healLevelExp = 1;                      ///< Health upgrade tier shown by the upgrade window.
    int healLevelExpMax = 1;                   ///< Health upgrades needed to complete the tier.
    int healLevelExpInner = 0;                 ///< Health upgrades bought within the tier.
    int reloadSpeedLevelExp = 1;               ///< Reload upgrade tier shown by the upgrade window.
    int reloadSpeedLevelExpMax = 1;            ///< Reload upgrades needed to complete the tier.
    int reloadSpeedLevelExpInner = 0;          ///< Reload upgrades bought within the tier.
    int aimSpeedLevelExp = 1;                  ///< Aim upgrade tier shown by the upgrade window.
    int aimSpeedLevelExpMax = 1;               ///< Aim upgrades needed to complete the tier.
    int aimSpeedLevelExpInner = 0;             ///< Aim upgrades bought within the tier.
    float multiMoney = 5;                      ///< Money multiplier of the level reward.
    engine::io::NullableString currCostUpdata = std::string();  ///< Price of the next damage upgrade, decimal text.
    engine::io::NullableString lastCostUpdata = std::string();  ///< Price of the previous damage upgrade, decimal text.
    bool newBandleQueue = false;                                ///< Stays at its default.
    bool newBandleRiffleQueue = false;                          ///< Stays at its default.
    bool climeEscapeFree = true;                                ///< Stays at its default.
    int timeToPlayAllTime = 0;                                  ///< Whole seconds of play since the first start.
    std::optional<engine::io::List<ChalengeDataDescription>> CurveBulletDataChalange =
        engine::io::List<ChalengeDataDescription>{};  ///< Open curve-bullet missions.
    std::optional<engine::io::List<ChalengeDataDescription>> ShooterDataChalange =
        engine::io::List<ChalengeDataDescription>{};  ///< Open arena-shooter missions.
    std::optional<engine::io::List<ChalengeDataDescription>> DeathMatchDataChalange =
        engine::io::List<ChalengeDataDescription>{};     ///< Open deathmatch missions.
    int SlowBulletCinemaCountLevelShot = -1;             ///< Countdown of the slow-motion cinema; -1 until first set.
    int CurrentSlowBulletLevel = 1;                      ///< Number of the current curve-bullet level.
    bool FirstLoadArcade = true;                         ///< Stays at its default.
    int LevelWinArcadeCount = 0;                         ///< Campaign wins past the arcade's opening level.
    bool winLevelForQuest = false;                       ///< Set by a campaign win; reported once by the arcade.
    bool LobbyBtnLeaderBoardPlayFirstAnimation = false;  ///< The league button has played its first animation.
    std::optional<LevelHpSystemEnemy> LevelHpSystem;     ///< Enemy hit-point growth, built on first use; null before.
    int currentContract = 0;                             ///< Arena-shooter contract within its loop.
    int currentContractGlobal = 0;                       ///< Arena-shooter contract counter over all loops.
    int currentLevelGlobal = 0;                          ///< Arena-shooter level counter over all loops.
    int currentContractLoop = 1;                         ///< Arena-shooter loop number.
    int countLevelForAds = 0;                            ///< Arena-shooter levels started.
    std::optional<engine::io::List<ChalengePopUpDescription>>
        ShowPopanChalengeData;  ///< When each challenge popup is next shown; null in a new record.
    std::optional<AppFlyerSendEventLevelArchiveSave>
        AppFlyerSendEventLevelArchive;  ///< Attribution milestones already sent; null in a new record.
    std::optional<engine::io::List<SlowBulletDescription>> SlowBulletSaveData =
        engine::io::List<SlowBulletDescription>{};  ///< Stays empty.
    std::optional<engine::io::List<UpgradeSystemDescription>> UpgradeSystemSaveData =
        engine::io::List<UpgradeSystemDescription>{};  ///< Lobby upgrade levels.
    std::optional<CritBonusUpgradeDataAndLogin> CritBonusUpgradeLogic =
        CritBonusUpgradeDataAndLogin{};  ///< Guaranteed-crit cycle.
    int difficultyIO = 1;                ///< Deathmatch difficulty.
    int currentIOLevel = 0;              ///< Deathmatch level within its loop.
    int currentIOLevelGlobal = 0;        ///< Deathmatch level counter over all loops.
    int currentIOLoop = 0;               ///< Deathmatch loop number.
    std::optional<engine::io::List<FaceOpenedData>> FaceOpenData =
        engine::io::List<FaceOpenedData>{};  ///< Faces 1 to 8 with their owned flag.
    std::optional<engine::io::List<HeroSkinData>> HeroSkinsData =
        engine::io::List<HeroSkinData>{};  ///< Hero skins 1 to 12.
    std::optional<engine::io::List<HeroRiffleData>> HeroRifflesData =
        engine::io::List<HeroRiffleData>{};                          ///< Rifles 1 to 12.
    std::optional<QueueEquipsData> QueueEquips = QueueEquipsData{};  ///< Equipment reward queue of the bundle.
    std::optional<CardsData> Cards = CardsData{};                    ///< Upgrade-card counts.
    std::optional<::DailyRewardsDate> DailyRewardsDate =
        ::DailyRewardsDate{};  ///< The seven-day reward calendar (no days in a new record).

    bool operator==(const Save&) const = default;

    static void Describe(engine::io::RecordInfo<Save>& r) {
        r.Name("Save");
        r.Member("moneyGold", &Save::moneyGold);
        r.Member("money", &Save::money);
        r.Member("moneyNew", &Save::moneyNew);
        r.Member("currLevel", &Save::currLevel);
        r.Member("levelCountForAds", &Save::levelCountForAds);
        r.Member("CountCurveLevelPlay", &Save::CountCurveLevelPlay);
        r.Member("CountSkarrowLevelPlay", &Save::CountSkarrowLevelPlay);
        r.Member("timeToDamageHeroHelp", &Save::timeToDamageHeroHelp);
        r.Member("musucEnable", &Save::musucEnable);
        r.Member("vibroEnable", &Save::vibroEnable);
        r.Member("openSkinPers", &Save::openSkinPers);
        r.Member("openSkinRiffle", &Save::openSkinRiffle);
        r.Member("openSkinRiffleThreeSlot", &Save::openSkinRiffleThreeSlot);
        r.Member("openSkinPersThreeSlot", &Save::openSkinPersThreeSlot);
        r.Member("openSkinFace", &Save::openSkinFace);
        r.Member("currSkinPers", &Save::currSkinPers);
        r.Member("currSkinRiffle", &Save::currSkinRiffle);
        r.Member("currFace", &Save::currFace);
        r.Member("timeToCloseStar", &Save::timeToCloseStar);
        r.Member("timeToShowPopUp", &Save::timeToShowPopUp);
        r.Member("closeStar", &Save::closeStar);
        r.Member("doNotShowStar", &Save::doNotShowStar);
        r.Member("showAdsXX", &Save::showAdsXX);
        r.Member("canShowRateIs", &Save::canShowRateIs);
        r.Member("setGDPR", &Save::setGDPR);
        r.Member("adsOff", &Save::adsOff);
        r.Member("bulletRifl", &Save::bulletRifl);
        r.Member("queueBandle", &Save::queueBandle);
        r.Member("isHealUpdateBundle", &Save::isHealUpdateBundle);
        r.Member("isHealUpdateInUpdateWindows", &Save::isHealUpdateInUpdateWindows);
        r.Member("isReloadUpdateBundle", &Save::isReloadUpdateBundle);
        r.Member("heroHealth", &Save::heroHealth);
        r.Member("heroDamage", &Save::heroDamage);
        r.Member("aimSpeed", &Save::aimSpeed);
        r.Member("reloadSpeed", &Save::reloadSpeed);
        r.Member("reloadSpeedLevel", &Save::reloadSpeedLevel);
        r.Member("aimSpeedLevel", &Save::aimSpeedLevel);
        r.Member("heroHealthLevel", &Save::heroHealthLevel);
        r.Member("heroDamageLevel", &Save::heroDamageLevel);
        r.Member("damageLevelExp", &Save::damageLevelExp);
        r.Member("damageLevelExpMax", &Save::damageLevelExpMax);
        r.Member("damageLevelExpInner", &Save::damageLevelExpInner);
        r.Member("healLevelExp", &Save::healLevelExp);
        r.Member("healLevelExpMax", &Save::healLevelExpMax);
        r.Member("healLevelExpInner", &Save::healLevelExpInner);
        r.Member("reloadSpeedLevelExp", &Save::reloadSpeedLevelExp);
        r.Member("reloadSpeedLevelExpMax", &Save::reloadSpeedLevelExpMax);
        r.Member("reloadSpeedLevelExpInner", &Save::reloadSpeedLevelExpInner);
        r.Member("aimSpeedLevelExp", &Save::aimSpeedLevelExp);
        r.Member("aimSpeedLevelExpMax", &Save::aimSpeedLevelExpMax);
        r.Member("aimSpeedLevelExpInner", &Save::aimSpeedLevelExpInner);
        r.Member("multiMoney", &Save::multiMoney);
        r.Member("currCostUpdata", &Save::currCostUpdata);
        r.Member("lastCostUpdata", &Save::lastCostUpdata);
        r.Member("newBandleQueue", &Save::newBandleQueue);
        r.Member("newBandleRiffleQueue", &Save::newBandleRiffleQueue);
        r.Member("climeEscapeFree", &Save::climeEscapeFree);
        r.Member("timeToPlayAllTime", &Save::timeToPlayAllTime);
        r.Member("CurveBulletDataChalange", &Save::CurveBulletDataChalange);
        r.Member("ShooterDataChalange", &Save::ShooterDataChalange);
        r.Member("DeathMatchDataChalange", &Save::DeathMatchDataChalange);
        r.Member("SlowBulletCinemaCountLevelShot", &Save::SlowBulletCinemaCountLevelShot);
        r.Member("CurrentSlowBulletLevel", &Save::CurrentSlowBulletLevel);
        r.Member("FirstLoadArcade", &Save::FirstLoadArcade);
        r.Member("LevelWinArcadeCount", &Save::LevelWinArcadeCount);
        r.Member("winLevelForQuest", &Save::winLevelForQuest);
        r.Member("LobbyBtnLeaderBoardPlayFirstAnimation", &Save::LobbyBtnLeaderBoardPlayFirstAnimation);
        r.Member("LevelHpSystem", &Save::LevelHpSystem);
        r.Member("currentContract", &Save::currentContract);
        r.Member("currentContractGlobal", &Save::currentContractGlobal);
        r.Member("currentLevelGlobal", &Save::currentLevelGlobal);
        r.Member("currentContractLoop", &Save::currentContractLoop);
        r.Member("countLevelForAds", &Save::countLevelForAds);
        r.Member("ShowPopanChalengeData", &Save::ShowPopanChalengeData);
        r.Member("AppFlyerSendEventLevelArchive", &Save::AppFlyerSendEventLevelArchive);
        r.Member("SlowBulletSaveData", &Save::SlowBulletSaveData);
        r.Member("UpgradeSystemSaveData", &Save::UpgradeSystemSaveData);
        r.Member("CritBonusUpgradeLogic", &Save::CritBonusUpgradeLogic);
        r.Member("difficultyIO", &Save::difficultyIO);
        r.Member("currentIOLevel", &Save::currentIOLevel);
        r.Member("currentIOLevelGlobal", &Save::currentIOLevelGlobal);
        r.Member("currentIOLoop", &Save::currentIOLoop);
        r.Member("FaceOpenData", &Save::FaceOpenData);
        r.Member("HeroSkinsData", &Save::HeroSkinsData);
        r.Member("HeroRifflesData", &Save::HeroRifflesData);
        r.Member("QueueEquips", &Save::QueueEquips);
        r.Member("Cards", &Save::Cards);
        r.Member("DailyRewardsDate", &Save::DailyRewardsDate);
    }
};
