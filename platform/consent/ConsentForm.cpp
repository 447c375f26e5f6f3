/*
 * Runs a consent form from region check to stored answer. RequestInfoUpdate has to succeed first,
 * as it sets the status that LoadConsentForm and ShowPrivacyOptionsForm depend on. A loaded form's
 * Show and the privacy-options form then meet in Present, which asks the presenter for the answer.
 * WriteAnswer turns that answer into the IABTCF_* preferences, and a later update finds the stored
 * string there and reports Obtained without a new form.
 */
#include "platform/consent/ConsentForm.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/math/DateTime.h"
#include "platform/ServiceSlot.h"
#include "platform/consent/TcfString.h"
#include "platform/device/Device.h"

namespace platform {

using Slot = ServiceSlot<ConsentForm, SimulatedConsentForm>;
ConsentForm& ConsentForm::Service() { return Slot::Get(); }
void ConsentForm::SetService(std::shared_ptr<ConsentForm> service) { Slot::Set(std::move(service)); }

namespace {

// The vendors the game's ad and analytics partners are registered as.
const std::vector<int> kVendors = {1, 2, 4, 8, 16, 32};

// Reset removes exactly these keys, so a key newly written by WriteAnswer has to be added here or
// it will outlive a reset.
const char* kTcfKeys[] = {"IABTCF_CmpSdkID",
                          "IABTCF_CmpSdkVersion",
                          "IABTCF_PolicyVersion",
                          "IABTCF_gdprApplies",
                          "IABTCF_PublisherCC",
                          "IABTCF_PurposeOneTreatment",
                          "IABTCF_UseNonStandardTexts",
                          "IABTCF_TCString",
                          "IABTCF_VendorConsents",
                          "IABTCF_VendorLegitimateInterests",
                          "IABTCF_PurposeConsents",
                          "IABTCF_PurposeLegitimateInterests",
                          "IABTCF_SpecialFeaturesOptIns",
                          "IABTCF_PublisherConsent",
                          "IABTCF_PublisherLegitimateInterests",
                          "IABTCF_PublisherCustomPurposesConsents",
                          "IABTCF_PublisherCustomPurposesLegitimateInterests"};
const char* kPublisherKeys[] = {"IABTCF_PublisherConsent", "IABTCF_PublisherLegitimateInterests",
                                "IABTCF_PublisherCustomPurposesConsents",
                                "IABTCF_PublisherCustomPurposesLegitimateInterests"};

// A Loaded form shows once, through the service that loaded it.
class SimulatedLoadedForm : public LoadedConsentForm {
public:
    SimulatedLoadedForm(SimulatedConsentForm* owner, std::weak_ptr<int> alive)
        : owner_(owner), alive_(std::move(alive)) {}
    void Show(std::function<void(std::optional<FormError>)> done) override {
        // owner_ is a plain pointer and may be used only while alive_ has not expired. The refusal
        // goes straight to the Dispatcher, without the owner's Lifetime, so it can be delivered
        // after the service is gone.
        if (shown_ || alive_.expired()) {
            const char* why = shown_ ? "this form was shown already; load a new one" : "the consent service is gone";
            Dispatcher::After(0, [why, done = std::move(done)] {
                if (done) done(FormError{3, why});
            });
            return;
        }
        // Set before Present, so the form is used up even if Present reports an error; another try
        // needs a new load.
        shown_ = true;
        owner_->Present(FormKind::Consent, std::move(done));
    }

private:
    SimulatedConsentForm* owner_;
    std::weak_ptr<int> alive_;
    bool shown_ = false;
};

// "1" / "0" per id from 1, as the IABTCF_* keys spell a field.
std::string FlagBits(const std::vector<bool>& flags) {
    // The first flag is id 1: true, false, true gives "101".
    std::string s;
    for (bool on : flags) s += on ? '1' : '0';
    return s;
}

// One place per vendor the form discloses, so a refusal has as many places as a consent.
std::string VendorBits(const std::vector<int>& ids) {
    std::string s;
    // The length comes from the last entry of kVendors, so that list must stay in ascending order.
    // With 32 at its end, ids 1 and 4 give "1001" followed by 28 zeros.
    for (int id = 1; id <= kVendors.back(); ++id) s += std::find(ids.begin(), ids.end(), id) != ids.end() ? '1' : '0';
    return s;
}

}  // namespace

void SettingsFormPresenter::Present(FormKind, std::function<void(const FormAnswer&)> answered) {
    FormAnswer answer;
    if (settings_.form == "show-fails") {
        answer.shown = false;
        answer.error = "the form could not be presented";
    } else {
        // Any setting other than "granted" that gets this far counts as a refusal.
        answer.granted = settings_.form == "granted";
    }
    Dispatcher::After(answer.shown ? settings_.answerSeconds : 0, life_.Guard([answer, answered = std::move(answered)] {
        if (answered) answered(answer);
    }));
}

SimulatedConsentForm::SimulatedConsentForm(ConsentSettings settings, SharedPreferences* prefs)
    : settings_(std::move(settings)), prefs_(prefs), presenter_(std::make_shared<SettingsFormPresenter>(settings_)) {}

SharedPreferences& SimulatedConsentForm::Prefs() {
    // Looked up on each call, so a Device service replaced later is picked up. Preferences passed
    // to the constructor must outlive this object.
    return prefs_ ? *prefs_ : Device::Service().DefaultSharedPreferences();
}

void SimulatedConsentForm::SetPresenter(std::shared_ptr<FormPresenter> presenter) {
    presenter_ = presenter ? std::move(presenter) : std::make_shared<SettingsFormPresenter>(settings_);
}

void SimulatedConsentForm::RequestInfoUpdate(std::function<void(std::optional<FormError>)> done) {
    if (settings_.updateSilent) return;  // as set: the answer never comes
    // Connectivity is read when the call is made, not when the answer is due.
    const bool offline = engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable;
    Dispatcher::After(settings_.updateLatency, life_.Guard([this, offline, done = std::move(done)] {
        // A failed update returns before any state changes, so the results of an earlier good
        // update stay valid.
        if (offline || settings_.updateFails) {
            if (done)
                done(FormError{2, offline ? "no network connection" : "the consent information could not be updated"});
            return;
        }
        updated_ = true;
        // In region "eea" without a stored string, the status becomes Required; with one,
        // Obtained. Elsewhere both the form and the privacy options are NotRequired and
        // gdprApplies is 0, even if a string is stored.
        const bool eea = settings_.region == "eea";
        SharedPreferences& prefs = Prefs();
        prefs.PutInt("IABTCF_gdprApplies", eea ? 1 : 0);
        prefs.Commit();
        if (!eea)
            status_ = FormConsentStatus::NotRequired;
        else
            status_ = prefs.Contains("IABTCF_TCString") ? FormConsentStatus::Obtained : FormConsentStatus::Required;
        privacy_ = eea ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
        if (done) done(std::nullopt);
    }));
}

void SimulatedConsentForm::LoadConsentForm(
    std::function<void(std::shared_ptr<LoadedConsentForm>, std::optional<FormError>)> done) {
    std::optional<FormError> error;
    // Checked first because the status means nothing before an update. Obtained is not turned
    // away, so the form can be loaded again after an answer. Errors skip the load latency.
    if (!updated_)
        error = FormError{1, "request the consent information before loading the form"};
    else if (status_ == FormConsentStatus::NotRequired)
        error = FormError{1, "no form: consent is not required here"};
    else if (settings_.form == "load-fails")
        error = FormError{2, "the consent form could not be loaded"};
    else if (engine::io::Reachability::Get() == engine::io::NetworkReachability::NotReachable)
        error = FormError{2, "no network connection"};
    Dispatcher::After(error ? 0 : settings_.loadLatency, life_.Guard([this, error, done = std::move(done)] {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::make_shared<SimulatedLoadedForm>(this, life_.Watch()), std::nullopt);
    }));
}

void SimulatedConsentForm::ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> done) {
    // Unknown is refused too, so this call also needs a finished update. No load step is needed.
    if (privacy_ != PrivacyOptionsRequirement::Required) {
        Dispatcher::After(0, life_.Guard([done = std::move(done)] {
            if (done)
                done(FormError{1, "privacy options are not required here; check PrivacyOptionsRequirementStatus"});
        }));
        return;
    }
    Present(FormKind::PrivacyOptions, std::move(done));
}

void SimulatedConsentForm::Present(FormKind kind, std::function<void(std::optional<FormError>)> done) {
    if (showing_) {
        Dispatcher::After(0, life_.Guard([done = std::move(done)] {
            if (done) done(FormError{4, "another form is on screen"});
        }));
        return;
    }
    // Set before the presenter is called: if it answered at once, setting the flag afterwards
    // would leave it on with no form on screen.
    showing_ = true;
    // Only this callback clears showing_, so a presenter has to answer even when it could not show
    // the form; otherwise later forms are refused.
    presenter_->Present(kind, life_.Guard([this, done = std::move(done)](const FormAnswer& answer) {
        // Cleared before `done`, so that `done` itself may open another form.
        showing_ = false;
        if (!answer.shown) {
            if (done) done(FormError{5, answer.error});
            return;
        }
        // The keys are written before the status changes and `done` runs, so a caller can read the
        // new strings from `done`. A refusal also ends as Obtained: the status says that an answer
        // exists, not which one.
        WriteAnswer(answer.granted);
        status_ = FormConsentStatus::Obtained;
        if (done) done(std::nullopt);
    }));
}

void SimulatedConsentForm::WriteAnswer(bool granted) {
    const TcfChoices choices =
        TcfString::ForAnswer(granted, kVendors, engine::DateTime::UtcNow(), Device::Service().DefaultLocale().language);
    // Every key below restates a field of the string, so a reader of either sees the same answer.
    SharedPreferences& p = Prefs();
    p.PutInt("IABTCF_CmpSdkID", choices.cmpId);
    p.PutInt("IABTCF_CmpSdkVersion", choices.cmpVersion);
    p.PutInt("IABTCF_PolicyVersion", choices.policyVersion);
    p.PutInt("IABTCF_gdprApplies", 1);
    p.PutString("IABTCF_PublisherCC", choices.publisherCountry);
    p.PutInt("IABTCF_PurposeOneTreatment", choices.purposeOneTreatment ? 1 : 0);
    p.PutInt("IABTCF_UseNonStandardTexts", choices.nonStandardTexts ? 1 : 0);
    // This key is the one RequestInfoUpdate looks for to tell that the player has already
    // answered.
    p.PutString("IABTCF_TCString", TcfString::Encode(choices));
    p.PutString("IABTCF_VendorConsents", VendorBits(choices.vendorConsents));
    p.PutString("IABTCF_VendorLegitimateInterests", VendorBits(choices.vendorLegitimateInterests));
    p.PutString("IABTCF_PurposeConsents", FlagBits(choices.purposeConsents));
    p.PutString("IABTCF_PurposeLegitimateInterests", FlagBits(choices.purposeLegitimateInterests));
    p.PutString("IABTCF_SpecialFeaturesOptIns", FlagBits(choices.specialFeatureOptIns));
    // The publisher's keys come from the publisher TC segment: without it they are absent.
    for (const char* key : kPublisherKeys) p.Remove(key);
    if (choices.publisherSegment) {
        p.PutString("IABTCF_PublisherConsent", FlagBits(choices.publisherConsents));
        p.PutString("IABTCF_PublisherLegitimateInterests", FlagBits(choices.publisherLegitimateInterests));
        p.PutString("IABTCF_PublisherCustomPurposesConsents", "");
        p.PutString("IABTCF_PublisherCustomPurposesLegitimateInterests", "");
    }
    p.Commit();
    engine::Log::Info(std::string("[consent] form answered: ") + (granted ? "granted" : "denied"));
}

void SimulatedConsentForm::Reset() {
    SharedPreferences& p = Prefs();
    // With the stored string gone, the next update in region "eea" gives Required again. Until
    // that update succeeds, LoadConsentForm answers with an error because updated_ is false.
    for (const char* key : kTcfKeys) p.Remove(key);
    p.Commit();
    status_ = FormConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirement::Unknown;
    updated_ = false;
}

}  // namespace platform
