#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Reminds a player who stops playing: at every start it clears the reminders the last run
/// scheduled and schedules three new ones, due 3, 7 and 14 days later, on "return_channel". On
/// Android 13 and later it asks for the notification permission first and schedules once it is
/// granted, whenever the player answers (or at a later start that finds it granted). Its object
/// survives scene loads; one per run.
class MobileNotificationManager : public engine::Component {
public:
    /// One reminder.
    struct NotifyData {
        std::string notificationTitle;
        std::string notificationText;
        int delaySeconds = 0;  ///< Seconds from scheduling to delivery.
    };

    static constexpr const char* kChannel = "return_channel";

    std::vector<NotifyData> _allNotyfy;          ///< This run's reminders, in scheduling order.
    bool notificationPermissionGranted = false;  ///< The permission is known to be granted.
    bool scheduled = false;                      ///< This run has scheduled its reminders.

    void Awake() override;
    void Start() override;

    /// Registers the channel.
    void SetupNotificationChannels();
    /// Asks for the permission where the device needs it; the answer sets the flag.
    void RequestNotificationPermission();
    void InitializeNotifications();
    /// The three reminders in table order, then shuffled.
    void SetTextMessage();
    /// Schedules one reminder `val.delaySeconds` from now; a failure is logged.
    void ScheduleAndroidNotification(const NotifyData& val);
    void CancelScheduledNotifications();
    /// The device's Android API level; 0 when it cannot be read.
    static int GetAndroidSDKVersion();
    /// Fisher-Yates on the shared generator: each index swaps with one from itself to the end.
    static void ShuffleList(std::vector<NotifyData>& list);

    static void Bind(engine::ClassInfo<MobileNotificationManager>& c);

private:
    engine::Routine ScheduleWhenAllowed();
};
