// The level controller's grants, spends, upgrades, the continue with its rate-window rule, the
// next level's scene, the settings kept across loads and what the save takes from elsewhere.
#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/math/DateTime.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/TimeToPlayAllTimeInner.h"
#include "tests/game/campaign/GameControllerFixture.h"

TEST_F(LevelTest, TheMultiplierScalesBothRewardParts) {
    Person(Role::target);
    Controller();
    gc_->win();  // reckons the headshot part; the level part is set as the case needs
    gc_->_moneyForLevel = 120;
    const int headShot = gc_->TempMoney();
    gc_->setXXMoney(3);
    // The level part goes from 120 to 360 in place, and the headshot part is scaled by the same
    // factor of 3.
    EXPECT_EQ(gc_->_moneyForLevel, 360);
    EXPECT_EQ(gc_->TempMoney(), headShot * 3);
}

TEST_F(LevelTest, UpgradeStepsFollowTheirLevelsAndLimits) {
    Person(Role::target);
    Controller();
    gc_->reloadSpeedLevel = 10;
    gc_->reloadSpeed = 1.9f;
    // The 0 passed here plays no part, since the step comes from the current level: at level 10 it
    // is 0.096, giving 1.996, and at level 11 it falls to 0.064, giving 2.06.
    gc_->setSkillUpdate("reload", 0);
    EXPECT_NEAR(gc_->reloadSpeed, 1.996f, 1e-5f);
    EXPECT_EQ(gc_->reloadSpeedLevel, 11);
    gc_->setSkillUpdate("reload", 0);
    EXPECT_NEAR(gc_->reloadSpeed, 2.06f, 1e-5f);
    // Twenty more steps would run well past 2.6, so the value must stop at that limit.
    for (int i = 0; i < 20; ++i) gc_->setSkillUpdate("reload", 0);
    EXPECT_FLOAT_EQ(gc_->reloadSpeed, 2.6f);

    gc_->setSkillUpdate("aim", 0);
    gc_->setSkillUpdate("aim", 0);
    EXPECT_FLOAT_EQ(gc_->aimSpeed, 27);
    // Aim improves downwards. From level 11 a step takes off 0.5, so 27 becomes 26.5, and sixty
    // further upgrades stop at the floor of 10 instead of passing below zero.
    gc_->aimSpeedLevel = 11;
    gc_->setSkillUpdate("aim", 0);
    EXPECT_FLOAT_EQ(gc_->aimSpeed, 26.5f);
    for (int i = 0; i < 60; ++i) gc_->setSkillUpdate("aim", 0);
    EXPECT_FLOAT_EQ(gc_->aimSpeed, 10);

    const int damage = gc_->damageHero;
    gc_->setSkillUpdate("damage", 15.9f);
    EXPECT_EQ(gc_->damageHero, damage + 15) << "truncated";
    // The damage upgrade also fills the weapon boost to 100; the other upgrades are not checked
    // for this.
    EXPECT_EQ(engine::io::Prefs::GetInt("weaponBoost", 0), 100);
    gc_->setSkillUpdate("speed", 5);  // no such upgrade
    EXPECT_EQ(gc_->damageHero, damage + 15);

    // The call only raises a count that is too low: 12 bullets stay, while -3 becomes 4.
    gc_->bulletRifl = 12;
    gc_->setBulletComplite();
    EXPECT_EQ(gc_->bulletRifl, 12);
    gc_->bulletRifl = -3;
    gc_->setBulletComplite();
    EXPECT_EQ(gc_->bulletRifl, 4);
}

TEST_F(LevelTest, SpendsBelowZeroAreRefusedAndGoldSpendsAreSaved) {
    Person(Role::target);
    Controller();
    // Money() and MoneyGold() return references, so the balances are set directly, without an
    // event or a save.
    gc_->Money() = 100;
    gc_->MoneyGold() = 10;
    int goldEvents = 0;
    gc_->OnGoldUpdateEvent.Add([&goldEvents] { ++goldEvents; });

    // A spend larger than the balance is refused as a whole: 150 of 100 leaves the money alone,
    // logs one error and sends no event. The 60 that follows is taken, saved and reported as a
    // negative value.
    gc_->moneySpend(150, "shop", "skin_2");
    EXPECT_EQ(gc_->Money(), 100) << "refused";
    EXPECT_EQ(log_->Count(engine::LogType::Error, "moneySpend"), 1);
    EXPECT_TRUE(Events("soft_currency").empty());
    gc_->moneySpend(60, "shop", "skin_2");
    EXPECT_EQ(gc_->Money(), 40);
    EXPECT_EQ(SaveFile::Load().money, 40);
    ASSERT_EQ(Events("soft_currency").size(), 1u);
    EXPECT_EQ(Param(Events("soft_currency")[0], "value"), "-60");

    // Gold keeps the same rule, 11 of 10 being refused without the update event, and 4 leaving 6
    // with one event.
    gc_->SpendMoneyGold(11, "upgrade", "crit");
    EXPECT_EQ(gc_->MoneyGold(), 10);
    EXPECT_EQ(goldEvents, 0);
    gc_->SpendMoneyGold(4, "upgrade", "crit");
    EXPECT_EQ(gc_->MoneyGold(), 6);
    EXPECT_EQ(goldEvents, 1);
    EXPECT_EQ(SaveFile::Load().moneyGold, 6) << "a gold spend reaches the file";
}

TEST_F(LevelTest, TheRateWindowFollowsLevelAndTheDaySinceItWasClosed) {
    Person(Role::target);
    Controller();
    // The clock is read once for all the cases. The ages used lie hours away from the one-day
    // limit, so the short time until RateWindowDue is called makes no difference.
    const auto now = engine::DateTime::UtcNow();
    auto closedAgo = [&](double days) {
        gc_->closeStar = true;
        gc_->timeToCloseStar = std::to_string((now - engine::TimeSpan::FromDays(days)).ticks());
    };
    struct Case {
        int level;             // CurrLevel at the continue: the level after the one won
        double closedDaysAgo;  // < 0: never closed
        bool due;
    };
    // A window that was never closed is due only from level 21. Once it has been closed, the level
    // no longer matters and a day must pass: at level 15, 1.5 days are enough and 0.2 are not.
    for (auto [level, ago, due] : {Case{16, -1, false}, Case{20, -1, false}, Case{21, -1, true}, Case{21, 0.5, false},
                                   Case{21, 1.5, true}, Case{15, 1.5, true}, Case{15, 0.2, false}}) {
        gc_->CurrLevel() = level;
        // One controller serves all the cases, so the state of the case before is cleared first.
        gc_->closeStar = false;
        gc_->timeToCloseStar = std::string();
        if (ago >= 0) closedAgo(ago);
        EXPECT_EQ(gc_->RateWindowDue(), due) << level << " closed " << ago;
    }
    gc_->CurrLevel() = 25;
    gc_->closeStar = true;
    gc_->timeToCloseStar = std::string("yesterday");
    EXPECT_TRUE(gc_->RateWindowDue()) << "an unreadable time counts as never closed";
    // Only this flag changes after the check that returned true, so it alone overrules the level
    // and the time.
    gc_->doNotShowStar = true;
    EXPECT_FALSE(gc_->RateWindowDue());
}

TEST_F(LevelTest, LevelsPastTheLastSceneFoldBackIntoTheLoop) {
    struct Case {
        int level, scene;
    };
    // The loop covers the 45 scenes from 31 to 75. Level 76 starts it at 31, level 120 is 44
    // further on and ends it at 75, and level 121 begins again at 31.
    for (auto [level, scene] : {Case{1, 1}, Case{75, 75}, Case{76, 31}, Case{120, 75}, Case{121, 31}})
        EXPECT_EQ(GameController::SceneOfLevel(level), scene) << level;
    Person(Role::target);
    Controller(Types::Sniper, 76);
    gc_->winAndLoadScreen();
    // The frames give the screen change and the scene load time to finish.
    Step(90);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 31);
}

TEST_F(LevelTest, TheWorldOfASceneNameFallsBackToTheFirstWithoutDigits) {
    struct Case {
        const char* name;
        int world;
    };
    // Fifteen levels share a world, so 15 is still world 0 and 16 is world 1. Text after the
    // digits is ignored, and a number too large for a 32-bit int counts as no number.
    for (auto [name, world] :
         {Case{"level_1", 0}, Case{"level_15(boss)", 0}, Case{"level_16", 1}, Case{"level_30", 1}, Case{"level_45", 2},
          Case{"level_60", 3}, Case{"level_75", 4}, Case{"lobby", 0}, Case{"", 0}, Case{"level_99999999999", 0}})
        EXPECT_EQ(GameController::WorldOfSceneName(name), world) << name;
}

TEST_F(LevelTest, TheHitPointAndBiomeSettingsOfTheFirstLevelServeTheNext) {
    Person(Role::target);
    Controller();
    ASSERT_TRUE(HpLevelSystemSetting::Instance);
    ASSERT_TRUE(BiomSetting::Instanse);
    // Both settings must outlive their scene, and an object still parented to the controller would
    // be destroyed with it.
    EXPECT_EQ(HpLevelSystemSetting::Instance->transform()->parent(), nullptr) << "taken off the controller";
    ASSERT_TRUE(harness_->LoadSceneText(R"({"objects": [{"name": "Level_stuff", "children": [{"name": "human"}]}]})"));
    EXPECT_TRUE(HpLevelSystemSetting::Instance) << "kept across the load";
    EXPECT_TRUE(BiomSetting::Instanse);
    // This controller plays the part of the next level's and must find the existing settings
    // instead of creating its own.
    engine::GameObject::Create("GameController")->AddComponent<GameController>();
    Step(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<HpLevelSystemSetting>().size(), 1u) << "not made twice";
    EXPECT_EQ(engine::Object::FindObjectsOfType<BiomSetting>().size(), 1u);
}

TEST_F(LevelTest, TheSaveTakesTheDailyRewardsQueueAndTheLivePlayTime) {
    Person(Role::target);
    Controller();
    Save daily = gc_->GetSave();
    // The queue is emptied and given one known entry, so it differs from the one the controller
    // holds and the copy can be seen.
    daily.QueueEquips->Queue->clear();
    daily.QueueEquips->Add(5, EquipForQueue::EquipTypeEnum::SKIN, 1, 0);
    daily.DailyRewardsDate.emplace();
    gc_->ReloadSaveGame(daily);
    EXPECT_EQ(gc_->GetSave().QueueEquips, daily.QueueEquips) << "the skin the daily reward took out stays out";
    EXPECT_EQ(gc_->GetSave().DailyRewardsDate, daily.DailyRewardsDate);

    // The live total is kept in a static outside the record, so saveGame has to fetch it when it
    // writes.
    TimeToPlayAllTimeInner::_timeToPlayAllTime = 4321;
    gc_->saveGame();
    EXPECT_EQ(SaveFile::Load().timeToPlayAllTime, 4321) << "the counter's live total, not the copy read at load";
}
