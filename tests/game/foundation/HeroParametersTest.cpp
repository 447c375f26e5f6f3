/*
 * Checks the numbers behind the hero: rifle statistics, skin prices and hit points, the opening of
 * perks, and the loading of their assets by id. The formula tests work on objects made in place,
 * the fixture's test reads small assets written to a scratch folder, and the last one reads the
 * game's own assets. Rifle lookups share one static cache in StaticSetting, which outlives a
 * single test and therefore has to be cleared after the shipped assets were loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "game/foundation/PerkDataSave.h"
#include "game/foundation/ScriptableHeroRiffleParams.h"
#include "game/foundation/ScriptableHeroSkinParams.h"
#include "tests/game/foundation/FoundationFixture.h"

TEST(HeroParameters, LaterRifleStatistics) {
    struct Case {
        int c;
        int damage;
        int crit;
        int magazine;
    };
    const ScriptableHeroRiffleParams rifle;  // base values 80, 30 %, 3 bullets
    // Up to id 12 the rifle's own base values are returned unchanged. From 13 on damage rises by
    // 20 for each id, so 24 gives 325 + 11 * 20 = 545. Critical chance and magazine follow no
    // steady rise, which is why each id is listed.
    for (auto [c, damage, crit, magazine] :
         {Case{1, 80, 30, 3}, Case{12, 80, 30, 3}, Case{13, 325, 6, 5}, Case{14, 345, 10, 4}, Case{15, 365, 9, 4},
          Case{16, 385, 4, 5}, Case{17, 405, 1, 6}, Case{18, 425, 4, 5}, Case{19, 445, 9, 4}, Case{20, 465, 9, 4},
          Case{21, 485, 5, 5}, Case{22, 505, 1, 6}, Case{23, 525, 3, 6}, Case{24, 545, 8, 4}}) {
        EXPECT_EQ(rifle.GetDamage(c), damage) << c;
        EXPECT_EQ(rifle.GetCrit(c), crit) << c;
        EXPECT_EQ(rifle.GetBullet(c), magazine) << c;
    }
}

TEST(HeroParameters, StabilityMapsToZeroOne) {
    struct Case {
        float stability;
        float invers;
    };
    // The range 0.25 to 1 is stretched to 0 to 1 and clamped: (0.625 - 0.25) / 0.75 = 0.5, while
    // 0.1 gives 0 and 1.5 gives 1. GetStability returns the stored value without clamping, and
    // from id 13 both answer 1 whatever is stored.
    for (auto [stability, invers] :
         {Case{0.25f, 0.0f}, Case{0.625f, 0.5f}, Case{1.0f, 1.0f}, Case{0.1f, 0.0f}, Case{1.5f, 1.0f}}) {
        ScriptableHeroRiffleParams rifle;
        rifle.StartStability = stability;
        EXPECT_FLOAT_EQ(rifle.GetStabilityInvers(12), invers) << stability;
        EXPECT_EQ(rifle.GetStability(12), stability);
        EXPECT_EQ(rifle.GetStabilityInvers(13), 1.0f);
        EXPECT_EQ(rifle.GetStability(13), 1.0f);
    }
}

TEST(HeroParameters, SkinLevelPrices) {
    struct Case {
        int level;
        int cards;
        int gold;
    };
    // Gold doubles with each level, 1 at level 1 and 2^8 = 256 at level 9. Cards mostly cost five
    // per level but leave that line at 7 and 9, with 38 and 50. Outside levels 1 to 9 both prices
    // are 0.
    for (auto [level, cards, gold] : {Case{0, 0, 0}, Case{1, 5, 1}, Case{2, 10, 2}, Case{6, 30, 32}, Case{7, 38, 64},
                                      Case{8, 40, 128}, Case{9, 50, 256}, Case{10, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(ScriptableHeroSkinParams::GetCostCard(level), cards) << level;
        EXPECT_EQ(ScriptableHeroSkinParams::GetCostGold(level), gold) << level;
    }
    ScriptableHeroSkinParams skin;
    skin.StartHP = 120;
    EXPECT_EQ(skin.GetHP(1), 120);
    // Level 1 has the plain start value, so level 10 adds nine steps of 5: 120 + 45 = 165.
    EXPECT_EQ(skin.GetHP(10), 165);
}

TEST(HeroParameters, PerkOpensOnceAtItsLevel) {
    PerkDataSave perk(PerkTypeEnum::CRIT_CHANCE, 5, 3);
    EXPECT_FALSE(perk.Open);
    EXPECT_FALSE(perk.LevelUp(2));
    EXPECT_TRUE(perk.LevelUp(3));
    // True is returned only by the call that opens the perk, so a caller can announce it once;
    // later levels answer false while Open stays set.
    EXPECT_FALSE(perk.LevelUp(4));
    EXPECT_TRUE(perk.Open);
    EXPECT_TRUE(PerkDataSave(PerkTypeEnum::LUCK, 1, 1).Open);  // opening at level 1: owned at once
}

TEST_F(FoundationTest, AssetsLoadByIdAndTheRifleIsCached) {
    // An id of 0 is served as id 1, here and in the rifle lookup below.
    ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(0);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Id, 1);
    EXPECT_EQ(skin->Perks.size(), 1u);

    ScriptableHeroRiffleParams* first = StaticSetting::GetGunDataScriptable(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(StaticSetting::scriptableHeroRiffleParams.get(), first);
    EXPECT_EQ(StaticSetting::GetGunDataScriptable(1), first);  // served from the cache
    // The cache has room for one rifle, and this request replaces rifle 1 in it. `first` is
    // therefore not used from here on.
    EXPECT_EQ(StaticSetting::GetGunDataScriptable(2)->Id, 2);
    EXPECT_EQ(StaticSetting::scriptableHeroRiffleParams->Id, 2);

    // A capture of its own, so that the counts cover just the two failing lookups: each returns
    // null and logs one error naming the asset.
    engine::LogCapture log;
    EXPECT_EQ(StaticSetting::GetGunDataScriptable(99), nullptr);
    EXPECT_EQ(StaticSetting::GetHeroDataScriptable(99), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "HeroRiffle_99"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "HeroSkin_99"), 1);

    // A new skin record takes its perks from the asset, owned when they open at level 1.
    HeroSkinData record(1);
    ASSERT_TRUE(record.Perks);
    ASSERT_EQ(record.Perks->size(), 1u);
    EXPECT_EQ((*record.Perks)[0], PerkDataSave(PerkTypeEnum::GUN_DAMAGE, 10, 3));
}

TEST(HeroParameters, ShippedAssetsCoverEveryId) {
    for (int id = 1; id <= 12; ++id) {
        const ScriptableHeroSkinParams* skin = StaticSetting::GetHeroDataScriptable(id);
        ASSERT_NE(skin, nullptr) << id;
        EXPECT_EQ(skin->Id, id);
        EXPECT_GT(skin->StartHP, 0);
        EXPECT_FALSE(skin->Perks.empty()) << id;
        const ScriptableHeroRiffleParams* rifle = StaticSetting::GetGunDataScriptable(id);
        ASSERT_NE(rifle, nullptr) << id;
        EXPECT_EQ(rifle->Id, id);
        // These bounds are the range that GetStabilityInvers maps to 0 to 1; a value outside it
        // would be clamped and its difference lost.
        EXPECT_GE(rifle->StartStability, 0.25f);
        EXPECT_LE(rifle->StartStability, 1.0f);
    }
    // The loop leaves the shipped rifle 12 in the static cache. Without the reset, a later test
    // with its own content folder could be handed that rifle instead of the one it wrote.
    StaticSetting::scriptableHeroRiffleParams.reset();
}
