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

class BonusPopups : public HumanLevel {};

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
    small->AnimInEnd();  // the in-animation's end
    Seconds(1.05f);
    EXPECT_EQ(text->text, "75%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    Seconds(1.3f);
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
    for (auto [level, name] : {Case{8, "GATLING GUN"}, Case{12, "CANNON"}, Case{4, "template"}}) {
        SCOPED_TRACE(level);
        gc_->CurrLevel() = level;
        gc_->pause = true;
        gc_->AnyWindowsIsOpenQueue = {WindowsNameEnum::Name::bonus_level_pop_up};
        gc_->PopupWindowsBonusLevelIsOpen() = true;
        engine::GameObject* popup = harness_.Create("BonusMain");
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
        EXPECT_TRUE(gc_->pause);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_FALSE(gc_->pause);
        AndroidBackButton::Instance()->onPressBackEvent.Invoke();
        Seconds(0.3f);
        EXPECT_FALSE(engine::GameObject::Find("BonusMain"));
        EXPECT_TRUE(gc_->AnyWindowsIsOpenQueue.empty());
        EXPECT_FALSE(gc_->PopupWindowsBonusLevelIsOpen());
    }
}

TEST_F(BonusPopups, TheShippedSmallPopupCountsThroughItsInAnimationsEvent) {
    gc_->CurrLevel() = 3;
    engine::GameObject* wanted = harness_.Create("WANTED_window");
    harness_.Create("ButtonHelp", wanted);
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Level/BonusLevelSmallPopup");
    ASSERT_TRUE(prefab);
    auto* small = engine::Object::Instantiate(prefab.get(), wanted->transform())->GetComponent<Small>();
    Seconds(0.3f);
    EXPECT_EQ(small->_procentText->text, "50%");
    Seconds(1.2f);  // "Bonus_Popup_in" (0.4 s) ends, then the 1 s count
    EXPECT_EQ(small->_procentText->text, "75%");
    Seconds(1.5f);
    EXPECT_TRUE(small->_addedTriget);
}
