// The developer tools' logic and the model a front end draws, with the menu switched on for the
// test only (it is off in the shipped build).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/math/DateTime.h"
#include "game/foundation/DevMenuModel.h"
#include "game/foundation/DevNotification.h"
#include "game/foundation/DevSuperHeadShot.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/SaveFile.h"
#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"
#include "platform/ads/AdMediation.h"
#include "platform/notifications/Notifications.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

using engine::io::Prefs;

namespace {

// The menu switch and the back delay are statics shared by the whole test program, so the fixture
// keeps their old values and puts them back in TearDown. `folder_` is declared before `h_` because
// the harness is built from its path, and members are built in declaration order.
class DevToolsTest : public ::testing::Test {
protected:
    harness::TempFolder folder_;
    harness::Harness h_{folder_.path()};
    engine::LogCapture log_;
    // Read while the fixture is being constructed, which is before SetUp turns the menu on, so it
    // holds the value to restore rather than the test's own true.
    const bool menuWas_ = StaticSetting::DevMenuEnable;
    const float backWas_ = StaticSetting::WaitToBack;

    void SetUp() override { StaticSetting::DevMenuEnable = true; }
    void TearDown() override {
        StaticSetting::DevMenuEnable = menuWas_;
        StaticSetting::WaitToBack = backWas_;
        platform::Services::Uninstall();
    }
    template <class T>
    T* Make() {
        T* t = h_.Create(typeid(T).name())->AddComponent<T>();
        // Steps one frame so that the component has gone through its start-up before a test reads
        // its fields.
        h_.StepFrames(1);
        return t;
    }
};

TEST_F(DevToolsTest, TheGameReadsTheDeveloperKeysOnlyWhileTheMenuIsOn) {
    Prefs::SetInt("Debug_auto_win", 1);
    Prefs::SetFloat("DEBUG_DITHERING_TIME", 0.4f);
    Prefs::SetInt("typeAnimFillBox", 2);
    EXPECT_TRUE(DevelopConsole::DebugAutoWin());
    EXPECT_EQ(DevelopConsole::DitheringTime(0.6f), 0.4f);
    EXPECT_EQ(DevelopConsole::TypeAnimFillBox(), 2);

    // The three preferences stay stored, so the defaults that come back below are due to the
    // switch and not to absent keys: the dithering time is the caller's 0.6 again although 0.4 is
    // on record.
    StaticSetting::DevMenuEnable = false;
    EXPECT_FALSE(DevelopConsole::DebugAutoWin());
    EXPECT_EQ(DevelopConsole::DitheringTime(0.6f), 0.6f);
    EXPECT_EQ(DevelopConsole::TypeAnimFillBox(), 0);
    EXPECT_TRUE(DevMenuModel::Collect().empty()) << "no panels in the shipped build";
}

TEST_F(DevToolsTest, ConsoleSwitchesWriteTheirPreferences) {
    auto* console = Make<DevelopConsole>();
    EXPECT_EQ(console->levelOptions.size(), 75u);
    EXPECT_EQ(console->levelOptions.front(), "Level_1");
    EXPECT_EQ(console->levelOptions.back(), "Level_75");
    EXPECT_FALSE(console->autowin);
    EXPECT_EQ(console->ditheringText, "0.25") << "an unset time shows (and stores) 0.25";
    EXPECT_EQ(Prefs::GetFloat("DEBUG_DITHERING_TIME"), 0.25f);

    console->autowin = true;
    console->AutoWin();
    EXPECT_EQ(Prefs::GetInt("Debug_auto_win"), 1);
    console->autowin = false;
    console->AutoWin();
    // Switching off stores -1; it neither stores 0 nor removes the key, so code that takes a
    // nonzero value for "on" would misread it.
    EXPECT_EQ(Prefs::GetInt("Debug_auto_win"), -1);
    Prefs::SetInt("Debug_auto_win", 1);
    // AutoWin copies the field into the preference, while SetAutoWin goes the other way and
    // refreshes the field from what is stored.
    console->SetAutoWin();
    EXPECT_TRUE(console->autowin);

    console->DitheringUIPlus();
    EXPECT_EQ(console->ditheringText, "0.26");
    // The preference is changed behind the console's back, so the next press shows that a step
    // starts from the stored time and not from the text. From the displayed 0.26 one step down
    // would give 0.25; from the stored 0.1 it stays at 0.10.
    Prefs::SetFloat("DEBUG_DITHERING_TIME", 0.1f);
    console->DitheringUIMinus();
    EXPECT_EQ(console->ditheringText, "0.10") << "no lower than 0.1";

    console->backTimeSlider = 0.35f;
    console->changeBackTime();
    EXPECT_EQ(StaticSetting::WaitToBack, 0.35f);
    EXPECT_EQ(console->backTimeText, "0.35");
    // The slider counts in tenths of the camera speed: 25 becomes 2.5.
    console->sensaSlider = 25;
    console->changeSensa();
    EXPECT_EQ(console->cameraSpeed, 2.5f);

    console->SetTypeAnimFilBox(3);
    // Reload drops the values held in memory and reads the file again, so the check below fails if
    // the setter did not save.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("typeAnimFillBox"), 3) << "written to the file";
}

TEST_F(DevToolsTest, NotificationDelaysAreParsedWithReasons) {
    struct Case {
        const char* input;
        bool ok;
        int value;
        const char* cleaned;
        const char* error;
    };
    // Cleaning drops spaces and letters and keeps a minus only in front, so "5-" becomes 5 while a
    // lone "-" survives and gets its own error. Length is checked before the value: eleven digits
    // are "too long", whereas the ten digits of 9999999999 pass that check, do not fit an int and
    // end in the general format error.
    for (const Case& c :
         {Case{"90", true, 90, "90", ""}, Case{" 1 2 0s", true, 120, "120", ""}, Case{"-5", true, -5, "-5", ""},
          Case{"5-", true, 5, "5", ""}, Case{"", false, 0, "", "Input string is null or empty"},
          Case{"   ", false, 0, "", "Input string is null or empty"},
          Case{"abc", false, 0, "", "No numeric characters found"},
          Case{"-", false, 0, "-", "Only minus sign without numbers"},
          Case{"12345678901", false, 0, "12345678901", "Number is too long for int32"},
          Case{"9999999999", false, 0, "9999999999", "Unknown format error"}}) {
        const auto r = DevNotification::TryParseWithDetails(c.input);
        EXPECT_EQ(r.Success, c.ok) << c.input;
        EXPECT_EQ(r.Value, c.value) << c.input;
        EXPECT_EQ(r.CleanedText, c.cleaned) << c.input;
        EXPECT_EQ(r.ErrorMessage, c.error) << c.input;
        EXPECT_EQ(r.OriginalText, c.input);
    }
}

TEST_F(DevToolsTest, TheTesterSchedulesOneNotificationOrShowsWhyNot) {
    platform::PlatformSettings settings;
    settings.device.apiLevel = 31;
    platform::Services::Install(settings);
    auto& notes = platform::Services::notifications();
    // The tester schedules on this channel id, which the pending entry is compared with further
    // down.
    notes.RegisterChannel({"return_channel", "Return Notifications", "x", platform::Importance::High});
    auto* tester = Make<DevNotification>();

    tester->Title = "Dustreach";
    // Two things are wrong at once, a zero time and an empty text. The message lists the time and
    // both fields as they were read, so the blank after `_text=` shows which one is absent.
    tester->Minutes = "0";
    tester->AddNotyfy();
    EXPECT_TRUE(tester->errorShown);
    EXPECT_EQ(tester->errorText, "Не все заполнил !!! Время=0 _title=Dustreach _text=");
    EXPECT_TRUE(notes.Scheduled().empty());

    // Cleared by hand so that the false checked after the second attempt proves that this attempt
    // raised no error.
    tester->errorShown = false;
    tester->TextMess = "Come back";
    tester->Minutes = "90";
    tester->AddNotyfy();
    EXPECT_FALSE(tester->errorShown);
    EXPECT_TRUE(tester->goodShown);
    const auto pending = notes.Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].channel, "return_channel");
    EXPECT_EQ(pending[0].notification.style, platform::NotificationStyle::BigText);
    // Ticks are a ten-millionth of a second, so dividing by 1e7 gives seconds: the entered 90 puts
    // the notification about 90 seconds ahead. The tolerance of one second covers the time that
    // passes between scheduling and this check.
    EXPECT_NEAR(static_cast<double>(pending[0].notification.fireTime.ticks() - engine::DateTime::Now().ticks()) / 1e7,
                90, 1);

    tester->ClearQueue();
    EXPECT_TRUE(notes.Scheduled().empty());
}

TEST_F(DevToolsTest, TuningRowsShowTheCountersAndTheirSpeeds) {
    // The stored count must be there before the component is made, because its row is expected to
    // show 10 straight after start-up. One press adds 5 to the count, and here raises the speed
    // from 0.9 to 1.1.
    Prefs::SetInt("SuperHeadshotReflection", 10);
    auto* tuning = Make<DevSuperHeadShot>();
    EXPECT_EQ(tuning->ReflectionObj.currentKill, "Kills = 10");
    EXPECT_EQ(tuning->ReflectionObj.returnSpeed, "Speed = 0.9");
    EXPECT_EQ(tuning->TweenObj.returnSpeed, "Wait = 1.1");
    tuning->ReflactionPlus();
    EXPECT_EQ(tuning->ReflectionObj.currentKill, "Kills = 15");
    EXPECT_EQ(tuning->ReflectionObj.returnSpeed, "Speed = 1.1");
    // The wait shrinks as the count grows: four presses bring it from 1.1 down to 0.7, a tenth for
    // each.
    for (int i = 0; i < 4; ++i) tuning->TweenPlus();
    EXPECT_EQ(tuning->TweenObj.returnSpeed, "Wait = 0.7");
    // No count was stored for this row, so it starts from 0 and one press leads to -5: the count
    // may go below zero, and the speed shown there is 0.5.
    tuning->CircleMinus();
    EXPECT_EQ(tuning->CircleObj.currentKill, "Kills = -5");
    EXPECT_EQ(tuning->CircleObj.returnSpeed, "Speed = 0.5");
}

TEST_F(DevToolsTest, TheModelDrivesThePanelsAndGoesQuietWithThem) {
    auto* console = Make<DevelopConsole>();
    Make<DevSuperHeadShot>();
    const auto panels = DevMenuModel::Collect();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].title, "Developer console");
    EXPECT_EQ(panels[1].title, "Super headshot");

    // The return type is spelled out because a lambda would otherwise return a copy of the
    // control. The reference points into `panels`, which has to outlive it. An unknown name
    // throws, so a renamed control fails the test instead of being passed over.
    auto find = [&](const DevMenuModel::Panel& p, std::string_view name) -> const DevMenuModel::Control& {
        for (const auto& c : p.controls)
            if (c.name == name) return c;
        throw std::runtime_error("no control " + std::string(name));
    };
    // Setting the control does more than change the field: the preference is written as well, just
    // as when AutoWin runs on the console.
    find(panels[0], "autowin").setBool(true);
    EXPECT_EQ(Prefs::GetInt("Debug_auto_win"), 1);
    find(panels[0], "DitheringUIPlus").press();
    EXPECT_EQ(find(panels[0], "TimeTest/val").getText(), "0.26");
    find(panels[1], "ReflactionPlus").press();
    EXPECT_EQ(find(panels[1], "ReflectionObj/currentKill").getText(), "Kills = 5");

    // `panels` was collected while the console was alive and is kept on purpose. Its controls must
    // notice that their object has gone: a press does nothing, a text reads as empty and a switch
    // as false.
    engine::Object::Destroy(console->gameObject());
    h_.StepFrames(1);
    find(panels[0], "DitheringUIPlus").press();  // the console is gone: nothing happens
    EXPECT_EQ(find(panels[0], "TimeTest/val").getText(), "");
    EXPECT_FALSE(find(panels[0], "autowin").getBool());
}

}  // namespace

TEST_F(DevToolsTest, NextLevelLoadsTheSavedLevelFoldedAndResetLeavesNoPreference) {
    struct Case {
        int level;       // the level before nextLevel
        int buildIndex;  // the scene it loads
    };
    // The saved level keeps counting, but the scene folds back once the 75 levels are used up,
    // running through 31 to 75 again and again. Level 75 leads to 76, which loads scene 31; 119
    // leads to 120, which is 31 + (120 - 76) % 45 = 75; 120 leads to 121, which starts at 31 once
    // more.
    for (auto [level, buildIndex] : {Case{3, 4}, Case{74, 75}, Case{75, 31}, Case{119, 75}, Case{120, 31}}) {
        // Each round makes its own controller and console, since the round before it ended in
        // another scene.
        auto* gc = h_.Create("GameController")->AddComponent<GameController>();
        auto* console = Make<DevelopConsole>();
        gc->CurrLevel() = level;
        console->nextLevel();
        h_.StepSeconds(1.5f);  // behind the level's fade
        EXPECT_EQ(SaveFile::Load().currLevel, level + 1) << level;
        EXPECT_EQ(engine::World::activeScene()->buildIndex(), buildIndex) << level;
        EXPECT_EQ(Prefs::GetString("levelStart"), "false") << level;
    }

    // By now each of the three keys checked at the end has been written: `levelStart` by
    // nextLevel, the dithering time by the console's start-up default, and the automatic win by
    // the next line.
    auto* console = Make<DevelopConsole>();
    Prefs::SetInt("Debug_auto_win", 1);
    // Without a save on disk at this point, the later check that it is gone would pass even if
    // ResetGame did nothing.
    ASSERT_TRUE(SaveFile::Exists());
    console->ResetGame();
    EXPECT_FALSE(SaveFile::Exists());
    Prefs::Reload();  // what the file holds
    for (const char* key : {"levelStart", "Debug_auto_win", "DEBUG_DITHERING_TIME"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

// Both console buttons open the ad-mediation service's debugger screen.
TEST_F(DevToolsTest, TheConsoleOpensTheMediationDebugger) {
    for (const char* button : {"ShowDebugger", "ShowMediDebugger"}) {
        SCOPED_TRACE(button);
        // Fresh services in each round give a debugger that is still closed, so the second button
        // cannot pass on what the first one opened.
        platform::Services::Install(platform::PlatformSettings{});
        // The open state can be read from the simulated mediation, which default settings are
        // expected to install; another implementation gives null and stops the test here.
        auto* ads = dynamic_cast<platform::SimulatedAdMediation*>(&platform::Services::ads());
        ASSERT_NE(ads, nullptr);
        auto* console = Make<DevelopConsole>();
        EXPECT_FALSE(ads->debuggerOpen());
        // If no control carries the button's name nothing is pressed, and the check after the loop
        // reports it.
        for (const auto& c : console->Panel().controls)
            if (c.name == button) c.press();
        EXPECT_TRUE(ads->debuggerOpen());
        engine::Object::Destroy(console->gameObject());
        h_.StepFrames(1);
        platform::Services::Uninstall();
    }
}
