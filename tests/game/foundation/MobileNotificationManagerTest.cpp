// Return reminders on the simulated notification service, through game time and real answers.
#include <gtest/gtest.h>

#include <memory>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/DateTime.h"
#include "game/foundation/MobileNotificationManager.h"
#include "platform/Services.h"
#include "platform/notifications/Notifications.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Runs the manager on a clock that moves with the frames, so waits of seconds and reminders days
// ahead can be checked exactly. Each StartGame() plays one launch of the app; folder_ and log_
// live for the whole test, so saved data and log lines carry over from one launch to the next.
class MobileNotificationManagerTest : public ::testing::Test {
protected:
    harness::TempFolder folder_;
    std::unique_ptr<harness::Harness> h_;
    engine::LogCapture log_;
    platform::PlatformSettings settings_;
    std::int64_t start_ = engine::DateTime::FromParts(2026, 3, 1, 12)->ticks();

    void SetUp() override {
        // With a zero offset local time equals UTC, so fire times do not depend on the time zone
        // of the machine.
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
        engine::DateTime::SetUtcClock(
            [this] { return start_ + static_cast<std::int64_t>(clockSeconds_ * kTicksPerSecond); });
    }
    void TearDown() override {
        platform::Services::Uninstall();
        h_.reset();
        // The clock function captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::DateTime::SetUtcClock({});
        engine::DateTime::SetLocalOffset({});
    }

    // One start of the game: a fresh world on the same data folder, the services, the manager.
    MobileNotificationManager* StartGame(int api, const char* answer, double answerSeconds = 0.5) {
        platform::Services::Uninstall();
        // The old world is dropped explicitly first: make_unique would otherwise build the new one
        // while the old one still existed.
        h_.reset();
        h_ = std::make_unique<harness::Harness>(folder_.path());
        settings_.device.apiLevel = api;
        settings_.notifications.permission = answer;
        settings_.notifications.answerSeconds = answerSeconds;
        // Installed before the manager is created, because its Start, run by the frame below,
        // already needs the notification service.
        platform::Services::Install(settings_);
        auto* m = h_->Create("Notifications")->AddComponent<MobileNotificationManager>();
        h_->StepFrames(1);  // Start
        return m;
    }
    // The device's clock follows the frames.
    void Run(float seconds) {
        // Rounds to whole frames at 60 per second, so 6.2 s is 372 frames even if the float
        // product falls slightly short.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            // The clock moves before the frame, so code run in that frame sees the time at its
            // end.
            clockSeconds_ += harness::Harness::kFrame;
            h_->StepFrames(1);
        }
    }
    std::vector<platform::ScheduledNotification> Pending() { return platform::Services::notifications().Scheduled(); }
    // Seconds from `from` (seconds after the clock's start) to each pending reminder, in order.
    std::vector<double> DelaysFrom(double from) {
        std::vector<double> out;
        for (const auto& s : Pending())
            out.push_back(static_cast<double>(s.notification.fireTime.ticks() - start_) / kTicksPerSecond - from);
        // Sorted so that index 0 is the nearest reminder, whatever order they were scheduled in.
        std::sort(out.begin(), out.end());
        return out;
    }
    double clockSeconds_ = 0;
};

TEST_F(MobileNotificationManagerTest, BelowAndroid13ThreeRemindersAreScheduledAfterSixSecondsWithoutAPrompt) {
    // Two ways to need no prompt: API 31 has no runtime notification permission, so the "denied"
    // answer has no effect, and on API 33 the permission was already granted.
    for (auto [api, answer] : {std::pair{31, "denied"}, std::pair{33, "granted"}}) {
        clockSeconds_ = 0;
        if (api == 33) {  // granted at an earlier start
            StartGame(33, "granted");
            Run(10);
            // Back to zero, so that the second launch is measured from the same origin as the API
            // 31 case.
            clockSeconds_ = 0;
        }
        auto* m = StartGame(api, answer);
        Run(6.0f);
        EXPECT_FALSE(m->scheduled) << api;
        Run(0.2f);
        ASSERT_TRUE(m->scheduled) << api;
        // Scheduling falls between 6.0 and 6.2 s. Measuring from the middle, 6.1 s, keeps the
        // error near 0.1 s, within the 0.2 s tolerance. A three-day reminder set at 6.1 s fires at
        // 259206.1 s and so gives 259200.
        const auto delays = DelaysFrom(6.1);
        ASSERT_EQ(delays.size(), 3u) << api;
        EXPECT_NEAR(delays[0], 3 * 86400, 0.2);
        EXPECT_NEAR(delays[1], 7 * 86400, 0.2);
        EXPECT_NEAR(delays[2], 14 * 86400, 0.2);
        EXPECT_EQ(dynamic_cast<platform::SimulatedNotifications&>(platform::Services::notifications()).promptsShown(),
                  0);
        for (const auto& s : Pending()) {
            EXPECT_EQ(s.channel, "return_channel");
            EXPECT_EQ(s.notification.title, "Dustreach");
            EXPECT_EQ(s.notification.smallIcon, "small_1");
            EXPECT_EQ(s.notification.largeIcon, "big_1");
            EXPECT_EQ(s.notification.style, platform::NotificationStyle::BigText);
            EXPECT_TRUE(s.notification.autoCancel);
            const double days = static_cast<double>(s.notification.fireTime.ticks() - start_) / kTicksPerSecond / 86400;
            // Picks out the seven-day reminder by its fire time, since its position in the list is
            // not fixed.
            if (days > 6.5 && days < 7.5) {
                EXPECT_EQ(s.notification.text, "\U0001F920 The Dustreach is waiting for you!");
            }
        }
    }
    const auto& channels =
        dynamic_cast<platform::SimulatedNotifications&>(platform::Services::notifications()).channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0], (platform::NotificationChannel{"return_channel", "Return Notifications",
                                                          "Notifications for when you should return to the game",
                                                          platform::Importance::High}));
}

TEST_F(MobileNotificationManagerTest, ALateAnswerStillSchedulesFromThePermissionResult) {
    auto* m = StartGame(33, "granted", 20.0);  // the player answers the prompt after 20 s
    // Well past the usual six seconds: without an answer that wait must not schedule anything.
    Run(15);
    EXPECT_FALSE(m->scheduled);
    EXPECT_TRUE(Pending().empty());
    // Ends at 20.5 s, just after the answer. The reminders are there at once, so no second
    // six-second wait follows the grant.
    Run(5.5f);
    EXPECT_TRUE(m->notificationPermissionGranted);
    EXPECT_TRUE(m->scheduled);
    EXPECT_EQ(Pending().size(), 3u);
    EXPECT_EQ(log_.Count(engine::LogType::Log, "Android notification permission after request: True"), 1);
}

TEST_F(MobileNotificationManagerTest, UnansweredThisRunGrantedAtTheNextStart) {
    auto* m = StartGame(33, "unanswered");
    Run(60);
    EXPECT_FALSE(m->scheduled);
    EXPECT_TRUE(Pending().empty());

    // The player granted it in the system settings meanwhile: the next start finds it granted.
    StartGame(33, "granted");
    // Outlasts the default answer time of 0.5 s, so the grant is in place before the next launch.
    Run(1);
    StartGame(33, "granted");
    // log_ spans all three launches, so exactly one of them may have found the permission already
    // granted.
    EXPECT_EQ(log_.Count(engine::LogType::Log, "Android notification permission already granted"), 1);
    Run(6.2f);
    EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(MobileNotificationManagerTest, ALaterStartReplacesTheEarlierReminders) {
    StartGame(31, "granted");
    Run(7);
    ASSERT_EQ(Pending().size(), 3u);
    // Moves the clock without running frames: a day passes for the calendar but not in game time.
    clockSeconds_ += 86400;  // a day later
    const double secondStart = clockSeconds_;
    StartGame(31, "granted");
    Run(7);
    const auto delays = DelaysFrom(secondStart + 6.1);
    // Three and not six: the reminders of the first launch are gone, and the delays below count
    // from the second.
    ASSERT_EQ(delays.size(), 3u);
    EXPECT_NEAR(delays[0], 3 * 86400, 0.2);
    EXPECT_NEAR(delays[1], 7 * 86400, 0.2);
    EXPECT_NEAR(delays[2], 14 * 86400, 0.2);
}

TEST_F(MobileNotificationManagerTest, ShuffleKeepsEachReminderWithItsDelay) {
    StartGame(31, "granted");
    std::map<int, std::string> seen;
    for (int run = 0; run < 20; ++run) {
        // Shuffles the manager's own list in place, so each round starts from the order the last
        // one left.
        MobileNotificationManager::ShuffleList(
            h_->Find("Notifications")->GetComponent<MobileNotificationManager>()->_allNotyfy);
        for (const auto& n : h_->Find("Notifications")->GetComponent<MobileNotificationManager>()->_allNotyfy)
            seen[n.delaySeconds] = n.notificationText;
    }
    // A fourth key would mean that shuffling had produced a delay that was not in the list.
    ASSERT_EQ(seen.size(), 3u);
    // The keys are delays in seconds: 604800 is seven days and 259200 is three. Each text must
    // still sit with its own delay after the shuffles.
    EXPECT_EQ(seen[604800], "\U0001F920 The Dustreach is waiting for you!");
    EXPECT_EQ(seen[259200], "\U0001F3AF Test your skills! How accurate can you be?");
}

}  // namespace
