/*
 * Drives ad-gated buttons and the lock overlay through taps, polls and simulated ads, and checks
 * what the player would see and which events fire. Level builds the scene and loads the ads, then
 * a test adds its button and steps just over a second so that a poll can update it. A test that
 * needs missing ads calls Install and writes the mediation script before Level, since the first
 * loads are requested there. Results are read from the counters, the mediation's show count and
 * the logged events.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/AdsCheckerOnButton.h"
#include "game/foundation/CheckLockBtnAds.h"
#include "game/foundation/Tweener.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

class AdButtonsTest : public AdsTest {
protected:
    /// An ad-gated button with its highlight, yes/no marks and result counters.
    AdsCheckerOnButton* AdButton(const std::string& placement) {
        engine::GameObject* go = harness_->Create("AdsButton");
        button_ = go->AddComponent<engine::Button>();
        // Added before the checker wakes, standing for a listener set in the scene; sceneClicks_
        // shows whether it still runs once the checker handles the click.
        button_->onClick.AddListener([this] { ++sceneClicks_; });
        mask_ = harness_->Create("Mask_flash", go);
        go->SetActive(false);  // fields first, as a scene sets them before Awake
        auto* checker = go->AddComponent<AdsCheckerOnButton>();
        checker->_enentName = placement;
        checker->_adsYes = harness_->Create("yes");
        checker->_adsNo = harness_->Create("no");
        checker->_compliteAds.AddListener([this] { ++complete_; });
        checker->_eventCancel.AddListener([this] { ++cancel_; });
        checker->_eventAfterStart.AddListener([this] { ++started_; });
        go->SetActive(true);
        return checker;
    }
    engine::Button* button_ = nullptr;
    engine::GameObject* mask_ = nullptr;
    int complete_ = 0, cancel_ = 0, started_ = 0, sceneClicks_ = 0;
};

TEST_F(AdButtonsTest, TwoTapsWithinTwoSecondsMakeOneRequest) {
    Level();
    auto* checker = AdButton("upgrade_button");
    Step(1.1f);
    ASSERT_TRUE(button_->interactable()) << "the poll shows the loaded ad";
    EXPECT_TRUE(mask_->activeSelf());
    button_->Press();
    Step(0.5f);
    // Calling the method directly bypasses the button's interactable state, so the checker itself
    // has to refuse the second request.
    checker->TryShowAds();  // a second tap within 2 s, even past the disabled button
    EXPECT_EQ(mediation_->showCount(), 1);
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(sceneClicks_, 0) << "the click runs the ad flow only";
    EXPECT_EQ(Events("video_ads_available").size(), 1u);
    // Showing takes 5 s and half a second has already passed, so six more seconds take the ad past
    // its close.
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(complete_, 1);
    EXPECT_EQ(cancel_, 0);
    EXPECT_FALSE(checker->_showRewartStart);
    Step(2);
    EXPECT_TRUE(button_->interactable()) << "the next poll finds the reloaded ad";
}

TEST_F(AdButtonsTest, TapWithoutAdCancelsBeforeTheCallReturns) {
    Install();
    // 'h' leaves each rewarded load unanswered and the last letter repeats, so no ad ever becomes
    // ready. Install has to come first because it creates mediation_, and Level then keeps that
    // instance.
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    Level();
    auto* checker = AdButton("x");
    Step(1.1f);
    EXPECT_FALSE(button_->interactable());
    EXPECT_FALSE(checker->_adsYes->activeSelf());
    EXPECT_TRUE(checker->_adsNo->activeSelf());
    checker->TryShowAds();
    EXPECT_EQ(cancel_, 1) << "the cancel arrives before the call returns";
    EXPECT_EQ(complete_, 0);
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:not_available@x"}));
}

TEST_F(AdButtonsTest, ARevealThatBlocksTheButtonIgnoresTapsUntilItEnds) {
    Level();
    auto* checker = AdButton("x");
    engine::GameObject* reveal = harness_->Create("RevealPanel");
    // Kept inactive until _forBlock is set, so the tweener finds its target when it wakes.
    reveal->SetActive(false);
    reveal->AddComponent<engine::CanvasGroup>();
    auto* revealButton = reveal->AddComponent<engine::Button>();
    auto* tweener = reveal->AddComponent<Tweener>();
    tweener->_forBlock = checker;
    reveal->SetActive(true);
    Step(1.1f);
    ASSERT_TRUE(button_->interactable());
    EXPECT_EQ(checker->BlockOtherScript, "RevealPanel");
    EXPECT_FALSE(revealButton->interactable());
    // The button is interactable here, so the refusal comes from the block and not from a missing
    // ad.
    checker->TryShowAds();
    EXPECT_EQ(mediation_->showCount(), 0) << "blocked by the running reveal";
    // Together with the 1.1 s above, the reveal has had 2.6 s to finish and release the checker.
    Step(1.0f + 0.4f + 0.1f);
    EXPECT_EQ(checker->BlockOtherScript, "");
    EXPECT_TRUE(revealButton->interactable());
    EXPECT_FLOAT_EQ(reveal->GetComponent<engine::CanvasGroup>()->alpha, 1);
    checker->TryShowAds();
    EXPECT_EQ(mediation_->showCount(), 1);
}

TEST_F(AdButtonsTest, LockOverlayCountsDownWhileNoAdIsLoaded) {
    Install();
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    Level();
    engine::GameObject* go = harness_->Create("UpgradeButton");
    auto* button = go->AddComponent<engine::Button>();
    engine::GameObject* holder = harness_->Create("Lock", go);
    holder->SetActive(false);
    auto* lock = holder->AddComponent<CheckLockBtnAds>();
    // The overlay is a child of the holder, so hiding it leaves the lock component active and able
    // to show it again.
    lock->_lock = harness_->Create("Overlay", holder);
    auto* text = harness_->Create("Text", lock->_lock.get())->AddComponent<engine::Text>();
    holder->SetActive(true);

    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        // The text is read before each step, so the first entry is the state right after
        // activation. Counting 5 down to 0 takes six readings, and the seventh starts over at 5.
        shown.push_back(text->text);
        Step(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0", "5", "4"}));
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(lock->_lock->activeSelf());

    // A loaded ad unlocks within a second, unless the owner holds the lock.
    lock->SetWait(true);
    ads_->rewardedAdUnitId = "0123456789abcdef";  // a unit that fills
    // Replaces the repeating 'h', so later rewarded loads go to the simulated service.
    mediation_->script[AdFormat::Rewarded] = "s";
    Step(2);
    EXPECT_FALSE(button->interactable());
    lock->SetWait(false);
    Step(1);
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(lock->_lock->activeSelf());
    holder->SetActive(false);
    EXPECT_TRUE(button->interactable()) << "a disabled lock leaves the button usable";
}
