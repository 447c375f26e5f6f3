/*
 * Draws the overlays a phone's services would put over the game, using ImGui: a sample ad, a
 * consent form, the mediation debugger, notification banners and developer tools. Attach hands the
 * presenters and listeners to the current services; those calls store a request in ad_, form_ or
 * banners_, and Draw shows it on later frames until the player or a timer ends it. Results go back
 * through the callbacks stored with each request. Attach has to run again after a service is
 * replaced, and Draw belongs inside an ImGui frame.
 */
#include "desktop/PhoneOverlays.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <imgui.h>

#include "engine/math/DateTime.h"
#include "platform/Dispatcher.h"
#include "platform/Services.h"

extern char** environ;

namespace sniper {

// The ad on screen: its countdown and what the player did.
struct PhoneOverlays::Ad : platform::AdPresenter {
    // Everything needed to run one ad to its end; left counts down in seconds, and tapped makes
    // the click report go out once at most.
    struct Showing {
        platform::AdFormat format;
        platform::AdInfo info;
        double left = 0;
        std::function<void()> clicked;
        std::function<void(const platform::AdViewing&)> closed;
        bool tapped = false;
    };
    // Empty means no ad is up. Draw and covering both go by this alone.
    std::optional<Showing> showing;
    // Stores the request and returns at once; Draw does the showing. An ad already stored is
    // replaced.
    void Present(platform::AdFormat format, const platform::AdInfo& info, double seconds, std::function<void()> clicked,
                 std::function<void(const platform::AdViewing&)> closed) override {
        showing = Showing{format, info, seconds, std::move(clicked), std::move(closed)};
    }
};

// The consent or privacy-options form waiting for the player's choice.
struct PhoneOverlays::Form : platform::FormPresenter {
    struct Open {
        platform::FormKind kind;
        std::function<void(const platform::FormAnswer&)> answered;
    };
    std::optional<Open> open;
    // As with ads, the request just waits here for Draw, and answered is kept until a button is
    // pressed.
    void Present(platform::FormKind kind, std::function<void(const platform::FormAnswer&)> answered) override {
        open = Open{kind, std::move(answered)};
    }
};

// Both presenters exist from construction on, so covering and Draw dereference them without a null
// check.
PhoneOverlays::PhoneOverlays() : ad_(std::make_shared<Ad>()), form_(std::make_shared<Form>()) {}

namespace {
// Null when the current ad service is of another class. It is looked up on every call because the
// service can be replaced.
platform::SimulatedAdMediation* SimulatedAds() {
    return dynamic_cast<platform::SimulatedAdMediation*>(&platform::Services::ads());
}

// The mediation service's debugger screen, full size as on the phone, until its close button.
void DrawMediationDebugger(platform::SimulatedAdMediation& ads, ImVec2 screen) {
    const platform::MediationDebuggerScreen view = ads.DebuggerScreen();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(screen);
    ImGui::SetNextWindowBgAlpha(0.95f);
    ImGui::Begin("Mediation debugger", nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::Text("SDK %s, consent %s, network %s", view.initialised ? "initialised" : "not initialised",
                view.consent ? "given" : "not given", view.network.c_str());
    ImGui::Separator();
    if (view.units.empty()) ImGui::TextUnformatted("No ad unit asked for yet.");
    // EndTable may be called only when BeginTable returned true, hence its place inside this
    // block.
    if (!view.units.empty() && ImGui::BeginTable("units", 4, ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg)) {
        for (const char* title : {"Format", "Unit", "State", "Last error"}) ImGui::TableSetupColumn(title);
        ImGui::TableHeadersRow();
        for (const platform::MediationDebuggerScreen::Unit& u : view.units) {
            ImGui::TableNextRow();
            for (const std::string* cell : {&u.format, &u.unit, &u.state, &u.lastError}) {
                ImGui::TableNextColumn();
                // The fixed "%s" keeps a percent sign in the text from being read as a format.
                ImGui::TextWrapped("%s", cell->c_str());
            }
        }
        ImGui::EndTable();
    }
    ImGui::Separator();
    ImGui::TextUnformatted("Recent errors");
    if (view.errors.empty()) ImGui::TextUnformatted("none");
    for (const std::string& e : view.errors) ImGui::TextWrapped("%s", e.c_str());
    ImGui::Spacing();
    if (ImGui::Button("Close", {120, 36})) ads.HideMediationDebugger();
    ImGui::End();
}
}  // namespace

// True while an ad, a form or the debugger is up. Banners and the developer window do not count.
bool PhoneOverlays::covering() const {
    const platform::SimulatedAdMediation* ads = SimulatedAds();
    return ad_->showing.has_value() || form_->open.has_value() || (ads != nullptr && ads->debuggerOpen());
}

// The address travels as one argument with no shell in between, so characters such as & reach
// xdg-open unchanged.
engine::Result<void> PhoneOverlays::OpenUrl(const std::string& url) {
    // The device service has already refused anything but http, https and market addresses.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number directly, with 0 for success, and does not report
    // through errno.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return engine::Fail(engine::ErrorCode::Failed, "xdg-open is not installed; open " + url + " by hand");
    // Reap it without waiting for the browser.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return engine::Ok();
}

// Compares each service's address with the one seen last, so repeated calls do nothing until a
// service is replaced.
void PhoneOverlays::Attach() {
    platform::AdMediation& ads = platform::Services::ads();
    if (attachedAds_ != &ads) {
        // In scripted mode no presenter is set, yet the address below is still recorded. Clearing
        // scripted later therefore has no effect until the service changes.
        if (auto* s = SimulatedAds(); s && !scripted) s->SetPresenter(ad_);
        attachedAds_ = &ads;
    }
    platform::ConsentForm& consent = platform::Services::consent();
    if (attachedConsent_ != &consent) {
        if (auto* s = dynamic_cast<platform::SimulatedConsentForm*>(&consent); s && !scripted) s->SetPresenter(form_);
        attachedConsent_ = &consent;
    }
    platform::Device& device = platform::Services::device();
    if (attachedDevice_ != &device) {
        if (auto* s = dynamic_cast<platform::SimulatedDevice*>(&device)) s->SetUrlOpener(&PhoneOverlays::OpenUrl);
        attachedDevice_ = &device;
    }
    platform::Notifications& notes = platform::Services::notifications();
    if (attachedNotifications_ != &notes) {
        // The listener captures this, so the object must stay alive and in place for as long as
        // the service may call it.
        if (auto* s = dynamic_cast<platform::SimulatedNotifications*>(&notes))
            s->SetDeliveredListener([this](const platform::ScheduledNotification& n) {
                banners_.push_back({n.notification.title, n.notification.text});
            });
        attachedNotifications_ = &notes;
    }
}

// Adds its widgets to the window the caller has open. It also moves a pending test ad forward, one
// step a frame.
void PhoneOverlays::DrawServiceButtons() {
    using platform::AdFormat;
    platform::AdMediation& ads = platform::Services::ads();
    static const std::string kUnit = "developer-test";
    // Only notes the wish; the block below the buttons loads and shows the ad over later frames.
    // Pressing either button again replaces the pending format and restarts the wait.
    auto testAd = [&](AdFormat format) {
        if (!ads.IsInitialized()) {
            ads.SetSdkKey(platform::Services::settings().keys.adSdkKey);
            ads.InitializeSdk();
        }
        pendingAd_ = static_cast<int>(format);
        adWait_ = 0;
        devStatus_ = "loading a test ad";
    };
    if (ImGui::Button("Rewarded ad")) testAd(AdFormat::Rewarded);
    ImGui::SameLine();
    if (ImGui::Button("Interstitial")) testAd(AdFormat::Interstitial);
    // pendingAd_ is -1 when nothing is wanted. adWait_ is 0 until the load has been requested,
    // then counts frames from 1. Readiness is tested first, so an ad that is already loaded shows
    // without another request.
    if (pendingAd_ >= 0 && ads.IsInitialized()) {
        const auto format = static_cast<AdFormat>(pendingAd_);
        if (ads.IsReady(format, kUnit)) {
            ads.Show(format, kUnit);
            pendingAd_ = -1;
            devStatus_.clear();
        } else if (adWait_ == 0) {
            ads.Load(format, kUnit);
            // The count starts at 1 so that the load is not requested again; the 600th frame after
            // this one brings it to 601 and gives up.
            adWait_ = 1;
        } else if (++adWait_ > 600) {  // ten seconds of frames
            devStatus_ = "no test ad filled (see the ads settings)";
            pendingAd_ = -1;
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Mediation debugger")) ads.ShowMediationDebugger();
    if (ImGui::Button("Consent form")) {
        // Three steps in sequence, each started by the callback of the one before: update the
        // consent information, load the form, show it. An error in either of the first two ends
        // the chain and appears in devStatus_.
        platform::Services::consent().RequestInfoUpdate([this](std::optional<platform::FormError> error) {
            if (error) {
                devStatus_ = "consent update: " + error->message;
                return;
            }
            platform::Services::consent().LoadConsentForm(
                [this](const std::shared_ptr<platform::LoadedConsentForm>& form,
                       std::optional<platform::FormError> why) {
                    if (why)
                        devStatus_ = "consent form: " + why->message;
                    else if (form)
                        form->Show([](const std::optional<platform::FormError>&) {});
                });
        });
    }
    ImGui::SameLine();
    if (ImGui::Button("Privacy options")) {
        platform::Services::consent().ShowPrivacyOptionsForm([this](std::optional<platform::FormError> error) {
            if (error) devStatus_ = "privacy options: " + error->message;
        });
    }
    ImGui::SameLine();
    if (ImGui::Button("Notification")) {
        platform::Notifications& n = platform::Services::notifications();
        if (!n.HasUserAuthorizedPermission(platform::Notifications::kPostNotifications))
            n.RequestUserPermission(platform::Notifications::kPostNotifications);  // the player's answer comes later
        // Registered before sending because SendNotification names this channel by its id,
        // "developer".
        n.RegisterChannel({"developer", "Developer", "Test notifications", platform::Importance::Default});
        platform::Notification note;
        note.title = "Sniper";
        note.text = "A test notification from the developer tools.";
        note.fireTime = engine::DateTime::Now().AddSeconds(2);
        auto id = n.SendNotification(note, "developer");
        // A refused notification puts its error message on screen in place of the confirmation.
        devStatus_ = id ? "notification in 2 s" : id.message();
    }
    if (!devStatus_.empty()) ImGui::TextWrapped("%s", devStatus_.c_str());
}

// Call it once a frame, with the seconds since the last one and the screen size in pixels. Each
// overlay is drawn independently, so several can be up together.
void PhoneOverlays::Draw(double seconds, int width, int height) {
    // Notifications whose time has come are delivered (and shown) about once a second.
    sincePoll_ += seconds;
    // The remainder is dropped, so a frame that took 3 s polls once and not three times.
    if (sincePoll_ >= 1.0) {
        sincePoll_ = 0;
        (void)platform::Services::notifications().Scheduled();
    }
    const ImVec2 screen(static_cast<float>(width), static_cast<float>(height));
    const ImGuiWindowFlags bare =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

    if (ad_->showing) {
        // A reference into the optional: it is dead after the reset below, so whatever the
        // callback needs is taken out first.
        Ad::Showing& ad = *ad_->showing;
        ad.left = std::max(0.0, ad.left - seconds);
        const bool rewarded = ad.format == platform::AdFormat::Rewarded;
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(screen);
        ImGui::SetNextWindowBgAlpha(0.92f);
        ImGui::Begin("##ad", nullptr, bare);
        ImGui::Text("Ad - %s", ad.info.networkName.c_str());
        ImGui::SameLine(screen.x - 70);
        // An interstitial can be closed once its countdown is over; a rewarded ad at any time.
        const bool canClose = rewarded || ad.left <= 0;
        // A disabled button never reports a press, so close stays false until closing is allowed.
        ImGui::BeginDisabled(!canClose);
        const bool close = ImGui::Button(" X ##close", {50, 30});
        ImGui::EndDisabled();
        ImGui::SetCursorPos({screen.x * 0.5f - 110, screen.y * 0.4f});
        // The button can be pressed repeatedly, but only the first press calls clicked.
        if (ImGui::Button("This is a sample advertisement.\n      Tap to learn more.", {220, 80}) && !ad.tapped) {
            ad.tapped = true;
            if (ad.clicked) ad.clicked();
        }
        ImGui::SetCursorPos({screen.x * 0.5f - 110, screen.y * 0.4f + 100});
        // Rounding up keeps the label from reading 0 while time is left: 0.2 s shows as 1.
        if (ad.left > 0)
            ImGui::Text(rewarded ? "Reward in %d s (closing now pays nothing)" : "Close in %d s",
                        static_cast<int>(std::ceil(ad.left)));
        else
            ImGui::Text(rewarded ? "Reward earned: close the ad" : "You can close the ad");
        ImGui::End();
        if (close) {
            // The ad is cleared before closed runs, because that callback may present the next ad
            // and a later reset would wipe it out.
            auto closed = std::move(ad.closed);
            // The first value tells whether the countdown finished: a rewarded ad closed with 3 s
            // left reports false.
            const platform::AdViewing viewing{ad.left <= 0, ad.tapped};
            ad_->showing.reset();
            if (closed) closed(viewing);
        }
    }

    if (form_->open) {
        const bool consent = form_->open->kind == platform::FormKind::Consent;
        // The pivot of 0.5, 0.5 places the window's centre, not its corner, at the middle of the
        // screen.
        ImGui::SetNextWindowPos({screen.x * 0.5f, screen.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
        // A screen 360 wide gives a form of 340, one 800 wide gives 420. Height 0 lets ImGui fit
        // the text.
        ImGui::SetNextWindowSize({std::min(screen.x - 20, 420.0f), 0});
        ImGui::Begin(consent ? "Your privacy" : "Privacy options", nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::TextWrapped(consent ? "This game and its partners use data from your device to show ads and measure "
                                     "how the game is played. You can change your choice later in the settings."
                                   : "Choose whether this game and its partners may use data from your device for "
                                     "ads and measurement.");
        // Stays empty on frames without a press, which keeps "no answer yet" apart from a refusal.
        std::optional<bool> granted;
        if (ImGui::Button(consent ? "Consent" : "Accept all")) granted = true;
        ImGui::SameLine();
        if (ImGui::Button(consent ? "Do not consent" : "Reject all")) granted = false;
        ImGui::End();
        if (granted) {
            // Moved out before the reset destroys it; the posted lambda then holds its own copy,
            // so the form can close now and answer later.
            auto answered = std::move(form_->open->answered);
            form_->open.reset();
            platform::FormAnswer answer;
            answer.granted = *granted;
            // The answer reaches the game at the next frame boundary, as the form service posts it.
            platform::Dispatcher::After(0, [answered, answer] { answered(answer); });
        }
    }

    if (platform::SimulatedAdMediation* ads = SimulatedAds(); ads != nullptr && ads->debuggerOpen())
        DrawMediationDebugger(*ads, screen);

    if (!banners_.empty()) {
        // One banner shows at a time. Only the front one loses time, so those behind it keep their
        // full duration.
        Banner& b = banners_.front();
        ImGui::SetNextWindowPos({10, 10});
        ImGui::SetNextWindowSize({screen.x - 20, 0});
        ImGui::Begin("##banner", nullptr, bare | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::TextUnformatted(b.title.c_str());
        ImGui::TextWrapped("%s", b.text.c_str());
        ImGui::End();
        b.left -= seconds;
        // pop_front destroys the banner that b refers to, so nothing may use b after this.
        if (b.left <= 0) banners_.pop_front();
    }

    if (devTools) {
        // Position and size apply only when ImGui has no saved state for this window, so the user
        // can move and resize it.
        ImGui::SetNextWindowPos({10, screen.y - 290}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({330, 280}, ImGuiCond_FirstUseEver);
        // Begin returns false while the window is collapsed, which skips the contents and also
        // pauses a pending test ad. End is still required in that case. The close button clears
        // devTools through the pointer.
        if (ImGui::Begin("Developer tools (F1)", &devTools)) {
            if (drawDevTools) drawDevTools();
            DrawServiceButtons();
        }
        ImGui::End();
    }
}

}  // namespace sniper
