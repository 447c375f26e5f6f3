/*
 * Copies a fixed set of values between the game controller and the save record, in either
 * direction, from a single table. Each row pairs one controller member with one record member at
 * compile time and carries the functions that copy it or give its address. A second list names
 * record members that the table leaves out, so both copy directions pass them by. Nothing here
 * touches storage: the copies only change the two objects passed in.
 */
#include "game/campaign/SaveMirror.h"

#include <array>
#include <type_traits>

#include "game/campaign/GameController.h"
#include "game/foundation/Save.h"

namespace {

// Copy is the controller's member, Member the record's; their types must match exactly.
template <auto Copy, auto Member>
constexpr SaveMirror::Entry Mirror(std::string_view name) {
    // Without this check an assignment between different types, such as a float into an int, could
    // compile and lose part of the value on each round trip. The member access yields a reference,
    // hence remove_cvref_t before the comparison.
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<GameController&>().*Copy)>,
                                 std::remove_cvref_t<decltype(std::declval<Save&>().*Member)>>,
                  "a copy has the type of its record member");
    // The members are template arguments, so the lambdas capture nothing and the rows can be built
    // at compile time. Their order must follow the fields of Entry. The last two return an untyped
    // address inside the object passed in, valid only while that object lives.
    return {name, [](const GameController& gc, Save& save) { save.*Member = gc.*Copy; },
            [](const Save& save, GameController& gc) { gc.*Copy = save.*Member; },
            [](const Save& save) -> const void* { return &(save.*Member); },
            [](const GameController& gc) -> const void* { return &(gc.*Copy); }};
}

using GC = GameController;

// The string in each row is the record's spelling, which can differ from the controller's:
// _musicEnable goes with "musucEnable" and maxHPHero with "heroHealth". No member appears twice on
// either side, so the order of rows does not affect the copies. A new row takes part in both
// directions at once, and the array length is deduced from the rows.
constexpr std::array kEntries{
    Mirror<&GC::_money, &Save::money>("money"),
    Mirror<&GC::_moneyGold, &Save::moneyGold>("moneyGold"),
    Mirror<&GC::_currLevel, &Save::currLevel>("currLevel"),
    Mirror<&GC::_musicEnable, &Save::musucEnable>("musucEnable"),
    Mirror<&GC::_vibroEnable, &Save::vibroEnable>("vibroEnable"),
    Mirror<&GC::_timeToDamageHeroHelp, &Save::timeToDamageHeroHelp>("timeToDamageHeroHelp"),
    Mirror<&GC::timeToCloseStar, &Save::timeToCloseStar>("timeToCloseStar"),
    Mirror<&GC::timeToShowPopUp, &Save::timeToShowPopUp>("timeToShowPopUp"),
    Mirror<&GC::closeStar, &Save::closeStar>("closeStar"),
    Mirror<&GC::doNotShowStar, &Save::doNotShowStar>("doNotShowStar"),
    Mirror<&GC::setGDPR, &Save::setGDPR>("setGDPR"),
    Mirror<&GC::adsOff, &Save::adsOff>("adsOff"),
    Mirror<&GC::bulletRifl, &Save::bulletRifl>("bulletRifl"),
    Mirror<&GC::queueBandle, &Save::queueBandle>("queueBandle"),
    Mirror<&GC::isHealUpdateBundle, &Save::isHealUpdateBundle>("isHealUpdateBundle"),
    Mirror<&GC::isReloadUpdateBundle, &Save::isReloadUpdateBundle>("isReloadUpdateBundle"),
    Mirror<&GC::isHealUpdateInUpdateWindows, &Save::isHealUpdateInUpdateWindows>("isHealUpdateInUpdateWindows"),
    Mirror<&GC::openSkinPers, &Save::openSkinPers>("openSkinPers"),
    Mirror<&GC::openSkinRiffle, &Save::openSkinRiffle>("openSkinRiffle"),
    Mirror<&GC::openSkinPersThreeSlot, &Save::openSkinPersThreeSlot>("openSkinPersThreeSlot"),
    Mirror<&GC::openSkinRiffleThreeSlot, &Save::openSkinRiffleThreeSlot>("openSkinRiffleThreeSlot"),
    Mirror<&GC::openSkinFace, &Save::openSkinFace>("openSkinFace"),
    Mirror<&GC::currSkinPers, &Save::currSkinPers>("currSkinPers"),
    Mirror<&GC::currSkinRiffle, &Save::currSkinRiffle>("currSkinRiffle"),
    Mirror<&GC::currFace, &Save::currFace>("currFace"),
    Mirror<&GC::maxHPHero, &Save::heroHealth>("heroHealth"),
    Mirror<&GC::damageHero, &Save::heroDamage>("heroDamage"),
    Mirror<&GC::heroHealthLevel, &Save::heroHealthLevel>("heroHealthLevel"),
    Mirror<&GC::heroDamageLevel, &Save::heroDamageLevel>("heroDamageLevel"),
    Mirror<&GC::aimSpeed, &Save::aimSpeed>("aimSpeed"),
    Mirror<&GC::reloadSpeed, &Save::reloadSpeed>("reloadSpeed"),
    Mirror<&GC::aimSpeedLevel, &Save::aimSpeedLevel>("aimSpeedLevel"),
    Mirror<&GC::reloadSpeedLevel, &Save::reloadSpeedLevel>("reloadSpeedLevel"),
    Mirror<&GC::damageLevelExp, &Save::damageLevelExp>("damageLevelExp"),
    Mirror<&GC::damageLevelExpMax, &Save::damageLevelExpMax>("damageLevelExpMax"),
    Mirror<&GC::damageLevelExpInner, &Save::damageLevelExpInner>("damageLevelExpInner"),
    Mirror<&GC::healLevelExp, &Save::healLevelExp>("healLevelExp"),
    Mirror<&GC::healLevelExpMax, &Save::healLevelExpMax>("healLevelExpMax"),
    Mirror<&GC::healLevelExpInner, &Save::healLevelExpInner>("healLevelExpInner"),
    Mirror<&GC::reloadSpeedLevelExp, &Save::reloadSpeedLevelExp>("reloadSpeedLevelExp"),
    Mirror<&GC::reloadSpeedLevelExpMax, &Save::reloadSpeedLevelExpMax>("reloadSpeedLevelExpMax"),
    Mirror<&GC::reloadSpeedLevelExpInner, &Save::reloadSpeedLevelExpInner>("reloadSpeedLevelExpInner"),
    Mirror<&GC::aimSpeedLevelExp, &Save::aimSpeedLevelExp>("aimSpeedLevelExp"),
    Mirror<&GC::aimSpeedLevelExpMax, &Save::aimSpeedLevelExpMax>("aimSpeedLevelExpMax"),
    Mirror<&GC::aimSpeedLevelExpInner, &Save::aimSpeedLevelExpInner>("aimSpeedLevelExpInner"),
    Mirror<&GC::multiMoney, &Save::multiMoney>("multiMoney"),
    Mirror<&GC::CurrCostUpdate, &Save::currCostUpdata>("currCostUpdata"),
    Mirror<&GC::LastCostUpdate, &Save::lastCostUpdata>("lastCostUpdata"),
    Mirror<&GC::levelCountForAds, &Save::levelCountForAds>("levelCountForAds"),
    Mirror<&GC::showAdsXX, &Save::showAdsXX>("showAdsXX"),
    Mirror<&GC::canShowRateIs, &Save::canShowRateIs>("canShowRateIs"),
    Mirror<&GC::winLevelForQuest, &Save::winLevelForQuest>("winLevelForQuest"),
};

// These are plain strings that the compiler does not check against Save, so renaming a record
// member means editing its entry by hand. No name here also appears in the table. Mind the near
// twins: "countLevelForAds" is listed here, while "levelCountForAds" is mirrored.
constexpr std::string_view kRecordOnly[] = {
    // Stay at their defaults; nothing in the game changes them.
    "moneyNew",
    "newBandleQueue",
    "newBandleRiffleQueue",
    "climeEscapeFree",
    "FirstLoadArcade",
    "SlowBulletSaveData",
    // Play counters and flags that their own operations change in the record.
    "CountCurveLevelPlay",
    "CountSkarrowLevelPlay",
    "SlowBulletCinemaCountLevelShot",
    "CurrentSlowBulletLevel",
    "LevelWinArcadeCount",
    "LobbyBtnLeaderBoardPlayFirstAnimation",
    // The play-time counter's copy, written by the start-up and the play-time service.
    "timeToPlayAllTime",
    // Mission records of the challenge popups and the modes.
    "CurveBulletDataChalange",
    "ShooterDataChalange",
    "DeathMatchDataChalange",
    "ShowPopanChalengeData",
    // Enemy hit-point growth, attribution milestones, lobby upgrades and the crit cycle.
    "LevelHpSystem",
    "AppFlyerSendEventLevelArchive",
    "UpgradeSystemSaveData",
    "CritBonusUpgradeLogic",
    // The arena shooter's and the deathmatch's progress: those modes' controllers keep it.
    "currentContract",
    "currentContractGlobal",
    "currentLevelGlobal",
    "currentContractLoop",
    "countLevelForAds",
    "difficultyIO",
    "currentIOLevel",
    "currentIOLevelGlobal",
    "currentIOLoop",
    // Owned faces, skins and rifles, the equipment queue, cards and the daily-reward calendar.
    "FaceOpenData",
    "HeroSkinsData",
    "HeroRifflesData",
    "QueueEquips",
    "Cards",
    "DailyRewardsDate",
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it and nothing is allocated.
std::span<const SaveMirror::Entry> SaveMirror::Entries() { return kEntries; }

std::span<const std::string_view> SaveMirror::RecordOnly() { return kRecordOnly; }

// The controller wins for every mirrored member: with _money at 80 and the record's money at 100,
// the record ends at 80. A change made directly in the record to such a member is therefore lost
// unless FromSave brought it over first. Members outside the table keep their values.
void SaveMirror::ToSave(const GameController& gc, Save& save) {
    for (const Entry& e : kEntries) e.toSave(gc, save);
}

// The reverse copy, where the record wins: with money at 100 and _money at 80, the controller ends
// at 100. Controller changes not yet passed through ToSave are overwritten, so the order of the
// two calls decides which side survives. These are plain assignments, with no range check on the
// values loaded.
void SaveMirror::FromSave(const Save& save, GameController& gc) {
    for (const Entry& e : kEntries) e.fromSave(save, gc);
}
