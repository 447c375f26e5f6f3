#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/ObjectCopier.h"
#include "game/foundation/Save.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "tests/game/foundation/SaveSamples.h"

TEST(Save, NewRecordHasTheConstructorDefaults) {
    const Save s;
    EXPECT_EQ(s.currLevel, 1);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.multiMoney, 5.0f);
    EXPECT_EQ(s.heroHealth, 100);
    EXPECT_EQ(s.heroDamage, 80);
    EXPECT_EQ(s.aimSpeed, 30.0f);
    EXPECT_EQ(s.reloadSpeed, 1.0f);
    EXPECT_EQ(s.bulletRifl, 4);
    EXPECT_EQ(s.currSkinPers, 1);
    EXPECT_EQ(s.currSkinRiffle, 1);
    EXPECT_EQ(s.currFace, -1);
    EXPECT_TRUE(s.musucEnable && s.vibroEnable && s.climeEscapeFree && s.FirstLoadArcade);
    EXPECT_EQ(s.SlowBulletCinemaCountLevelShot, -1);
    EXPECT_EQ(s.currentContractLoop, 1);
    EXPECT_EQ(s.difficultyIO, 1);
    EXPECT_EQ(s.timeToCloseStar, "");
    EXPECT_EQ(s.openSkinPers->size(), 12u);
    EXPECT_EQ(s.openSkinRiffle->size(), 12u);
    for (const auto* a : {&s.openSkinRiffleThreeSlot, &s.openSkinPersThreeSlot, &s.openSkinFace})
        EXPECT_EQ((*a)->size(), 6u);
    EXPECT_TRUE(s.queueBandle && s.queueBandle->empty());
    for (const auto* l : {&s.CurveBulletDataChalange, &s.ShooterDataChalange, &s.DeathMatchDataChalange})
        EXPECT_TRUE(*l && (*l)->empty());
    EXPECT_TRUE(s.FaceOpenData->empty() && s.HeroSkinsData->empty() && s.HeroRifflesData->empty());
    EXPECT_TRUE(s.SlowBulletSaveData->empty() && s.UpgradeSystemSaveData->empty());
    EXPECT_FALSE(s.ShowPopanChalengeData);
    EXPECT_FALSE(s.LevelHpSystem);
    EXPECT_FALSE(s.AppFlyerSendEventLevelArchive);
    EXPECT_EQ(s.CritBonusUpgradeLogic->_currPositon, 2);
    EXPECT_EQ(s.QueueEquips->IdForCircleRiffle, 12);
    EXPECT_TRUE(s.Cards->IsEmpty());
    EXPECT_FALSE(s.DailyRewardsDate->Days);
    EXPECT_EQ(engine::io::RecordTypeOf<Save>().Members().size(), 88u);
}

TEST(Save, EveryMemberOfEveryRecordSurvivesWriteAndRead) {
    const Save full = save_test::FullSave();
    const auto read = engine::io::nrbf::Read<Save>(engine::io::nrbf::Write(full));
    ASSERT_TRUE(read) << read.status.error;
    EXPECT_EQ(*read.record, full);
}

TEST(CardsData, SetCartClampsAtZeroAndIgnoresOtherTypes) {
    CardsData c;
    c._yellow = 3;
    c.SetCart(CardsData::CardTypeEnum::yellow, -10);
    EXPECT_EQ(c._yellow, 0);
    c.SetCart(static_cast<CardsData::CardTypeEnum>(3), 5);
    EXPECT_EQ(c, CardsData{});
    c.SetCart(CardsData::CardTypeEnum::pink, 4);
    c.SetCart(CardsData::CardTypeEnum::blue, 2);
    EXPECT_EQ(c.GetCartCount(CardsData::CardTypeEnum::pink), 4);
    EXPECT_EQ(c.GetCartCount(static_cast<CardsData::CardTypeEnum>(7)), 0);
    EXPECT_EQ(c.Summ(), 6);
    EXPECT_FALSE(c.IsEmpty());
    c.SetCart(CardsData::CardTypeEnum::blue, 2147483647);  // no wrap past the maximum
    EXPECT_EQ(c._blue, 2147483647);
}

TEST(HeroRiffleData, CycleIndexOnlyPastTheBaseModels) {
    HeroRiffleData r(4);
    EXPECT_EQ(r.Level, 1);
    EXPECT_FALSE(r.Open);
    EXPECT_EQ(r.GetIdCurcle(), 4);
    r.SetIdCurcle(12);
    EXPECT_EQ(r.GetIdCurcle(), 4);
    r.SetIdCurcle(13);
    EXPECT_EQ(r.GetIdCurcle(), 13);
}

TEST(QueueEquipsData, AddFindRemove) {
    using E = EquipForQueue::EquipTypeEnum;
    QueueEquipsData q;
    EXPECT_TRUE(q.IsEmpty());
    q.Add(5, E::SKIN, 1, 0);
    q.Add(3, E::GUN, 2, 13);
    q.Add(5, E::GUN, 1, 0);
    EXPECT_EQ(q.LastRiffleID, 5);
    ASSERT_NE(q.GetId(5, E::GUN), nullptr);
    EXPECT_EQ(q.GetId(5, E::GUN), q.GetIndex(2));
    EXPECT_EQ(q.GetIndex(3), nullptr);

    const std::vector<EquipForQueue> before(q.Queue->begin(), q.Queue->end());
    q.RemoveFromId(9, E::SKIN);  // not queued
    EXPECT_TRUE(std::equal(before.begin(), before.end(), q.Queue->begin(), q.Queue->end()));
    q.RemoveFromId(5, E::SKIN);
    ASSERT_EQ(q.Queue->size(), 2u);
    EXPECT_EQ((*q.Queue)[0], EquipForQueue(3, E::GUN, 2, 13));
    q.RemoveFromIndex(7);
    q.RemoveFromIndex(0);
    EXPECT_EQ(q.Queue->size(), 1u);

    QueueEquipsData damaged;  // a damaged record without a queue
    damaged.Queue.reset();
    EXPECT_TRUE(damaged.IsEmpty());
    EXPECT_EQ(damaged.GetId(3, E::GUN), nullptr);
    EXPECT_EQ(damaged.GetIndex(0), nullptr);
}

TEST(CritBonusUpgradeDataAndLogin, CycleFromTwoAndTheBoosts) {
    CritBonusUpgradeDataAndLogin c;
    EXPECT_EQ(c.GetCritCount(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        seen.push_back(c.GetCritCount());
        c.NextPosition();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1}));
    c._currPositon = 7;
    c.NextPosition();
    EXPECT_EQ(c._currPositon, 2);
    c.UpgadeForAds();
    EXPECT_EQ(c.GetCritCount(), 2);
    c.UpgadeForGold();
    EXPECT_EQ(c.GetCritCount(), 1);
    c._currPositon = 2147483647;  // from a damaged file
    EXPECT_EQ(c.GetCritCount(), 0);
    c.NextPosition();
    EXPECT_EQ(c._currPositon, 2);
}

TEST(AppFlyerSendEventLevelArchiveSave, MilestonesInInsertionOrder) {
    const AppFlyerSendEventLevelArchiveSave a;
    std::vector<int> android, ios;
    for (auto& [level, sent] : *a.LevelArchiveSendAndrois) {
        android.push_back(level);
        EXPECT_FALSE(sent);
    }
    for (auto& [level, sent] : *a.LevelArchiveSendIOS) ios.push_back(level);
    EXPECT_EQ(android, (std::vector<int>{2, 7, 14, 55, 145}));
    EXPECT_EQ(ios, (std::vector<int>{1, 6, 12, 26, 48, 100}));
}

TEST(PerkDataSave, OpensOnceAtItsLevel) {
    PerkDataSave first(PerkTypeEnum::LUCK, 5, 1);
    EXPECT_TRUE(first.Open);
    EXPECT_EQ(first.Level, 1);
    EXPECT_EQ(first.NeedGoldToUpgradeStart, 2);
    PerkDataSave p(PerkTypeEnum::CRIT_DMG, 10, 3);
    EXPECT_FALSE(p.Open);
    EXPECT_FALSE(p.LevelUp(2));
    EXPECT_TRUE(p.LevelUp(3));
    EXPECT_FALSE(p.LevelUp(4));
    EXPECT_TRUE(p.Open);
}

TEST(HeroSkinData, PerksComeFromTheLoader) {
    // The skin assets install a loader when the game library is linked; start without one.
    HeroSkinData::SetPerkLoader(nullptr);
    EXPECT_TRUE(HeroSkinData(3).Perks->empty());
    HeroSkinData::SetPerkLoader([](int id) {
        return std::vector<PerkDataSave>{PerkDataSave(PerkTypeEnum::EXSTRA_HP, float(id), 1),
                                         PerkDataSave(PerkTypeEnum::LUCK, 2, 4)};
    });
    const HeroSkinData skin(3);
    ScriptableHeroSkinParams::RegisterPerkLoader();
    EXPECT_EQ(skin.Id, 3);
    EXPECT_EQ(skin.Level, 1);
    EXPECT_FALSE(skin.Open);
    ASSERT_EQ(skin.Perks->size(), 2u);
    EXPECT_EQ((*skin.Perks)[0].StartValue, 3.0f);
    EXPECT_EQ((*skin.Perks)[1].PerkType, PerkTypeEnum::LUCK);
}

TEST(EnemyDataLevelHpSystem, GrowthStopsAtTheShotLimit) {
    EnemyDataLevelHpSystem e;
    e.StartHp = 100;
    e.AddHpForOneLevel = 20;
    e.CurrLevel = 2;
    e.GlobalCoeficent = 0.3f;
    e.MaxDamageToStopLevel = 2;
    EXPECT_EQ(e.GetHP(), 140);
    e.SetWinLevel(95);  // ceil(140 / 95) = 2 shots: not below 2
    EXPECT_EQ(e.CurrLevel, 2.0f);
    e.MaxDamageToStopLevel = 3;
    e.SetWinLevel(95);
    EXPECT_FLOAT_EQ(e.CurrLevel, 2.3f);

    struct Setting {
        int EnemyType;
        int StartHp, AddHpForOneLevel;
        float GlobalCoeficent;
        int MaxDamageToStopLevel;
    };
    LevelHpSystemEnemy system;
    system.InitSystem(std::vector<Setting>{{0, 100, 20, 0.3f, 3}, {2, 500, 50, 0.4f, 4}}, 0.56f);
    system.InitSystem(std::vector<Setting>{{1, 1, 1, 1, 1}}, 0.56f);  // built once
    ASSERT_EQ(system.AllTypes->size(), 2u);
    EXPECT_TRUE(system.Init);
    const auto& boss = (*system.AllTypes)[1];
    EXPECT_EQ(boss.TypeEnemy, EnemyDataLevelHpSystem::EnemyType::pitBoss);
    EXPECT_EQ(boss.GlobalCoeficent, 0.56f);
    EXPECT_EQ(boss.CurrLevel, 0.4f);
    EXPECT_EQ((*system.AllTypes)[0].GetHP(), 100);  // 0.3 truncates to 0
}

TEST(ObjectCopier, DeepCopyKeepsPublicMembersNestedRecordsAndLists) {
    const Save full = save_test::FullSave();
    const DailyRewardsDate copy = ObjectCopier::DeepCopy(*full.DailyRewardsDate);
    EXPECT_EQ(copy, *full.DailyRewardsDate);
    ASSERT_EQ(copy.Days->size(), 7u);

    // Dictionaries are not written by the plain-record JSON: they come back as constructed.
    AppFlyerSendEventLevelArchiveSave sent;
    sent.LevelArchiveSendAndrois->Set(2, true);
    EXPECT_EQ(ObjectCopier::DeepCopy(sent), AppFlyerSendEventLevelArchiveSave{});
}

TEST(Save, SeedFilesMatchTheWriter) {
    // The fuzz seeds and the files other tests may read are what the writer makes today.
    auto file = [](const char* name) {
        std::ifstream f(std::string(SNIPER_SOURCE_DIR) + "/tests/data/nrbf/" + name, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    };
    EXPECT_EQ(file("save_full.bin"), engine::io::nrbf::Write(save_test::FullSave()));
    EXPECT_EQ(file("save_new.bin"), engine::io::nrbf::Write(Save{}));
}
