/*
 * Checks remote config from two sides: the cycle of fetching, activating and reading through the
 * installed service, and the typed reading of one value's text. The remote values differ from the
 * defaults, so a value read shows where it came from: interstitial_timer is 35 from the server and
 * 20 by default. A fetch alone changes nothing that is read; the values switch when Activate
 * follows a successful fetch. A second SimulatedRemoteConfig built from the same settings plays
 * the next run and reads what the first one stored.
 */
#include "platform/analytics/RemoteConfig.h"
#include "tests/platform/PlatformFixture.h"

using platform::LastFetchStatus;
using platform::RemoteConfig;
using platform::ValueSource;

class RemoteConfigTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Tests call Install themselves, after adding their own changes to these settings. The
        // growth rate is text here and a number in the defaults, and DoubleValue has to read both.
        settings_.remoteConfig.values = {
            {"interstitial_timer", 35}, {"pit_boss_growth_rate", "0.7"}, {"death_match_on", true}};
    }
    // Call this after Install, since it sets the defaults on the installed service.
    RemoteConfig& Config() {
        RemoteConfig& config = platform::Services::remoteConfig();
        config.SetDefaults(
            {{"interstitial_timer", std::int64_t{20}}, {"pit_boss_growth_rate", 0.56}, {"death_match_on", false}}, {});
        return config;
    }
    // The start-up's rule: fetch, and activate only when the fetch came back within `wait` seconds.
    void FetchAndActivateWithin(RemoteConfig& config, float wait) {
        // Cleared so that an earlier success cannot activate this fetch. With a latency of 3 and a
        // wait of 2 it stays false and Activate is skipped.
        fetched_ = false;
        config.Fetch(0.0, [this](bool ok) { fetched_ = ok; });
        StepSeconds(wait);
        if (fetched_) config.Activate({});
        StepSeconds(0.2f);
    }
    bool fetched_ = false;  // outlives the call: a slow fetch answers after it returned
};

TEST_F(RemoteConfigTest, AFetchSlowerThanTheCallerWaitsIsNotActive) {
    settings_.remoteConfig.fetchLatency = 3;
    Install();
    RemoteConfig& config = Config();
    FetchAndActivateWithin(config, 2);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    EXPECT_EQ(*config.GetValue("interstitial_timer").LongValue(), 20);
    EXPECT_EQ(config.GetValue("interstitial_timer").source, ValueSource::Default);
    // The helper has stepped 2 + 0.2 seconds already; two more make 4.2, past the latency of 3, so
    // the fetch completes with nobody activating it.
    StepSeconds(2);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(*config.GetValue("death_match_on").BooleanValue()) << "fetched but never activated";
}

TEST_F(RemoteConfigTest, AnActivatedFetchServesTypedValuesAndOutlivesTheRun) {
    Install();
    RemoteConfig& config = Config();
    FetchAndActivateWithin(config, 1);
    EXPECT_EQ(*config.GetValue("interstitial_timer").LongValue(), 35);
    EXPECT_DOUBLE_EQ(*config.GetValue("pit_boss_growth_rate").DoubleValue(), 0.7);
    EXPECT_TRUE(*config.GetValue("death_match_on").BooleanValue());
    EXPECT_EQ(config.GetValue("death_match_on").source, ValueSource::Remote);
    // A key with neither a remote value nor a default reports the third source, Static.
    EXPECT_EQ(config.GetValue("unknown").source, ValueSource::Static);
    EXPECT_GT(config.Info().fetchTime.ticks(), 0);

    // The next run starts with the values the last one activated.
    platform::SimulatedRemoteConfig next(settings_.remoteConfig);
    // This object has had no defaults set and has fetched nothing, so 35 can only come from what
    // the first one stored.
    EXPECT_EQ(*next.GetValue("interstitial_timer").LongValue(), 35);
}

TEST_F(RemoteConfigTest, AValueThatIsNotUtf8IsServedAndCachedWithReplacementCharacters) {
    settings_.remoteConfig.values["greeting"] = "caf\xe9";  // Latin-1, as an outside server may send
    settings_.remoteConfig.values["\xff"] = "x";
    Install();
    RemoteConfig& config = Config();
    FetchAndActivateWithin(config, 1);
    // The running service still hands out the raw byte. The replacement character appears only
    // after the trip through the cache, in keys as well as in values, as the second object shows.
    EXPECT_EQ(config.GetValue("greeting").text, "caf\xe9");
    EXPECT_EQ(*config.GetValue("interstitial_timer").LongValue(), 35) << "the rest is active";
    platform::SimulatedRemoteConfig next(settings_.remoteConfig);
    EXPECT_EQ(next.GetValue("greeting").text, "caf\uFFFD");
    EXPECT_EQ(next.GetValue("\uFFFD").text, "x");
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheDefaults) {
    for (bool offline : {false, true}) {
        // Each pass has one cause of failure: first the fetch fails with the network up, then the
        // network is unreachable while the fetch itself would work.
        settings_.remoteConfig.fetchFails = !offline;
        Install();
        engine::io::Reachability::Set(offline ? engine::io::NetworkReachability::NotReachable
                                              : engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
        RemoteConfig& config = Config();
        std::optional<bool> answer;
        config.Fetch(std::nullopt, [&](bool ok) { answer = ok; });
        StepSeconds(1);
        // An optional that was never set does not equal false, so this also proves that the
        // callback ran.
        EXPECT_EQ(answer, false) << offline;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(*config.GetValue("interstitial_timer").LongValue(), 20);
    }
}

TEST(ConfigValueTest, TypedReadsAcceptOnlyTheirOwnForm) {
    using platform::ConfigValue;
    // An empty optional in a column means that this typed read must fail for the text.
    struct Case {
        const char* text;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // The whole text has to match: a decimal comma or a leading space makes a read fail, with no
    // trimming. "1" and "0" read as all three types, the empty text only as false, and the long
    // negative number is the lowest 64-bit value.
    for (const Case& c :
         {Case{"20", 20, 20.0, std::nullopt}, Case{"0.56", std::nullopt, 0.56, std::nullopt},
          Case{"0,56", std::nullopt, std::nullopt, std::nullopt},
          Case{" 0.7", std::nullopt, std::nullopt, std::nullopt},
          Case{"-9223372036854775808", INT64_MIN, -9223372036854775808.0, std::nullopt}, Case{"1", 1, 1.0, true},
          Case{"0", 0, 0.0, false}, Case{"TRUE", std::nullopt, std::nullopt, true},
          Case{"off", std::nullopt, std::nullopt, false}, Case{"", std::nullopt, std::nullopt, false},
          Case{"maybe", std::nullopt, std::nullopt, std::nullopt}}) {
        const ConfigValue v{c.text, platform::ValueSource::Remote};
        const auto l = v.LongValue();
        const auto d = v.DoubleValue();
        const auto b = v.BooleanValue();
        // Turning the result into an optional lets one comparison cover both a failed read and a
        // wrong value.
        EXPECT_EQ(l ? std::optional<std::int64_t>(*l) : std::nullopt, c.asLong) << c.text;
        EXPECT_EQ(d ? std::optional<double>(*d) : std::nullopt, c.asDouble) << c.text;
        EXPECT_EQ(b ? std::optional<bool>(*b) : std::nullopt, c.asBool) << c.text;
        if (!l) {
            EXPECT_FALSE(l.message().empty());
        }
    }
}
