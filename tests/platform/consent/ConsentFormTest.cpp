/*
 * Plays consent answers through the simulated form at a fixed UTC time and checks the status and
 * the IABTCF_* preferences they leave behind. A test adjusts the settings, calls Updated to
 * install the services and refresh the consent state, then LoadAndShow to get an answer. Each show
 * that goes through adds a snapshot of the keys, and TearDown has the reference decoder confirm
 * that string and keys agree. The language test and the mixed-choices test skip the form and call
 * TcfString directly.
 */
#include "platform/consent/ConsentForm.h"

#include <utility>

#include "engine/math/DateTime.h"
#include "platform/consent/TcfString.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/consent/TcfDecoder.h"

using engine::DateTime;
using platform::FormConsentStatus;
using platform::FormError;
using platform::PrivacyOptionsRequirement;

namespace {

// The parts must form a real date, because the result is dereferenced straight away.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
}

// A tick is 100 nanoseconds, so 10'000 of them make a millisecond: one second after the epoch is
// 10'000'000 ticks and gives 1000.
std::int64_t UnixMilliseconds(DateTime t) { return (t.ticks() - DateTime::UnixEpochTicks) / 10'000; }

}  // namespace

// Every answer a test gives is kept with the IABTCF_* keys written beside its string; after the
// test the reference decoder reads each string and the keys must say what the string says.
class ConsentFormTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // This day is past 2026-02-28, so answers given without another SetNow carry policy
        // version 5.
        SetNow(At(2026, 3, 10, 9, 30, 0));
    }
    void TearDown() override {
        // Results a test has already decoded are used again, and the decoder is looked for only
        // when some are lacking. The decoding writes to temp_, so it comes before the base class's
        // TearDown.
        if (!written_.empty() && (decoded_.size() == written_.size() || DecoderUsable())) {
            const std::vector<nlohmann::json>& decoded = Decoded();
            for (std::size_t i = 0; i < written_.size(); ++i)
                for (const std::string& why : TcfDecoder::Mismatches(written_[i], decoded[i]))
                    ADD_FAILURE() << "answer " << i << " (" << KeyText(written_[i], "IABTCF_TCString") << "): " << why;
        }
        // Passing an empty function removes the fixed clock, so later tests do not inherit this
        // test's date.
        DateTime::SetUtcClock({});
        PlatformTest::TearDown();
    }

    void SetNow(DateTime t) {
        // The tick count is copied into the lambda, so the clock does not refer to the parameter
        // and stands still however many seconds a test steps.
        DateTime::SetUtcClock([ticks = t.ticks()] { return ticks; });
    }
    // Installs the services anew each time, so a second call in one test acts as a later run on
    // the same device.
    platform::ConsentForm& Updated() {
        Install();
        platform::ConsentForm& consent = platform::Services::consent();
        // The outer optional says whether the callback ran, the inner one whether it brought an
        // error. Set outside and empty inside therefore means success.
        std::optional<std::optional<FormError>> answer;
        consent.RequestInfoUpdate([&](const std::optional<FormError>& e) { answer = e; });
        StepSeconds(settings_.consent.updateLatency + 0.05f);
        EXPECT_TRUE(answer.has_value());
        // A success leaves the text of an earlier error in place, so lastError_ tells something
        // only after an update that was meant to fail.
        if (answer && *answer) lastError_ = (*answer)->message;
        return consent;
    }
    // Loads and shows the consent form; the show's error text, empty when it went through.
    std::string LoadAndShow(platform::ConsentForm& consent) {
        // The starting text keeps a form that never answers from passing as a success, which is
        // the empty string.
        std::string error = "no answer";
        consent.LoadConsentForm(
            [&](const std::shared_ptr<platform::LoadedConsentForm>& form, std::optional<FormError> e) {
                // The form is used only when there is no error. The prefixes "load: " and "show: "
                // let a test tell which step failed.
                if (e) {
                    error = "load: " + e->message;
                    return;
                }
                form->Show([&](std::optional<FormError> shown) { error = shown ? "show: " + shown->message : ""; });
            });
        // One stretch covers loading, answering and a margin. Both callbacks write to the local
        // error, so they have to run before this method returns.
        StepSeconds(settings_.consent.loadLatency + settings_.consent.answerSeconds + 0.2f);
        // The snapshot is taken at once because the next answer on the same device overwrites
        // these keys. Failed shows are not recorded.
        if (error.empty()) written_.push_back(TcfDecoder::Snapshot(Prefs()));
        return error;
    }
    platform::SharedPreferences& Prefs() { return platform::Services::device().DefaultSharedPreferences(); }

    // False when the decoder cannot run: a failure under CI, else a note (the decoding test skips).
    bool DecoderUsable() {
        const std::string missing = TcfDecoder::Missing();
        if (missing.empty()) return true;
        // The test body and TearDown may both ask, so reported_ keeps this to one failure for each
        // test.
        if (TcfDecoder::Required() && !reported_) ADD_FAILURE() << missing;
        reported_ = true;
        return false;
    }
    // The strings written so far, decoded once by the reference library.
    const std::vector<nlohmann::json>& Decoded() {
        // written_ only grows, so a different length means new answers, and then the whole list is
        // decoded again. Entry i of the result belongs to entry i of written_.
        if (decoded_.size() != written_.size()) {
            std::vector<std::string> strings;
            for (const TcfKeys& keys : written_) strings.push_back(KeyText(keys, "IABTCF_TCString"));
            decoded_ = TcfDecoder::Decode(strings, temp_.path());
        }
        return decoded_;
    }
    // Gives the empty string both for an absent key and for one that holds a number.
    static std::string KeyText(const TcfKeys& keys, std::string_view key) {
        const auto it = keys.find(key);
        return it != keys.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                   : std::string();
    }

    std::string lastError_;
    std::vector<TcfKeys> written_;
    std::vector<nlohmann::json> decoded_;
    bool reported_ = false;
};

TEST_F(ConsentFormTest, GrantedAnswerWritesTcfStringsThatReadBack) {
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Required);
    EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::Required);
    // No setting was changed: by default the region requires a form and the answer grants
    // everything.
    EXPECT_EQ(LoadAndShow(consent), "");
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Obtained);

    // Read back through a fresh store: what the file in the data folder holds.
    platform::SharedPreferences stored;
    EXPECT_EQ(stored.GetString("IABTCF_PurposeConsents"), "11111111111");
    EXPECT_EQ(stored.GetInt("IABTCF_gdprApplies", -1), 1);
    EXPECT_EQ(stored.GetInt("IABTCF_PolicyVersion"), 5);
    const std::string tc = stored.GetString("IABTCF_TCString");
    ASSERT_FALSE(tc.empty());
    // The first base64url character holds the six version bits, and C stands for 2.
    EXPECT_EQ(tc[0], 'C') << "version 2";
    // The field in the string is 24 bits wide, so eleven granted purposes are followed by thirteen
    // zeros, while the preference above stops at eleven.
    EXPECT_EQ(platform::TcfString::PurposeBits(tc), "111111111110000000000000");
    EXPECT_TRUE(stored.Contains("IABTCF_VendorConsents"));

    // A later run finds the answer on the device: Obtained after its update.
    platform::ConsentForm& again = Updated();
    // No form was shown in this second run, so the status comes from the stored answer.
    EXPECT_EQ(again.ConsentStatus(), FormConsentStatus::Obtained);
}

TEST_F(ConsentFormTest, DeniedAnswerIsObtainedWithEveryPurposeRefused) {
    settings_.consent.form = "denied";
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(LoadAndShow(consent), "");
    // Obtained says that the player has answered, not what the answer was.
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Obtained);
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "00000000000");
    EXPECT_EQ(platform::TcfString::PurposeBits(Prefs().GetString("IABTCF_TCString")), std::string(24, '0'));

    // Reset deletes the stored string, but TearDown can still check this answer from the snapshot
    // taken when the form was shown.
    consent.Reset();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Unknown);
    EXPECT_FALSE(Prefs().Contains("IABTCF_TCString"));
}

TEST_F(ConsentFormTest, OutsideTheRegionNoFormIsRequired) {
    settings_.consent.region = "other";
    platform::ConsentForm& consent = Updated();
    EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::NotRequired);
    EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::NotRequired);
    // The fallback of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("IABTCF_gdprApplies", -1), 0);
    // The failure comes from loading, before any show. No snapshot is taken, so TearDown has
    // nothing to decode here.
    EXPECT_NE(LoadAndShow(consent).find("load: "), std::string::npos);
}

TEST_F(ConsentFormTest, FailuresAnswerWithErrorsAndSilenceNeverAnswers) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and change only
        // the settings passed in.
        void (*set)(platform::ConsentSettings&);
        const char* expect;  // prefix of the error LoadAndShow reports
    };
    for (const Case& c : {Case{"load fails", [](platform::ConsentSettings& s) { s.form = "load-fails"; }, "load: "},
                          Case{"show fails", [](platform::ConsentSettings& s) { s.form = "show-fails"; }, "show: "}}) {
        // Starts each case from the default settings, so that one failure mode does not leak into
        // the next.
        settings_.consent = {};
        c.set(settings_.consent);
        platform::ConsentForm& consent = Updated();
        consent.Reset();
        // Reset puts the status back to Unknown, so another update is needed before it can be
        // Required again.
        consent.RequestInfoUpdate({});
        StepSeconds(settings_.consent.updateLatency + 0.05f);
        EXPECT_EQ(LoadAndShow(consent).rfind(c.expect, 0), 0u) << c.what;
        // A form that failed leaves the question open: the status does not move to Obtained.
        EXPECT_EQ(consent.ConsentStatus(), FormConsentStatus::Required) << c.what;
    }

    settings_.consent = {};
    settings_.consent.updateFails = true;
    // The failed update still answers, which satisfies the check inside Updated, and its message
    // lands in lastError_.
    Updated();
    EXPECT_FALSE(lastError_.empty());
    EXPECT_EQ(platform::Services::consent().ConsentStatus(), FormConsentStatus::Unknown);

    settings_.consent.updateFails = false;
    settings_.consent.updateSilent = true;
    // Updated would fail here because it expects an answer, so the request is made by hand.
    Install();
    bool answered = false;
    platform::Services::consent().RequestInfoUpdate([&](const std::optional<FormError>&) { answered = true; });
    StepSeconds(15);
    EXPECT_FALSE(answered);
}

TEST_F(ConsentFormTest, ADesktopPresenterAnswersInsteadOfTheSettings) {
    struct Window : platform::FormPresenter {
        std::vector<platform::FormKind> shown;
        // Answers before returning, so the consent form has to cope with a callback that runs
        // inside its own call to Present.
        void Present(platform::FormKind kind, std::function<void(const platform::FormAnswer&)> answered) override {
            shown.push_back(kind);
            answered({true, false, ""});  // the player refuses at once
        }
    };
    platform::ConsentForm& consent = Updated();
    // The test keeps its share of the presenter to read the list of shown forms afterwards.
    auto window = std::make_shared<Window>();
    dynamic_cast<platform::SimulatedConsentForm&>(consent).SetPresenter(window);
    EXPECT_EQ(LoadAndShow(consent), "");
    // Begins as an error, so an untouched value is not taken for success, which empties it.
    std::optional<FormError> privacy = FormError{-1, "no answer"};
    consent.ShowPrivacyOptionsForm([&](std::optional<FormError> e) { privacy = std::move(e); });
    Step(2);
    EXPECT_FALSE(privacy);
    EXPECT_EQ(window->shown,
              (std::vector<platform::FormKind>{platform::FormKind::Consent, platform::FormKind::PrivacyOptions}));
    // The default settings would have granted all purposes, so the zeros prove that the
    // presenter's answer was used.
    EXPECT_EQ(Prefs().GetString("IABTCF_PurposeConsents"), "00000000000");
}

TEST_F(ConsentFormTest, ConsentLanguageIsOneTheFrameworkKnowsElseEnglish) {
    struct Case {
        const char* device;
        const char* language;
    };
    // The part after "-" or "_" is ignored and case does not matter. The codes iw, in, nb and fil
    // map to HE, ID, NO and TL; unknown, three-letter, non-ASCII and empty input falls back to EN.
    for (auto [device, language] :
         {Case{"pt-BR", "PT"}, Case{"de", "DE"}, Case{"sr-Latn-RS", "SR"}, Case{"zh_TW", "ZH"}, Case{"EN", "EN"},
          Case{"iw-IL", "HE"}, Case{"in", "ID"}, Case{"nb-NO", "NO"}, Case{"fil-PH", "TL"}, Case{"xx-YY", "EN"},
          Case{"zz", "EN"}, Case{"eng", "EN"}, Case{"\xc3\xa9", "EN"}, Case{"", "EN"}, Case{"-", "EN"}}) {
        EXPECT_EQ(platform::TcfString::ConsentLanguage(device), language) << device;
    }
}

// Answers around the day TCF 2.3 starts, in several languages, one after another on one device
// (so an older answer after a newer one must take the newer one's publisher keys away).
TEST_F(ConsentFormTest, EveryAnswerDecodesWithTheReferenceLibraryAsItsKeysSay) {
    struct Case {
        const char* form;
        DateTime when;
        const char* device;    // device language
        int policy;            // policy version, 5 from 2026-02-28 on
        const char* language;  // consent language in the string
    };
    // The first and third rows lie one second apart, 23:59:59 and 00:00:00, and get policy 4 and
    // 5. The sixth goes back to January after a December answer, which is the step that must
    // remove the publisher keys.
    const Case cases[] = {
        {"granted", At(2026, 2, 27, 23, 59, 59), "en-US", 4, "EN"},
        {"denied", At(2025, 6, 15, 13, 45, 10), "de-DE", 4, "DE"},
        {"granted", At(2026, 2, 28, 0, 0, 0), "pt-BR", 5, "PT"},
        {"denied", At(2026, 2, 28, 18, 30, 0), "xx-YY", 5, "EN"},
        {"granted", At(2026, 12, 29, 10, 11, 12), "iw-IL", 5, "HE"},
        {"granted", At(2026, 1, 5, 8, 0, 1), "zh_TW", 4, "ZH"},
        {"denied", At(2027, 3, 1, 12, 0, 0), "", 5, "EN"},
    };
    for (const Case& c : cases) {
        settings_.consent.form = c.form;
        settings_.device.language = c.device;
        SetNow(c.when);
        platform::ConsentForm& consent = Updated();
        // Stopping at the first failure keeps one snapshot for each row, so that decoded[i] and
        // cases[i] match below.
        ASSERT_EQ(LoadAndShow(consent), "") << c.form << " " << c.when.ToString();
        const TcfKeys& keys = written_.back();
        EXPECT_EQ(std::get<int>(keys.at("IABTCF_PolicyVersion")), c.policy) << c.when.ToString();
        EXPECT_EQ(keys.contains("IABTCF_PublisherConsent"), c.policy >= 5) << c.when.ToString();
    }

    // The key checks above need no decoder, so they have run even when the rest is skipped.
    if (!DecoderUsable()) GTEST_SKIP() << TcfDecoder::Missing();
    const std::vector<nlohmann::json>& decoded = Decoded();
    ASSERT_EQ(decoded.size(), std::size(cases));
    // The vendor ids that form answers disclose; a granted answer also consents to all of them.
    const std::vector<int> disclosed = {1, 2, 4, 8, 16, 32};
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const Case& c = cases[i];
        const nlohmann::json& d = decoded[i];
        const std::string row = std::string(c.form) + " at " + c.when.ToString() + " in \"" + c.device + "\"";
        ASSERT_FALSE(d.contains("error")) << row << ": " << d.dump();
        EXPECT_EQ(d["decoder"], "1.5.21") << row;
        const bool tcf23 = c.policy >= 5;
        const nlohmann::json segments = tcf23 ? nlohmann::json::array({"core", "vendorsDisclosed", "publisherTC"})
                                              : nlohmann::json::array({"core"});
        EXPECT_EQ(d["segments"], segments) << row;
        // The string keeps only the day: an answer at 23:59:59 on 2026-02-27 is stored as 00:00 of
        // that date.
        EXPECT_EQ(d["created"].get<std::int64_t>(), UnixMilliseconds(c.when.Date())) << row;
        EXPECT_EQ(d["policyVersion"], c.policy) << row;
        EXPECT_EQ(d["consentLanguage"], std::string(c.language)) << row;
        EXPECT_EQ(d["vendorsDisclosed"].get<std::vector<int>>(), tcf23 ? disclosed : std::vector<int>{}) << row;
        const bool granted = std::string_view(c.form) == "granted";
        EXPECT_EQ(d["vendorConsents"].get<std::vector<int>>(), granted ? disclosed : std::vector<int>{}) << row;
        EXPECT_EQ(d["purposeConsents"].get<std::vector<int>>().size(), granted ? 11u : 0u) << row;
        // Purposes 1 and 3 to 6 are absent even from a granted answer, since legitimate interest
        // may not cover them.
        const std::vector<int> legitimate = granted ? std::vector<int>{2, 7, 8, 9, 10, 11} : std::vector<int>{};
        EXPECT_EQ(d["purposeLegitimateInterests"].get<std::vector<int>>(), legitimate) << row;
    }
    // TearDown compares every field with the keys written beside each string.
}

// Choices no form answer makes (mixed purposes, sparse and high vendor ids) come out of the
// reference decoder as they went in.
TEST_F(ConsentFormTest, MixedChoicesDecodeAsEncoded) {
    platform::TcfChoices c;
    // Position n stands for purpose n + 1: true at 0, 2, 3, 6, 9 and 10 has to come back as
    // purposes 1, 3, 4, 7, 10 and 11.
    c.purposeConsents = {true, false, true, true, false, false, true, false, false, true, true};
    c.purposeLegitimateInterests = {false, true, false, false, false, false, true, false, true, false, false};
    c.specialFeatureOptIns = {false, true};
    c.vendorConsents = {3, 77, 700};
    c.vendorLegitimateInterests = {77};
    c.created = At(2026, 5, 4);
    c.cmpVersion = 7;
    c.vendorListVersion = 141;
    c.policyVersion = 5;
    c.language = "FR";
    c.publisherCountry = "DE";
    c.purposeOneTreatment = true;
    c.disclosedVendorsSegment = true;
    // Holds each vendor that has a choice above, plus 755, which is disclosed without any consent.
    c.disclosedVendors = {3, 77, 700, 755};
    c.publisherSegment = true;
    c.publisherConsents = {true, false, true};
    c.publisherLegitimateInterests = {false, true};
    const std::string tc = platform::TcfString::Encode(c);
    EXPECT_EQ(platform::TcfString::PurposeBits(tc), "101100100110000000000000");

    if (!DecoderUsable()) GTEST_SKIP() << TcfDecoder::Missing();
    const nlohmann::json d = TcfDecoder::Decode({tc}, temp_.path()).at(0);
    ASSERT_FALSE(d.contains("error")) << d.dump();
    // cmpId and consentScreen are not set above, so 300 and 1 are defaults. Lists of one element
    // go through json::array to make plain that an array is meant.
    const nlohmann::json expected = {
        {"segments", {"core", "vendorsDisclosed", "publisherTC"}},
        {"version", 2},
        {"created", UnixMilliseconds(c.created)},
        {"lastUpdated", UnixMilliseconds(c.created)},
        {"cmpId", 300},
        {"cmpVersion", 7},
        {"consentScreen", 1},
        {"consentLanguage", "FR"},
        {"vendorListVersion", 141},
        {"policyVersion", 5},
        {"isServiceSpecific", true},
        {"useNonStandardTexts", false},
        {"purposeOneTreatment", true},
        {"publisherCountryCode", "DE"},
        {"specialFeatureOptins", nlohmann::json::array({2})},
        {"purposeConsents", {1, 3, 4, 7, 10, 11}},
        {"purposeLegitimateInterests", {2, 7, 9}},
        {"vendorConsents", {3, 77, 700}},
        {"vendorLegitimateInterests", nlohmann::json::array({77})},
        {"publisherRestrictions", 0},
        {"vendorsDisclosed", {3, 77, 700, 755}},
        {"publisherConsents", {1, 3}},
        {"publisherLegitimateInterests", nlohmann::json::array({2})},
        {"numCustomPurposes", 0},
    };
    // Walks the expected fields only, so anything else the decoder prints is not compared.
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(d[name], value) << name;
}
