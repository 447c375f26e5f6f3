#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Result.h"
#include "platform/ads/AdMediation.h"
#include "platform/consent/ConsentForm.h"

namespace sniper {

/// The phone's services as the player meets them, drawn with Dear ImGui over the game: a shown
/// ad as a full-screen overlay with its countdown and a close button (a rewarded ad closed before
/// the countdown ends pays nothing), the consent and privacy-options forms as windows with their
/// choices, delivered notifications as banners, and the developer window when its switch is on.
/// Attach puts the presenters into the installed services (again whenever they were made afresh).
class PhoneOverlays {
public:
    PhoneOverlays();
    /// Hands the presenters, URL opener and banner listener to the services now in use.
    void Attach();
    /// Draws inside an ImGui frame; `seconds` of real time since the last call.
    void Draw(double seconds, int width, int height);
    /// True while an ad or a form covers the game (its input goes to the overlay).
    [[nodiscard]] bool covering() const;
    bool devTools = false;  ///< The developer window's switch (F1).
    /// A scripted run (--input): ads and forms answer from the settings, as headless, so the
    /// script plays the same game; the window's own screens for them stay away.
    bool scripted = false;
    std::function<void()> drawDevTools;  ///< Fills the developer window.

    /// Developer actions: meet each service as a player would (a test ad, the forms, a notification).
    void DrawServiceButtons();

    /// Opens an address with the desktop's opener (xdg-open), never through a shell; ErrorCode::Failed
    /// when there is no opener.
    static engine::Result<void> OpenUrl(const std::string& url);

private:
    struct Ad;
    struct Form;
    struct Banner {
        std::string title, text;
        double left = 4;  ///< Seconds on screen.
    };
    std::shared_ptr<Ad> ad_;
    std::shared_ptr<Form> form_;
    std::deque<Banner> banners_;
    std::string devStatus_;
    int pendingAd_ = -1;  ///< Format of a test ad waiting for its load, -1 when none.
    int adWait_ = 0;      ///< Frames since the test ad's load was asked for.
    double sincePoll_ = 0;
    const void* attachedAds_ = nullptr;
    const void* attachedConsent_ = nullptr;
    const void* attachedDevice_ = nullptr;
    const void* attachedNotifications_ = nullptr;
};

}  // namespace sniper
