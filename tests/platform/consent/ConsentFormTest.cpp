#include "platform/consent/ConsentForm.h"
#include "platform/consent/TcfString.h"
#include "tests/platform/PlatformFixture.h"

using platform::FormConsentStatus;
using platform::FormError;
using platform::PrivacyOptionsRequirement;

class ConsentFormTest : public PlatformTest {
protected:
    platform::ConsentForm& Updated() {
        Install();
        platform::ConsentForm& consent = platform::Services::consent();
        std::optional<std::optional<FormError>> answer;
        consent.RequestInfoUpdate([&](std::optional<FormError> e) { answer = e; });
        StepSeconds(settings_.consent.updateLatency + 0.05f);
        EXPECT_TRUE(answer.has_value());
        if (answer && *answer) lastError_ = (*answer)->message;
        return consent;
    }
    // Loads and shows the consent form; the show's error text, empty when it went through.
    std::string LoadAndShow(platform::ConsentForm& consent) {
        std::string error = "no answer";
        consent.LoadConsentForm([&](std::shared_ptr<platform::LoadedConsentForm> form, std::optional<FormError> e) {
            if (e) {
                error = "load: " + e->message;
                return;
            }
            form->Show([&](std::optional<FormError> shown) { error = shown ? "show: " + shown->message : ""; });
        });
        StepSeconds(settings_.consent.loadLatency + settings_.consent.answerSeconds + 0.2f);
        return error;
    }
    platform::SharedPreferences& Prefs() { return platform::Services::device().DefaultSharedPreferences(); }
    std::string lastError_;
};

TEST_F(ConsentFormTest, GrantedAnswerWritesTcfStringsThatReadBack) {
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Required);
    EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::Required);
    EXPECT_EQ(LoadAndShow(consent), "");
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Obtained);

    // Read back through a fresh store: what the file in the data folder holds.
    platform::SharedPreferences stored;
    EXPECT_EQ(stored.GetString("IABTCF_PurposeConsents"), "11111111111");
    EXPECT_EQ(stored.GetInt("IABTCF_gdprApplies", -1), 1);
    EXPECT_EQ(stored.GetInt("IABTCF_PolicyVersion"), 4);
    const std::string tc = stored.GetString("IABTCF_TCString");
    ASSERT_FALSE(tc.empty());
    EXPECT_EQ(tc[0], 'C') << "version 2";
    EXPECT_EQ(platform::TcfString::PurposeBits(tc), "111111111110000000000000");
    EXPECT_TRUE(stored.Contains("IABTCF_VendorConsents"));

    // A later run finds the answer on the device: Obtained after its update.
    platform::ConsentForm& again = Updated();
    EXPECT_EQ(again.ConsentStatus(), FormConsentStatus::Obtained);
}

TEST_F(ConsentFormTest, DeniedAnswerIsObtainedWithEveryPurposeRefused) {
    settings_.consent.form = "denied";
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(LoadAndShow(consent), "");
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Obtained);
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "00000000000");
    EXPECT_EQ(platform::TcfString::PurposeBits(Prefs().GetString("IABTCF_TCString")), std::string(24, '0'));

    consent.Reset();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Unknown);
    EXPECT_FALSE(Prefs().Contains("IABTCF_TCString"));
}

TEST_F(ConsentFormTest, OutsideTheRegionNoFormIsRequired) {
    settings_.consent.region = "other";
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::NotRequired);
    EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::NotRequired);
    EXPECT_EQ(Prefs().GetInt("IABTCF_gdprApplies", -1), 0);
    EXPECT_NE(LoadAndShow(consent).find("load: "), std::string::npos);
}

TEST_F(ConsentFormTest, FailuresAnswerWithErrorsAndSilenceNeverAnswers) {
    struct Case {
        const char* what;
        void (*set)(platform::ConsentSettings&);
        const char* expect;  // prefix of the error LoadAndShow reports
    };
    for (const Case& c : {Case{"load fails", [](platform::ConsentSettings& s) { s.form = "load-fails"; }, "load: "},
                          Case{"show fails", [](platform::ConsentSettings& s) { s.form = "show-fails"; }, "show: "}}) {
        settings_.consent = {};
        c.set(settings_.consent);
        platform::ConsentForm& consent = Updated();
        consent.Reset();
        consent.RequestInfoUpdate({});
        StepSeconds(settings_.consent.updateLatency + 0.05f);
        EXPECT_EQ(LoadAndShow(consent).rfind(c.expect, 0), 0u) << c.what;
        EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Required) << c.what;
    }

    settings_.consent = {};
    settings_.consent.updateFails = true;
    Updated();
    EXPECT_FALSE(lastError_.empty());
    EXPECT_EQ(platform::Services::consent().ConsentStatus(), FormConsentStatus::Unknown);

    settings_.consent.updateFails = false;
    settings_.consent.updateSilent = true;
    Install();
    bool answered = false;
    platform::Services::consent().RequestInfoUpdate([&](std::optional<FormError>) { answered = true; });
    StepSeconds(15);
    EXPECT_FALSE(answered);
}

TEST_F(ConsentFormTest, ADesktopPresenterAnswersInsteadOfTheSettings) {
    struct Window : platform::FormPresenter {
        std::vector<platform::FormKind> shown;
        void Present(platform::FormKind kind, std::function<void(const platform::FormAnswer&)> answered) override {
            shown.push_back(kind);
            answered({true, false, ""});  // the player refuses at once
        }
    };
    platform::ConsentForm& consent = Updated();
    auto window = std::make_shared<Window>();
    dynamic_cast<platform::SimulatedConsentForm&>(consent).SetPresenter(window);
    EXPECT_EQ(LoadAndShow(consent), "");
    std::optional<FormError> privacy = FormError{-1, "no answer"};
    consent.ShowPrivacyOptionsForm([&](std::optional<FormError> e) { privacy = e; });
    Step(2);
    EXPECT_FALSE(privacy);
    EXPECT_EQ(window->shown,
              (std::vector<platform::FormKind>{platform::FormKind::Consent, platform::FormKind::PrivacyOptions}));
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "00000000000");
}
