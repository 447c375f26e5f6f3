/*
 * Pins the numbers behind the game's balance: loop counts, rewards, prices, damage, hit points,
 * recoil and shop checks, all computed by StaticSetting. Tests on the fixture change the
 * controller, the save or the stored preferences and then call a formula that reads them, while
 * the plain tests pass their inputs directly. Random results are checked either by replaying a
 * draw on the same seed or by drawing often enough to see the whole range. Many cases sit on both
 * sides of a boundary, so a changed constant or rounding shows up at once.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/foundation/CardsData.h"
#include "game/foundation/FaceOpenedData.h"
#include "game/foundation/QueueEquipsData.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "tests/game/foundation/FoundationFixture.h"

using Card = CardsData::CardTypeEnum;
using Perk = PerkData::PerkTypeEnum;

TEST(StaticSettingTables, BundleTableAndCardWeights) {
    ASSERT_EQ(StaticSetting::LevelSetting.size(), 16u);  // entry 0 is a placeholder
    EXPECT_EQ(StaticSetting::LevelSetting[0], "null");
    int weights = 0;
    // The weights must total 100, so that the drop counts share out a percentage draw without a
    // gap.
    for (const auto& item : StaticSetting::CardDropCounts) weights += item.percent;
    EXPECT_EQ(weights, 100);
    EXPECT_EQ(StaticSetting::SuperHeadSchemesFirst().size(), 3u);
    EXPECT_EQ(StaticSetting::SuperHeadSchemesFull().size(), 29u);
    EXPECT_EQ(StaticSetting::GetFirstCurcleLevelGun(0), 1);
    EXPECT_EQ(StaticSetting::GetFirstCurcleLevelGun(11), 70);
    // Capturing starts after the two valid lookups. Positions count from 0, so 11 is the last
    // rifle and 12 is logged as an error and answered with 0.
    engine::LogCapture log;
    EXPECT_EQ(StaticSetting::GetFirstCurcleLevelGun(12), 0);  // outside the rifle list
    EXPECT_EQ(log.Count(engine::LogType::Error, "no rifle position 12"), 1);
}

TEST_F(FoundationTest, LoopCounts) {
    struct Case {
        int level;
        int loop;
    };
    // The first loop is 75 levels long and the later ones 45 each: 76 to 120 is loop 2, 121 to 165
    // is loop 3, and 166 opens loop 4.
    for (auto [level, loop] :
         {Case{1, 1}, Case{75, 1}, Case{76, 2}, Case{120, 2}, Case{121, 3}, Case{165, 3}, Case{166, 4}}) {
        gc_->_currLevel = level;
        EXPECT_EQ(StaticSetting::getLoopCount(), loop) << level;
        // The arcade controllers of earlier rounds are not removed, so the arcade count has to
        // come from the newest one to follow the level.
        auto* arcade = engine::GameObject::Create("Arcade")->AddComponent<ArcadeGameController>();
        arcade->saveMainGame.currLevel = level;
        EXPECT_EQ(StaticSetting::GetLoopCountArcade(), loop) << level;
    }
    // Curve loops are 11 long from the start: 12 opens the second, 23 the third and 34 the fourth.
    for (auto [n, loop] : {Case{1, 1}, Case{11, 1}, Case{12, 2}, Case{22, 2}, Case{23, 3}, Case{34, 4}})
        EXPECT_EQ(StaticSetting::GetLoopCountCurve(n), loop) << n;
}

TEST(BalanceFormulas, LevelMoney) {
    struct Case {
        int base;
        float multi;
        int money;
    };
    // The last base lies only 27 below the int limit, so its reward must be held there and not
    // wrap to a negative number. A multiplier of 0 leaves the base as it is, and a base of 0 still
    // earns 10.
    for (auto [base, multi, money] : {Case{100, 5.0f, 140}, Case{100, 5.5f, 150}, Case{100, 6.0f, 160},
                                      Case{100, 10.0f, 230}, Case{0, 1.0f, 10}, Case{100, 0.0f, 100},
                                      // an edited multiplier or base holds the reward at the int limit
                                      Case{100, 1e30f, 2147483647}, Case{2147483620, 5.0f, 2147483647}}) {
        EXPECT_EQ(StaticSetting::getMoneyForLevel(base, multi), money) << multi;
    }
}

TEST(BalanceFormulas, HeadShotShareStaysInItsBounds) {
    struct Case {
        int money;
        int headShots;
        int low;
        int high;
    };
    // A fixed seed makes the 400 draws per case the same on every run.
    engine::Random::SeedScope seed(7);
    // No head shots and a negative count both give 1 to 4 percent of the money. Eight and twenty
    // head shots both give 41 to 44 percent, so the share no longer grows between them.
    for (auto [money, headShots, low, high] :
         {Case{100, 20, 41, 44}, Case{100, 0, 1, 4}, Case{100, -3, 1, 4}, Case{1000, 8, 410, 440}, Case{0, 20, 0, 0}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int share = StaticSetting::getMoneyHeadShotForLevel(money, headShots, false);
            EXPECT_GE(share, low);
            EXPECT_LE(share, high);
            EXPECT_LE(share, static_cast<int>(0.7f * static_cast<float>(money)));
            seen.insert(share);
        }
        // Checks that the share really varies: four different amounts per case, also for 1000,
        // where they spread over 410 to 440. With no money the only possible share is 0.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(money == 0 ? 1 : 4)) << money << " " << headShots;
    }
}

TEST_F(FoundationTest, DamageUpgradePriceDependsOnlyOnTheLevel) {
    struct Case {
        int level;
        const char* price;
        const char* previous;
    };
    // The previous price is the price one level lower, or 0 at level 1. From level 23 on these
    // cases rise by a steady 1370, for example 19550 + 1370 = 20920.
    for (auto [level, price, previous] :
         {Case{1, "700", "0"}, Case{2, "850", "700"}, Case{23, "18180", "16810"}, Case{24, "19550", "18180"},
          Case{25, "20920", "19550"}, Case{26, "22290", "20920"}}) {
        gc_->heroDamageLevel = level;
        // The call also writes the current and previous price into the controller. Asking twice
        // shows that a repeated call does not push the current price into the previous one.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(StaticSetting::GetCostUpgradeNewHpSystem(), price) << level;
            EXPECT_EQ(gc_->CurrCostUpdate, price);
            EXPECT_EQ(gc_->LastCostUpdate, previous);
        }
        // Saved too: the record mirrors the controller's two texts.
        EXPECT_EQ(gc_->_saveGame.currCostUpdata, price);
        EXPECT_EQ(gc_->_saveGame.lastCostUpdata, previous);
    }
    // A damage level below 1 (a damaged save) has no entry before the table: priced as level 1.
    engine::LogCapture log;
    gc_->heroDamageLevel = 0;
    EXPECT_EQ(StaticSetting::GetCostUpgradeNewHpSystem(), "700");
    EXPECT_EQ(gc_->LastCostUpdate, "0");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "priced as 1"), 1);
}

TEST(BalanceFormulas, LobbyUpgradePrices) {
    struct Case {
        int level;
        TypeUpgradeEnum type;
        int price;
    };
    // The price does not fall below 1 for a real upgrade type, even at level -4, while the type
    // none costs 0.
    for (auto [level, type, price] : {Case{0, TypeUpgradeEnum::rewBonus, 1}, Case{5, TypeUpgradeEnum::rewBonus, 5},
                                      Case{20, TypeUpgradeEnum::rewBonus, 12}, Case{9, TypeUpgradeEnum::fortuneCrit, 7},
                                      Case{-4, TypeUpgradeEnum::fortuneCrit, 1}, Case{3, TypeUpgradeEnum::none, 0}}) {
        EXPECT_EQ(StaticSetting::GetCostUpgradeLobby(level, type), price) << level;
    }
}

TEST_F(FoundationTest, BundleBarPercents) {
    engine::LogCapture log;  // level 0 has no entry: logged, 0
    struct Case {
        int level;
        int start;
        int end;
    };
    // Fifteen levels form bundles of 3, 3, 4 and 5, and then the pattern repeats: level 33 is 33 -
    // 30 = 3, the last of the first bundle. Each level fills an equal part with fractions cut off,
    // so thirds end at 33, 66 and 100, and level 10 covers the last quarter, 75 to 100.
    for (auto [level, start, end] :
         {Case{1, 0, 33}, Case{3, 66, 100}, Case{6, 66, 100}, Case{10, 75, 100}, Case{11, 0, 20}, Case{15, 80, 100},
          Case{16, 0, 33}, Case{33, 66, 100}, Case{0, 0, 0}}) {
        EXPECT_EQ(StaticSetting::getCurrLevelFilBoxProcent(level, "start"), start) << level;
        EXPECT_EQ(StaticSetting::getCurrLevelFilBoxProcent(level, "end"), end) << level;
    }
    // Level 3 gave an end of 100 above; in this game type it gives 0.
    gc_->gameType = GameController::GameTypes::SlowBullet;
    EXPECT_EQ(StaticSetting::getCurrLevelFilBoxProcent(3, "end"), 0);
}

TEST(BalanceFormulas, CardColoursAndCountsFollowTheDraw) {
    // Levels 3 and 4 have fixed rewards, so no seed is set before these calls.
    EXPECT_EQ(StaticSetting::GetRandomCardDropType(3), Card::blue);
    EXPECT_EQ(StaticSetting::GetRandomCardDropType(4), Card::yellow);
    EXPECT_EQ(StaticSetting::GetRandomCardDrop(3), 5);
    EXPECT_EQ(StaticSetting::GetRandomCardDrop(4), 5);

    // Replay each draw on the same seed to see which value the formula had to map.
    for (int seed = 1; seed <= 300; ++seed) {
        // The first seeding reveals the number to be drawn, and the second rewinds the generator
        // so that the formula draws that same number. Without the rewind it would get the next
        // one.
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 100);
        engine::Random::InitState(seed);
        // The upper bounds are inclusive: 33 is still blue and 66 still yellow.
        const Card expected = r <= 33 ? Card::blue : r <= 66 ? Card::yellow : Card::pink;
        EXPECT_EQ(StaticSetting::GetRandomCardDropType(10), expected) << r;

        engine::Random::InitState(seed);
        const float f = engine::Random::Range(0.0f, 100.0f);
        engine::Random::InitState(seed);
        // The bounds are running sums of the weights 20, 22, 20, 3, 2, 3, 10 and 20, which total
        // 100. They are exclusive, so a draw of exactly 20 already means two cards.
        const int count = f < 20 ? 1 : f < 42 ? 2 : f < 62 ? 3 : f < 65 ? 4 : f < 67 ? 5 : f < 70 ? 6 : f < 80 ? 7 : 8;
        EXPECT_EQ(StaticSetting::GetRandomCardDrop(10), count) << f;
    }
}

TEST(BalanceFormulas, SeededRewardDrawsRepeatAndLeaveTheSequenceAlone) {
    engine::Random::InitState(99);
    const engine::Random::State before = engine::Random::state();
    auto draw = [](int level) {
        // The scope puts the previous generator state back when the lambda returns, which is what
        // the state comparisons below check. The seed depends on the level alone, so the same
        // level repeats its reward. The braces of the pair make the colour draw come before the
        // count draw.
        engine::Random::SeedScope seed(level * 16344);
        return std::pair{StaticSetting::GetRandomCardDropType(level), StaticSetting::GetRandomCardDrop(level)};
    };
    const auto first = draw(12);
    EXPECT_EQ(engine::Random::state(), before);
    EXPECT_EQ(draw(12), first);
    EXPECT_EQ(engine::Random::state(), before);
}

TEST_F(FoundationTest, HeroDamageWithUpgradeAndGunDamagePerk) {
    EXPECT_EQ(StaticSetting::GetDamageForLevelUpgrade(), 15);
    EXPECT_EQ(StaticSetting::GetFullDamage(), 95);  // 80 + 15, the perk not yet owned

    (*Skin(1).Perks)[0].Open = true;                 // 10 % gun damage
    // Halves round to the even neighbour: 95 * 1.1 = 104.5 gives 104, while (80 + 25) * 1.1 =
    // 115.5 further down gives 116.
    EXPECT_EQ(StaticSetting::GetFullDamage(), 104);  // nearest(104.5)

    gc_->heroDamageLevel = 3;
    EXPECT_EQ(StaticSetting::GetDamageForLevelUpgrade(), 25);
    EXPECT_EQ(StaticSetting::GetFullDamage(), 116);  // nearest(115.5)

    // A later rifle's damage comes from its cycle index.
    Rifle(1).SetIdCurcle(14);
    EXPECT_EQ(StaticSetting::GetRiffleDamage(1), 345);
}

TEST_F(FoundationTest, PerkValueIsTheFirstPerkOfItsKindWhenOwned) {
    auto& perks = *Skin(1).Perks;
    perks.clear();
    perks.emplace_back(Perk::CRIT_CHANCE, 4.0f, 2);  // not owned
    perks.emplace_back(Perk::CRIT_CHANCE, 9.0f, 1);  // owned, but not the first of its kind
    perks.emplace_back(Perk::EXSTRA_HP, 25.0f, 1);
    // The first crit entry decides alone. It is not owned, so the answer is 0 and the owned 9
    // behind it is not used. A kind missing from the list, like LUCK, gives 0 too.
    EXPECT_EQ(StaticSetting::GetPerkValue(Perk::CRIT_CHANCE), 0.0f);
    EXPECT_EQ(StaticSetting::GetPerkValue(Perk::EXSTRA_HP), 25.0f);
    EXPECT_EQ(StaticSetting::GetPerkValue(Perk::LUCK), 0.0f);
}

TEST_F(FoundationTest, HitPointsWithTheExtraHitPointPerk) {
    struct Case {
        float perk;
        int skinLevel;
        int hp;
    };
    // Skin 1 has 90 hit points at level 1 and 5 more per level; 110 % of 135 is 148.5 in single
    // precision and rounds to even.
    for (auto [perk, skinLevel, hp] :
         {Case{0, 1, 90}, Case{0.9f, 1, 90}, Case{25, 1, 112}, Case{50, 4, 158}, Case{5, 5, 115}, Case{10, 10, 148}}) {
        // Traced cases: 90 * 1.25 = 112.5 gives 112, and at level 4 the base is 90 + 3 * 5 = 105,
        // so 105 * 1.5 = 157.5 gives 158. A perk of 0.9 percent adds nothing, as only its whole
        // percent counts.
        Skin(1).Level = skinLevel;
        auto& perks = *Skin(1).Perks;
        perks.clear();
        perks.emplace_back(Perk::EXSTRA_HP, perk, 1);
        EXPECT_EQ(StaticSetting::GetFillHpHero(), hp) << perk << " % at skin level " << skinLevel;
    }
}

TEST_F(FoundationTest, MagazineStabilityAndRecoil) {
    EXPECT_EQ(StaticSetting::GetRiffleBullet(1), 3);
    Rifle(1).SetIdCurcle(17);
    EXPECT_EQ(StaticSetting::GetRiffleBullet(1), 6);
    EXPECT_EQ(StaticSetting::GetRiffleStabilityInvers(1), 1.0f);
    // Puts rifle 1 back to its base cycle, which the recoil cases below expect.
    Rifle(1)._idCurcle = 0;

    struct Case {
        int rifle;
        float kick;
        float random;
        float back;
    };
    for (auto [rifle, kick, random, back] : {Case{1, 2.0f, 0.9f, 0.7f}, Case{2, 1.75f, 0.5f, 0.85f}}) {
        gc_->currSkinRiffle = rifle;
        EXPECT_EQ(StaticSetting::GetStabilyParamsTowerUpPower(), engine::Vector3(kick, 0, 0)) << rifle;
        const engine::Vector3 range = StaticSetting::GetStabilyParamsTowerUpPowerRandom();
        EXPECT_EQ(range.x, 1.0f);
        EXPECT_FLOAT_EQ(range.y, random) << rifle;
        EXPECT_FLOAT_EQ(StaticSetting::GetStabilyParamsReturnValue(), back) << rifle;
    }
    Rifle(2).SetIdCurcle(13);  // later rifles are the most stable
    // Compared exactly, so the expected value is written as the same subtraction; 0.1f need not be
    // the same float.
    EXPECT_EQ(StaticSetting::GetStabilyParamsTowerUpPowerRandom().y, 0.9f - 0.8f);
    EXPECT_FLOAT_EQ(StaticSetting::GetStabilyParamsReturnValue(), 1.0f);
}

TEST_F(FoundationTest, CriticalShotsFollowTheDraw) {
    // Rifle 1: 30 % at its base cycle; a 5 % crit-chance perk adds 5.
    auto& perks = *Skin(1).Perks;
    perks.clear();
    perks.emplace_back(Perk::CRIT_CHANCE, 5.9f, 1);
    for (int seed = 1; seed <= 200; ++seed) {
        // Seeding twice lets the test see the draw that the crit check is about to make.
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 100);
        engine::Random::InitState(seed);
        // The chance is 30 + 5 = 35, since the 5.9 of the perk counts as 5. A draw of 34 is
        // critical and 35 is not.
        EXPECT_EQ(StaticSetting::GetIsCritShot(1), r < 35) << r;
    }
}

TEST_F(FoundationTest, WeaponBoost) {
    struct Case {
        int boost;
        float z;
        float scale;
    };
    // Without a positive boost the caller's 7 and 0.5 come back unchanged. From 1 on they are
    // replaced: z is 1 + boost / 50 and the scale 1 + boost / 2000, so 50 gives 2 and 1.025. Above
    // 100 the boost counts as 100.
    for (auto [boost, z, scale] : {Case{0, 7.0f, 0.5f}, Case{-5, 7.0f, 0.5f}, Case{1, 1.02f, 1.0005f},
                                   Case{50, 2.0f, 1.025f}, Case{100, 3.0f, 1.05f}, Case{120, 3.0f, 1.05f}}) {
        engine::io::Prefs::SetInt("weaponBoost", boost);
        const engine::Vector3 rot = StaticSetting::GetPowerRot(4.0f, 5.0f, 7.0f);
        EXPECT_EQ(rot.x, 4.0f);
        EXPECT_EQ(rot.y, 5.0f);
        EXPECT_FLOAT_EQ(rot.z, z) << boost;
        EXPECT_FLOAT_EQ(StaticSetting::GetScaleMultipl(0.5f), scale) << boost;
    }
}

TEST(BalanceFormulas, CivilAndShelterDamageRange) {
    engine::Random::SeedScope seed(3);
    std::set<int> seen;
    // The set is sorted, so its ends are the lowest and highest damage drawn. Fifteen different
    // values from 20 to 34 mean that none in between is left out.
    for (int i = 0; i < 2000; ++i) seen.insert(StaticSetting::GetRandomDamageToCivilOrShalter());
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 34);
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(FoundationTest, ShopAttentionTests) {
    Save& save = gc_->_saveGame;
    for (int id = 1; id <= 8; ++id) save.FaceOpenData->push_back(FaceOpenedData(id, false));
    gc_->_money = 499;
    EXPECT_FALSE(StaticSetting::FaceCanBuyAny());
    gc_->_money = 500;
    EXPECT_TRUE(StaticSetting::FaceCanBuyAny());
    // Opens faces 1 to 7, leaving only the one with id 8. The cheapest face cost 500, while this
    // one needs 40000, and owned faces no longer count.
    for (int i = 0; i < 7; ++i) (*save.FaceOpenData)[static_cast<std::size_t>(i)].Open = true;
    gc_->_money = 39'999;
    EXPECT_FALSE(StaticSetting::FaceCanBuyAny());
    gc_->_money = 40'000;
    EXPECT_TRUE(StaticSetting::FaceCanBuyAny());
    (*save.FaceOpenData)[7].Open = true;
    EXPECT_FALSE(StaticSetting::FaceCanBuyAny());  // all owned
    save.FaceOpenData->push_back(FaceOpenedData(9, false));
    gc_->_money = 1'000'000;
    EXPECT_FALSE(StaticSetting::FaceCanBuyAny());  // a ninth face has no price

    // Skin 1 levels with yellow cards: level 1 needs 5 cards and 1 gold.
    save.Cards->SetCart(Card::yellow, 5);
    save.moneyGold = 0;
    EXPECT_FALSE(StaticSetting::HeroCanUpgradeLevelAny());
    save.moneyGold = 1;
    EXPECT_TRUE(StaticSetting::HeroCanUpgradeLevelAny());
    // The gold is still enough here, so it is the cards that make the upgrade fail.
    save.Cards->SetCart(Card::yellow, -1);
    EXPECT_FALSE(StaticSetting::HeroCanUpgradeLevelAny());
    Skin(1).Level = 10;
    save.Cards->SetCart(Card::yellow, 1000);
    save.moneyGold = 1000;
    EXPECT_FALSE(StaticSetting::HeroCanUpgradeLevelAny());  // the top level takes no upgrade

    // Both lists must be fully open: opening all skins is not enough while a rifle is still
    // closed.
    EXPECT_FALSE(StaticSetting::AllHeroAndRiffleOpen(*save.HeroSkinsData, *save.HeroRifflesData));
    for (auto& s : *save.HeroSkinsData) s.Open = true;
    EXPECT_FALSE(StaticSetting::AllHeroAndRiffleOpen(*save.HeroSkinsData, *save.HeroRifflesData));
    for (auto& r : *save.HeroRifflesData) r.Open = true;
    EXPECT_TRUE(StaticSetting::AllHeroAndRiffleOpen(*save.HeroSkinsData, *save.HeroRifflesData));
}

TEST_F(FoundationTest, NewBundleQueueAlternatesAndSkipsWhatIsOwned) {
    Save& save = gc_->_saveGame;
    Skin(3).Open = true;
    Rifle(4).Open = true;
    QueueEquipsData queue = StaticSetting::GetNewQueueBandle(*save.HeroSkinsData, *save.HeroRifflesData);

    using Type = EquipForQueue::EquipTypeEnum;
    std::vector<EquipForQueue> expected;
    for (int i = 0; i < 12; ++i) {
        const int id = i + 1;
        // For each id the skin comes before the rifle. Id 1 is in neither list, and skin 5 is left
        // out although this test does not open it; skin 3 and rifle 4 are the two opened above.
        if (id != 1 && id != 3 && id != 5) expected.emplace_back(id, Type::SKIN, 0, 0);
        // The level of a gun is looked up by its zero-based position, so id 12 uses entry 11.
        // Skins carry 0 instead.
        if (id != 1 && id != 4) expected.emplace_back(id, Type::GUN, StaticSetting::FirstCurcleLevelGun[i], 0);
    }
    // An assertion that stops the test, because the next line dereferences the queue.
    ASSERT_TRUE(queue.Queue);
    EXPECT_EQ(*queue.Queue, expected);
    // Both counters stand at the last rifle id, 12, whatever was skipped on the way.
    EXPECT_EQ(queue.LastRiffleID, 12);
    EXPECT_EQ(queue.IdForCircleRiffle, 12);
}
