/*
 * Exercises the level canvas through MainUI: what the lobby shows at creation and on the first
 * aim, the counters and bars, the shoot button's connection check, the popup queue with its
 * template registry, and the touch hint. Canvas() builds the level and its UI, tests then call
 * MainUI as the game would, step frames, and read objects by path with At, TextAt and ActiveAt.
 * Tests that need several levels rebuild the harness for each and uninstall the platform services
 * before the next. Popups share one list of open window names with the game controller, and that
 * list decides when the next may open.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/BonusLevelSmollWindowsPopapUi.h"
#include "game/UI/ButtonToShotUI.h"
#include "game/UI/CanvasMainFooter.h"
#include "game/UI/FooterBtnController.h"
#include "game/campaign/CameraControll.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/UI/CanvasFixture.h"

using GameTypes = GameController::GameTypes;
using Name = WindowsNameEnum::Name;

// The text clamps the kill count to the range 0 to enemies, but the done mark compares the raw
// count. So 7 of 5 reads "5/5" without a mark, while exactly 5 of 5 gets one.
TEST_F(CanvasTest, BanditCounterClampsAndMarksOnlyAnExactCount) {
    Canvas();
    struct Case {
        int enemies, killed;
        const char* text;
        bool mark;
    };
    for (auto [enemies, killed, text, mark] :
         {Case{5, -1, "0/5", false}, Case{5, 7, "5/5", false}, Case{5, 3, "3/5", false}, Case{5, 5, "5/5", true}}) {
        // The mark is switched off by hand before the call, so what is read afterwards comes from
        // this case alone and not from the one before.
        At("shotWindows/Targets_icons/Bandits_icon/Done_2")->GetComponent<engine::Image>()->setEnabled(false);
        ui_->setEnemyTextUI(enemies, killed);
        EXPECT_EQ(TextAt("shotWindows/Targets_icons/Bandits_icon/Bandits_num"), text) << enemies << " " << killed;
        EXPECT_EQ(At("shotWindows/Targets_icons/Bandits_icon/Done_2")->GetComponent<engine::Image>()->enabled(), mark)
            << enemies << " " << killed;
    }
}

// The lobby chooses its buttons and counters once, when the canvas is created, so each level needs
// a fresh scene.
TEST_F(CanvasTest, LobbyAtCreationFollowsTheLevel) {
    struct Case {
        int level;
        bool upgradeButton, goldCounter;
    };
    // The levels sit on both sides of the two thresholds: the gold counter is absent at 2 and
    // present from 3, the upgrade button is absent at 5 and present at 6.
    for (auto [level, upgradeButton, goldCounter] :
         {Case{2, false, false}, Case{3, false, true}, Case{5, false, true}, Case{6, true, true}}) {
        // Emplacing destroys the previous harness with its scene and builds a new one over the
        // same scratch folder. The mediation object left from the previous case is dropped as
        // well.
        harness_.emplace(temp_.path());
        mediation_.reset();
        Canvas(level);
        EXPECT_EQ(TextAt("WANTED_window/LEVELS_window/Contract_text_mesh"), "CONTRACT " + std::to_string(level));
        EXPECT_EQ(ActiveAt("Buttons/LeftButtons/Button_updata"), upgradeButton) << level;
        EXPECT_EQ(ActiveAt("MONEY_2_count"), goldCounter) << level;
        EXPECT_FALSE(ActiveAt("Reload_bar"));
        EXPECT_FALSE(ActiveAt("Button_arcade")) << "only the curve-bullet levels keep the arcade button";
        EXPECT_FALSE(ActiveAt("Buttons/LeftButtons/Button_dailyRew")) << "no daily-reward service: no button";
        // Services are installed globally, so this case's set has to go before the next one builds
        // its own.
        platform::Services::Uninstall();
    }
}

TEST_F(CanvasTest, CurveBulletContractNamesTheMissionAndKeepsTheArcadeButton) {
    // The level is built without its canvas here, because the level type and the challenge entry
    // must be in place before MakeCanvas; the contract line is written at creation.
    Level(false);
    gc_->gameType = GameTypes::SlowBullet;
    gc_->GetSave().CurveBulletDataChalange->emplace_back();
    // The number in the contract line comes from the last challenge entry in the save, not from
    // the campaign level.
    gc_->GetSave().CurveBulletDataChalange->back().LevelChalange = 3;
    MakeCanvas();
    EXPECT_EQ(TextAt("WANTED_window/LEVELS_window/Contract_text_mesh"),
              "<color=#A68463>Contract </color><color=#FF7062>3</color>");
    EXPECT_TRUE(ActiveAt("Button_arcade"));
}

TEST_F(CanvasTest, FirstAimHidesTheLobby) {
    Canvas(4);
    // The skip button is brought up first, otherwise finding it hidden afterwards would prove
    // nothing.
    ui_->showSkipBtn();
    ASSERT_TRUE(ActiveAt("SkipLevel"));
    ui_->HideAndShowAllElementOnStartLevel();
    for (const char* lobby : {"WANTED_window", "Buttons", "RightButtons", "MONEY_count", "MONEY_2_count", "SkipLevel"})
        EXPECT_FALSE(ActiveAt(lobby)) << lobby;
    EXPECT_TRUE(ActiveAt("RELOAD_Button")) << "the restart button stays in the HUD";
}

TEST_F(CanvasTest, FirstAimHidesTheFooterOutsideCurveLevels) {
    // A level number, the type it is played as, and whether the footer is still visible after the
    // first aim.
    struct Case {
        int level;
        GameTypes type;
        bool footerShown;
    };
    // 19 is the first-person level: its own camera calls the same switch.
    for (auto [level, type, footerShown] :
         {Case{5, GameTypes::Sniper, false}, Case{19, GameTypes::Bonus, false}, Case{8, GameTypes::Gatling, false},
          Case{16, GameTypes::SlowBullet, true}}) {
        SCOPED_TRACE(level);
        harness_.emplace(temp_.path());
        mediation_.reset();
        Canvas(level, type);
        // The footer view is requested here and checked after a short step, which gives it time to
        // appear.
        gc_->InitFooterBnt();
        Step(0.02f);
        FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get();
        ASSERT_TRUE(footer != nullptr && footer->FooterView() != nullptr);
        // The footer must really be visible before the switch, or the hidden cases would pass
        // without anything having been hidden. The whole parent chain counts, so hiding any parent
        // is as good as hiding the view.
        ASSERT_TRUE(footer->FooterView()->gameObject()->activeInHierarchy());
        ui_->HideAndShowAllElementOnStartLevel();
        EXPECT_EQ(footer->FooterView()->gameObject()->activeInHierarchy(), footerShown);
        platform::Services::Uninstall();
    }
}

// For counts 1 to 3 icon b is shown when b is greater than 4 minus the count, so the row empties
// from b1 on. With 2 shots left, b3 and b4 remain. Counts of 0 and 4 show no icon at all.
TEST_F(CanvasTest, CurveBulletShotIcons) {
    Canvas();
    struct Case {
        int count;
        std::vector<bool> shown;  // b1..b4
    };
    // Taken by reference because each case owns a vector. The icons are numbered from 1 and the
    // vector from 0, hence the b - 1 in the check.
    for (const auto& [count, shown] :
         {Case{3, {false, true, true, true}}, Case{2, {false, false, true, true}}, Case{1, {false, false, false, true}},
          Case{4, {false, false, false, false}}, Case{0, {false, false, false, false}}}) {
        ui_->SetSlowBulletUi(count);
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(ActiveAt("HELPER/Helper/Bullets_cont/b" + std::to_string(b)), shown[b - 1]) << count << " b" << b;
    }
}

// Three shots give 3 * 60 = 180 units of width; the height stays 85.
TEST_F(CanvasTest, MagazineBarIsSixtyUnitsPerShot) {
    Canvas();
    ui_->setAmoUI(3);
    EXPECT_EQ(At("Scope_UI/Bullets_cont/b1")->GetComponent<engine::RectTransform>()->sizeDelta(),
              (engine::Vector2{180, 85}));
}

// The label is animated apart from the stored balance: the balance already holds the final amount,
// and the text runs toward it in 60 equal steps.
TEST_F(CanvasTest, MoneyCountsToTheBalanceOverSixtyFrames) {
    Canvas();
    gc_->Money() = 1000;
    ui_->setMoneyGiftAds(300);
    std::vector<std::string> shown;
    // The text is read before the frame is stepped, so entry 0 is the state right after the call
    // and entry n has n + 1 steps behind it. The count starts at 1000 - 300 = 700 and adds 300 /
    // 60 = 5 a step: entry 0 is 705, entry 29 is 700 + 30 * 5 = 850.
    for (int frame = 0; frame < 62; ++frame) {
        shown.push_back(TextAt("MONEY_count/Money_count_Text"));
        harness_->StepFrames(1);
    }
    EXPECT_EQ(shown.front(), "705") << "the first step is taken at once";
    EXPECT_EQ(shown[29], "850");
    EXPECT_EQ(shown.back(), "1000");
    ui_->spendMoneyUI(500);
    // 500 / 60 is about 8.33, so the first step goes from 1500 to 1491.67, which is shown rounded
    // as 1492.
    EXPECT_EQ(TextAt("MONEY_count/Money_count_Text"), "1492") << "spending counts down from balance + count";
    harness_->StepFrames(61);
    EXPECT_EQ(TextAt("MONEY_count/Money_count_Text"), "1000");
}

// With no friends in the level their health bar is hidden, and the ammunition bar keeps its
// position at y = -260.
TEST_F(CanvasTest, NobodyToProtectHidesTheFriendsBar) {
    Canvas();
    EXPECT_FALSE(ActiveAt("shotWindows/Health_friends"));
    EXPECT_EQ(At("Scope_UI/Bullets_cont")->transform()->localPosition().y, -260) << "the ammunition bar stays";
}

// ----- shoot button -----

class ShootButtonTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Canvas();
        engine::GameObject* rig = engine::GameObject::Create("Operator");
        rig->AddComponent<CameraControll>();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera", rig->transform());
        camera->setTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        ui_->HideAndShowAllElementOnStartLevel();  // nothing covers the shoot area
    }
};

// The connection is tested on a press, and only until one test has succeeded. From then on a lost
// connection no longer opens the window.
TEST_F(ShootButtonTest, WithoutAConnectionThePressOpensTheNoInternetWindowUntilOneIsSeen) {
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    ASSERT_TRUE(harness_->Click("Canvas/ShootArea"));
    // The window does not come with the canvas; the first press without a connection creates it.
    // The ASSERT comes before the lines that dereference it.
    ASSERT_TRUE(ui_->_noInternetWindows);
    EXPECT_TRUE(ui_->_noInternetWindows->activeSelf());
    EXPECT_TRUE(gc_->pause);

    // Paused: the press is ignored, the window stays as it is.
    ui_->_noInternetWindows->SetActive(false);
    // Click reports that the press was delivered, not that it did anything. The window staying
    // hidden is what shows that the pause swallowed it.
    ASSERT_TRUE(harness_->Click("Canvas/ShootArea"));
    EXPECT_FALSE(ui_->_noInternetWindows->activeSelf());

    gc_->pause = false;
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(harness_->Click("Canvas/ShootArea"));
    // The button remembers the successful test in this flag, and the last press below relies on
    // it.
    EXPECT_TRUE(ui_->GetComponentInChildren<ButtonToShotUI>()->_checkInet);
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    ASSERT_TRUE(harness_->Click("Canvas/ShootArea"));
    EXPECT_FALSE(ui_->_noInternetWindows->activeSelf()) << "a connection seen once is not tested again";
}

// ----- popup queue and registry -----

namespace {
// The queue itself, over a canvas whose registry has no challenge popup: the shipped entry of
// kind 9 in the scratch content becomes kind 0.
void DropShippedPopup(const std::filesystem::path& content) {
    // This edits the test's scratch copy of the content. It has to run before Canvas(), which
    // loads the template from that file.
    const auto file = content / "resources/prebaf/Level/Canvas.template.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string kind = "\"PrefabType\": 9";
    const std::size_t at = text.find(kind);
    // Inside a helper an ASSERT ends only the helper, but the failure still counts against the
    // test. Without it, replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, kind.size(), "\"PrefabType\": 0");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the canvas is loaded.
    std::ofstream(file) << text;
}
}  // namespace

TEST_F(CanvasTest, TwoPopupsInOneFrameOpenOneAfterTheOther) {
    DropShippedPopup(content_);
    Canvas(17);
    // The test's own template is registered under the popup kind. The shipped entry had to go
    // first, because the registry returns the first entry of a kind and this one is appended at
    // the end.
    Registry()->Prefabs.push_back(
        {engine::Resources::Load<engine::GameObject>("prebaf/Test/ChalangePopup"), PrefabTypeEnym::CHALANGE_POPUP});
    // Both requests arrive before a frame is stepped. The first puts its name on the open-window
    // list and pauses the game at once; the second finds the list occupied and waits.
    ui_->OpenPopupChalange(ChalengeDataDescription::TypeChalange::Curve_bullet);
    ui_->OpenPopupChalange(ChalengeDataDescription::TypeChalange::Shooter);
    EXPECT_EQ(gc_->AnyWindowsIsOpenQueue, std::vector<Name>{Name::chalange_pop_up})
        << "the first takes the list at once";
    EXPECT_TRUE(gc_->pause);
    // The level is stored in the preferences when the popup opens, under its own key.
    EXPECT_EQ(engine::io::Prefs::GetInt("challenges_popup_last_level"), 17);
    // Counts the popup copies directly under the canvas by the name that instantiation gives them;
    // each match adds 1 to the sum.
    auto popups = [this] {
        int n = 0;
        for (engine::Transform* c : ui_->transform()->children())
            n += c->gameObject()->name() == "ChalangePopup(Clone)";
        return n;
    };
    EXPECT_EQ(popups(), 1);
    harness_->StepFrames(3);
    EXPECT_EQ(popups(), 1) << "the second waits while the list holds a name";

    // Emptying the list is what releases the waiting popup, and it opens one frame later. The
    // first copy is not destroyed here, so the count rises to 2.
    gc_->AnyWindowsIsOpenQueue.clear();  // the popup's close
    harness_->StepFrames(1);
    EXPECT_EQ(popups(), 2);
    EXPECT_EQ(gc_->AnyWindowsIsOpenQueue, std::vector<Name>{Name::chalange_pop_up});
}

// A request whose template is missing must take its name off the list again. If it stayed there,
// every later popup would wait for a window that does not exist.
TEST_F(CanvasTest, AQueuedPopupWithoutATemplateFreesTheQueueAndDoesNotPause) {
    DropShippedPopup(content_);
    Canvas(17);
    // Captures the log so that the message about the missing template can be checked below.
    engine::LogCapture log;
    ui_->OpenPopupChalange(ChalengeDataDescription::TypeChalange::Curve_bullet);
    EXPECT_TRUE(gc_->AnyWindowsIsOpenQueue.empty());
    EXPECT_FALSE(gc_->pause);
    EXPECT_TRUE(log.Contains("no window template of kind 9"));

    // A later popup is not held up by it.
    Registry()->Prefabs.push_back(
        {engine::Resources::Load<engine::GameObject>("prebaf/Test/ChalangePopup"), PrefabTypeEnym::CHALANGE_POPUP});
    ui_->OpenPopupChalange(ChalengeDataDescription::TypeChalange::Shooter);
    EXPECT_TRUE(gc_->pause);
}

// Asking the registry for a template has a side effect: for the two queued popup kinds it also
// raises the footer-hiding flag.
TEST_F(CanvasTest, RegistryHidesTheFooterOnlyForTheQueuedPopups) {
    Canvas();
    struct Case {
        PrefabTypeEnym kind;
        bool hides;
    };
    for (auto [kind, hides] :
         {Case{PrefabTypeEnym::CHALANGE, false}, Case{PrefabTypeEnym::SHOP, false},
          Case{PrefabTypeEnym::CHALANGE_POPUP, true}, Case{PrefabTypeEnym::BONUS_LVL_MAIN_WINDOWS_POPAP, true}}) {
        // The flag is lowered before each request, since a raised one would carry over into the
        // next case. The returned template is of no interest here and is discarded.
        gc_->FooterHididng = false;
        engine::LogCapture quiet;
        (void)Registry()->GetPrefab(kind);
        EXPECT_EQ(gc_->FooterHididng, hides) << static_cast<int>(kind);
    }
}

// Lookup goes by list order, so an earlier entry hides any later one of the same kind.
TEST_F(CanvasTest, RegistryGivesTheFirstEntryOfAKind) {
    Canvas();
    engine::Ref<engine::GameObject> first = engine::Resources::Load<engine::GameObject>("prebaf/Test/ChalangePopup");
    engine::Ref<engine::GameObject> second = engine::Resources::Load<engine::GameObject>("prebaf/Level/DevMenu");
    // The shipped bundle window is set aside: two entries of one kind, the first wins.
    std::erase_if(Registry()->Prefabs, [](const auto& p) { return p.PrefabType == PrefabTypeEnym::FILLBOX; });
    Registry()->Prefabs.push_back({first, PrefabTypeEnym::FILLBOX});
    Registry()->Prefabs.push_back({second, PrefabTypeEnym::FILLBOX});
    EXPECT_EQ(Registry()->GetPrefab(PrefabTypeEnym::FILLBOX), first.get());
    // These kinds are not added by the test, so they must come with the canvas template itself.
    for (auto kind : {PrefabTypeEnym::DEVMENU, PrefabTypeEnym::DEVMENUNOTYFY, PrefabTypeEnym::LOSE_WINDOWS_ESCAPE,
                      PrefabTypeEnym::LOSE_WINDOWS_FREADLY})
        EXPECT_NE(Registry()->GetPrefab(kind), nullptr) << "shipped entry " << static_cast<int>(kind);
}

// A window is created on the first request and reused afterwards. Showing it again activates the
// same object and pauses the game again.
TEST_F(CanvasTest, WindowsAreMadeOnceAndPause) {
    Canvas();
    ui_->showSettingUI();
    engine::GameObject* settings = ui_->_settingWindows.get();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(gc_->pause);
    EXPECT_TRUE(ui_->getSettingEnable());
    // Hides the window and lifts the pause by hand, the state in which a second request has to
    // work.
    settings->SetActive(false);
    gc_->pause = false;
    ui_->showSettingUI();
    EXPECT_EQ(ui_->_settingWindows.get(), settings);
    EXPECT_TRUE(gc_->pause);
    ui_->showRestartWindows();
    EXPECT_TRUE(ui_->_restartWindows && ui_->_restartWindows->activeSelf());
}

TEST_F(CanvasTest, MuzzleFlashFadesOutInAFifthOfASecond) {
    Canvas();
    // The flash sits below the scope object, so the scope is switched on first for it to be active
    // in the scene.
    ui_->scope->SetActive(true);
    ui_->ShowFlareShot();
    engine::GameObject* flash = At("Scope_UI/Scope/flash");
    ASSERT_TRUE(flash->activeSelf());
    EXPECT_FLOAT_EQ(flash->GetComponent<engine::CanvasGroup>()->alpha, 1);
    // Sampled in the middle of the fade and again at 0.25 s, after its end, when the flash object
    // has been switched off and not merely made transparent.
    Step(0.1f);
    const float half = flash->GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    Step(0.15f);
    EXPECT_FALSE(flash->activeSelf());
}

// Covers the pistol reload bar, whose animator gets its rate through the "speed" parameter, and
// the removal of the restart button.
TEST_F(CanvasTest, ReloadBarRunsAtTheHeroesSpeed) {
    Canvas();
    ui_->enableReloadBarPistols();
    ASSERT_TRUE(ActiveAt("Reload_bar"));
    auto* anim = At("Reload_bar")->GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("reload"));
    ui_->DisableBar();
    EXPECT_FALSE(ActiveAt("Reload_bar"));
    ui_->blockRestart();
    Step(0.02f);
    // Blocking the restart removes the button altogether: after a short step the path finds
    // nothing, where a hidden button would still be found.
    EXPECT_EQ(At("RELOAD_Button"), nullptr);
}

// The wanted window's "?" is there only with the bonus popup it answers for; once the popup has
// counted and hidden, holding the "?" shows the popup and letting go hides it again.
TEST_F(CanvasTest, TheWantedWindowsHelpButtonHoldsTheBonusPopupOpen) {
    Canvas(1);
    gc_->TryShowPopupBonisLevel();
    EXPECT_FALSE(ActiveAt("WANTED_window/ButtonHelp")) << "no bonus popup on level 1";
    // The first scene's services are removed before a second scene is built for level 3, the same
    // order as between the cases of the tests above.
    platform::Services::Uninstall();

    harness_.emplace(temp_.path());
    mediation_.reset();
    Canvas(3);
    gc_->TryShowPopupBonisLevel();
    Step(0.02f);
    ASSERT_TRUE(ActiveAt("WANTED_window/ButtonHelp"));
    auto* popup = At("WANTED_window")->GetComponentInChildren<BonusLevelSmollWindowsPopapUi>();
    ASSERT_NE(popup, nullptr);
    auto* group = popup->GetComponent<engine::CanvasGroup>();
    Step(3.5f);  // in, the count, the wait, out, then the help button answers
    // This flag tells that the popup has finished its own run and the help button now answers.
    // Pressing earlier would test the popup's opening animation instead.
    ASSERT_TRUE(popup->_addedTriget);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Press holds the pointer down until Release, unlike Click, so the popup can be examined while
    // the button is held.
    ASSERT_TRUE(harness_->Press("Canvas/WANTED_window/ButtonHelp"));
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "shown while the \"?\" is held";
    EXPECT_EQ(popup->_procentText->text, "75%");
    harness_->Release();
    Step(1.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

// In cover the touch hint shows where to press and a hand pressing there, with the words;
// it takes no presses from the shoot area under it, and the console's switch hides the pictures.
TEST_F(CanvasTest, TheTouchHintShowsHowAndWhereToAim) {
    Canvas(1);
    for (const char* part : {"HELPER/Cross", "HELPER/Hand"}) {
        ASSERT_TRUE(ActiveAt(part)) << part;
        const auto* image = At(part)->GetComponent<engine::Image>();
        ASSERT_TRUE(image->sprite) << part;
        // An image that takes no raycasts lets the press through to the shoot area beneath it.
        EXPECT_FALSE(image->raycastTarget) << part;
    }
    EXPECT_EQ(TextAt("HELPER/Tip/Text"), "HOLD TO AIM, DRAG, RELEASE TO FIRE");
    engine::Transform* hand = At("HELPER/Hand")->transform();
    const float scale0 = hand->localScale().x;
    Step(0.3f);
    // The hand's scale is animated; 0.3 s after the start it must have shrunk by more than 0.05
    // from its first value.
    EXPECT_LT(hand->localScale().x, scale0 - 0.05f) << "the hand presses";

    auto* console = harness_->Create("DevMenu")->AddComponent<DevelopConsole>();
    // The flag holds the wanted state and the call applies it. The Image components are disabled
    // while their objects stay in place, so both can still be found by path.
    console->offJostik = true;
    console->offJoystik();
    for (const char* part : {"HELPER/Cross", "HELPER/Hand"})
        EXPECT_FALSE(At(part)->GetComponent<engine::Image>()->enabled()) << part;
}
