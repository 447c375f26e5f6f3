// The challenge entry: the window's slots, its shadows, the popup's buttons and back key, the
// lobby button and the curve levels' exit.
#include <gtest/gtest.h>

#include "engine/io/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/ChalangeWindowsUi.h"
#include "game/UI/PopupChalangeUi.h"
#include "game/UI/SlowBulletBtnUi.h"
#include "tests/game/UI/ShellFixture.h"

namespace {

using Type = ChalengeDataDescription::TypeChalange;

// The slots are built by hand under the fixture's canvas, so most tests here depend only on child
// names and on the fields they wire up. The last test is the exception: it loads the real
// templates and reuses the same two readers, Text and Start.
class ChallengeEntry : public ShellTest {
protected:
    /// A slot with the children the window finds by name.
    engine::GameObject* Slot(const std::string& name, engine::GameObject* parent) {
        // The child names are a contract. Text and Start below use the result of Find without a
        // check, so a renamed child stops the run with a crash instead of a readable failure.
        engine::GameObject* slot = h.Create(name, parent);
        h.Create("LvlDescription", slot)->AddComponent<engine::Text>();
        h.Create("NotAvailable", slot)->AddComponent<engine::Text>();
        h.Create("Available", slot)->AddComponent<engine::Text>();
        engine::GameObject* start = h.Create("Button_Start", slot);
        start->AddComponent<engine::Button>();
        h.Create("Attention_shop", start);
        return slot;
    }

    // Returns the window still switched off. The caller sets the level and the save data first and
    // then activates it, which is the moment the slot texts are expected to be filled in.
    ChalangeWindowsUi* MakeWindow() {
        engine::GameObject* window = h.Create("CHALANGE", canvasObject);
        // Switched off before the component is added, so that whatever it runs on becoming active
        // finds the three fields below already assigned.
        window->SetActive(false);
        auto* ui = window->AddComponent<ChalangeWindowsUi>();
        ui->_slotSlowBullet = Slot("curve", window);
        ui->_deathMatch = Slot("deathmatch", window);
        ui->_deathMatchCommingSoon = h.Create("soon", window);
        return ui;
    }

    static std::string Text(engine::GameObject* slot, const char* child) {
        return slot->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static engine::Button* Start(engine::GameObject* slot) {
        return slot->transform()->Find("Button_Start")->gameObject()->GetComponent<engine::Button>();
    }
};

TEST_F(ChallengeEntry, TheCurveSlotIsLockedAtFifteenAndOpenAtSixteen) {
    // The container is empty until emplace, and the arrow on the next line needs a value in it.
    // The three entries are numbered 1 to 3 and share the level 16: the first number shows up in
    // the title as #1, and the number of entries as "3 missions".
    gc->_saveGame.CurveBulletDataChalange.emplace();
    for (int n = 1; n <= 3; ++n) gc->_saveGame.CurveBulletDataChalange->emplace_back(n, 16, Type::Curve_bullet, "x");
    ChalangeWindowsUi* ui = MakeWindow();
    engine::GameObject* slot = ui->_slotSlowBullet.get();

    // Set while the window is off, because the level has to be in place when activation fills the
    // slot. In this half, 15 is both the current level and one less than the 16 of the entries.
    gc->CurrLevel() = 15;
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(Text(slot, "LvlDescription"), "CURVE BULLET #1");
    EXPECT_EQ(Text(slot, "NotAvailable"),
              "<color=#987758>Available after\r\ncontract </color><color=#FF3636>15</color>");
    EXPECT_FALSE(Start(slot)->interactable()) << "a dead button";
    EXPECT_FALSE(slot->transform()->Find("Available")->gameObject()->activeSelf());

    // Changing the level alone is not expected to refresh an open window. Switching it off and on
    // again makes the slot fill itself a second time, now on the open side of the limit.
    ui->gameObject()->SetActive(false);
    gc->CurrLevel() = 16;
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(Text(slot, "Available"),
              "<color=#987758>Available\r\n</color><color=#FF3636>3</color><color=#987758> missions</color>");
    EXPECT_TRUE(Start(slot)->interactable());
    // Compared with DeathMatchOn() and not with a fixed value, so the check holds whichever way
    // that switch is set.
    EXPECT_EQ(ui->_deathMatch->activeSelf(), gc->DeathMatchOn()) << "replaced while switched off remotely";
}

TEST_F(ChallengeEntry, ShadowsFollowTheScroll) {
    struct Case {
        float p, up, down;
    };
    // The rows mirror each other: the upper shadow at p equals the lower one at 1 - p, so 0.97
    // gives (0, 1) and 0.03 gives (1, 0). Both ends are reached slightly before the scroll limit,
    // and halfway both shadows stand at 0.9.
    for (auto [p, up, down] :
         {Case{1, 0, 1}, Case{0.97f, 0, 1}, Case{0.5f, 0.9f, 0.9f}, Case{0.03f, 1, 0}, Case{0, 1, 0}}) {
        const auto [u, d] = ChalangeWindowsUi::ShadowAlphas(p);
        EXPECT_FLOAT_EQ(u, up) << p;
        EXPECT_FLOAT_EQ(d, down) << p;
    }
}

TEST_F(ChallengeEntry, TheDeathmatchSendsAnEventOnlyFromThePopup) {
    ChalangeWindowsUi* ui = MakeWindow();
    ui->gameObject()->SetActive(true);
    // Starting the mode straight from the window must leave no close event. The size check further
    // down counts on this, since it expects exactly one event over the whole test.
    ui->PlayIOMod();
    EXPECT_TRUE(Events("challenges_window_close").empty());

    engine::GameObject* popupObject = h.Create("CHALANGE_POPUP", canvasObject);
    auto* popup = popupObject->AddComponent<PopupChalangeUi>();
    popup->Init(static_cast<int>(Type::DeathMatch));
    popup->TryNowClick();
    const auto closes = Events("challenges_window_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NE(closes[0].find("click=deathmatch"), std::string::npos) << closes[0];
}

TEST_F(ChallengeEntry, TheBackKeyOnThePopupActsAsLater) {
    engine::GameObject* popupObject = h.Create("CHALANGE_POPUP", canvasObject);
    auto* popup = popupObject->AddComponent<PopupChalangeUi>();
    popup->Init(static_cast<int>(Type::Curve_bullet));
    // The reference turns false once the object is destroyed, which the raw pointer cannot tell.
    // After the back key the popup may be gone, so only this reference is used from there on.
    const engine::Ref<engine::GameObject> alive(popupObject);
    // The pause and the queue entry are set by hand to match an open popup, because Init alone is
    // not relied on for them. Closing has to undo both, or the game would stay paused behind a
    // popup that no longer exists.
    gc->pause = true;
    gc->AnyWindowsIsOpenQueue.push_back(WindowsNameEnum::Name::chalange_pop_up);
    Back();
    EXPECT_EQ(ExitWindows(), 0);
    const auto closes = Events("challenges_window_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NE(closes[0].find("click=btn_close"), std::string::npos);
    EXPECT_NE(closes[0].find("type=mini"), std::string::npos);
    EXPECT_FALSE(gc->pause);
    EXPECT_TRUE(gc->AnyWindowsIsOpenQueue.empty());
    EXPECT_TRUE(!alive || alive->destroyPending()) << "closed at the end of its out animation";
}

TEST_F(ChallengeEntry, NoInternetOpensNoWindow) {
    // Reachability is set through a static call and outlives this test, so the last line puts the
    // network back for the tests that follow. The checks between are EXPECT and not ASSERT, so a
    // failed one still reaches that line.
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    engine::GameObject* button = h.Create("Chalange_btn", canvasObject);
    button->AddComponent<engine::Button>();
    auto* entry = button->AddComponent<SlowBulletBtnUi>();
    // One frame lets the new component run its start before it is clicked.
    h.StepFrames(1);
    entry->ClickBnt();
    EXPECT_FALSE(entry->_chalangeWindows);
    EXPECT_FALSE(gc->pause);
    EXPECT_TRUE(Events("challenges_window_open").empty());
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace

namespace {

// The shipped window and popup: made from their templates, they fill and show what their code
// finds by name, and the popup's later plays its out animation to its end.
TEST_F(ChallengeEntry, TheShippedWindowAndPopupWork) {
    h.StepFrames(1);  // the bare level controller's own complaints come first
    engine::LogCapture log;
    gc->_saveGame.CurveBulletDataChalange.emplace();
    for (int n = 1; n <= 3; ++n) gc->_saveGame.CurveBulletDataChalange->emplace_back(n, 16, Type::Curve_bullet, "x");
    gc->CurrLevel() = 16;
    auto windowTemplate = engine::Resources::Load<engine::GameObject>("prebaf/UI/Chalange/CHALANGE");
    ASSERT_TRUE(windowTemplate);
    engine::GameObject* window = engine::Object::Instantiate(windowTemplate.get(), canvasObject->transform());
    auto* ui = window->GetComponent<ChalangeWindowsUi>();
    ASSERT_NE(ui, nullptr);
    h.StepFrames(1);
    EXPECT_EQ(Text(ui->_slotSlowBullet.get(), "LvlDescription"), "CURVE BULLET #1");
    EXPECT_TRUE(Start(ui->_slotSlowBullet.get())->interactable());
    ASSERT_TRUE(ui->_shadowUp && ui->_shadowDown);
    // Matches ShadowAlphas(1), which gives 0 for the upper shadow: a freshly opened list has
    // nothing above it.
    EXPECT_FLOAT_EQ(ui->_shadowUp->color.a, 0) << "at the top";
    ui->_exitBtn->Press();
    // Exit only switches the window off and does not destroy it at once, so reading the raw
    // pointer here is valid.
    EXPECT_FALSE(window->activeSelf());

    auto popupTemplate = engine::Resources::Load<engine::GameObject>("prebaf/UI/Chalange/CHALANGE_POPUP");
    ASSERT_TRUE(popupTemplate);
    engine::GameObject* popupObject = engine::Object::Instantiate(popupTemplate.get(), canvasObject->transform());
    const engine::Ref<engine::GameObject> alive(popupObject);
    auto* popup = popupObject->GetComponent<PopupChalangeUi>();
    popup->Init(static_cast<int>(Type::Curve_bullet));
    EXPECT_EQ(popup->_description->text, "Steer the bullet through every bandit!");
    popup->_laterBtn->Press();
    // The two steps of 0.2 s bracket the 0.3 s animation: at 0.2 s the popup must still be there,
    // at 0.4 s it must be destroyed or waiting for destruction.
    h.StepSeconds(0.2f);
    EXPECT_TRUE(alive && !alive->destroyPending()) << "the out animation runs 0.3 s";
    h.StepSeconds(0.2f);
    EXPECT_TRUE(!alive || alive->destroyPending());
    // Goes through everything logged since the capture began, so a child missing from either
    // template shows up here if the code reports it as an error. Warnings pass.
    for (const auto& line : log.lines()) {
        if (line.text.find("'Target'") == std::string::npos) {  // the bare level has no target, each frame
            EXPECT_NE(line.type, engine::LogType::Error) << line.text;
        }
    }
}

}  // namespace
