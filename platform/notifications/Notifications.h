#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/DateTime.h"
#include "platform/Dispatcher.h"
#include "platform/PlatformSettings.h"

namespace platform {

enum class Importance { Low, Default, High };

/// A notification channel of the app.
struct NotificationChannel {
    std::string id, name, description;
    Importance importance = Importance::Default;
    bool operator==(const NotificationChannel&) const = default;
};

enum class NotificationStyle { None, BigText };

/// One local notification.
struct Notification {
    std::string title, text;
    std::string smallIcon, largeIcon;  ///< Icon resource names.
    NotificationStyle style = NotificationStyle::None;
    bool autoCancel = true;     ///< Dismissed when tapped.
    engine::DateTime fireTime;  ///< Local time it is delivered.
    bool operator==(const Notification&) const = default;
};

/// A notification waiting for its fire time.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
    bool operator==(const ScheduledNotification&) const = default;
};

/// The phone's local notifications.
class Notifications {
public:
    static constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    virtual ~Notifications() = default;
    /// Registers (or updates) a channel; channels stay across runs, as on the phone.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// True when the user has granted `permission` (always below API level 33, where the
    /// notification permission does not exist).
    [[nodiscard]] virtual bool HasUserAuthorizedPermission(std::string_view permission) const = 0;
    /// Called on the main thread with whether the permission is granted once the player answered.
    using PermissionResult = std::function<void(bool granted)>;
    /// Shows the permission prompt; the answer arrives later (or never, if the player ignores it)
    /// and is handed to `onResult`. Without a prompt to show (granted or refused before, or no such
    /// permission at this API level) `onResult` gets the standing answer at the next frame.
    virtual void RequestUserPermission(std::string_view permission, PermissionResult onResult = {}) = 0;
    /// Schedules `notification` on `channel`; its id, or ErrorCode::InvalidArgument when the
    /// channel is unknown or the permission is missing.
    virtual engine::Result<int> SendNotification(const Notification& notification, const std::string& channel) = 0;
    /// Cancels every scheduled notification not yet delivered.
    virtual void CancelAllScheduledNotifications() = 0;
    /// The notifications still waiting, in scheduling order (delivered ones are gone).
    virtual std::vector<ScheduledNotification> Scheduled() = 0;

    static Notifications& Service();
    static void SetService(std::shared_ptr<Notifications> service);
};

/// The notifications of this build: channels, the permission answer and the schedule are kept in
/// "notifications.json" in the data folder (rewritten atomically on each change); a notification
/// whose fire time has passed on the game's clock counts as delivered. The permission prompt is
/// answered from the settings after the player's answer time ("unanswered": never).
class SimulatedNotifications : public Notifications {
public:
    static constexpr std::string_view kFileName = "notifications.json";
    explicit SimulatedNotifications(NotificationSettings settings = {}, int apiLevel = DeviceSettings().apiLevel);

    void RegisterChannel(const NotificationChannel& channel) override;
    [[nodiscard]] bool HasUserAuthorizedPermission(std::string_view permission) const override;
    void RequestUserPermission(std::string_view permission, PermissionResult onResult = {}) override;
    engine::Result<int> SendNotification(const Notification& notification, const std::string& channel) override;
    void CancelAllScheduledNotifications() override;
    std::vector<ScheduledNotification> Scheduled() override;

    const std::vector<NotificationChannel>& channels() {
        Load();
        return channels_;
    }
    /// Called for each notification as it is delivered (the desktop program shows a banner).
    void SetDeliveredListener(std::function<void(const ScheduledNotification&)> listener) {
        delivered_ = std::move(listener);
    }
    [[nodiscard]] int promptsShown() const { return prompts_; }

private:
    void Load();
    void Save() const;
    void Deliver();
    NotificationSettings settings_;
    int apiLevel_;
    bool loaded_ = false;
    std::function<void(const ScheduledNotification&)> delivered_;
    std::string permission_;  ///< "", "granted" or "denied"
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1, prompts_ = 0;
    Lifetime life_;
};

}  // namespace platform
