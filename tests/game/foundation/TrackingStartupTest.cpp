// The tracking services' start after consent and the play-time counter.
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/AppsFlyerObjectScriptMy.h"
#include "game/foundation/FaceBookManager.h"
#include "game/foundation/FirebaseBoostrap.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimeToPlayAllTimeInner.h"
#include "tests/platform/PlatformFixture.h"

class TrackingStartupTest : public PlatformTest {};

// The key is looked for in the captured log lines and in the attribution.log file, and must appear
// in neither.
TEST_F(TrackingStartupTest, AttributionStartsTwoSecondsOfGameTimeAfterInitWithoutShowingItsKey) {
    Install();
    auto* apps = engine::GameObject::Create("AppsFlyer")->AddComponent<AppsFlyerObjectScriptMy>();
    Step();
    auto& attribution = dynamic_cast<platform::RecordingAttribution&>(platform::Services::attribution());
    EXPECT_FALSE(attribution.IsStarted()) << "the automatic start waits for Init";
    EXPECT_EQ(AppsFlyerObjectScriptMy::Instance.get(), apps);
    apps->Init();
    engine::Time::setTimeScale(0.5f);  // game time: 2 s take 4 s
    // 3.9 s at half speed are 1.95 s of game time, just under the 2 s delay; the next 0.2 s bring
    // it to 2.05 s.
    StepSeconds(3.9f);
    EXPECT_FALSE(attribution.IsStarted());
    StepSeconds(0.2f);
    EXPECT_TRUE(attribution.IsStarted());
    EXPECT_FALSE(attribution.debug()) << "debug only in developer builds";
    for (const auto& line : log_->lines())
        EXPECT_EQ(line.text.find(settings_.keys.attributionDevKey), std::string::npos);
    EXPECT_EQ(ReadData("attribution.log").find(settings_.keys.attributionDevKey), std::string::npos);
}

namespace {
// Analytics whose dependency check answers from a worker thread, as the phone's SDK may.
class WorkerThreadAnalytics : public platform::RecordingAnalytics {
public:
    explicit WorkerThreadAnalytics(platform::DependencyStatus status)
        : RecordingAnalytics({.writeLog = false}), status_(status) {}
    ~WorkerThreadAnalytics() override {
        // Destroying a std::thread that is still joinable ends the program, so a worker that the
        // test did not join is joined here.
        if (worker_.joinable()) worker_.join();
    }
    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> done) override {
        // The thread owns its callback and a copy of the status, so it reads no member of this
        // object. The callback runs on that thread, which leaves it to the receiver to get back to
        // the main one.
        worker_ = std::thread([done = std::move(done), status = status_] { done(status); });
    }
    engine::Result<void> SetSessionTimeoutDuration(double seconds) override {
        // Keeps the caller's thread, so the test can tell whether the start-up went on from the
        // worker or from the main thread.
        calledFrom = std::this_thread::get_id();
        timeout = seconds;
        return engine::Ok();
    }
    engine::Result<void> SetAnalyticsCollectionEnabled(bool enabled) override {
        collection = enabled;
        return engine::Ok();
    }
    std::optional<std::string> App() const override { return "[DEFAULT]"; }
    std::thread worker_;
    std::thread::id calledFrom;
    // Both optionals stay empty until their setter is called, which tells a call that never came
    // from one with false or 0.
    std::optional<double> timeout;
    std::optional<bool> collection;
    platform::DependencyStatus status_;
};
}  // namespace

TEST_F(TrackingStartupTest, AnalyticsStartUpContinuesOnTheMainThread) {
    for (auto status : {platform::DependencyStatus::Available, platform::DependencyStatus::UnavailableOther}) {
        const bool available = status == platform::DependencyStatus::Available;
        SCOPED_TRACE(available ? "available" : "unavailable");
        // Builds the harness anew for each status, ahead of the service and the component of that
        // round.
        harness_.emplace(temp_.path());
        auto analytics = std::make_shared<WorkerThreadAnalytics>(status);
        platform::Analytics::SetService(analytics);
        auto* boot = engine::GameObject::Create("Firebase")->AddComponent<FirebaseBoostrap>();
        EXPECT_EQ(FirebaseBoostrap::Instance.get(), boot);
        boot->Initialize();
        // After the join the callback has returned, so the check below cannot pass merely because
        // the worker was late. It also leaves the thread unjoinable, and the destructor then skips
        // its own join.
        analytics->worker_.join();
        EXPECT_FALSE(boot->IsInitialized()) << "nothing happens on the worker";
        // These frames let the main thread take up the result that the worker left.
        Step(2);
        EXPECT_EQ(boot->IsInitialized(), available);
        EXPECT_EQ(analytics->collection, available ? std::optional<bool>(true) : std::nullopt);
        if (available) {
            EXPECT_EQ(analytics->calledFrom, std::this_thread::get_id());
            EXPECT_EQ(analytics->timeout, 300.0);
            EXPECT_EQ(*boot->_app, "[DEFAULT]");
        } else {
            EXPECT_TRUE(log_->Contains("Could not resolve all Firebase dependencies"));
        }
        platform::Analytics::SetService(nullptr);
    }
}

TEST_F(TrackingStartupTest, SocialStartActivatesTheAppAndItsScreensPauseTheGame) {
    Install();
    auto* fb = engine::GameObject::Create("Facebook")->AddComponent<FaceBookManager>();
    auto& social = dynamic_cast<platform::RecordingSocial&>(platform::Services::social());
    fb->WaitCmp();
    StepSeconds(0.2f);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);
    fb->WaitCmp();
    EXPECT_EQ(social.activations(), 2) << "already initialised: activation only";
    // Hiding the game sets the global time scale to 0 and showing it sets 1 again.
    social.SetGameShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    social.SetGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Three calls, two events: -0.01 is dropped but 0.0 is still sent, so the limit lies below
    // zero and not at it.
    fb->sendPaidEvent("unit-1", "SimAds", "US", -0.01);
    fb->sendPaidEvent("unit-1", "SimAds", "US", 0.0);
    fb->sendPaidEvent("unit-2", "Other", "DE", 0.0125);
    ASSERT_EQ(social.Events().size(), 2u) << "a negative revenue sends nothing";
    EXPECT_EQ(social.Events()[0].valueToSum, 0.0f);
    const platform::SocialEvent expected{
        "ad_revenue_max",
        0.0125f,
        {{"adUnitIdentifier", "unit-2"}, {"networkName", "Other"}, {"countryCode", "DE"}, {"currency ", "USD"}}};
    EXPECT_EQ(social.Events()[1], expected);
    // The log keeps the parameters in order, the key with its blank included.
    const std::string log = ReadData("social.log");
    // The pattern stops after 0.012, so it matches however many further digits of the float are
    // printed.
    EXPECT_NE(log.find(R"("event":"ad_revenue_max","value":0.012)"), std::string::npos) << log;
    EXPECT_NE(
        log.find(
            R"("params":{"adUnitIdentifier":"unit-2","networkName":"Other","countryCode":"DE","currency ":"USD"})"),
        std::string::npos)
        << log;
}

TEST_F(TrackingStartupTest, SocialInitialisationFailureIsOnlyLogged) {
    settings_.tracking.socialInitFails = true;
    Install();
    engine::GameObject::Create("Facebook")->AddComponent<FaceBookManager>()->WaitCmp();
    StepSeconds(0.2f);
    // The failure reaches the log, and the activation count stays at 0.
    EXPECT_TRUE(log_->Contains("Failed to initialise the Facebook SDK"));
    EXPECT_EQ(dynamic_cast<platform::RecordingSocial&>(platform::Services::social()).activations(), 0);
}

TEST_F(TrackingStartupTest, PlayTimeCountsWholeSecondsAndRereadsTheSaveBeforeWriting) {
    Save saved;
    saved.timeToPlayAllTime = 10;
    ASSERT_TRUE(SaveFile::Write(saved));
    auto* counter = engine::GameObject::Create("PlayTime")->AddComponent<TimeToPlayAllTimeInner>();
    // The saved total is loaded as soon as the component is added, before a frame has run.
    EXPECT_EQ(TimeToPlayAllTimeInner::_timeToPlayAllTime, 10);
    // Sixty 1/60-s steps bring the countdown to about 0 (float sums may leave a hair above); the
    // second is counted in the frame after it reached 0, so a counted second takes 61 or 62 frames.
    int frames = 0;
    while (TimeToPlayAllTimeInner::_timeToPlayAllTime == 10 && frames < 100) Step(), ++frames;
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(counter->_timeToPlayAllTimeInner, 1.0f) << "the overshoot is not carried over";
    engine::Time::setTimeScale(0);
    Step(120);
    EXPECT_EQ(TimeToPlayAllTimeInner::_timeToPlayAllTime, 11) << "a time scale of 0 stops it";
    engine::Time::setTimeScale(1);

    // Another component writes the file meanwhile; the counter changes only its play time.
    Save other = SaveFile::Load();
    // The money stands for a field the counter does not own. A counter that wrote back the save it
    // loaded at the start would put the old value in place of 777.
    other.money = 777;
    ASSERT_TRUE(SaveFile::Write(other));
    engine::World::SendApplicationPause(false);
    // The file still holds 10 while the static counter is at 11, so an unwanted write on resume
    // would show.
    EXPECT_EQ(SaveFile::Load().timeToPlayAllTime, 10) << "resuming writes nothing";
    engine::World::SendApplicationPause(true);
    Save after = SaveFile::Load();
    EXPECT_EQ(after.timeToPlayAllTime, 11);
    EXPECT_EQ(after.money, 777);
    // Set by hand to differ from the 11 already in the file; otherwise a missing save on disabling
    // would go unnoticed.
    TimeToPlayAllTimeInner::_timeToPlayAllTime = 15;
    counter->setEnabled(false);
    EXPECT_EQ(SaveFile::Load().timeToPlayAllTime, 15) << "disabling saves too";
}
