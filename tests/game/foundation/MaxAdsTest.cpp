/*
 * Drives the level scene's ad service through loads, retries, bids, shows and rewards on simulated
 * platform services. Level() builds the scene; a test that needs scripted loads calls Install()
 * and sets the script first, since the scene starts loading at once. Ad settings are likewise
 * changed before Level(), and Step() then moves time past the ad's showSeconds so that its
 * callbacks arrive. A test that needs a second scene replaces the harness and clears mediation_
 * before calling Level() again.
 */
#include <cmath>

#include "game/UI/MainUI.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/FaceBookManager.h"
#include "game/foundation/SaveFile.h"
#include "tests/game/foundation/AdsFixture.h"

using platform::AdFormat;

namespace {
// Delays are measured between a failure and the load it schedules: within one frame.
void ExpectDelays(const std::vector<float>& measured, const std::vector<float>& expected, const char* what) {
    // A fatal check ends this helper but not the calling test. More delays than expected are
    // accepted, because a run may last into a further retry.
    ASSERT_GE(measured.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(measured[i], expected[i], 2.5f / 60) << what << " retry " << i + 1;
}
}  // namespace

// Attempts count from 1 and give 2^attempt seconds up to the sixth, so attempt 3 waits 8 s and
// attempt 6 waits 64 s. Attempts 40 and 1000 check that the cap also holds where the plain power
// would overflow an int or a float.
TEST(AdRetry, DoublesFromTwoSecondsAndStopsAtSixtyFour) {
    struct Case {
        int attempt;
        float seconds;
    };
    for (auto [attempt, seconds] :
         {Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{5, 32}, Case{6, 64}, Case{7, 64}, Case{40, 64}, Case{1000, 64}}) {
        // Exact comparison is fine here, because powers of two have exact float values.
        EXPECT_EQ(AdServiceSupport::RetryDelay(attempt), seconds) << attempt;
    }
}

TEST_F(AdsTest, RewardedRetriesWaitTwoFourEightUpToSixtyFour) {
    Install();
    // The interstitial load never finishes. Both formats share one retry counter, so a success
    // would reset it and a failure would raise it, and either would change the rewarded delays.
    mediation_->script = {{AdFormat::Rewarded, "f"}, {AdFormat::Interstitial, "h"}};
    Level(false);
    Step(2 + 4 + 8 + 16 + 32 + 64 + 64 + 10);
    ExpectDelays(mediation_->RetryDelays(AdFormat::Rewarded), {2, 4, 8, 16, 32, 64, 64}, "rewarded");
    // Eight failures: the first load and the seven retries. The eighth has scheduled another 64 s
    // wait, which this run does not reach.
    EXPECT_EQ(ads_->retryAttempt, 8);
}

TEST_F(AdsTest, BothFormatsShareOneRetryCounterAndASuccessResetsIt) {
    Install();
    // The interstitial fails first (counter 1: 2 s), the rewarded half a second later (counter 2:
    // 4 s). The interstitial's retry loads, which resets the counter, so the rewarded's next
    // failure waits 2 s again.
    mediation_->script = {{AdFormat::Interstitial, "fs"}, {AdFormat::Rewarded, "f"}};
    // The unequal latencies fix the order of the failures: with the interstitial first, it takes
    // the 2 s wait and the rewarded ad takes the 4 s one.
    mediation_->latency = {{AdFormat::Interstitial, 0.5}, {AdFormat::Rewarded, 1.0}};
    Level(false);
    // Counted from the first loads, the interstitial fails at 0.5 s, loads again at 2.5 s and
    // succeeds at 3 s. The rewarded ad fails at 1 s, retries at 5 s, fails at 6 s with the counter
    // back at 1, and retries at 8 s. Nine seconds therefore cover both rewarded retries.
    Step(9);
    ExpectDelays(mediation_->RetryDelays(AdFormat::Interstitial), {2}, "interstitial");
    ExpectDelays(mediation_->RetryDelays(AdFormat::Rewarded), {4, 2}, "rewarded");
}

TEST_F(AdsTest, FirstLoadOfEachFormatAsksForABidAndAttachesItThroughTheInterstitialCall) {
    Level();
    auto& bidding = dynamic_cast<platform::SimulatedHeaderBidding&>(platform::Services::bidding());
    // One request for each format.
    EXPECT_EQ(bidding.requestCount(), 2);
    EXPECT_FALSE(bidding.options().testMode) << "test bids only for developers in debug builds";
    EXPECT_FALSE(bidding.options().geolocation);
    // Both units are looked up under the interstitial format, the rewarded one included, because
    // the service attaches each bid through the interstitial call.
    for (const std::string& unit : {ads_->rewardedAdUnitId, ads_->interstitialAdUnitId})
        EXPECT_NE(mediation_->LocalExtraParameter(AdFormat::Interstitial, unit, platform::HeaderBidding::kResponseKey),
                  "")
            << unit;
    EXPECT_TRUE(mediation_->IsRewardedAdReady(ads_->rewardedAdUnitId));
    EXPECT_TRUE(mediation_->IsInterstitialReady(ads_->interstitialAdUnitId));

    // Later loads of the scene ask for none.
    ASSERT_TRUE(ads_->showInterstitial("restart"));
    // Long enough for the ad to end and for the load that follows its hiding to finish.
    Step(settings_.ads.showSeconds + 1.5f);
    EXPECT_TRUE(mediation_->IsInterstitialReady(ads_->interstitialAdUnitId)) << "reloaded after it was hidden";
    EXPECT_EQ(bidding.requestCount(), 2);

    // A failed bid is attached as an error and the unit loads all the same.
    harness_.emplace(temp_.path());
    // Makes the next Level() run on new services, which take up the changed bidding setting. The
    // bidding reference above belongs to the first set and must not be used from here on.
    mediation_.reset();
    settings_.ads.biddingFills = false;
    Level();
    EXPECT_NE(mediation_->LocalExtraParameter(AdFormat::Interstitial, ads_->rewardedAdUnitId,
                                              platform::HeaderBidding::kErrorKey),
              "");
    EXPECT_TRUE(mediation_->IsRewardedAdReady(ads_->rewardedAdUnitId));
}

TEST_F(AdsTest, InterstitialNotReadySendsOneNotAvailableAndStartsNoLoad) {
    Install();
    // The load stays open, so there is neither an ad to show nor a failure that would schedule a
    // retry and change the load count.
    mediation_->script = {{AdFormat::Interstitial, "h"}};
    Level();
    // Taken after the scene's own first load, so an equal count later means that the show call
    // added none. The arcade service differs here: its call does start a load.
    const int loads = mediation_->LoadsOf(AdFormat::Interstitial);
    EXPECT_FALSE(ads_->showInterstitial("lose_level"));
    EXPECT_EQ(mediation_->LoadsOf(AdFormat::Interstitial), loads) << "the handlers reload, not the call";
    const auto available = Events("video_ads_available");
    ASSERT_EQ(available.size(), 1u);
    // Names() is compared in order, so moving a field fails as well as adding or dropping one.
    // This event carries level_count but not the other level fields.
    EXPECT_EQ(available[0].Names(), (std::vector<std::string>{"ad_type", "placement", "result", "connection",
                                                              "level_count", "soft_balance", "playtime"}));
    EXPECT_EQ(available[0]["ad_type"], "interstitial");
    EXPECT_EQ(available[0]["placement"], "lose_level");
    EXPECT_EQ(available[0]["result"], "not_available");
    EXPECT_EQ(available[0]["connection"], "1");

    // Ads off: false and nothing sent.
    ads_->_off = true;
    EXPECT_FALSE(ads_->showInterstitial("lose_level"));
    // Still the one event from the first call.
    EXPECT_EQ(Events("video_ads_available").size(), 1u);
}

TEST_F(AdsTest, InterstitialPausesTheMusicAndResumesItAtTheListenerVolume) {
    Level();
    // Set after the scene is built and before the ad, so the 0.4 expected below has to be picked
    // up from the listener when the music resumes.
    engine::AudioListener::setVolume(0.4f);
    ASSERT_TRUE(ads_->showInterstitial("win_next_level"));
    EXPECT_TRUE(music_->isPaused());
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@win_next_level"}));
    Step(settings_.ads.showSeconds + 0.5f);
    EXPECT_TRUE(music_->isPlaying());
    EXPECT_FLOAT_EQ(music_->volume, 0.4f);
}

TEST_F(AdsTest, WatchedRewardedAdReportsWatchedOnceAndCompletesOnce) {
    Level();
    int complete = 0, cancel = 0;
    ads_->onRewardCompliteEvent.Add([&] { ++complete; });
    ads_->onRewardCancelEvent.Add([&] { ++cancel; });
    ads_->ShowRewards("win_bonus_widget");
    // Checked before any Step(): the music stops within the call, not when a later callback
    // arrives.
    EXPECT_TRUE(music_->isPaused());
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(cancel, 0) << "the hidden callback after the reward reports no cancel";
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@win_bonus_widget",
                                                  "video_ads_started:start@win_bonus_widget",
                                                  "video_ads_watch:watched@win_bonus_widget"}));
    const LoggedEvent watch = Events("video_ads_watch").at(0);
    // Besides the seven fields of the arcade event, the level scene sends level_number,
    // level_name, level_loop and level_type.
    EXPECT_EQ(watch.Names(),
              (std::vector<std::string>{"ad_type", "placement", "result", "connection", "level_number", "level_name",
                                        "level_count", "level_loop", "level_type", "soft_balance", "playtime"}));
    EXPECT_TRUE(music_->isPlaying());
    EXPECT_FALSE(TimerForAds::IsReadyToShow()) << "a paid rewarded ad arms the 60 s cooldown";
    // The reload starts once the ad is hidden, so it needs time of its own after the steps above.
    Step(1);
    EXPECT_TRUE(mediation_->IsRewardedAdReady(ads_->rewardedAdUnitId)) << "reloaded";
}

TEST_F(AdsTest, RewardedAdThatFailsToDisplayEndsAsACancel) {
    settings_.ads.displayFails = true;
    Level();
    int complete = 0, cancel = 0;
    ads_->onRewardCompliteEvent.Add([&] { ++complete; });
    ads_->onRewardCancelEvent.Add([&] { ++cancel; });
    ads_->ShowRewards("win_bonus_widget");
    // A failed display is over within a fraction of a second; the flow does not wait for
    // showSeconds. It must still end like a closed ad, with one cancel and the music running
    // again.
    Step(0.2f);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Funnel().back(), "video_ads_watch:canceled@win_bonus_widget");
    EXPECT_TRUE(music_->isPlaying());
}

TEST_F(AdsTest, RewardedAdClosedEarlyReportsCanceledAndGrantsNothing) {
    settings_.ads.closeEarly = true;
    Level();
    int complete = 0, cancel = 0;
    ads_->onRewardCompliteEvent.Add([&] { ++complete; });
    ads_->onRewardCancelEvent.Add([&] { ++cancel; });
    ads_->ShowRewards("update_lobby_rewBonus");
    ads_->showAdsFreeMoney();  // a second call while the ad is on screen finds none ready
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(cancel, 1);
    // Neither the ad closed early nor the refused second call pays out the free money.
    EXPECT_EQ(gc_->_money, 0);
    // The placement is lower-cased on its way into the event, so rewBonus becomes rewbonus. The
    // refused call reports its own placement but leaves that of the ad on screen alone: the final
    // canceled event still names the first one.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@update_lobby_rewbonus",
                                                  "video_ads_started:start@update_lobby_rewbonus",
                                                  "video_ads_available:not_available@free_money_btn",
                                                  "video_ads_watch:canceled@update_lobby_rewbonus"}));
    EXPECT_TRUE(music_->isPlaying());
    EXPECT_TRUE(TimerForAds::IsReadyToShow());
}

TEST_F(AdsTest, FixedFlowGrantsOnceAfterTheReward) {
    Level();
    ads_->showAdsFreeMoney();
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(gc_->_money, 300);
    // Reads the save file rather than the controller, so it fails if the gift exists only in
    // memory.
    EXPECT_EQ(SaveFile::Load().money, 300) << "the gift is saved at once";
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"video_ads_available:success@free_money_btn",
                                                  "video_ads_started:start@free_money_btn",
                                                  "video_ads_watch:watched@free_money_btn"}));
    // The money is granted before the event, so the event's balance already holds it.
    EXPECT_EQ(Events("video_ads_watch").at(0)["soft_balance"], "300");
    // Runs on past the reload to show that no later callback pays a second time.
    Step(5);
    EXPECT_EQ(gc_->_money, 300);
}

TEST_F(AdsTest, FixedFlowsWithoutAReadyAdSendTheirPlacementAndLoad) {
    Install();
    // The rewarded unit never becomes ready, so each call in the table takes the not-available
    // path.
    mediation_->script = {{AdFormat::Rewarded, "h"}};
    Level();
    struct Case {
        std::function<void()> call;
        const char* placement;
    };
    // The placement can depend on the argument: "heal" gives healupdate, and a factor of 5 gives
    // bonus_x5.
    for (const auto& [call, placement] :
         {Case{[&] { ads_->showAdsHealOrDamge("heal"); }, "healupdate"},
          Case{[&] { ads_->showAdsXXMoney(5); }, "bonus_x5"}, Case{[&] { ads_->showAdsAim(); }, "aimupdate"},
          Case{[&] { ads_->showAdsReload(); }, "reloadupdate"}, Case{[&] { ads_->showAdsBullet(); }, "bulletupdate"},
          Case{[&] { ads_->showAdsBundle(); }, "bundle"}, Case{[&] { ads_->showAdsSkipLevel(); }, "skip_level_btn"},
          Case{[&] { ads_->showAdsContinue(); }, "continue_btn"}}) {
        // Read anew for each case, because every refused call adds one load to the total.
        const int loads = mediation_->LoadsOf(AdFormat::Rewarded);
        call();
        const auto events = Events("video_ads_available");
        ASSERT_FALSE(events.empty()) << placement;
        // The log keeps the events of earlier cases, so the last entry is the one that this call
        // sent.
        EXPECT_EQ(events.back()["placement"], placement);
        EXPECT_EQ(events.back()["result"], "not_available") << placement;
        EXPECT_EQ(mediation_->LoadsOf(AdFormat::Rewarded), loads + 1) << placement;
    }
    int cancel = 0;
    // Added after the loop, so the count covers just the ShowRewards call below.
    ads_->onRewardCancelEvent.Add([&] { ++cancel; });
    ads_->ShowRewards("leaderboard_get_x3_reward");
    EXPECT_EQ(cancel, 1) << "the cancel comes before ShowRewards returns";
}

TEST_F(AdsTest, SkipFlowClosedWithoutRewardHidesTheSkipButton) {
    settings_.ads.closeEarly = true;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<MainUI>();
    // A child of the canvas that holds MainUI. The checks read its own active flag, so they do not
    // depend on the state of the canvas.
    engine::GameObject* skip = harness_->Create("SkipLevel", canvas);
    Level();
    ads_->showAdsSkipLevel();
    // Starting the ad leaves the button alone; closing the ad without a reward is what hides it.
    EXPECT_TRUE(skip->activeSelf());
    Step(settings_.ads.showSeconds + 1);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_EQ(Funnel().back(), "video_ads_watch:canceled@skip_level_btn");
}

TEST_F(AdsTest, DeveloperShortcutGrantsWithoutAdOrEvent) {
    Level();
    // The shortcut needs both switches: _off on the service and the developer menu flag.
    ads_->_off = true;
    StaticSetting::DevMenuEnable = true;
    ads_->showAdsFreeMoney();
    int complete = 0;
    ads_->onRewardCompliteEvent.Add([&] { ++complete; });
    ads_->ShowRewards("win_bonus_widget");
    EXPECT_EQ(gc_->_money, 300);
    // There is no Step() in between, so the reward event is raised inside the ShowRewards call.
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(mediation_->showCount(), 0);
    EXPECT_TRUE(Funnel().empty());

    // The saved switch alone is no shortcut: the ad is shown.
    StaticSetting::DevMenuEnable = false;
    // _off is still true from above, so the developer flag is the one thing that changed.
    ads_->showAdsFreeMoney();
    EXPECT_EQ(mediation_->showCount(), 1);
}

TEST_F(AdsTest, PaidImpressionReachesAnalyticsAttributionAndTheSocialService) {
    settings_.ads.revenue = 0.0125;
    Level();
    platform::Services::social().Init(nullptr, nullptr);
    engine::GameObject::Create("FaceBookManager")->AddComponent<FaceBookManager>();
    // Gives the new component frames to start up before the paid impression arrives.
    Step(0.5f);
    ads_->ShowRewards("win_bonus_widget");
    Step(settings_.ads.showSeconds + 1);

    // The same paid callback feeds two analytics events, purchase and ad_impression, with
    // different field sets for one revenue value.
    const auto purchase = Events("purchase");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(purchase[0].Names(),
              (std::vector<std::string>{"adUnitIdentifier", "currency", "networkName", "value", "location"}));
    EXPECT_EQ(purchase[0]["adUnitIdentifier"], ads_->rewardedAdUnitId);
    EXPECT_EQ(purchase[0]["currency"], "USD");
    EXPECT_EQ(purchase[0]["networkName"], settings_.ads.network) << "not lower-cased: no builder";
    EXPECT_DOUBLE_EQ(purchase[0]["value"].get<double>(), 0.0125);
    EXPECT_EQ(purchase[0]["location"], "US");
    const auto impression = Events("ad_impression");
    ASSERT_EQ(impression.size(), 1u);
    EXPECT_EQ(impression[0].Names(),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(impression[0]["ad_format"], "REWARDED");
    EXPECT_DOUBLE_EQ(impression[0]["value"].get<double>(), 0.0125);

    auto& attribution = dynamic_cast<platform::RecordingAttribution&>(platform::Services::attribution());
    ASSERT_EQ(attribution.Revenues().size(), 1u);
    EXPECT_EQ(attribution.Revenues()[0].monetizationNetwork, settings_.ads.network);
    // The unit and the country travel as extra parameters, in this order.
    EXPECT_EQ(attribution.Revenues()[0].extras,
              (platform::AttributionParameters{{"ad_unit", ads_->rewardedAdUnitId}, {"country", "US"}}));
    auto& social = dynamic_cast<platform::RecordingSocial&>(platform::Services::social());
    ASSERT_EQ(social.Events().size(), 1u);
    EXPECT_EQ(social.Events()[0].name, "ad_revenue_max");
    // The social service takes the amount as a float, hence the float comparison, while the
    // analytics values above are compared as doubles. Dereferencing also relies on the value being
    // set.
    EXPECT_FLOAT_EQ(*social.Events()[0].valueToSum, 0.0125f);
    // The key is matched exactly, including the space at its end.
    EXPECT_EQ(social.Events()[0].parameters.back(), (std::pair<std::string, std::string>{"currency ", "USD"}));
}

TEST_F(AdsTest, UnknownRevenueReportsNothing) {
    // A negative revenue stands for an unknown amount. The ad is still shown, but neither
    // analytics nor attribution may receive a value for it.
    settings_.ads.revenue = -1;
    Level();
    ASSERT_TRUE(ads_->showInterstitial("restart"));
    Step(settings_.ads.showSeconds + 1);
    EXPECT_TRUE(Events("purchase").empty());
    EXPECT_TRUE(Events("ad_impression").empty());
    EXPECT_TRUE(dynamic_cast<platform::RecordingAttribution&>(platform::Services::attribution()).Revenues().empty());
}

TEST_F(AdsTest, KeysAreNeverLoggedAndDestroyedServiceLeavesNoHandlers) {
    StaticSetting::DevMenuEnable = true;  // the services' own logging on in a debug build
    Level();
    ads_->ShowRewards("x");
    Step(settings_.ads.showSeconds + 1);
    // Goes through the whole captured log after a full load, show and reward cycle, so a key
    // printed at any of those stages is found.
    for (const auto& line : log_->lines()) {
        EXPECT_EQ(line.text.find(settings_.keys.adSdkKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(settings_.keys.biddingAppKey), std::string::npos) << line.text;
    }
    engine::Object::Destroy(ads_->gameObject());
    // Destroy takes effect as frames run, so the handler lists are checked after a step. The
    // mediation outlives the service, and a handler left in a list would be called on a destroyed
    // object.
    Step(0.1f);
    EXPECT_TRUE(mediation_->rewarded.onAdLoaded.empty());
    EXPECT_TRUE(mediation_->interstitial.onAdHidden.empty());
    EXPECT_TRUE(mediation_->rewarded.onAdRevenuePaid.empty());
}

TEST_F(AdsTest, SceneWithoutLevelControllerReadsTheSwitchFromTheSave) {
    Save save;
    save.adsOff = true;
    // Written before the service exists, because without a level controller the service takes the
    // switch from this file.
    ASSERT_TRUE(SaveFile::Write(save));
    Install();
    auto* ads = engine::GameObject::Create("MaxAds")->AddComponent<MaxAds>();
    Step(1.5f);
    EXPECT_TRUE(ads->_off);
    EXPECT_FALSE(GameController::gameController) << "still a scene without a level controller";
    EXPECT_FALSE(ads->showInterstitial("restart"));
}

TEST_F(AdsTest, ContinueRevivesAfterARewardAndRestartsTheLevelOtherwise) {
    Level();
    ads_->showAdsContinue();
    Step(settings_.ads.showSeconds + 1);
    // The watched ad leaves one continue on the controller; after the ad closed early below it is
    // 0.
    EXPECT_EQ(gc_->ContinueThisLevel(), 1);
    EXPECT_TRUE(Events("level_finish").empty()) << "a paid continue never restarts";
    EXPECT_EQ(Funnel().back(), "video_ads_watch:watched@continue_btn");

    harness_.emplace(temp_.path());
    mediation_.reset();
    settings_.ads.closeEarly = true;
    // Builds the level again for the opposite outcome, so the level_finish event found below comes
    // from the ad closed early.
    Level();
    ads_->showAdsContinue();
    Step(settings_.ads.showSeconds + 1);
    EXPECT_EQ(gc_->ContinueThisLevel(), 0);
    ASSERT_EQ(Events("level_finish").size(), 1u) << "the level restarts";
    EXPECT_EQ(Events("level_finish")[0]["result"], "restart");
    EXPECT_NE(engine::GameObject::Find("loseThisLevel"), nullptr) << "the restart leaves its marker";
    EXPECT_TRUE(music_->isPaused()) << "the level reloads, so the music stays paused";
}
