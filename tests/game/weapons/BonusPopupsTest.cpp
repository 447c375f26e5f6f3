// The lobby's bonus popups: the small popup's count, hide and help button; the main popup's
// weapon name, its delayed show and its OK through the back key.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/BonusLevelSmollWindowsPopapUi.h"
#include "game/UI/BonusLevelWindowsPopapUi.h"
#include "game/UI/WindowsNameEnum.h"
#include "tests/game/campaign/HumanFixture.h"

using Small = BonusLevelSmollWindowsPopapUi;

class BonusPopups : public HumanLevel {
protected:
    /// The shipped small popup under a wanted window with its help button, at `level`.
    engine::GameObject* ShippedSmall(int level) {
        // The level is set before the popup is instantiated, because its picture and its
        // percentages depend on it. The ButtonHelp node must exist by then too, since the popup
        // attaches its trigger there.
        gc_->CurrLevel() = level;
        engine::GameObject* wanted = harness_.Create("WANTED_window");
        harness_.Create("ButtonHelp", wanted);
        auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Level/BonusLevelSmallPopup");
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // reported here and returned as null for the caller to assert on.
        EXPECT_TRUE(prefab);
        return prefab ? engine::Object::Instantiate(prefab.get(), wanted->transform()) : nullptr;
    }
};

// The progress repeats every four levels: the n-th level after a multiple of four runs from
// (n-1)*25 to n*25, so level 7, the third after 4, goes from 50 to 75. Multiples of four have no
// progress. A sprite of -1 does not by itself mean that: levels 2 and 3 have it and still count.
TEST(BonusPopupRules, TheSmallPopupsProgressByLevel) {
    struct Case {
        int level, sprite, start, end;
    };
    for (auto [level, sprite, start, end] :
         {Case{2, -1, 25, 50}, Case{3, -1, 50, 75}, Case{4, -1, 0, 0}, Case{5, 1, 0, 25}, Case{7, 1, 50, 75},
          Case{8, -1, 0, 0}, Case{9, 2, 0, 25}, Case{11, 2, 50, 75}, Case{12, -1, 0, 0}}) {
        const Small::Progress p = Small::ProgressOf(level);
        EXPECT_EQ(p.sprite, sprite) << level;
        EXPECT_EQ(p.start, start) << level;
        EXPECT_EQ(p.end, end) << level;
    }
}

TEST_F(BonusPopups, LevelThreesSmallPopupCountsToSeventyFiveThenAnswersTheHelpButtonFromOnePointFourSeconds) {
    gc_->CurrLevel() = 3;
    engine::GameObject* wanted = harness_.Create("WANTED_window");
    harness_.Create("ButtonHelp", wanted);
    engine::GameObject* popup = harness_.Create("BonusSmall", wanted);
    auto* text = harness_.Create("text", popup)->AddComponent<engine::Text>();
    auto* fill = harness_.Create("fill", popup)->AddComponent<engine::Image>();
    auto* small = popup->AddComponent<Small>();
    small->_procentText = text;
    small->_ikon = fill;
    harness_.StepFrames(1);
    EXPECT_EQ(text->text, "50%");
    EXPECT_TRUE(small->_eTrigger) << "the help button carries the popup's trigger";
    // This popup is built without an animator, so the event that starts the count has to be called
    // by hand.
    small->AnimInEnd();  // the in-animation's end
    Seconds(1.05f);
    EXPECT_EQ(text->text, "75%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    Seconds(1.3f);
    // Now 2.35 s after AnimInEnd(), just short of the 1 s count plus 1.4 s; the next step goes to
    // 2.5 s, just past it.
    EXPECT_FALSE(small->_addedTriget);
    Seconds(0.15f);
    EXPECT_TRUE(small->_addedTriget);
    small->AnimInEnd();  // a replay of the in-animation counts nothing again
    Seconds(1.1f);
    EXPECT_EQ(text->text, "75%");
}

TEST_F(BonusPopups, TheMainPopupNamesTheWeaponShowsAfterItsWaitAndTheBackKeyActsAsOk) {
    struct Case {
        int level;
        const char* name;
    };
    // Level 4 has no weapon name to show, so the text keeps what it held before.
    for (auto [level, name] : {Case{8, "GATLING GUN"}, Case{12, "CANNON"}, Case{4, "template"}}) {
        SCOPED_TRACE(level);
        gc_->CurrLevel() = level;
        gc_->pause = true;
        gc_->AnyWindowsIsOpenQueue = {WindowsNameEnum::Name::bonus_level_pop_up};
        gc_->PopupWindowsBonusLevelIsOpen() = true;
        engine::GameObject* popup = harness_.Create("BonusMain");
        // Kept inactive until _nameText is set. The name is checked right after activation with no
        // frame in between, so it has to be written during activation itself.
        popup->SetActive(false);
        auto* group = popup->AddComponent<engine::CanvasGroup>();
        auto* text = harness_.Create("name", popup)->AddComponent<engine::Text>();
        text->text = "template";
        auto* main = popup->AddComponent<BonusLevelWindowsPopapUi>();
        main->_nameText = text;
        popup->SetActive(true);
        EXPECT_EQ(text->text, name);
        EXPECT_FLOAT_EQ(group->alpha, 0);
        Seconds(0.6f);
        // At 0.6 s the popup is still waiting and the game stays paused; by 0.8 s it is visible
        // and the pause is lifted.
        EXPECT_TRUE(gc_->pause);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_FALSE(gc_->pause);
        AndroidBackButton::Instance()->onPressBackEvent.Invoke();
        Seconds(0.3f);
        // Closing has to undo the whole setup: the object is gone, its queue entry removed and the
        // open flag cleared. The next round creates another object of the same name, so a leftover
        // would be found by this search.
        EXPECT_FALSE(engine::GameObject::Find("BonusMain"));
        EXPECT_TRUE(gc_->AnyWindowsIsOpenQueue.empty());
        EXPECT_FALSE(gc_->PopupWindowsBonusLevelIsOpen());
    }
}

TEST_F(BonusPopups, TheShippedSmallPopupCountsThroughItsInAnimationsEvent) {
    engine::GameObject* popup = ShippedSmall(3);
    ASSERT_NE(popup, nullptr);
    auto* small = popup->GetComponent<Small>();
    // Still inside the 0.4 s in-animation, so the count has not begun and the starting value
    // shows.
    Seconds(0.3f);
    EXPECT_EQ(small->_procentText->text, "50%");
    Seconds(1.2f);  // "Bonus_Popup_in" (0.4 s) ends, then the 1 s count
    EXPECT_EQ(small->_procentText->text, "75%");
    // 3 s in total, past the 0.4 s animation, the 1 s count and the further 1.4 s, which add up to
    // 2.8 s.
    Seconds(1.5f);
    EXPECT_TRUE(small->_addedTriget);
}

TEST_F(BonusPopups, TheShippedSmallPopupIsAPanelThatShowsThenHidesAndShowsWhileHelpIsHeld) {
    engine::GameObject* popup = ShippedSmall(5);
    ASSERT_NE(popup, nullptr);
    auto* small = popup->GetComponent<Small>();
    auto* group = popup->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the in and out states fade the popup through its group";
    auto* body = popup->GetComponent<engine::Image>();
    ASSERT_NE(body, nullptr) << "a body behind the picture and the count, as the main popup has";
    EXPECT_GT(body->color.a, 0.9f);
    EXPECT_FALSE(body->raycastTarget) << "the hidden popup must not take presses meant for the shoot area";
    Seconds(0.1f);
    // Level 5 maps to sprite index 1, and the filling picture and the dark one behind it must show
    // the same sprite.
    EXPECT_EQ(small->_ikon->sprite, small->AllSprite[1]);
    EXPECT_EQ(small->_blackIkon->sprite, small->AllSprite[1]);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "shown once \"Bonus_Popup_in\" has played";
    // The clock reaches 2.8 s here, while the stages end at 0.4 + 1 + 0.7 + 0.3 = 2.4 s.
    Seconds(2.2f);  // the count (1 s), the wait (0.7 s), "Bonus_Popup_out" (0.3 s)
    EXPECT_EQ(small->_procentText->text, "25%");
    EXPECT_FLOAT_EQ(group->alpha, 0) << "hidden by its out-state";
    Seconds(0.5f);
    // Holding is tried only once the trigger is on the help button, hence the extra half second
    // before this check.
    ASSERT_TRUE(small->_addedTriget);
    small->StartHolding();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "shown again while the help button is held";
    small->StopHolding();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}
