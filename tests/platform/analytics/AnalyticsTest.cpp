/*
 * Drives the analytics service through the platform fixture: a test installs the services, calls
 * the interface, steps game time, and then looks at the recording implementation behind the
 * interface or at the log it wrote. The dependency check answers while frames are stepped, so its
 * answer is read after a StepSeconds call. Settings calls are accepted only once that check has
 * reported the dependencies as available.
 */
#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

#include "platform/analytics/Analytics.h"
#include "tests/platform/PlatformFixture.h"

using platform::AnalyticsParameter;
using platform::ConsentStatus;
using platform::ConsentType;

class AnalyticsTest : public PlatformTest {};

TEST_F(AnalyticsTest, EventsKeepTypedParametersInOrderAndLogOneJsonObjectPerLine) {
    Install();
    platform::Analytics& analytics = platform::Services::analytics();
    // The values cover an integer, a string and, in the purchase below, a double. The last name
    // holds quotes and a newline: written unescaped, it would break the log line in two and the
    // line-by-line parse further down would fail.
    const std::vector<AnalyticsParameter> level = {
        {"level_number", std::int64_t{4}}, {"result", std::string("win")}, {"a \"quoted\"\nname", std::string("x")}};
    analytics.LogEvent("level_finish", level);
    StepSeconds(1.5f);
    const std::vector<AnalyticsParameter> purchase = {{"adUnitIdentifier", std::string("u")},
                                                      {"currency", std::string("USD")},
                                                      {std::string(platform::Analytics::kParameterValue), 0.0125}};
    analytics.LogEvent(platform::Analytics::kEventPurchase, purchase);

    // A reference cast throws std::bad_cast when the installed service is not the recorder, so the
    // test cannot go on with the wrong object.
    auto& recorder = dynamic_cast<platform::RecordingAnalytics&>(analytics);
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[0].parameters, level);
    EXPECT_EQ(recorder.Events()[1].name, "purchase");

    std::istringstream lines(ReadData("analytics.log"));
    std::vector<nlohmann::ordered_json> parsed;
    for (std::string line; std::getline(lines, line);) {
        // Parsing with exceptions off yields a discarded value for a bad line, which lets the
        // assertion print that line.
        parsed.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
        ASSERT_FALSE(parsed.back().is_discarded()) << line;
    }
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["params"][0]["name"], "level_number");
    EXPECT_EQ(parsed[0]["params"][0]["value"], 4);
    EXPECT_EQ(parsed[0]["params"][2]["name"], "a \"quoted\"\nname");
    EXPECT_EQ(parsed[0]["time"], 0.0);
    EXPECT_NEAR(parsed[1]["time"].get<double>(), 1.5, 0.02) << "game time of the second event";
    EXPECT_DOUBLE_EQ(parsed[1]["params"][2]["value"].get<double>(), 0.0125);
}

TEST_F(AnalyticsTest, SettingsCallsWaitForTheDependencyCheckWhoseAnswerComesOnTheMainThreadAtAFrame) {
    Install();
    platform::Analytics& analytics = platform::Services::analytics();
    auto& recorder = dynamic_cast<platform::RecordingAnalytics&>(analytics);
    const platform::ConsentSignals granted = {{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                              {ConsentType::AdStorage, ConsentStatus::Granted},
                                              {ConsentType::AdUserData, ConsentStatus::Granted},
                                              {ConsentType::AdPersonalization, ConsentStatus::Denied}};
    // The same signals are accepted after the check below, so the refusal here is about the order
    // of calls and not about the argument.
    EXPECT_EQ(analytics.SetConsent(granted).code(), engine::ErrorCode::NotReady);
    EXPECT_EQ(analytics.SetAnalyticsCollectionEnabled(true).code(), engine::ErrorCode::NotReady);
    EXPECT_FALSE(analytics.App());

    // An empty optional means "not answered yet". The callback writes these locals by reference,
    // so they must live until the stepping below has run it.
    std::optional<platform::DependencyStatus> status;
    bool inFrame = false;
    std::thread::id thread;
    analytics.CheckAndFixDependencies([&](platform::DependencyStatus s) {
        status = s;
        inFrame = engine::World::inFrame();
        thread = std::this_thread::get_id();
    });
    EXPECT_FALSE(status) << "answered inside the call";
    StepSeconds(0.5f);
    ASSERT_EQ(status, platform::DependencyStatus::Available);
    EXPECT_TRUE(inFrame);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(analytics.App(), "[DEFAULT]");

    EXPECT_TRUE(analytics.SetConsent(granted));
    EXPECT_EQ(recorder.Consent(), granted);
    EXPECT_TRUE(analytics.SetSessionTimeoutDuration(300));
    EXPECT_EQ(recorder.SessionTimeout(), 300);
    // 300 was accepted just before, so the service is ready and this code can only concern the
    // value zero.
    EXPECT_EQ(analytics.SetSessionTimeoutDuration(0).code(), engine::ErrorCode::InvalidArgument);

    // Collection off drops events; on again records them.
    EXPECT_TRUE(analytics.SetAnalyticsCollectionEnabled(false));
    analytics.LogEvent("dropped", {});
    EXPECT_TRUE(analytics.SetAnalyticsCollectionEnabled(true));
    analytics.LogEvent("kept", {});
    // One event in total: the one logged while collection was off is not held back and delivered
    // later.
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].name, "kept");
}

TEST_F(AnalyticsTest, AnUnavailableDependencyLeavesTheServiceUnstarted) {
    settings_.tracking.dependencies = "unavailable";
    Install();
    std::optional<platform::DependencyStatus> status;
    platform::Services::analytics().CheckAndFixDependencies([&](platform::DependencyStatus s) { status = s; });
    StepSeconds(0.5f);
    EXPECT_EQ(status, platform::DependencyStatus::UnavailableOther);
    // An answer has arrived by now, yet the call is still refused: it takes the Available status,
    // not just any answer, to open the settings calls.
    EXPECT_EQ(platform::Services::analytics().SetAnalyticsCollectionEnabled(true).code(), engine::ErrorCode::NotReady);
}
