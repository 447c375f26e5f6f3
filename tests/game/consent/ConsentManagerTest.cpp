/*
 * Checks how the consent manager is built from content assets, which step lists it accepts, and
 * how its flow ends when a step fails or has nothing to do. The fixture writes a small content
 * folder for each test, and Content() must run before the first Instance() call that is meant to
 * succeed, because the manager loads its settings and texts from there. Flows run offline with the
 * terms version already stored, so no window or server is involved. The step order rules are
 * tested directly on a settings object, without a manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "game/consent/Steps/AttStep.h"
#include "game/consent/Steps/CmpStep.h"
#include "game/consent/Steps/GdprStep.h"
#include "game/consent/Steps/PrewarmedAttStep.h"
#include "game/consent/UserConsentContext.h"
#include "game/consent/UserConsentLocalization.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentSettings.h"
#include "platform/Services.h"
#include "tests/game/consent/ConsentFixture.h"

namespace fs = std::filesystem;

// A step that cannot go on: it ends the flow with an error.
class FailingTestStep : public BaseStep {
public:
    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    engine::Routine DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) override {
        // Counted in a static member because the manager gets this step from an asset, so the test
        // holds no pointer to the object that runs.
        ++runs;
        // Fails through the context where a step could also throw; the message ends up in the same
        // "flow exception" log line.
        context.FailFlow("the test step failed");
        co_return;
    }
    std::string FullName() const override { return "Tests.FailingTestStep"; }
    static void Bind(engine::ClassInfo<FailingTestStep>&) {}
    static inline int runs = 0;
};
ENGINE_REGISTER_CLASS(FailingTestStep)

namespace {

// CheckSteps() reports one error at a time. The empty list lacks all three steps but names GDPR
// alone, and a list that starts with CMP is refused for its order although nothing is missing.
TEST(ConsentStepListTest, StepOrderRules) {
    GdprStep gdpr;
    CmpStep cmp;
    AttStep att;
    PrewarmedAttStep prewarmed;
    struct Case {
        std::vector<BaseStep*> steps;
        const char* error;  // empty: passes
    };
    for (const Case& c :
         {Case{{&gdpr, &cmp, &att}, ""}, Case{{&gdpr, &cmp, &prewarmed}, ""},  // a prewarmed step counts as an ATT step
          Case{{}, "GDPR step is required!"}, Case{{&cmp, &gdpr, &att}, "GDPR step should be first!"},
          Case{{&gdpr, &att}, "CMP step is required!"}, Case{{&gdpr, &cmp}, "ATT step is required for IOS 14.5+!"},
          Case{{&gdpr, &att, &cmp}, "ATT step should be after CMP step!"}}) {
        UserConsentSettings settings;
        // The settings point at the steps on the stack above, which outlive them.
        for (BaseStep* s : c.steps) settings.steps.emplace_back(s);
        std::string error;
        try {
            settings.CheckSteps();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        // An empty expected text means that nothing was thrown, so the prefix is added only when
        // the first character is not the terminator.
        EXPECT_EQ(error, *c.error ? "[Brenlow User Consent Manager] " + std::string(c.error) : "") << c.error;
    }
}

class ConsentManagerTest : public consent_test::ConsentFixture {
protected:
    void SetUp() override {
        ConsentFixture::SetUp();
        // Output streams do not create directories, so the steps folder has to exist before
        // Write() is used.
        fs::create_directories(content_.path() / "resources" / "steps");
        std::ofstream(content_.path() / "build.json") << R"({ "scenes": [] })";
        platform::Services::Install({});
    }
    void TearDown() override {
        // The content root is global; it goes back to the old one before the temporary folder is
        // destroyed with the fixture.
        engine::Resources::SetContentRoot(original_);
        ConsentFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(content_.path() / "resources" / path) << text;
    }
    /// A content folder with the consent assets; `steps` names step assets under steps/.
    void Content(const std::string& steps) {
        // Each step asset holds just its class name, which is also its file name, so a new test
        // step needs an entry here and a registered class.
        for (const char* s : {"InitStep", "GdprStep", "CmpStep", "AttStep", "SettingsCmpStep", "FailingTestStep"})
            Write(std::string("steps/") + s + ".asset.json", std::string(R"({ "class": ")") + s + R"(" })");
        // The argument is pasted between the brackets as it stands, so it must be a
        // comma-separated list of JSON objects, in the order the steps should have.
        Write("UserConsentSettings.asset.json", R"({ "class": "UserConsentSettings", "fields": {
            "initStep": { "asset": "steps/InitStep" }, "settingsCmpStep": { "asset": "steps/SettingsCmpStep" },
            "steps": [)" + steps + "] } }");
        Write("UserConsentLocalization.asset.json", R"({ "class": "UserConsentLocalization", "fields": {
            "localizations": [ { "languageIso": "en-US", "GDPRHeader": "Terms" } ] } })");
        // Set last, when the files are complete.
        engine::Resources::SetContentRoot(content_.path());
    }

    harness::TempFolder content_{"sniper-consent-content"};
    // Read while the fixture is constructed, before a test can change the root.
    fs::path original_ = engine::Resources::contentRoot();
};

TEST_F(ConsentManagerTest, InstanceIsMadeOnceAndRefusesBadSettings) {
    // The folder has no consent assets yet, so loading the settings must fail.
    engine::Resources::SetContentRoot(content_.path());
    try {
        UserConsentManager::Instance();
        ADD_FAILURE() << "no settings, yet a manager";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "[Brenlow User Consent Manager] Can't find User Consent Settings under Resources folder!");
    }
    // A failed start leaves no half-made manager, so a later call can try again with better
    // content, as the steps below do.
    EXPECT_FALSE(UserConsentManager::HasInstance());

    // All three steps are present, but CMP comes before GDPR.
    Content(R"({ "asset": "steps/CmpStep" }, { "asset": "steps/GdprStep" }, { "asset": "steps/AttStep" })");
    EXPECT_THROW(UserConsentManager::Instance(), std::runtime_error);
    EXPECT_FALSE(UserConsentManager::HasInstance());

    Content(R"({ "asset": "steps/GdprStep" }, { "asset": "steps/CmpStep" }, { "asset": "steps/AttStep" })");
    UserConsentManager& first = UserConsentManager::Instance();
    EXPECT_EQ(&UserConsentManager::Instance(), &first);
    // The log covers the whole test, so a count of one shows that neither refused attempt got as
    // far as this line.
    EXPECT_EQ(log_.Count(engine::LogType::Log, "6.0.2 version initialized!"), 1);
    EXPECT_EQ(log_.Count(engine::LogType::Log, "10.3.0 version initialized!"), 1);
    // The asset says "en-US"; the language is kept in lower case.
    EXPECT_EQ(first.UserConsentLocalization().currentLanguage, "en-us");
}

TEST_F(ConsentManagerTest, ResetForgetsTheManagerAndTheLanguageItChose) {
    const std::string steps =
        R"({ "asset": "steps/GdprStep" }, { "asset": "steps/CmpStep" }, { "asset": "steps/AttStep" })";
    Content(steps);
    UserConsentManager& before = UserConsentManager::Instance();
    // Values that fit no entry of the texts, which hold one language: if they survived the reset,
    // the checks below would see them.
    before.UserConsentLocalization().currentLanguage = "xx-yy";
    before.UserConsentLocalization().currentLanguageIndex = 3;
    engine::World::Reset();
    EXPECT_FALSE(UserConsentManager::HasInstance());

    // The next manager loads the texts again and settles the language from the device anew.
    Content(steps);
    UserConsentManager& after = UserConsentManager::Instance();
    EXPECT_EQ(after.UserConsentLocalization().currentLanguage, "en-us");
    EXPECT_EQ(after.UserConsentLocalization().currentLanguageIndex, 0);
    // One line for each manager, the second proving that a new one was really made.
    EXPECT_EQ(log_.Count(engine::LogType::Log, "6.0.2 version initialized!"), 2);
}

TEST_F(ConsentManagerTest, FailingStepEndsTheFlowAndTheCallbackStillRunsOnce) {
    Content(R"({ "asset": "steps/GdprStep" }, { "asset": "steps/FailingTestStep" }, { "asset": "steps/CmpStep" },
               { "asset": "steps/AttStep" })");
    // Lets the GDPR step pass without its window, so the flow reaches the failing step.
    engine::io::Prefs::SetString("constpver", "1.0");
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    FailingTestStep::runs = 0;
    int calls = 0;
    // Starts with a value the test does not expect, so Failed can come only from the callback.
    ConsentFlowOutcome outcome = ConsentFlowOutcome::Obtained;
    UserConsentManager::Instance().StartFlow([&](ConsentFlowOutcome o) {
        ++calls;
        outcome = o;
    });
    // Long enough for the waits of the flow, and for a wrong second callback to be counted.
    harness_->StepSeconds(30.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome, ConsentFlowOutcome::Failed);
    EXPECT_EQ(FailingTestStep::runs, 1);
    EXPECT_TRUE(log_.Contains("[Brenlow User Consent Manager] Quillon flow exception: the test step failed"));
    // The CMP step follows the failing one in the list and must not start.
    EXPECT_FALSE(log_.Contains("CMP step started."));
    EXPECT_FALSE(log_.Contains("Quillon flow finished!"));
}

TEST_F(ConsentManagerTest, GdprWindowIsSkippedForTheAcceptedVersionOnly) {
    Content(R"({ "asset": "steps/GdprStep" }, { "asset": "steps/CmpStep" }, { "asset": "steps/AttStep" })");
    engine::io::Prefs::SetString("constpver", "1.0");
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    int calls = 0;
    // StartFlow also takes a callback without the outcome.
    UserConsentManager::Instance().StartFlow([&] { ++calls; });
    harness_->StepSeconds(12.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log_.Contains("Found GDPR consent, skip the step."));
    // The step ran and found the accepted version, but no window was shown, and the context keeps
    // the two apart.
    EXPECT_FALSE(UserConsentManager::Instance().Context().IsGdprShownThisTime());
}

TEST_F(ConsentManagerTest, TrackingAuthorisationIsNeverAskedHere) {
    Content(R"({ "asset": "steps/GdprStep" }, { "asset": "steps/CmpStep" }, { "asset": "steps/AttStep" })");
    Write("steps/PrewarmedAttStep.asset.json", R"({ "class": "PrewarmedAttStep" })");
    // Replaces the settings that Content() wrote, to add the prewarmed step that its template does
    // not have. The root is then set again over the changed files.
    Write("UserConsentSettings.asset.json", R"({ "class": "UserConsentSettings", "fields": {
        "initStep": { "asset": "steps/InitStep" }, "prewarmedAttQuillonStep": { "asset": "steps/PrewarmedAttStep" },
        "steps": [ { "asset": "steps/GdprStep" }, { "asset": "steps/CmpStep" }, { "asset": "steps/AttStep" } ] } })");
    engine::Resources::SetContentRoot(content_.path());
    UserConsentManager& manager = UserConsentManager::Instance();
    engine::Coroutine att = manager.ShowAtt();
    // A few frames are enough because the status is Authorised from the beginning and there is no
    // prompt to wait for.
    harness_->StepFrames(3);
    EXPECT_FALSE(att.running());
    EXPECT_TRUE(log_.Contains("ATT Step: status received: Authorised"));
    EXPECT_TRUE(log_.Contains("ATT Step: skip step!"));
    EXPECT_TRUE(log_.Contains("ATT Step: prewarm window skipped, since ATT is provided."));
    EXPECT_TRUE(log_.Contains("Prewarm returned false"));
    // Nothing was asked, so no answer is stored.
    EXPECT_FALSE(engine::io::Prefs::HasKey("consatt"));
    // Starts as Denied to show that the callback really set it. No frame is stepped in between, so
    // the callback must run inside the call.
    ATTManagerAuthorizationStatus status = ATTManagerAuthorizationStatus::Denied;
    UserConsentManager::CheckATTStatus([&](ATTManagerAuthorizationStatus s) { status = s; });
    EXPECT_EQ(status, ATTManagerAuthorizationStatus::Authorised);
    EXPECT_FALSE(UserConsentManager::IsIosAttVersion());
}

}  // namespace
