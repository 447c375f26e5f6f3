/*
 * Checks how enemy hit points grow from win to win and which biome table a campaign level reads.
 * The growth tests turn settings into records with InitSystem, or fill a record by hand, then feed
 * the hero's damage to SetWinLevel and look at the level or at GetHP. The biome tests give
 * BiomSetting five marked tables, so that the answer for a level reveals both the biome and the
 * position it was resolved to. The closing test loads the game's own templates and checks that
 * they are complete and keep the expected order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "game/campaign/GameController.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/LevelHpSystemEnemy.h"

using Kind = EnemyDataLevelHpSystem::EnemyType;

namespace {
// `maxShots` ends up in MaxDamageToStopLevel, which is compared with a number of shots and not
// with an amount of damage.
EnemyHpLevelSystemSetting Setting(Kind kind, int startHp, int addHp, float coefficient, int maxShots) {
    EnemyHpLevelSystemSetting s;
    s.EnemyType = kind;
    s.StartHp = startHp;
    s.AddHpForOneLevel = addHp;
    s.GlobalCoeficent = coefficient;
    s.MaxDamageToStopLevel = maxShots;
    return s;
}
}  // namespace

TEST(HitPointGrowth, RecordsAreBuiltOnceFromTheSettings) {
    const std::vector<EnemyHpLevelSystemSetting> settings = {Setting(Kind::standart_v1, 100, 20, 0.3f, 4),
                                                             Setting(Kind::pitBoss, 400, 50, 0.25f, 6)};
    LevelHpSystemEnemy system;
    // The second argument replaces the coefficient of the pit boss; the standard enemy keeps the
    // 0.3 from its setting.
    system.InitSystem(settings, 0.56f);
    ASSERT_TRUE(system.Init);
    ASSERT_EQ(system.AllTypes->size(), 2u);
    const auto& pitBoss = (*system.AllTypes)[1];
    EXPECT_EQ(pitBoss.TypeEnemy, Kind::pitBoss);
    EXPECT_EQ(pitBoss.GlobalCoeficent, 0.56f);  // the remote rate
    EXPECT_EQ(pitBoss.CurrLevel, 0.25f);        // but it starts from the editor's coefficient
    EXPECT_EQ((*system.AllTypes)[0].GlobalCoeficent, 0.3f);

    // A repeated call must leave the list alone. If it appended again there would be four records,
    // and each kind would appear twice.
    system.InitSystem(settings, 0.56f);
    EXPECT_EQ(system.AllTypes->size(), 2u);
}

TEST(HitPointGrowth, HitPointsStepWithWholeGrowthLevels) {
    LevelHpSystemEnemy system;
    system.InitSystem(std::vector{Setting(Kind::standart_v1, 100, 20, 0.3f, 4)}, 0.56f);
    EnemyDataLevelHpSystem& enemy = (*system.AllTypes)[0];
    std::vector<int> hp;
    for (int win = 0; win < 4; ++win) {
        hp.push_back(enemy.GetHP());
        // The damage is chosen so that the shot limit never interferes: 100 hit points at 95 each
        // take two shots, below the limit of four. Hit points are read before the win is reported,
        // so the first entry is the value at growth 0.
        enemy.SetWinLevel(95);
    }
    EXPECT_EQ(hp, (std::vector<int>{100, 100, 100, 120}));  // growth 0.3, 0.6, 0.9, then 1.2
}

TEST(HitPointGrowth, GrowthStopsWhenTheHeroNeedsTooManyShots) {
    struct Case {
        int startHp;
        float level;
        float damage;
        int maxShots;
        bool grows;
    };
    // Hit points count whole growth levels only, and shots are rounded up. At level 2 that is 100
    // + 2 * 20 = 140, so damage 140 needs one shot and 139 already needs two, which reaches the
    // limit of 2 and stops growth. At level 2.9 it is still 140, two shots of 70 and below the
    // limit of 3; counting the fraction would give 158 and three shots.
    for (auto [startHp, level, damage, maxShots, grows] :
         {Case{100, 2, 95, 2, false},  // 140 hit points: 2 shots, not below 2
          Case{100, 2, 140, 2, true},  // 1 shot
          Case{100, 2, 139, 2, false}, Case{100, 2.9f, 70, 3, true}}) {
        EnemyDataLevelHpSystem e;
        e.StartHp = startHp;
        e.AddHpForOneLevel = 20;
        e.CurrLevel = level;
        e.GlobalCoeficent = 0.5f;
        e.MaxDamageToStopLevel = maxShots;
        e.SetWinLevel(damage);
        EXPECT_EQ(e.CurrLevel, grows ? level + 0.5f : level) << damage;
    }
}

// `tables_` owns the tables, and the component is handed their raw addresses. Holding each one
// through a unique_ptr keeps those addresses valid while the vector grows.
class BiomSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        biom_ = engine::GameObject::Create("BiomSetting")->AddComponent<BiomSetting>();
        // Biome b opens the upgrade window after position b only, so a lookup names its table.
        for (int b = 1; b <= 5; ++b) {
            tables_.push_back(std::make_unique<BiomSettingScriptableObject>());
            SetFlag(*tables_.back(), b);
            biom_->_settingBioms.emplace_back(tables_.back().get());
        }
    }

    // Turns a position into one of the fifteen separate flags. The position must lie between 1 and
    // 15, because it indexes the array without a check.
    static void SetFlag(BiomSettingScriptableObject& t, int position) {
        bool* flags[] = {&t.Level_1_UpgradeOpen,  &t.Level_2_UpgradeOpen,  &t.Level_3_UpgradeOpen,
                         &t.Level_4_UpgradeOpen,  &t.Level_5_UpgradeOpen,  &t.Level_6_UpgradeOpen,
                         &t.Level_7_UpgradeOpen,  &t.Level_8_UpgradeOpen,  &t.Level_9_UpgradeOpen,
                         &t.Level_10_UpgradeOpen, &t.Level_11_UpgradeOpen, &t.Level_12_UpgradeOpen,
                         &t.Level_13_UpgradeOpen, &t.Level_14_UpgradeOpen, &t.Level_15_UpgradeOpen};
        *flags[position - 1] = true;
    }
    // Compares addresses, so it tells which table was returned and not merely one with equal
    // contents. The result counts from 1; 0 means that none of the fixture's tables came back,
    // null included.
    [[nodiscard]] int BiomeOf(int level) const {
        const BiomSettingScriptableObject* t = biom_->GetCurrentBiomSetting(level);
        for (std::size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].get() == t) return static_cast<int>(i) + 1;
        return 0;
    }

    BiomSetting* biom_ = nullptr;
    std::vector<std::unique_ptr<BiomSettingScriptableObject>> tables_;
};

TEST_F(BiomSettingTest, LevelsFindTheirBiome) {
    EXPECT_EQ(BiomSetting::Instanse.get(), biom_);
    struct Case {
        int level;
        int biome;
    };
    // A biome spans 15 levels, so 16 opens biome 2 and 75 closes biome 5. Later levels repeat in
    // rounds of 75, except that biome 2 stands in for biome 1: 76 to 90 would be biome 1 and use
    // 2, 91 to 105 are biome 2 anyway, and 106 reaches biome 3. Level 0 is treated as biome 1.
    for (auto [level, biome] : {Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{75, 5}, Case{76, 2}, Case{90, 2},
                                Case{100, 2}, Case{105, 2}, Case{106, 3}, Case{150, 5}, Case{151, 2}, Case{0, 1}}) {
        EXPECT_EQ(BiomeOf(level), biome) << level;
    }
    // With fewer tables the higher biomes use the last one.
    biom_->_settingBioms.resize(3);
    // Level 75 belongs to biome 5 and is cut back to table 3, while level 31 belongs to biome 3
    // and still finds its own table.
    EXPECT_EQ(BiomeOf(75), 3);
    EXPECT_EQ(BiomeOf(31), 3);
    // An empty list has no last table to fall back on: the lookup gives null, and the window query
    // has to answer false without reading a flag from it.
    biom_->_settingBioms.clear();
    engine::LogCapture log;
    EXPECT_EQ(biom_->GetCurrentBiomSetting(5), nullptr);
    EXPECT_FALSE(biom_->NeedToShotUpgradeWindows(5));
}

TEST_F(BiomSettingTest, UpgradeWindowReadsThePositionInTheBiome) {
    // The position restarts in each biome: 33 is 33 - 30 = 3 in biome 3 and 65 is 65 - 60 = 5 in
    // biome 5, so both open, while 35 is position 5 of biome 3 and stays closed.
    struct Case {
        int level;
        bool opens;
    };
    // Biome 2's table opens after position 2 only: level 17 and, past the campaign, level 77.
    for (auto [level, opens] :
         {Case{1, true}, Case{2, false}, Case{17, true}, Case{16, false}, Case{76, false}, Case{77, true},
          Case{100, false}, Case{35, false}, Case{33, true}, Case{65, true}, Case{64, false}}) {
        EXPECT_EQ(biom_->NeedToShotUpgradeWindows(level), opens) << level;
    }
    SetFlag(*tables_[1], 10);
    EXPECT_TRUE(biom_->NeedToShotUpgradeWindows(100));  // position 10 of biome 2
    // 25 - 15 = 10, so this campaign level reads the same flag as level 100 does through 100 - 90.
    EXPECT_TRUE(biom_->NeedToShotUpgradeWindows(25));

    auto* gc = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    // Level 1 opened the window above, so the refusal that follows comes from the game type, which
    // overrides the table.
    gc->gameType = GameController::GameTypes::SlowBullet;
    EXPECT_FALSE(biom_->NeedToShotUpgradeWindows(1));
}

TEST_F(BiomSettingTest, RewardMultiplierOfTheBlockPosition) {
    struct Case {
        int level;
        const char* multiplier;
    };
    // The higher reward belongs to position 12 of a block of 15: 27 = 15 + 12 and 87 = 75 + 12.
    // The boss position 15 still gets x3.
    for (auto [level, multiplier] : {Case{12, "x5"}, Case{27, "x5"}, Case{87, "x5"}, Case{11, "x3"}, Case{13, "x3"},
                                     Case{1, "x3"}, Case{15, "x3"}}) {
        EXPECT_EQ(biom_->ItsX3_Or_X5_revard(level), multiplier) << level;
    }
}

TEST(BiomSettingTable, PositionsOutsideTheBiomeAreClosed) {
    BiomSettingScriptableObject t;
    // Both ends are open, so a lookup that was off by one, or that clamped 0 and 16 into the
    // range, would wrongly answer true.
    t.Level_1_UpgradeOpen = t.Level_15_UpgradeOpen = true;
    EXPECT_TRUE(t.IsUpgrageLvl(1));
    EXPECT_TRUE(t.IsUpgrageLvl(15));
    EXPECT_FALSE(t.IsUpgrageLvl(0));
    EXPECT_FALSE(t.IsUpgrageLvl(16));
}

TEST(ShippedSettings, TemplatesCarryEveryBiomeAndEnemyKind) {
    auto biom = engine::Resources::Load<BiomSetting>("prebaf/BiomSetting/BiomSetting");
    ASSERT_TRUE(biom);
    ASSERT_EQ(biom->_settingBioms.size(), 5u);
    for (const auto& table : biom->_settingBioms) {
        ASSERT_TRUE(table);
        // Never after a bonus weapon level or the boss.
        for (int position : {4, 8, 12, 15}) EXPECT_FALSE(table->IsUpgrageLvl(position)) << position;
    }

    auto growth = engine::Resources::Load<HpLevelSystemSetting>("prebaf/HPSystem/HpLevelSystem");
    ASSERT_TRUE(growth);
    std::vector<int> kinds;
    for (const auto& s : growth->AllSettingSystem) kinds.push_back(static_cast<int>(s.EnemyType));
    // Comparing the whole list also fixes the order and rules out a kind that is listed twice.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}
