// Remote configuration: the 2-s limit on the fetch, reads before and after loading, typed reads
// and their fallbacks, the one instance, and the pit boss's growth rate.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/LevelHpSystemEnemy.h"
#include "tests/platform/PlatformFixture.h"

using Result = ABConfig::LoadingResultType;

// Each test sets the remote values in settings_ before Install, creates one ABConfig and steps
// frames until LoadingResult is set. completions_ gathers what onLoadingCompleted reports, so a
// test can check both the result and that it came once.
class ABConfigTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The rate is text with blanks around it and combo_labels_on is a word that is no boolean,
        // so reading them needs trimming and a fallback.
        settings_.remoteConfig.values = {{"interstitial_timer", 35},
                                         {"pit_boss_growth_rate", " 0.7 "},
                                         {"death_match_on", true},
                                         {"combo_labels_on", "maybe"}};
    }
    ABConfig* Create() {
        ABConfig* config = engine::GameObject::Create("ABConfig")->AddComponent<ABConfig>();
        // Attached after AddComponent has returned, which works as long as loading finishes in a
        // later frame.
        config->onLoadingCompleted = [this](Result r) { completions_.push_back(r); };
        return config;
    }
    // Steps frames until loading finishes (at most `limit` seconds); real seconds since the request.
    double RunUntilLoaded(ABConfig* config, float limit = 5) {
        // 60 frames count as one second, so the default limit of 5 gives at most 300 steps.
        // Running out of frames still returns a time, so callers that depend on the outcome must
        // check LoadingResult themselves.
        for (int f = 0; f < static_cast<int>(limit * 60) && !config->LoadingResult; ++f) Step();
        // Measured from the moment the fetch was sent, so frames spent on setting the defaults
        // beforehand don't count towards the limit.
        return engine::Time::realtimeSinceStartup() - config->lastTimeFetchSent;
    }
    std::vector<Result> completions_;
};

TEST_F(ABConfigTest, AFetchIsActivatedOnlyWhenItCameBackWithinTwoSeconds) {
    constexpr double kNever = 1e9;
    struct Case {
        double fetchLatency;
        bool fails;
        Result result;
        double loadedBy;
    };
    // Latency and loadedBy are in seconds. 2.05 leaves three frames at 60 per second after the
    // limit for the timeout to be noticed. The failing fetch answers at 0.3 but is held to the
    // same 2.0 to 2.05 window, so a failure does not end the wait early.
    for (const Case c : {Case{0.3, false, Result::FetchedAndActivated, 0.5},
                         Case{1.9, false, Result::FetchedAndActivated, 2.0},  // before the limit
                         Case{2.0, false, Result::DefaultsSet, 2.05},         // at the limit: too late
                         Case{2.5, false, Result::DefaultsSet, 2.05},         // after it
                         Case{kNever, false, Result::DefaultsSet, 2.05},      // never answers
                         Case{0.3, true, Result::DefaultsSet, 2.05}}) {       // fails
        SCOPED_TRACE(testing::Message() << "fetch latency " << c.fetchLatency << (c.fails ? " failing" : ""));
        // Every case gets a new harness on the same folder. The stored remote_config.json must go
        // too, or values from an earlier case could reach the next; remove does not mind that the
        // file is absent.
        harness_.emplace(temp_.path());
        std::filesystem::remove(temp_.path() / "remote_config.json");
        completions_.clear();
        settings_.remoteConfig.fetchLatency = c.fetchLatency;
        settings_.remoteConfig.fetchFails = c.fails;
        Install();
        ABConfig* config = Create();
        // Four frames are about 0.07 s, well before the quickest answer at 0.3 s, so the defaults
        // are shown to be in place while the fetch is still open.
        Step(4);
        EXPECT_TRUE(config->IsDefaultsSet);
        const double loadedAfter = RunUntilLoaded(config);
        ASSERT_TRUE(config->LoadingResult);
        EXPECT_EQ(*config->LoadingResult, c.result);
        EXPECT_LE(loadedAfter, c.loadedBy);
        if (c.result == Result::DefaultsSet) {
            EXPECT_GE(loadedAfter, 2.0) << "declared before the limit";
        }
        // Comparing the whole vector proves that completion was reported exactly once, which works
        // because completions_ was cleared for this case.
        EXPECT_EQ(completions_, std::vector<Result>{c.result});
        // After loading, reads give the service's active value: the fetch's, or the defaults.
        EXPECT_EQ(config->GetInt(ABConfigKeys::interstitial_timer), c.result == Result::FetchedAndActivated ? 35 : 20);
        if (c.fails) {
            EXPECT_TRUE(log_->Contains("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
        }
        // 240 frames are four seconds, so the answer with 2.5 s latency arrives in this stretch,
        // after the defaults were declared.
        Step(240);  // a late answer arriving now changes nothing
        EXPECT_EQ(*config->LoadingResult, c.result);
        EXPECT_EQ(config->IsFetchedAndActivated, c.result == Result::FetchedAndActivated);
    }
}

TEST_F(ABConfigTest, ReadsGiveDefaultsWhileLoadingThenTheServiceValueOncePerKey) {
    Install();
    ABConfig* config = Create();
    // These two keys are read again after loading and must then give the remote values, so a
    // default handed out during loading must not enter the cache.
    EXPECT_FALSE(config->GetBool(ABConfigKeys::death_match_on)) << "the service holds true, but loading runs";
    EXPECT_FLOAT_EQ(config->GetFloat(ABConfigKeys::pit_boss_growth_rate), 0.56f);
    RunUntilLoaded(config);
    ASSERT_EQ(config->LoadingResult, Result::FetchedAndActivated);
    EXPECT_TRUE(config->GetBool(ABConfigKeys::death_match_on));
    EXPECT_FLOAT_EQ(config->GetFloat(ABConfigKeys::pit_boss_growth_rate), 0.7f) << "blanks around it are trimmed";
    EXPECT_EQ(config->GetInt(ABConfigKeys::first_interstitial_level), 3) << "not fetched: the handed default";

    // A service that now says otherwise is not asked again for a key already read.
    auto changed = settings_.remoteConfig;
    changed.values = {{"death_match_on", false}, {"interstitial_timer", 99}};
    // The second service is fetched and activated by hand, because config has finished its own
    // loading and the new values must be active before the service is swapped in.
    auto other = std::make_shared<platform::SimulatedRemoteConfig>(changed);
    bool fetched = false;
    other->Fetch(0.0, [&](bool ok) { fetched = ok; });
    StepSeconds(0.5f);
    ASSERT_TRUE(fetched);
    other->Activate({});
    StepSeconds(0.2f);
    platform::RemoteConfig::SetService(other);
    EXPECT_TRUE(config->GetBool(ABConfigKeys::death_match_on)) << "cached for the run";
    // This key was not read earlier in the test, so nothing is cached for it and 99 comes back
    // instead of the 35 from SetUp.
    EXPECT_EQ(config->GetInt(ABConfigKeys::interstitial_timer), 99) << "first read asks the service in use";
    platform::RemoteConfig::SetService(nullptr);
}

TEST_F(ABConfigTest, UnreadableValuesFallBackToTheDefaultAndAreAskedAgain) {
    // The assignment replaces the whole map from SetUp, so death_match_on has no remote value in
    // this test and reads as its default, false.
    settings_.remoteConfig.values = {
        {"pit_boss_growth_rate", "0,7"}, {"combo_labels_on", "maybe"}, {"interstitial_timer", "4294967297"}};
    Install();
    ABConfig* config = Create();
    RunUntilLoaded(config);
    EXPECT_FLOAT_EQ(config->GetFloat(ABConfigKeys::pit_boss_growth_rate), 0.56f) << "a comma is no decimal point";
    EXPECT_EQ(log_->Count(engine::LogType::Error, "AB GetFloat error:"), 1);
    EXPECT_TRUE(config->GetBool(ABConfigKeys::combo_labels_on));
    EXPECT_EQ(log_->Count(engine::LogType::Error, "AB GetBool error:"), 1);
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. An oversized number is therefore not
    // treated as unreadable and does not give the default of 20.
    EXPECT_EQ(config->GetInt(ABConfigKeys::interstitial_timer), 1) << "the 64-bit reading cut to 32 bits";
    EXPECT_FALSE(config->cachedValues.contains(ABConfigKeys::pit_boss_growth_rate));
    config->GetFloat(ABConfigKeys::pit_boss_growth_rate);
    EXPECT_EQ(log_->Count(engine::LogType::Error, "AB GetFloat error:"), 2) << "nothing cached: asked again";
    // An int under a key read as bool takes the error path: the default is returned and the
    // GetBool count goes from 1 to 2.
    config->cachedValues[ABConfigKeys::death_match_on] = 5;  // a cached value of another type
    EXPECT_FALSE(config->GetBool(ABConfigKeys::death_match_on));
    EXPECT_EQ(log_->Count(engine::LogType::Error, "AB GetBool error:"), 2);

    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The text must be used up to its end after trimming: "1.2.3" would leave ".3" and "nanx"
    // would leave "x", so both give no value. A leading plus and an exponent are accepted, as in
    // -1.5e2 = -150.
    for (auto [text, value] : {Case{"0.7", 0.7f}, Case{"\t-1.5e2 ", -150.0f}, Case{"+2", 2.0f}, Case{"0,7", {}},
                               Case{"", {}}, Case{"1.2.3", {}}, Case{"nanx", {}}})
        EXPECT_EQ(ABConfig::ParseFloat(text), value) << '"' << text << '"';
}

TEST_F(ABConfigTest, ASecondInstanceIsAnErrorAndTheFirstStaysInCharge) {
    Install();
    ABConfig* first = Create();
    ABConfig* second = engine::GameObject::Create("ABConfig (2)")->AddComponent<ABConfig>();
    EXPECT_EQ(log_->Count(engine::LogType::Error, "second instance"), 1);
    EXPECT_EQ(ABConfig::Instance.get(), first);
    RunUntilLoaded(first);
    // Three more seconds exceed the 2-s limit, so a second instance that did load would have
    // finished by now.
    Step(180);
    EXPECT_TRUE(first->LoadingResult);
    EXPECT_FALSE(second->LoadingResult) << "the second one never loads";
    EXPECT_FALSE(second->IsDefaultsSet);
    EXPECT_EQ(first->gameObject()->scene(), engine::World::persistentScene()) << "survives scene loads";
}

TEST_F(ABConfigTest, ThePitBossGrowsByTheRemoteRate) {
    using Kind = EnemyDataLevelHpSystem::EnemyType;
    const std::vector<EnemyHpLevelSystemSetting> settings = {{Kind::standart_v1, 100, 20, 0.3f, 4},
                                                             {Kind::pitBoss, 500, 50, 0.4f, 4}};
    // Must run before Create, while there is no ABConfig to ask.
    LevelHpSystemEnemy without;
    without.InitSystem(settings);
    EXPECT_FLOAT_EQ((*without.AllTypes)[1].GlobalCoeficent, 0.56f) << "no remote configuration: the default";

    Install();
    RunUntilLoaded(Create());
    LevelHpSystemEnemy with;
    with.InitSystem(settings);
    EXPECT_FLOAT_EQ((*with.AllTypes)[0].GlobalCoeficent, 0.3f);
    EXPECT_FLOAT_EQ((*with.AllTypes)[1].GlobalCoeficent, 0.7f);
    // The pit boss's own 0.4 still ends up in CurrLevel; the remote rate replaces GlobalCoeficent
    // alone, and the standart_v1 entry keeps its 0.3.
    EXPECT_FLOAT_EQ((*with.AllTypes)[1].CurrLevel, 0.4f);
}
