/*
 * Follows the end of a level from the win or loss call to the booked reward. A win opens its
 * window after a 2 s wait with either a plain claim or a multiplier roulette; the claim sends
 * coins to the counters, then adds the money once and logs the result. Losses open one of three
 * windows after their own delays. The tests step frames around those delays, press buttons by
 * path, and compare the balance with the logged events. The current level already holds the next
 * level's number when a window is made, so the level just won is one less.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "engine/ui/Button.h"
#include "game/UI/MultiplicatorLogicUi.h"
#include "game/UI/MultiplicatorTargetX.h"
#include "game/UI/VictoryUI.h"
#include "game/UI/tweens/TweenBase.h"
#include "game/progression/dailyReward/BackPackUI.h"
#include "tests/game/UI/CanvasFixture.h"

namespace {
// One simulated frame. Delays are checked a few frames to either side, which leaves room for the
// frame in which a timer happens to fire.
constexpr float kFrame = 1.0f / 60.0f;
}

// The claim area and the row of marks depend on the level just won. The marks start over after 15:
// level 15 shows 15 of them, and level 17 shows 17 - 15 = 2.
TEST_F(CanvasTest, WinWindowOpensAfterTheWaitWithTheClaimAreaOfTheLevel) {
    struct Case {
        int currLevel;  // already the next level's number
        bool plain;
        const char* x;
        int marks;
    };
    // The rows cover both claim areas, the two multiplier texts, and the wrap of the marks between
    // 16 and 18.
    for (auto [currLevel, plain, x, marks] :
         {Case{2, true, "x3", 1}, Case{4, true, "x3", 3}, Case{5, false, "x3", 4}, Case{13, false, "x5", 12},
          Case{16, true, "x3", 15}, Case{18, true, "x3", 2}}) {
        harness_.emplace(temp_.path());
        mediation_.reset();
        Canvas(currLevel);
        engine::LogCapture quiet;
        ui_->winUI(140, 20);
        // Brackets the 2 s wait: three frames before its end the window is still closed, and four
        // frames later, one past the end, it is open.
        Step(2 - 3 * kFrame);
        EXPECT_FALSE(ActiveAt("WIN_window")) << currLevel;
        Step(4 * kFrame);
        ASSERT_TRUE(ActiveAt("WIN_window")) << currLevel;
        EXPECT_EQ(TextAt("WIN_window/Rewards/reward/Reward_Text"), "+140");
        EXPECT_EQ(TextAt("WIN_window/Rewards/headShot/Headshot_Text"), "+20");
        EXPECT_EQ(TextAt("WIN_window/Rewards/headShot/Text"), "HEADSHOT");
        EXPECT_EQ(TextAt("WIN_window/Rewards/reward/X/X"), x) << currLevel;
        EXPECT_EQ(TextAt("WIN_window/Rewards/headShot/X/X"), x) << currLevel;
        EXPECT_EQ(ActiveAt("WIN_window/Down_X/Free"), plain) << currLevel;
        EXPECT_EQ(ActiveAt("WIN_window/Down_X/Multi"), !plain) << currLevel;
        EXPECT_EQ(ui_->_noAdsBtnCheck, plain);
        EXPECT_FALSE(ActiveAt("WIN_window/Rewards/gold")) << "no gold won";
        EXPECT_FALSE(ActiveAt("WIN_window/Rewards/cards")) << "no cards won";
        EXPECT_TRUE(ActiveAt("MONEY_count"));
        int shown = 0;
        // Looks at each mark's own active flag, which does not depend on its parents. The marks
        // can therefore be counted even where the plain claim area around them is hidden.
        for (engine::Transform* mark : At("WIN_window/Down_X/Free/Levels_bar/Bullets_yellow")->transform()->children())
            shown += mark->gameObject()->activeSelf();
        EXPECT_EQ(shown, marks) << currLevel;
        platform::Services::Uninstall();
    }
}

// The reward is 140 + 20 on top of 100, so the balance must end at 260 whichever claim calls
// follow the first.
TEST_F(CanvasTest, PlainClaimAddsOnceAfterTheFlightsThenTheUpgradeWindow) {
    Canvas(2);
    gc_->Money() = 100;
    gc_->LevelWIN() = true;
    ui_->winUI(140, 20);
    Step(2.1f);
    ASSERT_TRUE(harness_->Click("Canvas/WIN_window/Down_X/Free/CLAIM_Button"));
    // Two more claims after the button press, one plain and one multiplied. Neither may pay: the
    // balance check a second after the payment would show the surplus.
    ui_->claimOn();
    ui_->claimOnX3Ads(1000, 1000);  // a late multiplier reward
    EXPECT_EQ(At("WIN_window/Down_X/Free/CLAIM_Button"), nullptr) << "the claim button is gone";

    // The counter label counts up as the coins land; the money is added 0.4 s after the last one.
    int landed = -1, added = -1;
    // Records two moments: the frame in which the label first shows the final sum, and the frame
    // in which the stored balance changes. The loop ends on the second or after 600 frames, in
    // which case the checks below fail instead of the test hanging.
    for (int frame = 0; frame < 600 && added < 0; ++frame) {
        harness_->StepFrames(1);
        if (landed < 0 && TextAt("MONEY_count/Money_count_Text") == "260") landed = frame;
        if (gc_->Money() != 100) added = frame;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(gc_->Money(), 260);
    // The two frames should lie 0.4 s apart, which is 24 frames; the tolerance of 2.5 frames
    // covers rounding to whole frames.
    EXPECT_NEAR((added - landed) * kFrame, 0.4f, 2.5f * kFrame);
    Step(1);
    EXPECT_EQ(gc_->Money(), 260) << "paid once";
    ASSERT_EQ(Events("result_window").size(), 1u);
    const LoggedEvent result = Events("result_window")[0];
    // The event names the level that was won, one below the current level 2.
    EXPECT_EQ(result["level_number"], "1");
    EXPECT_EQ(result["result"], "normal");
    EXPECT_EQ(result["level_type"], "normal");
    EXPECT_EQ(result["level_reward"], "140");
    EXPECT_EQ(result["headshot_bonus"], "20");

    // Level 1 is followed by the upgrade window; the win window fades away behind it.
    EXPECT_TRUE(ActiveAt("UPDATE_window"));
    EXPECT_TRUE(gc_->pause);
    EXPECT_FALSE(ActiveAt("WIN_window"));
    ASSERT_TRUE(harness_->Click("Canvas/UPDATE_window/CLOSE_Button"));
    EXPECT_FALSE(ActiveAt("UPDATE_window"));
    EXPECT_FALSE(gc_->pause);
}

// Opens the win window of a level with the roulette and gives the tests control over the needle,
// so that a multiplier can be chosen by position.
class RouletteTest : public CanvasTest {
protected:
    MultiplicatorLogicUi* Win(int money, int headshot) {
        // Level 5 is one of those that get the roulette instead of the plain claim.
        Canvas(5, GameController::GameTypes::Sniper, true);
        ui_->winUI(money, headshot);
        Step(2.1f);
        auto* roulette = At("WIN_window/Down_X/Multi")->GetComponent<MultiplicatorLogicUi>();
        // The needle stands where a test puts it.
        At("WIN_window/Down_X/Multi/Needle")->GetComponent<TweenBase>()->setEnabled(false);
        return roulette;
    }
    /// Steps until the claim has added to the money (then the next level loads).
    void WaitForTheClaim(int before) {
        for (int frame = 0; frame < 600 && gc_->Money() == before; ++frame) harness_->StepFrames(1);
    }
    float MarkerX(int m) const {
        return At("WIN_window/Down_X/Multi/Markers/x" + std::to_string(m))->transform()->position().x;
    }
    // Moves the needle along x alone, in world space like the markers, then steps a frame so that
    // the roulette picks its marker again.
    void NeedleAt(float x) {
        engine::Transform* needle = At("WIN_window/Down_X/Multi/Needle")->transform();
        engine::Vector3 at = needle->position();
        at.x = x;
        needle->setPosition(at);
        harness_->StepFrames(1);
    }
};

// The label shows the full reward of 100 + 35 = 135 times the chosen marker: 405 at x3, 270 at x2
// and 675 at x5.
TEST_F(RouletteTest, RewardFollowsTheNearestMarkerWithTiesToTheEarlier) {
    MultiplicatorLogicUi* roulette = Win(100, 35);
    ASSERT_EQ(roulette->_fullReward, 135);
    NeedleAt(MarkerX(3) + 1);
    EXPECT_EQ(roulette->_currMulti->multiplier, 3);
    EXPECT_EQ(TextAt("WIN_window/Down_X/Multi/Ads_Button/Text_count"), "405");
    // The text changes with the marker at once, but its size is animated, so the scale is read
    // only after 0.2 s.
    Step(0.2f);
    EXPECT_FLOAT_EQ(At("WIN_window/Down_X/Multi/Ads_Button/Text_count")->transform()->localScale().x, 1.2f);

    // The midpoint is equally far from both markers, so the order in which they are compared
    // decides.
    NeedleAt((MarkerX(2) + MarkerX(3)) / 2);
    EXPECT_EQ(roulette->_currMulti->multiplier, 2) << "a tie goes to the earlier marker";
    EXPECT_EQ(TextAt("WIN_window/Down_X/Multi/Ads_Button/Text_count"), "270");

    NeedleAt(MarkerX(5));
    Step(0.2f);
    EXPECT_EQ(TextAt("WIN_window/Down_X/Multi/Ads_Button/Text_count"), "675");
    EXPECT_FLOAT_EQ(At("WIN_window/Down_X/Multi/Ads_Button/Text_count")->transform()->localScale().x, 1.0f);
}

// Several presses and two reward callbacks may lead to one payment only. A starting balance of 0
// makes a double payment easy to spot: 810 instead of 405.
TEST_F(RouletteTest, OneRewardPaysOnceThoughTheButtonIsPressedAgain) {
    MultiplicatorLogicUi* roulette = Win(100, 35);
    gc_->Money() = 0;
    NeedleAt(MarkerX(3));
    Step(2.1f);  // the ad-button poll has seen the loaded ad
    ASSERT_TRUE(At("WIN_window/Down_X/Multi/Ads_Button")->GetComponent<engine::Button>()->interactable());
    // The plain button below is still scaled to nothing: it takes no tap.
    ASSERT_TRUE(harness_->Click("Canvas/WIN_window/Down_X/Multi/Ads_Button"));
    Step(1.0f);  // 0.8 s later the ad shows
    // From here on the roulette listens for the ad's reward, which the two callbacks below depend
    // on.
    ASSERT_TRUE(roulette->_subscribed);
    Step(2.5f);  // the press lock has run out while the ad is on screen
    EXPECT_FALSE(At("WIN_window/Down_X/Multi/Ads_Button")->GetComponent<engine::Button>()->interactable());
    // Calls the handlers directly, past the disabled button, to show that the logic refuses a
    // second claim and does not rely on the button being locked. The 0.9 s that follow outlast the
    // 0.8 s delay before an ad shows.
    roulette->ClimeAdsReward();
    roulette->ShowAdsReward();
    Step(0.9f);
    ads_->onRewardCompliteEvent.Invoke();  // the reward
    ads_->onRewardCompliteEvent.Invoke();  // and a stray second one
    EXPECT_FALSE(At("WIN_window/Down_X/Multi")->activeSelf());
    const auto results = Events("result_window");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["result"], "claim_x3");
    // The claim adds once its coins have landed; then the next level loads.
    WaitForTheClaim(0);
    EXPECT_EQ(gc_->Money(), 405);
}

// The plain claim under the roulette pays the reward without a multiplier: 10 + 135 = 145, and the
// event says "normal".
TEST_F(RouletteTest, PlainClaimFromTheRoulette) {
    Win(100, 35);
    gc_->Money() = 10;
    // The button starts scaled to zero and grows later. Setting full size here lets it take the
    // click without waiting.
    At("WIN_window/Down_X/Multi/NoAds_Button")->transform()->setLocalScale({1, 1, 1});
    ASSERT_TRUE(harness_->Click("Canvas/WIN_window/Down_X/Multi/NoAds_Button"));
    WaitForTheClaim(10);
    EXPECT_EQ(gc_->Money(), 145);
    EXPECT_EQ(Events("result_window")[0]["result"], "normal");
}

// The percentage must run through each whole number, fall back to 0 once full, and keep the claim
// locked while the bundle window is open.
TEST_F(CanvasTest, BundleBarCountsUpBurstsAndHoldsTheClaim) {
    Canvas(16);  // level 15 won: the bundle goes from 80 to 100
    ui_->winUI(140, 20);
    // Stops just as the window opens, before the counter has left 80%.
    Step(2 + kFrame);
    ASSERT_TRUE(ActiveAt("WIN_window"));
    EXPECT_EQ(TextAt("WIN_window/Top/Fill_box_bar/PERCENT_Text"), "80%");
    EXPECT_TRUE(ui_->_blokedAdsButton);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 130; ++frame) {
        const std::string text = TextAt("WIN_window/Top/Fill_box_bar/PERCENT_Text");
        // Stores a text only when it differs from the last one. How long each number stays does
        // not matter, but a skipped or repeated number breaks the comparison with the expected
        // list.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        harness_->StepFrames(1);
    }
    std::vector<std::string> expected{"80%"};
    for (int p = 81; p <= 100; ++p) expected.push_back(std::to_string(p) + "%");
    expected.push_back("0%");
    EXPECT_EQ(seen, expected);
    EXPECT_NE(engine::GameObject::Find("FILLBOX_window_new(Clone)"), nullptr) << "the bundle window opened";
    EXPECT_FALSE(At("WIN_window/Down_X/Free/CLAIM_Button")->GetComponent<engine::Button>()->interactable());
    // Releasing the claim is a separate call; the counter finishing does not do it.
    ui_->UnblockButtonFilledConteyner();  // the bundle window closes
    EXPECT_TRUE(At("WIN_window/Down_X/Free/CLAIM_Button")->GetComponent<engine::Button>()->interactable());
}

// The kind of loss picks the window and its delay: an escaped target or a lost friend opens one
// after 0.2 s, the plain loss after 3 s.
TEST_F(CanvasTest, LoseWindowsOpenAfterTheirDelays) {
    struct Case {
        bool escape, friends;
        const char* window;
        float delay;
    };
    for (auto [escape, friends, window, delay] :
         {Case{true, false, "LOSE_WINDOWS_ESCAPE(Clone)", 0.2f}, Case{false, true, "LOSE_WINDOWS_FREADLY(Clone)", 0.2f},
          Case{false, false, "LOSE_window", 3.0f}}) {
        harness_.emplace(temp_.path());
        mediation_.reset();
        Canvas(3);
        gc_->LoseEscape() = escape;
        gc_->LoseFriends = friends;
        // The shot panel is switched on beforehand, so that the loss of a friend has something to
        // hide; the other two losses leave it on.
        At("shotWindows")->SetActive(true);
        ui_->LoseUI();
        // Two frames before the delay ends nothing is open yet; three frames later, one past the
        // end, the window has to be there.
        Step(delay - 2 * kFrame);
        EXPECT_FALSE(ActiveAt(window)) << window;
        Step(3 * kFrame);
        ASSERT_TRUE(ActiveAt(window)) << window;
        EXPECT_EQ(ActiveAt("shotWindows"), !friends) << window;
        EXPECT_FALSE(ActiveAt("OPTIONS_Button"));
        if (!escape && !friends) {
            ui_->LoseUI();
            Step(3.1f);
            // The windows are counted by name among the canvas children, because a second copy
            // would look the same to a lookup by path.
            int windows = 0;
            for (engine::Transform* c : ui_->transform()->children())
                windows += c->gameObject()->name() == "LOSE_window";
            EXPECT_EQ(windows, 1) << "a second plain loss opens nothing new";
        }
        platform::Services::Uninstall();
    }
}

// The continue button hides itself when pressed, and the canvas can then hide the whole window
// without destroying it.
TEST_F(CanvasTest, EscapeWindowButtonsReachTheCanvas) {
    Canvas(3, GameController::GameTypes::Sniper, true);
    gc_->LoseEscape() = true;
    ui_->LoseUI();
    Step(0.3f);
    ASSERT_TRUE(ui_->_loseWindowsEscape);
    ASSERT_TRUE(harness_->Click("Canvas/LOSE_WINDOWS_ESCAPE(Clone)/CONTINUE_AD_Button"));
    EXPECT_FALSE(ActiveAt("LOSE_WINDOWS_ESCAPE(Clone)/CONTINUE_AD_Button"));
    ui_->HideLoseWindowsEscape();
    EXPECT_FALSE(ui_->_loseWindowsEscape->activeSelf());
}

// Gold won in the level is paid together with the claim: 7 + 25 = 32 gold and 1000 + 160 = 1160
// money, with one currency event for the 160.
TEST_F(CanvasTest, GoldFliesWithTenIconsAndTheClaimIsBooked) {
    Canvas(6);  // level 5 won: the upgrade window follows
    gc_->Money() = 1000;
    gc_->MoneyGold() = 7;
    gc_->SetCollectebleGold(25);
    ui_->winUI(140, 20);
    Step(2.1f);
    ASSERT_TRUE(ActiveAt("WIN_window/Rewards/gold"));
    EXPECT_EQ(TextAt("WIN_window/Rewards/gold/Headshot_Text"), "+25");
    ASSERT_TRUE(harness_->Click("Canvas/WIN_window/Down_X/Free/CLAIM_Button"));
    int goldLanded = -1;
    for (int frame = 0; frame < 600 && gc_->Money() == 1000; ++frame) {
        harness_->StepFrames(1);
        // The gold label is watched while waiting for the money, so it has to reach 32 no later
        // than the frame in which the balance changes.
        if (goldLanded < 0 && TextAt("MONEY_2_count/Money_count_Text") == "32") goldLanded = frame;
    }
    EXPECT_GE(goldLanded, 0) << "the gold counter counted up by 25";
    EXPECT_EQ(gc_->Money(), 1160);
    EXPECT_EQ(gc_->MoneyGold(), 32);
    const auto soft = Events("soft_currency");
    ASSERT_EQ(soft.size(), 1u);
    EXPECT_EQ(soft[0]["category"], "win");
    EXPECT_EQ(soft[0]["item_id"], "level");
    EXPECT_EQ(soft[0]["value"], "160");
    EXPECT_TRUE(std::filesystem::exists(engine::io::Storage::DataFolder() / "arcede_relase"))
        << "a reward is set aside for the arcade";
}

// The win window's card icon and the card counter's icon take the colour of the level's cards
// from the card-drop panel.
TEST_F(CanvasTest, WinWindowShowsTheCardsInTheColourOfTheLevel) {
    struct Case {
        CardsData::CardTypeEnum colour;
        const char* sprite;
    };
    for (auto [colour, sprite] :
         {Case{CardsData::CardTypeEnum::yellow, "Card_yellow"}, Case{CardsData::CardTypeEnum::pink, "Card_pink"}}) {
        SCOPED_TRACE(sprite);
        harness_.emplace(temp_.path());
        mediation_.reset();
        Canvas(4);
        engine::LogCapture quiet;
        // The draw has to happen while the current level is still 4. The number moves on to 5 only
        // afterwards, as winUI expects the next level's number.
        gc_->DistributionCard();  // level 4 draws five yellow cards
        ASSERT_GT(gc_->CardToRewardLevelCount(), 0);
        // The yellow case keeps the colour that was drawn; the pink one overrides it through the
        // card-drop panel, which shows that the icons follow the panel.
        if (colour != gc_->CardToRewardLevelType()) BackPackUI::Instance()->SetCardType(colour);
        gc_->CurrLevel() = 5;
        ui_->winUI(140, 20);
        Step(2.1f);
        ASSERT_TRUE(ActiveAt("WIN_window/Rewards/cards"));
        ASSERT_TRUE(ActiveAt("CARD_win_count"));
        // Two separate images, the reward row and the counter, must end up with the same sprite,
        // compared by name.
        for (const char* icon : {"WIN_window/Rewards/cards/img", "CARD_win_count/Image_end"}) {
            const engine::Image* image = At(icon)->GetComponent<engine::Image>();
            ASSERT_TRUE(image->sprite) << icon;
            EXPECT_EQ(image->sprite->name(), sprite) << icon;
        }
        platform::Services::Uninstall();
    }
}
