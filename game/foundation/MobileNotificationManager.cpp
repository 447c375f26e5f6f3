/*
 * Schedules a few reminders that call the player back after days of absence. Start registers the
 * channel, settles the permission and fills the reminder list, then leaves the rest to a routine.
 * The permission flag links the two halves: the request sets it, at once or when the player
 * answers, and the routine waits for it. Scheduling first cancels what earlier runs left, so the
 * delays count afresh.
 */
#include "game/foundation/MobileNotificationManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/DateTime.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/notifications/Notifications.h"

ENGINE_REGISTER_CLASS(MobileNotificationManager)

namespace {
constexpr int kPermissionApiLevel = 33;
constexpr const char* kTag = "MobileNotificationManager ";
}  // namespace

// The object has to outlive scene changes, since the routine and the permission answer may come
// after the first scene is left.
void MobileNotificationManager::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void MobileNotificationManager::Start() {
    engine::Log::Info(std::string(kTag) + "Initializing notifications...");
    SetupNotificationChannels();
    engine::Log::Info(std::string(kTag) + "Android notification channel created");
    RequestNotificationPermission();
    SetTextMessage();
    StartCoroutine(ScheduleWhenAllowed());
}

void MobileNotificationManager::SetupNotificationChannels() {
    platform::Services::notifications().RegisterChannel({kChannel, "Return Notifications",
                                                         "Notifications for when you should return to the game",
                                                         platform::Importance::High});
}

void MobileNotificationManager::RequestNotificationPermission() {
    engine::Log::Info(std::string(kTag) + "Requesting notification permission...");
    platform::Notifications& service = platform::Services::notifications();
    const std::string_view permission = platform::Notifications::kPostNotifications;
    // Level 33 is Android 13, the first with a runtime permission for notifications: 32 counts as
    // granted without asking, 33 goes on to the checks below.
    if (GetAndroidSDKVersion() < kPermissionApiLevel) {
        notificationPermissionGranted = true;
        engine::Log::Info(std::string(kTag) + "Android version < 13, no permission required");
        return;
    }
    if (service.HasUserAuthorizedPermission(permission)) {
        notificationPermissionGranted = true;
        engine::Log::Info(std::string(kTag) + "Android notification permission already granted");
        return;
    }
    // The player may answer at any time: the answer itself sets the flag, and the scheduling
    // routine goes on from there.
    service.RequestUserPermission(permission, [self = engine::Ref<MobileNotificationManager>(this)](bool granted) {
        if (!self) return;
        self->notificationPermissionGranted = granted;
        engine::Log::Info(std::string(kTag) +
                          "Android notification permission after request: " + (granted ? "True" : "False"));
    });
}

void MobileNotificationManager::InitializeNotifications() {
    // Repeats the channel and permission steps only; a routine that is still waiting goes on once
    // the flag is set.
    SetupNotificationChannels();
    RequestNotificationPermission();
}

void MobileNotificationManager::SetTextMessage() {
    // Delays are in seconds: 259200 is 3 days, 604800 is 7 and 1209600 is 14. Assigning the whole
    // list means a second call adds no duplicates.
    _allNotyfy = {
        {"Dustreach", "\U0001F3AF Test your skills! How accurate can you be?", 259200},
        {"Dustreach", "\U0001F920 The Dustreach is waiting for you!", 604800},
        {"Dustreach", "\U0001F629 The bandit chief is threatening a town. Can you help?", 1209600},
    };
    ShuffleList(_allNotyfy);
}

void MobileNotificationManager::ShuffleList(std::vector<NotifyData>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // Draws from the places not yet settled and relies on n being excluded: with three entries
        // 0 to 2, then 1 to 2, then 2 alone. Whole entries are swapped, so each text keeps its
        // delay.
        const int j = engine::Random::Range(i, n);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

engine::Routine MobileNotificationManager::ScheduleWhenAllowed() {
    // At least 6.1 seconds pass before anything is scheduled: 1.1 here, then five waits of 1.
    co_await engine::WaitForSeconds(1.1f);
    for (int counter = 5; counter > 0; --counter) co_await engine::WaitForSeconds(1);
    // After a refusal the routine stays here until a later request sets the flag.
    if (!notificationPermissionGranted) co_await engine::WaitUntil([this] { return notificationPermissionGranted; });
    if (scheduled) co_return;
    // Set before sending, so a second routine leaves above even when some reminders failed.
    scheduled = true;
    CancelScheduledNotifications();
    engine::Log::Info(std::string(kTag) + "All scheduled Android notifications cancelled");
    for (const NotifyData& reminder : _allNotyfy) ScheduleAndroidNotification(reminder);
}

void MobileNotificationManager::ScheduleAndroidNotification(const NotifyData& val) {
    platform::Notification n;
    n.title = val.notificationTitle;
    n.text = val.notificationText;
    n.smallIcon = "small_1";
    n.largeIcon = "big_1";
    n.style = platform::NotificationStyle::BigText;
    n.autoCancel = true;
    // The delay counts from this moment, not from when the list was filled.
    n.fireTime = engine::DateTime::Now().AddSeconds(val.delaySeconds);
    const auto sent = platform::Services::notifications().SendNotification(n, kChannel);
    // A failure drops this reminder only; the caller's loop goes on with the next.
    if (!sent) {
        engine::Log::Error(std::string(kTag) + "Failed to schedule Android notification: " + sent.message());
        return;
    }
    engine::Log::Info(std::string(kTag) + "Android notification scheduled for " +
                      n.fireTime.ToString("yyyy-MM-dd HH:mm:ss"));
}

void MobileNotificationManager::CancelScheduledNotifications() {
    platform::Services::notifications().CancelAllScheduledNotifications();
}

// A negative level becomes 0, which RequestNotificationPermission treats as a system below 33 that
// needs no permission.
int MobileNotificationManager::GetAndroidSDKVersion() { return std::max(0, platform::Services::device().ApiLevel()); }

void MobileNotificationManager::Bind(engine::ClassInfo<MobileNotificationManager>& c) {
    c.Method("InitializeNotifications", &MobileNotificationManager::InitializeNotifications);
    c.Method("CancelScheduledNotifications", &MobileNotificationManager::CancelScheduledNotifications);
}
