#pragma once
// A save as a long-time player has it: every list filled (12 skins with perks, 12 rifles,
// 8 faces, a full 7-day calendar), non-default values everywhere, non-ASCII text.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/Save.h"

namespace save_test {

inline Save FullSave() {
    Save s;
    s.moneyGold = 1234;
    s.money = 987654;
    s.moneyNew = 3;
    s.currLevel = 88;
    s.levelCountForAds = 140;
    s.CountCurveLevelPlay = 12;
    s.CountSkarrowLevelPlay = 9;
    s.timeToDamageHeroHelp = 0.6f;
    s.musucEnable = false;
    s.vibroEnable = false;
    for (std::size_t i = 0; i < 12; i += 2) (*s.openSkinPers)[i] = true;
    for (std::size_t i = 0; i < 12; i += 3) (*s.openSkinRiffle)[i] = true;
    (*s.openSkinFace)[0] = true;
    s.currSkinPers = 5;
    s.currSkinRiffle = 7;
    s.currFace = 2;
    s.timeToCloseStar = "638500000000000000";
    s.timeToShowPopUp.reset();
    s.closeStar = s.doNotShowStar = s.showAdsXX = s.canShowRateIs = s.setGDPR = s.adsOff = true;
    s.bulletRifl = 12;
    *s.queueBandle = {"skin,5", "rifle,1", "skin,5"};
    s.isHealUpdateBundle = s.isHealUpdateInUpdateWindows = s.isReloadUpdateBundle = true;
    s.heroHealth = 340;
    s.heroDamage = 215;
    s.aimSpeed = 42.5f;
    s.reloadSpeed = 1.75f;
    s.reloadSpeedLevel = 4;
    s.aimSpeedLevel = 5;
    s.heroHealthLevel = 6;
    s.heroDamageLevel = 7;
    s.damageLevelExp = 3;
    s.damageLevelExpMax = 4;
    s.damageLevelExpInner = 2;
    s.healLevelExp = 2;
    s.healLevelExpMax = 3;
    s.healLevelExpInner = 1;
    s.reloadSpeedLevelExp = 2;
    s.reloadSpeedLevelExpMax = 2;
    s.reloadSpeedLevelExpInner = 1;
    s.aimSpeedLevelExp = 4;
    s.aimSpeedLevelExpMax = 5;
    s.aimSpeedLevelExpInner = 3;
    s.multiMoney = 3.5f;
    s.currCostUpdata = "1500";
    s.lastCostUpdata = "1200";
    s.newBandleQueue = s.newBandleRiffleQueue = true;
    s.climeEscapeFree = false;
    s.timeToPlayAllTime = 86400 * 3 + 17;
    using T = ChalengeDataDescription::TypeChalange;
    s.CurveBulletDataChalange->emplace_back(1, 10, T::Curve_bullet, "CurveLevel_1");
    s.CurveBulletDataChalange->emplace_back(2, 20, T::Curve_bullet, "Кривая пуля 2");
    s.ShooterDataChalange->emplace_back(1, 15, T::Shooter, std::nullopt);
    s.SlowBulletCinemaCountLevelShot = 3;
    s.CurrentSlowBulletLevel = 4;
    s.FirstLoadArcade = false;
    s.LevelWinArcadeCount = 21;
    s.winLevelForQuest = true;
    s.LobbyBtnLeaderBoardPlayFirstAnimation = true;
    s.LevelHpSystem.emplace();
    s.LevelHpSystem->Init = true;
    for (int k = 0; k < 6; ++k) {
        EnemyDataLevelHpSystem e;
        e.TypeEnemy = static_cast<EnemyDataLevelHpSystem::EnemyType>(k);
        e.CurrLevel = 0.3f * float(k + 1);
        e.StartHp = 100 + 50 * k;
        e.AddHpForOneLevel = 20;
        e.GlobalCoeficent = k == 2 ? 0.56f : 0.3f;
        e.MaxDamageToStopLevel = 3;
        s.LevelHpSystem->AllTypes->push_back(e);
    }
    s.currentContract = 2;
    s.currentContractGlobal = 14;
    s.currentLevelGlobal = 40;
    s.currentContractLoop = 3;
    s.countLevelForAds = 55;
    s.ShowPopanChalengeData.emplace();
    s.ShowPopanChalengeData->push_back(ChalengePopUpDescription(12, T::Curve_bullet));
    s.ShowPopanChalengeData->push_back(ChalengePopUpDescription(30, T::DeathMatch));
    s.ShowPopanChalengeData->back().ShowedFirst = true;
    s.AppFlyerSendEventLevelArchive.emplace();
    s.AppFlyerSendEventLevelArchive->LevelArchiveSendAndrois->Set(2, true);
    s.AppFlyerSendEventLevelArchive->LevelArchiveSendAndrois->Set(7, true);
    s.SlowBulletSaveData->push_back(SlowBulletDescription{});
    s.UpgradeSystemSaveData->emplace_back(TypeUpgradeEnum::rewBonus, 3);
    s.UpgradeSystemSaveData->emplace_back(TypeUpgradeEnum::fortuneCrit, 2);
    s.CritBonusUpgradeLogic->_currPositon = 5;
    s.difficultyIO = 2;
    s.currentIOLevel = 3;
    s.currentIOLevelGlobal = 18;
    s.currentIOLoop = 2;
    for (int id = 1; id <= 8; ++id) s.FaceOpenData->emplace_back(id, id % 3 == 0);
    for (int id = 1; id <= 12; ++id) {
        HeroSkinData skin(id);
        skin.Level = 1 + id % 10;
        skin.Open = id % 2 == 1;
        skin.Perks->clear();  // the sample's own perks, not the skin assets' (content may change)
        for (int k = 0; k < 3; ++k)
            skin.Perks->emplace_back(static_cast<PerkTypeEnum>((id + k) % 13), 5.0f * float(k + 1), 1 + 3 * k);
        s.HeroSkinsData->push_back(std::move(skin));
    }
    for (int id = 1; id <= 12; ++id) {
        HeroRiffleData rifle(id);
        rifle.Level = id;
        rifle.Open = id <= 6;
        rifle.SetIdCurcle(id == 12 ? 14 : 0);
        s.HeroRifflesData->push_back(rifle);
    }
    s.QueueEquips->Add(5, EquipForQueue::EquipTypeEnum::SKIN, 1, 0);
    s.QueueEquips->Add(8, EquipForQueue::EquipTypeEnum::GUN, 2, 13);
    s.QueueEquips->IdForCircleRiffle = 13;
    s.Cards->_blue = 7;
    s.Cards->_yellow = 3;
    s.Cards->_pink = 1;
    s.DailyRewardsDate->Days.emplace();
    for (int day = 0; day < 7; ++day) {
        OneDayRewards d;
        d.IsFinalReward = day == 6;
        d.IsClaimed = day < 3;
        d.Rewards->push_back({100 * (day + 1), RewardType::Money});
        if (day % 2 == 1) d.Rewards->push_back({day, RewardType::Gold});
        if (day == 6) d.Rewards->push_back({5, RewardType::Skin});
        s.DailyRewardsDate->Days->push_back(d);
    }
    return s;
}

/// A save file as the reference runtime writes one text shared by many list items: one string
/// object of `textBytes` letters, and `references` items of the old equipment queue (an array
/// list) referring to it. Small on disk, huge when every item becomes its own copy.
inline std::vector<std::uint8_t> SharedTextSave(std::size_t textBytes, int references) {
    constexpr std::string_view kMarker = "shared-text-marker";
    Save s;
    s.queueBandle = engine::io::ArrayList(static_cast<std::size_t>(references), std::string(kMarker));
    std::vector<std::uint8_t> bytes = engine::io::nrbf::Write(s);  // one string object, then references
    const auto at = std::search(bytes.begin(), bytes.end(), kMarker.begin(), kMarker.end());
    // Replace the marker and its one-byte length by the long text with its 7-bit length.
    std::vector<std::uint8_t> text;
    for (std::size_t n = textBytes;; n >>= 7) {
        text.push_back(std::uint8_t((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80) break;
    }
    text.insert(text.end(), textBytes, std::uint8_t('x'));
    const std::ptrdiff_t start = (at - bytes.begin()) - 1;
    bytes.erase(bytes.begin() + start, at + std::ptrdiff_t(kMarker.size()));
    bytes.insert(bytes.begin() + start, text.begin(), text.end());
    return bytes;
}

}  // namespace save_test
