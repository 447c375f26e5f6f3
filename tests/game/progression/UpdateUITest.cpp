/*
 * Drives the upgrade window through purchases, ad rewards, locks and the short-of-money offer, and
 * checks labels, bars, saved values and events. Window() builds the window and its controller, the
 * test then sets levels and money on gc_, and Open() draws the panels from them. A purchase
 * changes the controller's money and level and records its cost in the window, where eventClose
 * picks it up and clears it. Bars, countdowns and flying icons run on stepped time, so the waits
 * between calls matter.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "game/UI/AndroidBackButton.h"
#include "tests/game/progression/UpgradeWindowFixture.h"

// At level 1 the price bends to the purse: it is rounded down from the money held and capped at
// 700. So 649 pays 600 and keeps 49, and 40 pays nothing yet still gains a level. The rows from
// level 2 up show prices that leave change.
TEST_F(UpgradeWindowTest, DamagePriceAsShownAndSpent) {
    struct Case {
        int level, money;
        const char* shown;
        int spent;
    };
    for (const Case c :
         {Case{1, 649, "600", 600}, Case{1, 40, "0", 0}, Case{1, 700, "700", 700}, Case{1, 5000, "700", 700},
          Case{2, 900, "850", 850}, Case{24, 30000, "19550", 19550}, Case{25, 30000, "20920", 20920}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", money " << c.money);
        // This comes before any use of gc_, because the previous row destroyed its controller and
        // Window() supplies the new one.
        UpdateUI* w = Window();
        gc_->heroDamageLevel = c.level;
        gc_->Money() = c.money;
        Open();
        EXPECT_EQ(TextAt("damage/UP_Button/MONEY_Text"), c.shown);
        // A stale label does not change what is spent.
        progression::SetLabel(At("damage/UP_Button/MONEY_Text"), "1");
        w->updateDamageBtn();
        EXPECT_EQ(gc_->Money(), c.money - c.spent);
        EXPECT_EQ(gc_->HeroDamageLevel(), c.level + 1);
        EXPECT_EQ(w->_costDamage, c.spent);
        engine::Object::Destroy(w->gameObject());
        engine::Object::Destroy(gc_->gameObject());
        // Destroy does not take effect at once; this step lets both objects go before the next row
        // builds its own.
        Step(0.02f);
    }
}

TEST_F(UpgradeWindowTest, ReadingThePriceTwiceAtOneLevelWritesTheFileOnce) {
    UpdateUI* w = Window();
    gc_->heroDamageLevel = 5;
    EXPECT_EQ(w->GetCostStringWithTutor(), "2410");
    ASSERT_TRUE(std::filesystem::exists(SaveFilePath()));
    // Deleting the file makes a second write visible: if it is still missing at the end, neither
    // the repeated read nor GetAttemp saved again.
    std::filesystem::remove(SaveFilePath());
    EXPECT_EQ(w->GetCostStringWithTutor(), "2410");
    EXPECT_TRUE(w->GetAttemp() == (gc_->Money() >= 2410));
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    EXPECT_EQ(*gc_->CurrCostUpdate, "2410");
    // The repeated read must not move the current price into the last one, or this would be 2410
    // too.
    EXPECT_EQ(*gc_->LastCostUpdate, "2000");
}

TEST_F(UpgradeWindowTest, ShortMoneyOpensTheOfferAndAHealthLabelThatIsNoNumberSpendsNothing) {
    UpdateUI* w = Window();
    // Above level 1 the price no longer bends to the purse, so 100 money really is too little.
    gc_->heroDamageLevel = 3;
    gc_->Money() = 100;
    Open();
    w->updateDamageBtn();
    EXPECT_TRUE(At("notMoney")->activeSelf());
    EXPECT_EQ(TextAt("notMoney/Prize_bar/SKILL_NAME_text"), "DAMAGE");
    EXPECT_FALSE(At("notMoney/Prize_bar/Skills_icon/heal")->activeSelf());
    EXPECT_EQ(gc_->Money(), 100);
    w->closeNotMoney();
    EXPECT_FALSE(At("notMoney")->activeSelf());

    // The health price is read from its label, unlike the damage price. Text after the digits and
    // negative numbers must be refused as well: charging -5 would raise the money from 100 to 105.
    for (const char* label : {"abc", "12x", "", "-5"}) {
        progression::SetLabel(At("heal/UP_Button/MONEY_Text"), label);
        w->updateHealBtn();
        EXPECT_EQ(gc_->Money(), 100) << label;
        EXPECT_EQ(w->_costHeal, 0) << label;
    }
    progression::SetLabel(At("heal/UP_Button/MONEY_Text"), "60");
    const int health = gc_->maxHPHero;
    w->updateHealBtn();
    EXPECT_EQ(gc_->Money(), 40);
    EXPECT_EQ(gc_->maxHPHero, health + 10);
    EXPECT_EQ(w->_costHeal, 60);
}

TEST_F(UpgradeWindowTest, BarsLevelUpAfterOneTwoThreeUpToSixUpgrades) {
    UpdateUI* w = Window();
    gc_->Money() = 100'000'000;
    gc_->heroDamageLevel = 2;  // no guided purchase
    Open();
    EXPECT_FLOAT_EQ(Fill("damage"), 0);
    int bought = 0;
    for (int expLevel = 1; expLevel <= 7; ++expLevel) {
        // The seven rounds need 1, 2, 3, 4, 5, 6 and 6 upgrades, 27 in all.
        const int needed = std::min(expLevel, 6);
        for (int i = 1; i <= needed; ++i) {
            w->updateDamageBtn();
            ++bought;
            Step(0.3f + 0.6f + 0.6f);  // the wait, 30 frames, the rebuild
            // The last upgrade of a round empties the bar and raises the level, so part fills are
            // checked before it. Round 3 reads 1/3, 2/3, then 0 at level 4.
            if (i < needed) {
                EXPECT_NEAR(Fill("damage"), static_cast<float>(i) / needed, 1e-4) << expLevel << "/" << i;
                EXPECT_EQ(gc_->DamageLevelExp(), expLevel);
            }
        }
        EXPECT_EQ(gc_->DamageLevelExp(), expLevel + 1) << "after " << bought;
        EXPECT_FLOAT_EQ(Fill("damage"), 0);
        EXPECT_EQ(TextAt("damage/Level_UP/LVEL_Text"), "LVL\n" + std::to_string(expLevel + 1));
    }
    EXPECT_EQ(gc_->DamageLevelExpMax(), 6);
    EXPECT_TRUE(At("damage/UP_Button")->activeSelf());
    EXPECT_EQ(TextAt("damage/UPGRADE_TO_Text"), "+5");
}

// Over thirty frames the increments add up to the whole gain: 5 for damage, 10 for health and 12
// each for reload and aim.
TEST_F(UpgradeWindowTest, BarStepCountsUpByThePanelsIncrementOverThirtyFrames) {
    struct Case {
        const char* panel;
        float increment;
    };
    UpdateUI* w = Window();
    gc_->Money() = 100'000;
    gc_->heroDamageLevel = 2;  // no guided purchase
    Open();
    // The health purchase takes its price from this label, so it needs a valid number first.
    progression::SetLabel(At("heal/UP_Button/MONEY_Text"), "60");
    for (const Case c : {Case{"damage", 1.0f / 6}, Case{"heal", 1.0f / 3}, Case{"reload", 0.4f}, Case{"aim", 0.4f}}) {
        SCOPED_TRACE(c.panel);
        const std::string panel = c.panel;
        const std::string num = panel + "/UPGRADE_NUM_Text";
        // The health panel's texts are never written (it stays off): its count-up starts from 0.
        const float start = std::strtof(TextAt(num).c_str(), nullptr);
        if (panel == "damage")
            w->updateDamageBtn();
        else if (panel == "heal")
            w->updateHealBtn();
        else if (panel == "reload")
            w->AdsReloadComplited();
        else
            w->AdsAimComplited();
        Step(0.3f);
        int frames = 0;
        // The limit of 40 frames keeps a bar that never fills from hanging the test.
        while (Fill(c.panel) < 1 - 1e-4 && frames < 40) {
            harness_->StepFrames(1);
            ++frames;
            // Summed frame by frame, a third can land just below the whole number.
            if (frames == 15) {
                // Halfway, damage has gained 2.5, which reads as 2 once the fraction is dropped;
                // hence the tolerance of one.
                EXPECT_NEAR(std::stoi(TextAt(num)), start + 15 * c.increment, 1.0f);
            }
        }
        EXPECT_GE(frames, 29);
        EXPECT_LE(frames, 31);
        harness_->StepFrames(2);
        EXPECT_EQ(TextAt(std::string(c.panel) + "/UPGRADE_TO_Text"), "");
    }
    EXPECT_FALSE(At("reload/FREE_Button")->activeSelf());
}

TEST_F(UpgradeWindowTest, UpgradeWindowEventCarriesThePurchases) {
    UpdateUI* w = Window();
    gc_->Money() = 100;
    // With a win recorded and CurrLevel at 2, the event reports level 1, the one just played.
    gc_->LevelWIN() = true;
    gc_->CurrLevel() = 2;
    Open();
    // A close with no purchases gives the baseline event, with every value "0".
    w->eventClose();
    w->updateDamageBtn();  // guided: 100
    Step(2);
    w->AdsReloadComplited();
    w->eventClose();
    auto events = Events("upgrade_window");
    ASSERT_EQ(events.size(), 2u);
    for (const char* key : {"upgrade_1_value", "upgrade_2_value", "upgrade_3_value", "upgrade_4_value", "more_bullets"})
        EXPECT_EQ(events[0][key], "0") << key;
    EXPECT_EQ(events[1]["level_number"], "1");
    EXPECT_EQ(events[1]["upgrade_4"], "damage_2");
    EXPECT_EQ(events[1]["upgrade_4_value"], "100");
    // An upgrade paid for by an ad reports the word "ads" where a bought one reports its price.
    EXPECT_EQ(events[1]["upgrade_2_value"], "ads");
    EXPECT_EQ(events[1]["upgrade_2"], "reload_speed_1");  // the ad's stat change is the controller's
    EXPECT_EQ(events[1]["level_type"], "normal");
    // Sending the event clears the cost, so the next close does not report the same purchase
    // again.
    EXPECT_EQ(w->_costDamage, 0);
}

TEST_F(UpgradeWindowTest, LocksCountDownWithoutAnAdAndHoldAfterATap) {
    settings_.ads.fill = 0;
    UpdateUI* w = Window(false);
    Open();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(TextAt("reload/LOCK/Text"));
        Step(1);
    }
    // With no ad to show, the countdown starts over at 3 after 1 and the lock stays up.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "3", "2"}));
    EXPECT_TRUE(At("reload/LOCK")->activeSelf());
    w->showAdsReload();
    const std::string held = TextAt("reload/LOCK/Text");
    Step(2.5f);
    EXPECT_EQ(TextAt("reload/LOCK/Text"), held);
    // Four seconds after the tap in total, so the hold is over and at least one tick has passed.
    Step(1.5f);
    EXPECT_NE(TextAt("reload/LOCK/Text"), held) << "the countdown goes on 3 s after the tap";
}

TEST_F(UpgradeWindowTest, LocksVanishAtTheFirstTickWithAnAdReady) {
    Window();
    for (const char* lock : {"reload/LOCK", "aim/LOCK", "g1/g2/bullets/LOCK"}) ASSERT_TRUE(At(lock)->activeSelf());
    Open();
    // No time is stepped after Open, so the first tick has to run as part of opening.
    for (const char* lock : {"reload/LOCK", "aim/LOCK", "g1/g2/bullets/LOCK"}) EXPECT_FALSE(At(lock)->activeSelf());
}

TEST_F(UpgradeWindowTest, BackKeyClosesTheOfferFirst) {
    UpdateUI* w = Window();
    Open();
    w->notMoney("heal");
    EXPECT_EQ(TextAt("notMoney/Prize_bar/SKILL_NAME_text"), "HEALTH");
    // One back press closes just the top layer: the offer goes and the window under it stays.
    AndroidBackButton::Instance()->onPressBackEvent.Invoke();
    EXPECT_FALSE(At("notMoney")->activeSelf());
    EXPECT_TRUE(w->gameObject()->activeSelf());
}

TEST_F(UpgradeWindowTest, BulletRewardFliesTheIconAndHidesTheButton) {
    UpdateUI* w = Window();
    gc_->BulletRifl() = 11;
    Open();
    EXPECT_TRUE(At("g1/g2/bullets/bulletButton")->activeSelf());
    // The controller is told first and the window second; together they take the magazine from 11
    // to 12, and the full magazine hides the button.
    gc_->setBulletComplite();
    w->setBulletComplited();
    EXPECT_FALSE(At("g1/g2/bullets/bulletButton")->activeSelf());
    EXPECT_EQ(w->_countBullet, 1);
    Step(3);
    EXPECT_TRUE(At("bulletFX")->activeSelf());
    // After its flight the icon object is gone, not just switched off.
    EXPECT_EQ(At("bulet"), nullptr);
    EXPECT_EQ(TextAt("stats/bullet/Text"), "12/12");
}

TEST_F(UpgradeWindowTest, FullMagazineHidesTheBulletButtonAtBuild) {
    Window();
    gc_->BulletRifl() = 12;
    Open();
    EXPECT_FALSE(At("g1/g2/bullets/bulletButton")->activeSelf());
    // At finds an inactive lock, as the test for vanishing locks shows, so null means this one no
    // longer exists.
    EXPECT_EQ(At("g1/g2/bullets/LOCK"), nullptr);
}
