// Attribution and social app events, and the keys that no log may show.
#include <nlohmann/json.hpp>

#include "platform/attribution/Attribution.h"
#include "platform/social/Social.h"
#include "tests/platform/PlatformFixture.h"

class TrackingTest : public PlatformTest {};

TEST_F(TrackingTest, AttributionRecordsEventsRevenueAndCrossPromotionInOrder) {
    Install();
    platform::Attribution& a = platform::Services::attribution();
    // A wrong key leaves the service unstarted, and a later call with the right one still works.
    a.Start({"wrong", settings_.keys.attributionAppId, false});
    EXPECT_FALSE(a.IsStarted());
    a.Start({settings_.keys.attributionDevKey, settings_.keys.attributionAppId, true});
    EXPECT_TRUE(a.IsStarted());
    a.SendCustomEvent("level_2_achieved", {});
    a.LogAdRevenue(
        {"SimAds", platform::MediationNetwork::GameMediation, "USD", 0.02, {{"ad_unit", "u"}, {"country", "US"}}});
    // Cross promotion does two things: it records an event, with app_id placed ahead of the given
    // parameters, and it opens the other game's store page through the device.
    a.AttributeAndOpenStore("com.other.game", "crosspromo", {{"pid", "x"}});

    auto& rec = dynamic_cast<platform::RecordingAttribution&>(a);
    ASSERT_EQ(rec.Events().size(), 2u);
    EXPECT_EQ(rec.Events()[1].parameters.front(), (std::pair<std::string, std::string>{"app_id", "com.other.game"}));
    ASSERT_EQ(rec.Revenues().size(), 1u);
    EXPECT_EQ(rec.Revenues()[0].extras[1].second, "US");
    auto& device = dynamic_cast<platform::SimulatedDevice&>(platform::Services::device());
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"market://details?id=com.other.game"}));

    std::istringstream lines(ReadData("attribution.log"));
    int count = 0;
    // With exceptions turned off, a line that does not parse gives a discarded value, so the test
    // fails and prints that line instead of throwing.
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    // Two events and one revenue account for three lines; the fourth comes from outside those two
    // lists.
    EXPECT_EQ(count, 4);
}

TEST_F(TrackingTest, SocialEventsNeedTheInitialisedServiceAndKeepValueAndParameters) {
    Install();
    platform::Social& s = platform::Services::social();
    bool done = false;
    std::vector<bool> shown;
    s.Init([&] { done = true; }, [&](bool v) { shown.push_back(v); });
    // Init finishes on a later frame, so this event comes too early and is dropped. That is why
    // Events holds one entry below.
    s.LogAppEvent("early", 1.0f, {});
    EXPECT_FALSE(done);
    StepSeconds(0.2f);
    ASSERT_TRUE(done);
    EXPECT_TRUE(s.IsInitialized());
    s.ActivateApp();
    // The trailing space in "currency " is deliberate test data: names must be kept as given, not
    // trimmed, and a value of 0 must still be recorded.
    s.LogAppEvent("ad_revenue_max", 0.0f, {{"adUnitIdentifier", "u"}, {"currency ", "USD"}});
    auto& rec = dynamic_cast<platform::RecordingSocial&>(s);
    rec.SetGameShown(false);
    EXPECT_EQ(shown, (std::vector<bool>{false}));
    EXPECT_EQ(rec.activations(), 1);
    ASSERT_EQ(rec.Events().size(), 1u);
    EXPECT_EQ(rec.Events()[0].valueToSum, 0.0f);
    EXPECT_EQ(rec.Events()[0].parameters[1].first, "currency ");

    // The setting is followed by a new Install, and the service is fetched again instead of going
    // through s. After the same 0.2 s wait that was enough above, it must still be uninitialised.
    settings_.tracking.socialInitFails = true;
    Install();
    platform::Services::social().Init([] {}, {});
    StepSeconds(0.2f);
    EXPECT_FALSE(platform::Services::social().IsInitialized());
}

TEST_F(TrackingTest, NoLogLineOrRecordShowsAKeyOrHost) {
    Install();
    const platform::KeySettings& k = settings_.keys;
    auto& ads = platform::Services::ads();
    ads.SetVerboseLogging(true);
    // Both a refused and an accepted key are tried, since either path could write the key to the
    // log. Verbose logging is on to bring out as many lines as possible.
    for (const std::string& key : {std::string("bad-key"), k.adSdkKey}) {
        ads.SetSdkKey(key);
        ads.InitializeSdk();
    }
    ads.ShowMediationDebugger();
    platform::Services::bidding().Initialize("bad", {false, true, true});
    platform::Services::bidding().Initialize(k.biddingAppKey, {false, true, true});
    platform::Services::attribution().Start({"bad", k.attributionAppId, true});
    platform::Services::attribution().Start({k.attributionDevKey, k.attributionAppId, true});
    EXPECT_TRUE(platform::Services::device().OpenUrl(k.privacyHost + "/policy#terms"));
    ads.LoadRewardedAd("0123456789abcdef");
    StepSeconds(1);
    // Without this check an empty log would let the search below pass with nothing examined.
    ASSERT_FALSE(log_->lines().empty());
    const std::string files = ReadData("attribution.log") + ReadData("analytics.log") + ReadData("platform.json");
    for (const std::string* key : {&k.adSdkKey, &k.biddingAppKey, &k.attributionDevKey, &k.privacyHost}) {
        for (const auto& line : log_->lines()) EXPECT_EQ(line.text.find(*key), std::string::npos) << line.text;
        EXPECT_EQ(files.find(*key), std::string::npos);
    }
}
