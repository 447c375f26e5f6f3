/*
 * Tests the notification schedule, its saved file and the permission prompt. Two separate times
 * are at work: stepping frames brings the player's answer to a permission request, while now_,
 * read through the replaced UTC clock, decides when a notification is due. Most tests start from
 * Ready, which leaves a registered channel and an answered request. They then send reminders, move
 * now_ and read Scheduled to see what is left.
 */
#include "engine/math/DateTime.h"
#include "platform/notifications/Notifications.h"
#include "tests/platform/PlatformFixture.h"

using platform::Notification;
using platform::Notifications;

class NotificationsTest : public PlatformTest {
protected:
    // The clock reads now_ through this, so a test moves time by adding ticks to it. TearDown
    // clears the clock because the fixture, and now_ with it, is about to go.
    void SetUp() override {
        PlatformTest::SetUp();
        engine::DateTime::SetUtcClock([this] { return now_; });
    }
    void TearDown() override {
        engine::DateTime::SetUtcClock({});
        PlatformTest::TearDown();
    }
    // Installs from the current settings_, so a test must change those first. The wait runs 0.1 s
    // past answerSeconds, so the request is settled on return, whether or not permission was
    // granted.
    Notifications& Ready() {
        Install();
        Notifications& n = platform::Services::notifications();
        n.RegisterChannel({"return_channel", "Return Notifications",
                           "Notifications for when you should return to the game", platform::Importance::High});
        n.RequestUserPermission(Notifications::kPostNotifications);
        StepSeconds(settings_.notifications.answerSeconds + 0.1f);
        return n;
    }
    // The fire time is fixed from the replaced clock at this call; moving now_ afterwards brings
    // the reminder closer to due.
    [[nodiscard]] Notification Reminder(std::string text, double seconds) const {
        return {"Dustreach",
                std::move(text),
                "small_1",
                "big_1",
                platform::NotificationStyle::BigText,
                true,
                engine::DateTime::Now().AddSeconds(seconds)};
    }
    std::int64_t now_ = engine::DateTime::FromParts(2026, 3, 1, 12)->ticks();
};

TEST_F(NotificationsTest, CancelAllThenScheduleAgainLeavesOnlyTheNewOneInTheFile) {
    Notifications& n = Ready();
    ASSERT_TRUE(n.SendNotification(Reminder("first", 259200), "return_channel"));
    n.CancelAllScheduledNotifications();
    ASSERT_TRUE(n.SendNotification(Reminder("second", 259200), "return_channel"));
    const auto pending = n.Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.text, "second");
    EXPECT_EQ(pending[0].notification.style, platform::NotificationStyle::BigText);

    // The next run reads the same schedule and channel from the data folder.
    platform::SimulatedNotifications next(settings_.notifications, settings_.device.apiLevel);
    // The first service has not been shut down, so the schedule, channel and permission must
    // already be on disk, not saved at exit.
    EXPECT_EQ(next.Scheduled(), pending);
    EXPECT_EQ(next.channels().size(), 1u);
    EXPECT_TRUE(next.HasUserAuthorizedPermission(Notifications::kPostNotifications));
}

TEST_F(NotificationsTest, ANotificationLeavesTheScheduleWhenItsTimeComes) {
    Notifications& n = Ready();
    ASSERT_TRUE(n.SendNotification(Reminder("soon", 60), "return_channel"));
    ASSERT_TRUE(n.SendNotification(Reminder("later", 600), "return_channel"));
    // 61 s is past the first reminder's 60 and short of the second's 600. No frame is stepped, so
    // reading Scheduled is enough to drop the due one.
    now_ += engine::TimeSpan::TicksPerSecond * 61;
    const auto pending = n.Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.text, "later");
}

TEST_F(NotificationsTest, PermissionFollowsTheApiLevelAndThePlayersAnswer) {
    struct Case {
        int api;
        const char* answer;
        bool granted;
        int prompts;
    };
    // At level 31 permission holds without a prompt, even with the answer set to denied. At 33 one
    // prompt is shown, and an unanswered one counts as not granted, so sending fails.
    for (const Case& c : {Case{31, "denied", true, 0}, Case{33, "granted", true, 1}, Case{33, "denied", false, 1},
                          Case{33, "unanswered", false, 1}}) {
        // The file keeps the permission between runs. Without this removal the grant from the
        // second case could carry into the third, which expects a fresh prompt and a denial.
        std::filesystem::remove(temp_.path() / "notifications.json");
        settings_.device.apiLevel = c.api;
        settings_.notifications.permission = c.answer;
        Notifications& n = Ready();
        auto& sim = dynamic_cast<platform::SimulatedNotifications&>(n);
        EXPECT_EQ(n.HasUserAuthorizedPermission(Notifications::kPostNotifications), c.granted) << c.api << c.answer;
        EXPECT_EQ(sim.promptsShown(), c.prompts) << c.api << c.answer;
        const auto sent = n.SendNotification(Reminder("x", 60), "return_channel");
        EXPECT_EQ(sent.ok(), c.granted) << c.api << c.answer;
        if (!sent) {
            EXPECT_NE(sent.message().find("permission"), std::string::npos);
        }
    }
}

TEST_F(NotificationsTest, TheAnswerReachesTheRequestsCallbackWhenThePlayerGivesIt) {
    settings_.device.apiLevel = 33;
    // Ready is not used here because it would already have asked and waited. The steps below reach
    // 11.5 s, before the answer, and then 12.5 s, after it.
    settings_.notifications.answerSeconds = 12;
    Install();
    Notifications& n = platform::Services::notifications();
    std::vector<bool> answers;
    n.RequestUserPermission(Notifications::kPostNotifications, [&](bool granted) { answers.push_back(granted); });
    StepSeconds(11.5f);
    EXPECT_TRUE(answers.empty());
    StepSeconds(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Asked again once answered: the standing answer, at the next frame, without a prompt.
    n.RequestUserPermission(Notifications::kPostNotifications, [&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers.size(), 1u);
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(dynamic_cast<platform::SimulatedNotifications&>(n).promptsShown(), 1);
}

TEST_F(NotificationsTest, AnUnknownChannelOrADamagedFileIsAnError) {
    Notifications& n = Ready();
    const auto sent = n.SendNotification(Reminder("x", 60), "no_channel");
    ASSERT_FALSE(sent);
    EXPECT_NE(sent.message().find("no_channel"), std::string::npos);

    // The text parses as JSON, but channels is a number. The service starts with an empty
    // schedule, sets the file aside and warns once.
    WriteData("notifications.json", "{\"channels\": 3}");
    platform::SimulatedNotifications damaged(settings_.notifications, settings_.device.apiLevel);
    EXPECT_TRUE(damaged.Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / "notifications.json.bad"));
    EXPECT_EQ(log_->Count(engine::LogType::Warning, "notification schedule is damaged"), 1);
}

TEST_F(NotificationsTest, TheDeliveredListenerHearsEachNotificationOnceWhenItsTimeComes) {
    Notifications& n = Ready();
    auto* simulated = dynamic_cast<platform::SimulatedNotifications*>(&n);
    ASSERT_NE(simulated, nullptr);
    std::vector<std::string> banners;
    simulated->SetDeliveredListener(
        [&](const platform::ScheduledNotification& s) { banners.push_back(s.notification.text); });
    ASSERT_TRUE(n.SendNotification(Reminder("soon", 60), "return_channel"));
    ASSERT_TRUE(n.SendNotification(Reminder("later", 600), "return_channel"));
    // Nothing is due yet, so this read must not call the listener. After the clock moves, the
    // first read delivers "soon" and the second must not deliver it again.
    n.Scheduled();
    EXPECT_TRUE(banners.empty());
    now_ += engine::TimeSpan::TicksPerSecond * 61;
    n.Scheduled();
    n.Scheduled();
    EXPECT_EQ(banners, (std::vector<std::string>{"soon"}));
}
