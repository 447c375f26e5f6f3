// The footer tab bar: locks and marks at start, the elastic layout, hiding, the back key.
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/UI/Vector2Extensions.h"
#include "game/progression/TutorialBlockWindow.h"
#include "game/UI/UICustomVertexData.h"
#include "tests/game/progression/ShopFixture.h"

using Tab = FooterBtnController::TypeBtnEnum;

// Inside these tests the name Tab has two meanings. Tab(f, ...) calls the helper inherited from
// the shop fixture, while Tab::shop names the enum alias above, because lookup before :: skips
// functions.
class FooterTest : public ShopTest {};

TEST_F(FooterTest, TabsUnlockByLevel) {
    struct Case {
        int level;
        bool shopLocked, leagesLocked;
    };
    // The rows sit on both sides of the league limit: still locked at 6, open at 7. The shop is
    // already open at 4, and the challenge tab is compared with the controller's own rule instead
    // of a level.
    for (auto [level, shopLocked, leagesLocked] : {Case{4, false, true}, Case{6, false, true}, Case{7, false, false}}) {
        // The save comes before the bar is made, because the locks are checked right after
        // creation with no later refresh.
        Save(level);
        FooterBtnController* f = Footer();
        EXPECT_EQ(Tab(f, Tab::shop)->IsLocked(), shopLocked) << level;
        EXPECT_EQ(Tab(f, Tab::leages)->IsLocked(), leagesLocked) << level;
        EXPECT_EQ(Tab(f, Tab::chalange)->IsLocked(), !gc_->CanShowChalangeBnt()) << level;
        EXPECT_FALSE(Tab(f, Tab::scope)->IsLocked());
        EXPECT_TRUE(Tab(f, Tab::scope)->isSelected);
        EXPECT_EQ(EntitiesLocator::Instance()->footerController.get(), f);
        // Removed at once and not at the end of the frame, so the next row does not build its bar
        // beside this one.
        engine::Object::DestroyImmediate(f->gameObject());
    }
}

TEST_F(FooterTest, SelectedTabIsWideAndTheRestFollow) {
    Save(7);
    FooterBtnController* f = Footer();
    // At rest the scope tab (position 2) is the wide one.
    EXPECT_FLOAT_EQ(TabRect(f, 2)->anchoredPosition().x, 400);
    // A resting tab is 200 wide and the selected one 280, and x is the sum of the widths to its
    // left. Position 2 starts at 2 * 200 = 400, and position 3 at 400 + 280 = 680. Once position 4
    // is selected, positions 3 and 4 start at 600 and 800.
    EXPECT_FLOAT_EQ(TabRect(f, 2)->sizeDelta().x, 280);
    EXPECT_FLOAT_EQ(TabRect(f, 3)->anchoredPosition().x, 680);

    Tab(f, Tab::leages)->MainButton()->Press();
    harness_->StepSeconds(0.2f);
    EXPECT_NE(TabRect(f, 4)->sizeDelta().x, 280) << "the width moves over 1/1.5 s, not at once";
    // Brings the total to 0.8 s, past the 0.67 s of the move. The tolerance of 0.5 allows for what
    // is left of the elastic motion.
    harness_->StepSeconds(0.6f);
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 4);
    EXPECT_NEAR(TabRect(f, 4)->anchoredPosition().x, 800, 0.5f);
    EXPECT_NEAR(TabRect(f, 4)->sizeDelta().x, 280, 0.5f);
    EXPECT_NEAR(TabRect(f, 2)->sizeDelta().x, 200, 0.5f);
    EXPECT_NEAR(TabRect(f, 3)->anchoredPosition().x, 600, 0.5f);
    EXPECT_TRUE(Tab(f, Tab::leages)->isSelected);
    EXPECT_FALSE(Tab(f, Tab::scope)->isSelected);
}

TEST_F(FooterTest, LockedTabOnlyShakesItsLock) {
    Save(4);
    FooterBtnController* f = Footer();
    CanvasMainFooterButton* leages = Tab(f, Tab::leages);
    ASSERT_TRUE(leages->lockImage);
    auto* lock = leages->lockImage->GetComponent<engine::RectTransform>();
    const engine::Vector2 rest = lock->anchoredPosition();
    // The press drives the look of the bar and the Open call switches the current tab, so the
    // tests on this bar make both calls. In the shipped template, checked at the end, the press
    // alone does both through its binding.
    leages->MainButton()->Press();
    f->OpenLeages();
    // Early enough to catch the lock away from its place. The shake is horizontal only, and by
    // 0.65 s the lock must be back exactly where it started.
    harness_->StepSeconds(0.05f);
    EXPECT_NE(lock->anchoredPosition().x, rest.x);
    EXPECT_EQ(lock->anchoredPosition().y, rest.y);
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 2);
    EXPECT_EQ(f->_currTypeTap, Tab::scope);
    EXPECT_FALSE(gc_->pause);
    harness_->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(lock->anchoredPosition().x, rest.x);
}

TEST_F(FooterTest, HiddenBarIgnoresClicksUntilItHasSlidBack) {
    Save(7);
    FooterBtnController* f = Footer();
    auto* bar = f->GetComponent<engine::RectTransform>();
    f->HideFootBar();
    EXPECT_TRUE(gc_->FooterHididng);
    harness_->StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, -100);
    f->ShowFootBar();
    // Not yet at the end of the slide: the bar is back in place only at the check 0.55 s after
    // ShowFootBar. FooterHididng stays set until then, and clicks made meanwhile are dropped. The
    // same OpenLeages call works once the flag is clear.
    harness_->StepSeconds(0.25f);
    Tab(f, Tab::leages)->MainButton()->Press();
    f->OpenLeages();
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 2) << "clicked while sliding in";
    EXPECT_EQ(f->_currTypeTap, Tab::scope);
    harness_->StepSeconds(0.3f);
    EXPECT_FALSE(gc_->FooterHididng);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 100);
    f->OpenLeages();
    EXPECT_EQ(f->_currTypeTap, Tab::leages);
}

TEST_F(FooterTest, BackKeyInTheShopReturnsToScopeOnce) {
    Save(4);
    FooterBtnController* f = Footer();
    engine::GameObject* shop = engine::GameObject::Create("SHOP");
    // An empty object is enough as the shop, since the test reads only its active flag.
    f->_shop = shop;
    Tab(f, Tab::shop)->MainButton()->Press();
    f->OpenShop();
    ASSERT_EQ(f->_currTypeTap, Tab::shop);
    EXPECT_TRUE(gc_->pause);
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 1);

    // The bar slides away meanwhile: the look still follows the back key.
    f->HideFootBar();
    PressBack();
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 2);
    EXPECT_EQ(f->_currTypeTap, Tab::scope);
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_FALSE(gc_->pause);
    // The handler has to remove itself when it runs. Left in the list, it would take the next back
    // press too, although the shop is already closed.
    EXPECT_EQ(AndroidBackButton::Instance()->onPressBackEvent.size(), 0u) << "a second press no longer reaches it";
}

TEST_F(FooterTest, TutorHintEndsTheShopTutorial) {
    Save(5);
    FooterBtnController* f = Footer();
    // The flag is set by hand to enter the tutorial. The two halves differ only in the current
    // tab: at scope the hint clears the flag without a tap, while in the shop the helper appears
    // and the flag stays until its button is pressed.
    gc_->NewShopTutorStart = true;
    f->TryShowNextTutor();
    harness_->StepSeconds(2.1f);
    EXPECT_FALSE(gc_->NewShopTutorStart) << "at the scope tab the hint ends the tutorial at once";

    gc_->NewShopTutorStart = true;
    f->_shop = engine::GameObject::Create("SHOP");
    f->OpenShop();
    f->TryShowNextTutor();
    harness_->StepSeconds(2.1f);
    ASSERT_TRUE(f->TutorHelper->activeSelf());
    EXPECT_TRUE(gc_->NewShopTutorStart);
    f->TutorHelper->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(f->TutorHelper->activeSelf());
    EXPECT_FALSE(gc_->NewShopTutorStart);
    EXPECT_EQ(f->_currTypeTap, Tab::scope);
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 2);
}

TEST_F(FooterTest, MarksOffsetTheirGlare) {
    Save(7, 600);  // a face is affordable: the shop tab is marked
    FooterBtnController* f = Footer();
    // The helper is qualified and the parameter type written out, because plain Tab in this scope
    // finds the inherited function and not the enum alias.
    auto glare = [&](FooterBtnController::TypeBtnEnum t) {
        return ShopTest::Tab(f, t)->GetComponent<UICustomVertexData>();
    };
    ASSERT_NE(glare(Tab::shop), nullptr);
    // The offset is the mark's index times 0.26: index 4 gives 1.04 for the shop, and index 2
    // gives 0.52 for the leagues tab. A tab that was never marked has no such component at all,
    // hence the null check that follows.
    EXPECT_FLOAT_EQ(glare(Tab::shop)->uv1_X, 4 * 0.26f);
    EXPECT_EQ(glare(Tab::leages), nullptr);
    f->FooterView()->GetBtnById(4)->SetAttentionState(true, 2);
    EXPECT_FLOAT_EQ(glare(Tab::leages)->uv1_X, 2 * 0.26f);
    // Unmarked and marked again at another index, the tab keeps its first offset.
    f->FooterView()->GetBtnById(4)->SetAttentionState(false, 2);
    f->FooterView()->GetBtnById(4)->SetAttentionState(true, 0);
    // Index 0 would give an offset of 0, so the unchanged 0.52 shows that the first marking
    // decides.
    EXPECT_FLOAT_EQ(glare(Tab::leages)->uv1_X, 2 * 0.26f);
}

TEST(Vector2ExtensionsTest, ElasticLerp) {
    const engine::Vector2 a{0, 0}, b{10, -20};
    struct Case {
        float t;
    };
    for (auto [t] : {Case{0}, Case{0.25f}, Case{0.5f}, Case{1}, Case{1.5f}}) {
        // The last two arguments of ElasticLerp are the number of swings per unit of t and the
        // decay rate. The wobble is added to the straight fraction before scaling, so it acts
        // along the line from a to b.
        const float k = std::exp(-3 * t) * std::sin(2 * 2 * 3.14159265f * t);
        const engine::Vector2 v = Vector2Extensions::ElasticLerp(a, b, t, 2, 3);
        // The straight part stops at 1, so t = 1.5 ends on b. At the sampled times the sine is a
        // multiple of pi and the wobble vanishes: t = 0.25 gives (2.5, -5).
        const float straight = std::min(t, 1.0f);
        EXPECT_NEAR(v.x, 10 * (straight + k), 1e-4f) << t;
        EXPECT_NEAR(v.y, -20 * (straight + k), 1e-4f) << t;
    }
}

TEST_F(FooterTest, LevelFiveShowsTheShopOverlayAndItsTapOpensTheShop) {
    Save(5);
    FooterBtnController* f = Footer();
    f->_shop = engine::GameObject::Create("SHOP");
    gc_->TryShowTutorNewShop();
    EXPECT_TRUE(gc_->NewShopTutorStart);
    EXPECT_TRUE(gc_->CanShowTutorForNewShop()) << "the camera waits for the tutorial";
    ASSERT_TRUE(f->TutorShop->activeSelf());
    f->TutorShop->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(f->TutorShop->activeSelf());
    EXPECT_EQ(f->_currTypeTap, Tab::shop);
    EXPECT_EQ(f->FooterView()->currentSelectedBtnId, 1);

    Save(5);
    // Changed after the save is made and before the bar exists, so the bar and the tutorial check
    // both see the raised skin. Level 5 alone would bring the overlay up again.
    Skin(1).Level = 2;
    FooterBtnController* later = Footer();
    gc_->TryShowTutorNewShop();
    EXPECT_FALSE(gc_->NewShopTutorStart);
    EXPECT_FALSE(gc_->CanShowTutorForNewShop());
    // The overlay is removed by the end of a frame, so the reference is tested only after one has
    // run.
    harness_->StepFrames(1);
    EXPECT_FALSE(later->TutorShop) << "a skin above level 1: the overlay goes";
}

TEST_F(FooterTest, TheShippedTemplateLaysOutFourTabsAndASpacer) {
    Save(4);
    auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Level/FOOTER_BTN");
    ASSERT_TRUE(prefab);
    auto* f = engine::Object::Instantiate(prefab.get())->GetComponent<FooterBtnController>();
    ASSERT_NE(f, nullptr);
    harness_->StepFrames(1);
    CanvasMainFooter* view = f->FooterView();
    ASSERT_NE(view, nullptr);
    // An ASSERT, because the lookups by position below use their results directly. Five entries
    // make four tabs: position 0 only takes up space.
    ASSERT_EQ(view->buttons.size(), 5u);
    EXPECT_FALSE(view->GetBtnById(0)->MainButton()->interactable()) << "position 0 is no tab";
    EXPECT_TRUE(view->GetBtnById(4)->IsLocked());
    EXPECT_FLOAT_EQ(TabRect(f, 2)->sizeDelta().x, 280);
    EXPECT_TRUE(view->glareUIMat) << "marked tabs take the glare material";
    EXPECT_TRUE(f->CharUpgradeTutor->GetComponent<TutorialBlockWindow>()) << "the guided tap copies the real button";
    // Set before the press, since the binding calls the open code straight away and the closing
    // check reads this object's active flag.
    f->_shop = engine::GameObject::Create("SHOP");
    view->GetBtnById(1)->MainButton()->Press();  // the editor binding opens the shop
    EXPECT_EQ(f->_currTypeTap, Tab::shop);
    view->GetBtnById(2)->MainButton()->Press();  // and scope closes it
    EXPECT_EQ(f->_currTypeTap, Tab::scope);
    EXPECT_FALSE(f->_shop->activeSelf());
    EXPECT_TRUE(f->TutorHelper && f->CharUpgradeTutor);
    EXPECT_FALSE(f->TutorShop) << "no shop tutorial at level 4: the level controller removed its overlay";
}
