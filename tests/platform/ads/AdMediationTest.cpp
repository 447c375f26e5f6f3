/*
 * Drives the simulated ad mediation and header bidding through the installed services and checks
 * which callbacks arrive, in what order and on which frame. Requests return at once and their
 * answers come while frames are stepped, so the tests ask, step past the latency in the settings
 * and then look at what was recorded. Settings have to be changed before Install hands them to the
 * services. For an ad the order is SDK key, initialisation, load, show, and each show uses up one
 * load.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdMediation.h"
#include "platform/ads/HeaderBidding.h"
#include "tests/platform/PlatformFixture.h"

using platform::AdError;
using platform::AdInfo;
using platform::AdMediation;
using platform::AdReward;

namespace {
const std::string kUnit = "0123456789abcdef";
}

// The recorded handlers write into this fixture's members; TearDown uninstalls the services before
// those members go away.
class AdMediationTest : public PlatformTest {
protected:
    // Installs the services, starts the SDK with the app's key and waits for the init callback.
    AdMediation& Started() {
        Install();
        AdMediation& ads = platform::Services::ads();
        ads.SetSdkKey(settings_.keys.adSdkKey);
        ads.InitializeSdk();
        // The extra 0.05 s is three frames at 1/60 s, which keeps the check clear of rounding at
        // the exact latency. The tests below add the same margin to other waits.
        StepSeconds(settings_.ads.initLatency + 0.05f);
        EXPECT_TRUE(ads.IsInitialized());
        return ads;
    }
    // Every rewarded callback as "name@frame".
    void Record(AdMediation& ads) {
        auto& cb = ads.rewarded;
        // Each handler takes its own copy of this lambda, because the local one is gone when
        // Record returns. A single event fills both lists, for example "displayed@71" in seen_ and
        // "displayed" in names_.
        auto at = [this](const std::string& name) {
            seen_.push_back(name + "@" + std::to_string(Frame()));
            names_.push_back(name);
        };
        cb.onAdLoaded.Add([at](const std::string&, const AdInfo&) { at("loaded"); });
        cb.onAdLoadFailed.Add(
            [at](const std::string&, const AdError& e) { at("loadFailed:" + std::to_string(e.code)); });
        cb.onAdDisplayed.Add([at](const std::string&, const AdInfo&) { at("displayed"); });
        cb.onAdDisplayFailed.Add([at](const std::string&, const AdError&, const AdInfo&) { at("displayFailed"); });
        cb.onAdReceivedReward.Add([at](const std::string&, const AdReward&, const AdInfo&) { at("reward"); });
        cb.onAdRevenuePaid.Add([this, at](const std::string&, const AdInfo& info) {
            // Keeps the details of the latest payment so that a test can check them after the ad
            // has closed.
            revenue_ = info;
            at("revenue");
        });
        cb.onAdHidden.Add([at](const std::string&, const AdInfo&) { at("hidden"); });
    }
    std::vector<std::string> seen_, names_;
    AdInfo revenue_;
};

// Brackets the latency from both sides: with the default of 0.5 s nothing may arrive by 0.4 s, and
// the failure must be there by 0.6 s.
TEST_F(AdMediationTest, NoFillFailsAfterTheLatencyAndIsNotReady) {
    settings_.ads.fill = 0;
    AdMediation& ads = Started();
    Record(ads);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency - 0.1f);
    EXPECT_TRUE(names_.empty()) << "answered before the latency";
    StepSeconds(0.2f);
    EXPECT_EQ(names_, (std::vector<std::string>{"loadFailed:" + std::to_string(AdMediation::kErrorNoFill)}));
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit));
}

TEST_F(AdMediationTest, WatchedRewardedAdRaisesEveryCallbackInOrderOnLaterFrames) {
    settings_.ads.revenue = 0.031;
    AdMediation& ads = Started();
    Record(ads);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    ASSERT_TRUE(ads.IsRewardedAdReady(kUnit));
    // Drops the "loaded" entry, so that the lists hold only what the show causes.
    names_.clear();
    seen_.clear();
    const int shownAt = Frame();
    ads.ShowRewardedAd(kUnit);
    // Callers may rely on Show returning before any handler runs, so state they set right after
    // the call is in place by then.
    EXPECT_TRUE(names_.empty()) << "a callback ran inside Show";
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit)) << "one show per load";
    StepSeconds(settings_.ads.showSeconds + 0.5f);
    ASSERT_EQ(names_, (std::vector<std::string>{"displayed", "reward", "revenue", "hidden"}));
    // Starting from the frame of the show and demanding a strictly greater number each time means
    // that no callback shares a frame with the show or with another callback. Shown at frame 70,
    // the first may come at 71 and the next at 72 at the earliest.
    int last = shownAt;
    for (const std::string& s : seen_) {
        const int frame = std::stoi(s.substr(s.find('@') + 1));
        EXPECT_GT(frame, last) << s;
        last = frame;
    }
    EXPECT_EQ(revenue_.adUnitIdentifier, kUnit);
    EXPECT_EQ(revenue_.adFormat, "REWARDED");
    EXPECT_EQ(revenue_.networkName, settings_.ads.network);
    EXPECT_DOUBLE_EQ(revenue_.revenue, 0.031);
}

TEST_F(AdMediationTest, ShowWithoutALoadFailsToDisplay) {
    AdMediation& ads = Started();
    Record(ads);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    ads.ShowRewardedAd(kUnit);
    StepSeconds(settings_.ads.showSeconds + 0.5f);
    // The first show has run to its end by now, so the failure below comes from the used-up load
    // and not from an ad still on screen.
    names_.clear();
    ads.ShowRewardedAd(kUnit);  // the same load, a second time
    Step(2);
    EXPECT_EQ(names_, (std::vector<std::string>{"displayFailed"}));
}

TEST_F(AdMediationTest, ClosedEarlyPaysNoRewardAndSettingsShapeTheOutcome) {
    settings_.ads.closeEarly = true;
    AdMediation& ads = Started();
    Record(ads);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    names_.clear();
    ads.ShowRewardedAd(kUnit);
    StepSeconds(settings_.ads.showSeconds + 0.5f);
    // Closing early costs the player the reward, but the impression still counts as revenue.
    EXPECT_EQ(names_, (std::vector<std::string>{"displayed", "revenue", "hidden"}));
}

// Does not use Started(), since the first half needs a service whose SDK has not been started.
TEST_F(AdMediationTest, LoadsFailBeforeInitialisationAndWithoutNetwork) {
    Install();
    AdMediation& ads = platform::Services::ads();
    Record(ads);
    ads.LoadRewardedAd(kUnit);
    // Two frames are enough here: a load refused for lack of initialisation does not wait for the
    // load latency.
    Step(2);
    EXPECT_EQ(names_, (std::vector<std::string>{"loadFailed:" + std::to_string(AdMediation::kErrorNotInitialised)}));

    names_.clear();
    ads.SetSdkKey(settings_.keys.adSdkKey);
    ads.InitializeSdk();
    StepSeconds(settings_.ads.initLatency + 0.05f);
    // The network goes away only after the SDK has started, so the error can be told apart from
    // the one for a missing start. TearDown sets the reachability back.
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    EXPECT_EQ(names_, (std::vector<std::string>{"loadFailed:" + std::to_string(AdMediation::kErrorNoNetwork)}));
}

TEST_F(AdMediationTest, InitCallbackOnceAndUnsubscriptionIsExact) {
    Install();
    AdMediation& ads = platform::Services::ads();
    int inits = 0, first = 0, second = 0;
    ads.onSdkInitialized.Add([&](const platform::SdkConfiguration& c) {
        ++inits;
        EXPECT_EQ(c.countryCode, settings_.ads.countryCode);
    });
    // A wrong key must leave the service able to start later, which the second attempt with the
    // right key shows.
    ads.SetSdkKey("not-the-key");
    ads.InitializeSdk();
    StepSeconds(1);
    EXPECT_EQ(inits, 0) << "a wrong key started the SDK";
    ads.SetSdkKey(settings_.keys.adSdkKey);
    ads.InitializeSdk();
    // The second call comes while the first is still waiting for its answer, and the two together
    // may raise the callback only once.
    ads.InitializeSdk();
    StepSeconds(1);
    EXPECT_EQ(inits, 1);

    // Two handlers of one callback; removing one (by token) leaves exactly the other.
    const auto a = ads.interstitial.onAdLoaded.Add([&](const std::string&, const AdInfo&) { ++first; });
    ads.interstitial.onAdLoaded.Add([&](const std::string&, const AdInfo&) { ++second; });
    EXPECT_TRUE(ads.interstitial.onAdLoaded.Remove(a));
    // A token works once; removing it again reports false and must not take the second handler
    // instead.
    EXPECT_FALSE(ads.interstitial.onAdLoaded.Remove(a));
    ads.LoadInterstitial(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(ads.IsInterstitialReady(kUnit));
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit)) << "formats share a unit id but not their ads";
}

// Builds its own mediation object in each run, so that the draws begin from the seed again; the
// installed service would carry on from where the first run stopped.
TEST_F(AdMediationTest, AFillRateDrawsTheSameFillsForTheSameSeed) {
    settings_.ads.fill = 0.5;
    settings_.ads.seed = 7;
    auto run = [this] {
        platform::SimulatedAdMediation ads(settings_.ads, settings_.keys.adSdkKey);
        ads.SetSdkKey(settings_.keys.adSdkKey);
        ads.InitializeSdk();
        StepSeconds(0.5f);
        std::string fills;
        ads.rewarded.onAdLoaded.Add([&](const std::string&, const AdInfo&) { fills += '1'; });
        ads.rewarded.onAdLoadFailed.Add([&](const std::string&, const AdError&) { fills += '0'; });
        // Every load adds one character, 1 for a fill and 0 for none. A filled ad is shown to its
        // end before the next round, so each load starts with no ad in stock.
        for (int i = 0; i < 24; ++i) {
            ads.LoadRewardedAd(kUnit);
            StepSeconds(settings_.ads.loadLatency + 0.05f);
            if (ads.IsRewardedAdReady(kUnit)) {
                ads.ShowRewardedAd(kUnit);
                StepSeconds(settings_.ads.showSeconds + 0.5f);
            }
        }
        return fills;
    };
    const std::string fills = run();
    EXPECT_EQ(fills.size(), 24u);
    // Both outcomes must occur, otherwise a service that ignored the rate would repeat its string
    // and pass the comparison below.
    EXPECT_NE(fills.find('0'), std::string::npos);
    EXPECT_NE(fills.find('1'), std::string::npos);
    EXPECT_EQ(run(), fills);
}

TEST_F(AdMediationTest, AnswersComeInRealTimeWhileGameTimeStands) {
    AdMediation& ads = Started();
    Record(ads);
    // Stops game time only after the SDK has started; StepSeconds still moves real time on, which
    // is what the load must count in. A game paused for an ad depends on this.
    engine::Time::setTimeScale(0);
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    EXPECT_EQ(names_, (std::vector<std::string>{"loaded"}));
}

TEST_F(AdMediationTest, HeaderBiddingAnswersEachRequestWithABidOrAnError) {
    Install();
    platform::HeaderBidding& bidding = platform::Services::bidding();
    const std::string slot = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    std::vector<platform::BidResult> results;
    auto keep = [&](const platform::BidResult& r) { results.push_back(r); };
    // Asked too early, this request must still get its answer, as an error through the callback.
    // The three requests are told apart below by their place in the results, which follows the
    // order of asking.
    bidding.RequestBid(slot, platform::BidRequestType::Interstitial, "mediation", keep);  // before Initialize
    bidding.Initialize(settings_.keys.biddingAppKey, {});
    bidding.RequestBid(slot, platform::BidRequestType::Interstitial, "mediation", keep);
    bidding.RequestBid("not-a-uuid", platform::BidRequestType::Interstitial, "mediation", keep);
    // Even the two requests that are bound to fail may not call back from inside RequestBid.
    EXPECT_TRUE(results.empty());
    StepSeconds(settings_.ads.biddingLatency + 0.05f);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_NE(results[0].error.find("not initialised"), std::string::npos);
    ASSERT_TRUE(results[1].ok) << results[1].error;
    EXPECT_NE(results[1].response.find(slot), std::string::npos);
    EXPECT_FALSE(results[2].ok);

    // The response travels to the mediation unit as a local extra parameter.
    AdMediation& ads = platform::Services::ads();
    ads.SetInterstitialLocalExtraParameter(kUnit, platform::HeaderBidding::kResponseKey, results[1].response);
    EXPECT_EQ(ads.LocalExtraParameter(platform::AdFormat::Interstitial, kUnit, platform::HeaderBidding::kResponseKey),
              results[1].response);
    // Parameters are kept by format as well as by unit, so the same unit id has nothing under
    // Rewarded.
    EXPECT_EQ(ads.LocalExtraParameter(platform::AdFormat::Rewarded, kUnit, platform::HeaderBidding::kResponseKey), "");
}

// The reward comes before the first ad is hidden, so two ads of one unit overlap for a moment.
// Hiding the first must not throw away the load begun in the handler: "loaded" arrives last and
// the unit is ready at the end.
TEST_F(AdMediationTest, ReloadingFromTheRewardHandlerLoadsTheNextAdWhileTheFirstCloses) {
    AdMediation& ads = Started();
    Record(ads);
    ads.rewarded.onAdReceivedReward.Add(
        [&](const std::string& unit, const AdReward&, const AdInfo&) { ads.LoadRewardedAd(unit); });
    ads.LoadRewardedAd(kUnit);
    StepSeconds(settings_.ads.loadLatency + 0.05f);
    names_.clear();
    ads.ShowRewardedAd(kUnit);
    StepSeconds(settings_.ads.showSeconds + settings_.ads.loadLatency + 0.5f);
    EXPECT_EQ(names_, (std::vector<std::string>{"displayed", "reward", "revenue", "hidden", "loaded"}));
    EXPECT_TRUE(ads.IsRewardedAdReady(kUnit));
}

// A presenter (the desktop overlay) decides instead of the settings: closed early pays nothing,
// watched to the end pays, and a tap on the ad is reported; answers come at later frames.
TEST_F(AdMediationTest, PresenterClosesTheAdAndDecidesTheReward) {
    // Holds on to the callbacks it is given instead of drawing anything, so the test itself
    // decides when the ad is tapped and closed.
    struct Overlay : platform::AdPresenter {
        std::function<void()> click;
        std::function<void(const platform::AdViewing&)> close;
        double seconds = 0;
        void Present(platform::AdFormat, const AdInfo&, double onScreen, std::function<void()> clicked,
                     std::function<void(const platform::AdViewing&)> closed) override {
            seconds = onScreen;
            click = std::move(clicked);
            close = std::move(closed);
        }
    };
    AdMediation& ads = Started();
    auto overlay = std::make_shared<Overlay>();
    // SetPresenter is reached through the simulated class, not the AdMediation reference that the
    // game code uses.
    auto* simulated = dynamic_cast<platform::SimulatedAdMediation*>(&ads);
    ASSERT_NE(simulated, nullptr);
    simulated->SetPresenter(overlay);
    Record(ads);
    int clicks = 0;
    ads.rewarded.onAdClicked.Add([&clicks](const std::string&, const AdInfo&) { ++clicks; });
    for (bool watched : {false, true}) {
        ads.LoadRewardedAd(kUnit);
        StepSeconds(settings_.ads.loadLatency + 0.05f);
        names_.clear();
        ads.ShowRewardedAd(kUnit);
        // Waits a full second beyond the show time, which would have ended the ad if the settings
        // were still in charge.
        StepSeconds(settings_.ads.showSeconds + 1);
        EXPECT_EQ(names_, (std::vector<std::string>{"displayed"})) << "the ad stays until the player closes it";
        EXPECT_DOUBLE_EQ(overlay->seconds, settings_.ads.showSeconds);
        overlay->click();
        overlay->close({watched, true});
        EXPECT_EQ(names_.size(), 1u) << "an answer ran inside the close";
        // After the close up to three callbacks are due, reward, revenue and hidden, and four
        // frames leave room for one on each.
        Step(4);
        const std::vector<std::string> paid{"displayed", "reward", "revenue", "hidden"};
        const std::vector<std::string> unpaid{"displayed", "revenue", "hidden"};
        EXPECT_EQ(names_, watched ? paid : unpaid) << "watched " << watched;
    }
    EXPECT_EQ(clicks, 2);
}

// The debugger screen lists each unit asked for with its state and last error, and the most
// recent errors.
TEST_F(AdMediationTest, TheDebuggerScreenListsUnitsTheirStatesAndTheLastErrors) {
    // No load can fill, so each one ends in an error for the debugger to list.
    settings_.ads.fill = 0;
    AdMediation& ads = Started();
    auto& sim = dynamic_cast<platform::SimulatedAdMediation&>(ads);
    EXPECT_FALSE(sim.debuggerOpen());
    ads.SetHasUserConsent(true);
    ads.LoadRewardedAd("r1");
    ads.ShowInterstitial("i1");  // nothing loaded
    // Long enough for the refused show to be answered and shorter than the 0.5 s load latency, so
    // one unit already has an error while the other is still loading.
    StepSeconds(0.1f);
    {
        const platform::MediationDebuggerScreen s = sim.DebuggerScreen();
        EXPECT_TRUE(s.initialised);
        EXPECT_TRUE(s.consent);
        ASSERT_EQ(s.units.size(), 2u);
        // The list does not follow the order of asking: r1 was requested first, yet the
        // interstitial unit stands ahead of it.
        EXPECT_EQ(s.units[0].format, "INTER");
        EXPECT_EQ(s.units[0].state, "not loaded");
        EXPECT_EQ(s.units[0].lastError, std::to_string(AdMediation::kErrorNotReady) +
                                            " no loaded ad to show; load it and wait for onAdLoaded");
        EXPECT_EQ(s.units[1].unit, "r1");
        EXPECT_EQ(s.units[1].state, "loading");
        EXPECT_EQ(s.units[1].lastError, "");
    }
    StepSeconds(settings_.ads.loadLatency + 0.1f);
    EXPECT_EQ(sim.DebuggerScreen().units[1].lastError, "204 No Fill");
    EXPECT_EQ(sim.DebuggerScreen().units[1].state, "not loaded");

    // Loads i2 to i10, each waiting for its failure before the next, so the errors come in a known
    // order. The list then runs from i3 to i10, eight entries, and the error of i2 has already
    // dropped out.
    for (int i = 0; i < 9; ++i) {
        ads.LoadInterstitial("i" + std::to_string(i + 2));
        StepSeconds(settings_.ads.loadLatency + 0.1f);
    }
    const auto errors = sim.DebuggerScreen().errors;
    ASSERT_EQ(errors.size(), platform::MediationDebuggerScreen::kRecentErrors) << "the oldest drop out";
    EXPECT_EQ(errors.front(), "INTER i3: 204 No Fill");
    EXPECT_EQ(errors.back(), "INTER i10: 204 No Fill");

    sim.ShowMediationDebugger();
    EXPECT_TRUE(sim.debuggerOpen());
    sim.HideMediationDebugger();
    EXPECT_FALSE(sim.debuggerOpen());
}
