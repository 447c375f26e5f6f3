/*
 * Runs the whole consent flow in game time, from StartFlow to the outcome callback, and checks the
 * outcome, the four analytics signals, the prefs left behind and the log. A test adjusts the
 * settings and cached prefs first, calls Install(), then Start(), and steps frames through
 * Finish() or for a fixed number of seconds. The callback writes to two fixture members, which
 * Finish() polls. Tests with several cases call Fresh() before each one, because the consent
 * server and the settings live as long as the fixture. Two tests near the end skip Install() to
 * look at signals that are set before analytics has started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/Prefs.h"
#include "game/consent/ConsentFlowOutcome.h"
#include "game/consent/FirebaseConsentManager.h"
#include "game/consent/Steps/BaseStep.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentSettings.h"
#include "platform/Services.h"
#include "tests/game/consent/ConsentFixture.h"
#include "tests/game/consent/ConsentServer.h"

using engine::LogType;
using engine::io::Prefs;
using platform::ConsentType;

// A step that throws a frame after it started.
class ThrowingTestStep : public BaseStep {
public:
    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    engine::Routine DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override {
        // Suspending first puts the throw in a later resumption, so the error reaches the flow
        // while it waits for the step and not while it starts it.
        co_await engine::NextFrame{};
        throw std::runtime_error("the test step threw");
    }
    std::string FullName() const override { return "Tests.ThrowingTestStep"; }
    static void Bind(engine::ClassInfo<ThrowingTestStep>&) {}
};
ENGINE_REGISTER_CLASS(ThrowingTestStep)

namespace {

// A consent-form service whose forms close without error but leave the status Required.
class StuckConsentForm : public platform::ConsentForm {
public:
    struct Form : platform::LoadedConsentForm {
        // Reports a clean close after a second and does nothing else: no purpose string is written
        // to the device preferences, so there is no consent to be read from there.
        void Show(std::function<void(std::optional<platform::FormError>)> done) override {
            platform::Dispatcher::After(1.0, [done] { done(std::nullopt); });
        }
    };
    // The update succeeds, so the flow gets past its init wait and goes on to load the form.
    void RequestInfoUpdate(std::function<void(std::optional<platform::FormError>)> done) override {
        platform::Dispatcher::After(0.1, [done] { done(std::nullopt); });
    }
    // A constant, so code that waited for this status to change after the form closed would wait
    // forever.
    [[nodiscard]] platform::FormConsentStatus ConsentStatus() const override {
        return platform::FormConsentStatus::Required;
    }
    [[nodiscard]] platform::PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override {
        return platform::PrivacyOptionsRequirement::Required;
    }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<platform::LoadedConsentForm>, std::optional<platform::FormError>)> done)
        override {
        // A new form per load, delivered without an error. Update, load and show add up to 0.1 +
        // 0.1 + 1.0 = 1.2 s, well inside the 3 s the test steps.
        platform::Dispatcher::After(0.1, [done] { done(std::make_shared<Form>(), std::nullopt); });
    }
    void ShowPrivacyOptionsForm(std::function<void(std::optional<platform::FormError>)> done) override {
        done(std::nullopt);
    }
    void Reset() override {}
};

// The start-up's view of the flow: the platform services from settings the test adjusts, both
// consent endpoints on a loopback server, analytics started, terms already accepted (the window
// has its own tests), then StartFlow and frames until the callback ran.
class ConsentFlowTest : public consent_test::ConsentFixture {
protected:
    // Fills in settings but installs nothing, so a test can still change them before Install(). If
    // the server is not running, the fatal assertion keeps the test body from starting.
    void SetUp() override {
        ConsentFixture::SetUp();
        ASSERT_TRUE(server_.running());
        settings_.keys.geoIpHost = server_.Host();
        settings_.keys.cmpRegionsHost = server_.Host();
        Prefs::SetString("constpver", "1.0");
    }

    /// A new world for the next case of a table: fresh folder contents, settings and counters.
    void Fresh() {
        // The old harness goes before the folder it was built on is emptied, and the new one is
        // made once the folder exists again.
        harness_.reset();
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        harness_ = std::make_unique<harness::Harness>(folder_.path());
        // Reloading comes before the write below, so the previous case's prefs are gone and the
        // accepted terms version belongs to the new case.
        Prefs::Reload();
        Prefs::SetString("constpver", "1.0");
        // Clearing the settings also drops the two hosts, so they are set again. The geo answer is
        // reset separately because it sits on the server, which outlives the case.
        settings_ = {};
        settings_.keys.geoIpHost = server_.Host();
        settings_.keys.cmpRegionsHost = server_.Host();
        server_.geo.body = R"({"country_code":"DE"})";
        // Finish() waits for a count above zero, so a count left from the last case would end the
        // wait at once. The old outcome can stay, as the callback overwrites it before the count
        // is read.
        calls_ = 0;
    }
    /// Today's region and country list already known: no request, so game time alone sets the pace.
    void CachedRegion(const char* code) {
        // Both dates match the day of the test clock. With the list "at,de,fr", a code such as
        // "de" or "fr" needs the form.
        Prefs::SetString("CMP_region_code", code);
        Prefs::SetString("CMP_date_country_fetched", "2024-04-10");
        Prefs::SetString("CMP_CountryCodes", "at,de,fr");
        Prefs::SetString("CMP_CountryCodesDate", "2024-04-10");
    }

    // Call it once the settings are final, since they are handed over here. Waiting for analytics
    // to start lets the flow deliver its signals directly; without that they stay pending and
    // SignalText() gives "----".
    void Install() {
        platform::Services::Install(settings_);
        bool started = false;
        platform::Services::analytics().CheckAndFixDependencies([&](platform::DependencyStatus) { started = true; });
        ASSERT_TRUE(StepUntil([&] { return started; }, 120, false));
    }

    /// Starts the flow; the callback counts its calls.
    void Start() {
        // The count is kept apart from the outcome so that a second call shows up as 2, even if it
        // brings the same outcome.
        UserConsentManager::Instance().StartFlow([this](ConsentFlowOutcome outcome) {
            ++calls_;
            outcome_ = outcome;
        });
    }
    // Returns at the first callback, or false when the frames run out. It cannot prove that no
    // second call follows, which is why some tests step further and check the count again.
    bool Finish(int maxFrames = 3000) {
        return StepUntil([this] { return calls_ > 0; }, maxFrames);
    }

    const platform::ConsentSignals& Signals() {
        // The cast is to a reference, so it throws std::bad_cast if the installed analytics is not
        // the recording one.
        return dynamic_cast<platform::RecordingAnalytics&>(platform::Services::analytics()).Consent();
    }
    /// The four signals as G (granted) or D (denied), "----" when none were given.
    std::string SignalText() {
        // The letters follow the order of the loop: analytics storage, ad storage, ad user data,
        // ad personalization. Granting the first and denying the rest would read "GDDD".
        std::string text;
        for (ConsentType t : {ConsentType::AnalyticsStorage, ConsentType::AdStorage, ConsentType::AdUserData,
                              ConsentType::AdPersonalization}) {
            // A signal that was never given is kept apart from a denied one, so a flow that sends
            // nothing cannot pass for a refusal.
            auto it = Signals().find(t);
            text += it == Signals().end() ? '-' : it->second == platform::ConsentStatus::Granted ? 'G' : 'D';
        }
        return text;
    }

    /// Which of the answer keys the prefs hold: "cons", "constpver", "conscmp", "CMP_region_code".
    static std::string PrefsHeld() {
        // The order comes from this list and not from the order of writing, so expected strings
        // must follow it. No row of the flow table names "cons", so each of them also checks that
        // this key stays absent.
        std::string held;
        for (const char* key : {"cons", "constpver", "conscmp", "CMP_region_code"})
            if (Prefs::HasKey(key)) held += (held.empty() ? "" : ",") + std::string(key);
        return held;
    }

    consent_test::ConsentServer server_;
    platform::PlatformSettings settings_;
    int calls_ = 0;
    // Means something only once the count is above zero; until then it is this initial value or
    // the result of the previous case.
    ConsentFlowOutcome outcome_ = ConsentFlowOutcome::Failed;
};

// The server's upper-case "US" is stored and logged as "us". The signals are granted because no
// form is needed, yet "conscmp" stays absent, as nobody answered anything.
TEST_F(ConsentFlowTest, RegionOutsideTheListNeedsNoForm) {
    server_.geo.body = R"({"country_code":"US"})";
    Install();
    Start();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(outcome_, ConsentFlowOutcome::NotRequired);
    EXPECT_EQ(SignalText(), "GGGG");
    EXPECT_FALSE(Prefs::HasKey("conscmp"));
    EXPECT_EQ(Prefs::GetString("consver"), "6.0.2");
    EXPECT_EQ(Prefs::GetString("CMP_region_code"), "us");
    EXPECT_TRUE(log_.Contains("[Brenlow User Consent Manager] Module decided, that CMP not required! Region is: us"));
    EXPECT_TRUE(log_.Contains("CMP step skipped because consent status: NotRequired"));
    EXPECT_TRUE(log_.Contains("Quillon.Steps.AttStep is skipped!"));
    EXPECT_TRUE(log_.Contains("Quillon flow finished!"));
    EXPECT_FALSE(log_.Contains("Error"));
}

// No answer means no consent, on every path: each row is one start with its callback count,
// outcome, the four signals (also after every late answer could have come) and the answer keys
// left in the prefs. The clock stands at 2024-04-10 12:00 UTC; terms are accepted unless a row
// says otherwise.
TEST_F(ConsentFlowTest, FlowTable) {
    // A row names just what differs from these defaults, which describe a failed start with
    // everything denied. Designated initializers must follow the declaration order, so a new field
    // has to be placed where the rows can name it in turn.
    struct Row {
        const char* name;
        const char* geoBody = R"({"country_code":"DE"})";
        const char* cachedRegion = nullptr;  ///< "CMP_region_code", fetched on `regionDate`.
        // One row sets this to the day before the clock and turns the network off: the older
        // region "us" is still used and ends in NotRequired.
        const char* regionDate = "2024-04-10";
        bool network = true;
        bool endpointsDown = false;
        const char* formRegion = "eea";  ///< The form service's own view: "other" needs no form.
        bool updateFails = false;
        // Written month first. The clock makes "03/11/2024 12:00:00" exactly 30 days old, and that
        // row fails with denied signals, so the limit itself already counts as expired.
        // "04/09/2024 12:00:00" is one day old and its stored consent is applied.
        const char* answeredAt = nullptr;      ///< "conscmp" before the start.
        const char* storedPurposes = nullptr;  ///< IABTCF_PurposeConsents on the device.
        bool noWindowTemplate = false;         ///< Terms not accepted yet, and the window cannot be made.
        bool throwingStep = false;             ///< A step after the terms step throws.
        ConsentFlowOutcome outcome = ConsentFlowOutcome::Failed;
        const char* signals = "DDDD";
        const char* prefs = "constpver";
        const char* logged = nullptr;
    };
    // In this IAB TCF preference each character is one purpose and 1 means consent, so the string
    // grants ten purposes.
    constexpr const char* kGranted = "1111111111";
    for (const Row& r : {
             // The three malformed codes below each take two bytes in UTF-8: the accented letter,
             // "12", and "d" with a NUL. A check of the length alone would accept them. They must
             // leave no "CMP_region_code" and lead to the form, which is refused here.
             Row{.name = "known region outside the list",
            .geoBody = R"({"country_code":"US"})",
            .outcome = ConsentFlowOutcome::NotRequired,
            .signals = "GGGG",
            .prefs = "constpver,CMP_region_code"},
             Row{.name = "one non-ASCII character",
             .geoBody = R"({"country_code":"\u00e9"})",
             .outcome = ConsentFlowOutcome::Denied,
             .prefs = "constpver,conscmp"},
             Row{.name = "two digits",
             .geoBody = R"({"country_code":"12"})",
             .outcome = ConsentFlowOutcome::Denied,
             .prefs = "constpver,conscmp"},
             Row{.name = "a letter and NUL",
             .geoBody = R"({"country_code":"d\u0000"})",
             .outcome = ConsentFlowOutcome::Denied,
             .prefs = "constpver,conscmp"},
             Row{.name = "answer 30 days old, init error",
             .cachedRegion = "de",
             .updateFails = true,
             .answeredAt = "03/11/2024 12:00:00",
             .storedPurposes = kGranted,
             .prefs = "constpver,conscmp,CMP_region_code"},
             Row{.name = "answer 40 days old, no network",
             .cachedRegion = "de",
             .network = false,
             .answeredAt = "03/01/2024 09:00:00",
             .storedPurposes = kGranted,
             .prefs = "constpver,conscmp,CMP_region_code"},
             Row{.name = "answer of yesterday, init error",
             .cachedRegion = "de",
             .updateFails = true,
             .answeredAt = "04/09/2024 12:00:00",
             .storedPurposes = kGranted,
             .outcome = ConsentFlowOutcome::Obtained,
             .signals = "GGGG",
             .prefs = "constpver,conscmp,CMP_region_code"},
             Row{.name = "terms window cannot be made after the init step granted",
             .cachedRegion = "us",
             .noWindowTemplate = true,
             .prefs = "CMP_region_code"},
             Row{.name = "a step throws",
             .cachedRegion = "us",
             .throwingStep = true,
             .prefs = "constpver,CMP_region_code",
             .logged = "[Brenlow User Consent Manager] Quillon flow exception: the test step threw"},
             Row{.name = "no network, known region outside the list",
             .cachedRegion = "us",
             .regionDate = "2024-04-09",
             .network = false,
             .outcome = ConsentFlowOutcome::NotRequired,
             .signals = "GGGG",
             .prefs = "constpver,CMP_region_code"},
             Row{.name = "no network, region unknown, no form required", .network = false, .formRegion = "other"},
             Row{.name = "endpoints down, region unknown, no form required",
             .endpointsDown = true,
             .formRegion = "other",
             .logged = "Error loading consent form: no form: consent is not required here"},
         }) {
        SCOPED_TRACE(r.name);
        Fresh();
        // One capture per row, so a line logged by an earlier row cannot satisfy this row's check.
        engine::LogCapture log;
        server_.geo.body = r.geoBody;
        // A row that gets as far as the form is refused there. A "GGGG" can therefore come only
        // from a region that needs no form or from a stored answer.
        settings_.consent.form = "denied";
        settings_.consent.region = r.formRegion;
        settings_.consent.updateFails = r.updateFails;
        // Port 1 on the loopback address normally has no listener, so both requests fail to
        // connect.
        if (r.endpointsDown) settings_.keys.geoIpHost = settings_.keys.cmpRegionsHost = "http://127.0.0.1:1";
        if (r.cachedRegion) {
            Prefs::SetString("CMP_region_code", r.cachedRegion);
            Prefs::SetString("CMP_date_country_fetched", r.regionDate);
        }
        if (r.answeredAt) Prefs::SetString("conscmp", r.answeredAt);
        Install();
        // The device comes from the installed services, so the stored purposes can be written only
        // after Install().
        if (r.storedPurposes) {
            platform::Services::device().DefaultSharedPreferences().PutString("IABTCF_PurposeConsents",
                                                                              r.storedPurposes);
            ASSERT_TRUE(platform::Services::device().DefaultSharedPreferences().Commit());
        }
        // Asking for the settings here makes the manager before the flow starts, so the changes
        // below reach the same manager that Start() uses.
        UserConsentSettings& consentSettings = UserConsentManager::Instance().Settings();
        if (r.noWindowTemplate) {
            // Fresh() stored an accepted version, which would skip the terms step. With that gone
            // and the prefab empty, the step has to make a window and cannot.
            Prefs::DeleteKey("constpver");
            consentSettings.popupPrefab = {};
        }
        // Lives on the stack for one row, so the reference inserted below must leave the step list
        // before the row ends.
        ThrowingTestStep throwing;
        if (r.throwingStep)
            consentSettings.steps.insert(consentSettings.steps.begin() + 1, engine::Ref<BaseStep>(&throwing));
        // Set after Install(), so analytics has started by then and the row goes offline just for
        // the flow itself.
        engine::io::Reachability::Set(r.network ? engine::io::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : engine::io::NetworkReachability::NotReachable);
        Start();
        ASSERT_TRUE(Finish());
        harness_->StepSeconds(12.0f);  // every late answer has come by now
        EXPECT_EQ(calls_, 1);
        EXPECT_EQ(outcome_, r.outcome);
        EXPECT_EQ(SignalText(), r.signals);
        EXPECT_EQ(PrefsHeld(), r.prefs);
        if (r.logged) {
            EXPECT_TRUE(log.Contains(r.logged));
        }
        // A throw has to stop the flow where it is: the CMP step after it never starts and the
        // finishing line is not logged, although the callback still ran.
        if (r.throwingStep) {
            EXPECT_FALSE(log.Contains("Quillon flow finished!"));
            EXPECT_FALSE(log.Contains("CMP step started."));
        }
        // Index 1 is where the step was inserted, right after the terms step.
        if (r.throwingStep) consentSettings.steps.erase(consentSettings.steps.begin() + 1);
        // This is static state, so an offline row puts the network back for the next one.
        engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
}

TEST_F(ConsentFlowTest, RequiredFormAnsweredRecordsTheAnswerAndItsSignals) {
    // A refusal is an answer too: both cases store the time and end with the CMP status Obtained,
    // and only the outcome and the signals tell them apart.
    struct Case {
        const char* form;
        ConsentFlowOutcome outcome;
        const char* signals;
    };
    for (const Case& c :
         {Case{"granted", ConsentFlowOutcome::Obtained, "GGGG"}, Case{"denied", ConsentFlowOutcome::Denied, "DDDD"}}) {
        SCOPED_TRACE(c.form);
        Fresh();
        engine::LogCapture log;
        settings_.consent.form = c.form;
        Install();
        Start();
        ASSERT_TRUE(Finish());
        EXPECT_EQ(calls_, 1);
        EXPECT_EQ(outcome_, c.outcome);
        EXPECT_EQ(SignalText(), c.signals);
        // The clock does not move with game time, so the stamp is exactly the start time however
        // long the form took.
        EXPECT_EQ(Prefs::GetString("conscmp"), "04/10/2024 12:00:00");
        EXPECT_TRUE(UserConsentManager::Instance().Context().IsCmpShownThisTime());
        // The leading colons pick the game's global enum and not platform::ConsentStatus, whose
        // values are Granted and Denied.
        EXPECT_EQ(UserConsentManager::Instance().Context().CmpConsentStatus, ::ConsentStatus::Obtained);
        EXPECT_TRUE(log.Contains("Consent form loaded and shown. Consent status: is Obtained"));
    }
}

TEST_F(ConsentFlowTest, FailedFormIsNoAnswerAndNoConsent) {
    struct Case {
        const char* name;
        const char* form;
        double loadLatency;
        const char* logged;
    };
    for (const Case& c : {Case{"load fails", "load-fails", 0.3, "Error loading consent form: "},
                          Case{"show fails", "show-fails", 0.3, "Error showing consent form: "},
                          Case{"load takes 25 s", "granted", 25.0, "CMP form load timed out."}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        engine::LogCapture log;
        settings_.consent.form = c.form;
        // The 25 s case outlasts the 20 s the flow gives the load. That form would have been
        // granted, so a late answer that got through would show up as consent.
        settings_.consent.loadLatency = c.loadLatency;
        CachedRegion("de");
        Install();
        Start();
        ASSERT_TRUE(Finish(3000));
        EXPECT_EQ(calls_, 1);
        EXPECT_EQ(outcome_, ConsentFlowOutcome::Failed);
        EXPECT_EQ(SignalText(), "DDDD");
        EXPECT_FALSE(Prefs::HasKey("conscmp")) << "a failed form must come again at the next start";
        // A form that fails to load or show sets the same flag as a failed initialization.
        EXPECT_TRUE(UserConsentManager::Instance().Context().CmpInitializationError);
        EXPECT_TRUE(log.Contains(c.logged));
        // A late load answer changes nothing.
        harness_->StepSeconds(6.0f);
        EXPECT_EQ(calls_, 1);
        EXPECT_FALSE(Prefs::HasKey("conscmp"));
    }
}

TEST_F(ConsentFlowTest, FormLoadTimesOutAfterTwentySeconds) {
    settings_.consent.loadLatency = 25.0;
    CachedRegion("de");
    Install();
    Start();
    // Region and update answer within a second; the form load then has 20 s.
    harness_->StepSeconds(20.0f);
    // The 20 s count from the start of the load and not of the flow, so the callback is still due
    // at this point.
    EXPECT_EQ(calls_, 0);
    ASSERT_TRUE(Finish(120));
    EXPECT_EQ(calls_, 1);
    // The load answers 5 s after the timeout, at 25 s against 20 s, so six more seconds take in
    // the late callback.
    harness_->StepSeconds(6.0f);
    EXPECT_TRUE(log_.Contains("Consent form Load callback fired after timeout, ignoring."));
    EXPECT_FALSE(Prefs::HasKey("conscmp"));
}

TEST_F(ConsentFlowTest, UnknownRegionAsksTheConsentFormService) {
    // A code that cannot be used must never count as a region outside the list. The flow has to
    // ask the form service, whose refusal gives Denied, or fail when there is no network.
    struct Case {
        const char* name;
        const char* geoBody;
        bool network;
    };
    for (const Case& c : {Case{"three-letter code", R"({"country_code":"DEU"})", true},
                          Case{"no country code", "{}", true}, Case{"no network", "", false}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        engine::LogCapture log;
        server_.geo.body = c.geoBody;
        settings_.consent.form = "denied";
        Install();
        if (!c.network) engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
        Start();
        ASSERT_TRUE(Finish());
        EXPECT_EQ(calls_, 1);
        EXPECT_FALSE(log.Contains("Module decided, that CMP not required!"));
        EXPECT_NE(SignalText(), "GGGG");
        if (c.network)
            EXPECT_EQ(outcome_, ConsentFlowOutcome::Denied);
        else
            EXPECT_EQ(outcome_, ConsentFlowOutcome::Failed);  // the form cannot load without a network
    }
}

TEST_F(ConsentFlowTest, SilentServiceEndsTheInitWaitAfterTenSeconds) {
    // The update request is never answered, so only the flow's own limit can end the wait. The
    // cached region keeps server requests out of the timing.
    settings_.consent.updateSilent = true;
    CachedRegion("fr");
    Install();
    Start();
    harness_->StepSeconds(9.5f);
    EXPECT_EQ(calls_, 0);
    ASSERT_TRUE(Finish(120));
    EXPECT_EQ(outcome_, ConsentFlowOutcome::Failed);
    EXPECT_EQ(SignalText(), "DDDD");
    EXPECT_TRUE(log_.Contains("CMP step skipped. Ump initialization error! See logs above."));
    // With no working consent service there is nothing for the settings button to open, so it
    // stays hidden.
    EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());
}

TEST_F(ConsentFlowTest, AnswerOfThePastThirtyDaysSkipsTheForm) {
    settings_.consent.form = "granted";
    Install();
    Start();
    ASSERT_TRUE(Finish());
    ASSERT_EQ(outcome_, ConsentFlowOutcome::Obtained);

    // The next start, a day later: no form, the stored answer applied.
    SetNow(2024, 4, 11, 12, 0, 0);
    // Rebuilt on the same folder, unlike Fresh(), which empties it: the stored answer has to
    // survive as it would between two runs.
    harness_.reset();
    harness_ = std::make_unique<harness::Harness>(folder_.path());
    engine::io::Prefs::Reload();
    calls_ = 0;
    Install();
    // Started after the first run, so its lines cannot be mistaken for those of the second.
    engine::LogCapture log;
    Start();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(outcome_, ConsentFlowOutcome::Obtained);
    EXPECT_EQ(SignalText(), "GGGG");
    EXPECT_TRUE(log.Contains("CMP was shown once, so we'll skip showing cmp!"));
    EXPECT_TRUE(log.Contains("CMP step skipped because consent status: Obtained"));
    // Skipping the form leaves the old time in place, so the thirty days run from the real answer
    // and are not renewed by each start.
    EXPECT_EQ(Prefs::GetString("conscmp"), "04/10/2024 12:00:00");
    EXPECT_TRUE(UserConsentManager::Instance().NeedShowCmpButton());
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    // The button depends on the network at the moment of asking, not on the state when the flow
    // ended.
    EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());
}

TEST_F(ConsentFlowTest, PrivacyOptionsRunOneAtATime) {
    settings_.consent.form = "granted";
    Install();
    Start();
    ASSERT_TRUE(Finish());
    UserConsentManager& manager = UserConsentManager::Instance();
    ASSERT_TRUE(manager.NeedShowCmpButton());

    SetNow(2024, 4, 12, 9, 30, 0);
    // Still running a frame later, so the second call meets a form in progress. That call logs the
    // refusal and returns a coroutine that has already ended.
    engine::Coroutine first = manager.ShowCmpFromSettings();
    harness_->StepFrames(1);
    engine::Coroutine second = manager.ShowCmpFromSettings();
    EXPECT_FALSE(second.running());
    EXPECT_TRUE(log_.Contains("Another instance of CMP settings is showing, or preparing to show!"));
    EXPECT_TRUE(first.running());
    ASSERT_TRUE(StepUntil([&] { return !first.running(); }));
    // Closing the options stores a new time, which differs from the one of the first start because
    // the clock was moved in between. The start-up callback is not called again.
    EXPECT_EQ(Prefs::GetString("conscmp"), "04/12/2024 09:30:00");
    EXPECT_EQ(SignalText(), "GGGG");
    EXPECT_EQ(calls_, 1);

    // After it closed, the button opens it again.
    engine::Coroutine third = manager.ShowCmpFromSettings();
    EXPECT_TRUE(third.running());
    ASSERT_TRUE(StepUntil([&] { return !third.running(); }));
}

TEST_F(ConsentFlowTest, SignalsWaitForAnalyticsToStart) {
    server_.geo.body = R"({"country_code":"US"})";
    settings_.tracking.dependencyLatency = 2.5;
    // Install() is avoided because it waits for analytics. The flow must finish without it and
    // keep its signals pending.
    platform::Services::Install(settings_);  // analytics not started yet
    Start();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(SignalText(), "----");
    EXPECT_TRUE(FirebaseConsentManager::HasPendingConsent());
    // Starting takes 2.5 s, so the 4 s below leave time for a later retry to deliver the pending
    // signals and stop.
    platform::Services::analytics().CheckAndFixDependencies([](platform::DependencyStatus) {});
    harness_->StepSeconds(4.0f);
    EXPECT_EQ(SignalText(), "GGGG");
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    EXPECT_FALSE(FirebaseConsentManager::RetryRunning());
}

TEST_F(ConsentFlowTest, RetryGivesUpAfterSixtyAttempts) {
    settings_.tracking.dependencies = "unavailable";
    platform::Services::Install(settings_);
    // Called without a flow: analytics cannot start here, so the signals become pending and the
    // retry begins.
    FirebaseConsentManager::SetConsent(true);
    EXPECT_TRUE(FirebaseConsentManager::RetryRunning());
    FirebaseConsentManager::SetConsent(false);  // the newer signals replace the pending ones
    // The two steps bracket the limit: still pending at 59.5 s, given up at 60.5 s.
    harness_->StepSeconds(59.5f);
    EXPECT_TRUE(FirebaseConsentManager::HasPendingConsent());
    harness_->StepSeconds(1.0f);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    EXPECT_FALSE(FirebaseConsentManager::RetryRunning());
    // Exactly one warning after two calls shows that the second call joined the running retry and
    // did not start another.
    EXPECT_EQ(log_.Count(LogType::Warning, "Gave up waiting for analytics to start after 60 s"), 1);
    // The last signals asked for are remembered even though they were never delivered, and they
    // are those of the second call.
    EXPECT_EQ(FirebaseConsentManager::LastSignals(), (std::array<bool, 4>{false, false, false, false}));
}

}  // namespace

namespace {

TEST_F(ConsentFlowTest, ClosedFormEndsTheWaitWhateverTheStatusSays) {
    CachedRegion("de");
    Install();
    // Put in place before Start(), so the flow meets just this service.
    platform::ConsentForm::SetService(std::make_shared<StuckConsentForm>());
    Start();
    harness_->StepSeconds(3.0f);
    EXPECT_EQ(calls_, 1) << "start-up must not hang on a status that stays Required";
    EXPECT_TRUE(Prefs::HasKey("conscmp"));  // the form was shown and closed without error
    EXPECT_EQ(SignalText(), "DDDD");        // but it stored no consent on the device
    // The service is set through a static function, so it is taken out again before another test
    // runs.
    platform::ConsentForm::SetService(nullptr);
}

TEST_F(ConsentFlowTest, NoTimeLimitWhileThePlayerIsInTheForm) {
    // The player answers after two minutes, far beyond the 20 s load limit, which must stop
    // counting once the form is shown.
    settings_.consent.answerSeconds = 120.0;
    CachedRegion("de");
    Install();
    Start();
    harness_->StepSeconds(119.0f);
    EXPECT_EQ(calls_, 0);
    // Together 121 s, which leaves a second for the update and the load on top of the 120 s
    // answer.
    harness_->StepSeconds(2.0f);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(outcome_, ConsentFlowOutcome::Obtained);
    EXPECT_FALSE(log_.Contains("timed out"));
}

}  // namespace
