#pragma once
#include <optional>

#include "engine/io/Record.h"

/// Attribution milestones already sent: campaign level -> sent (saved in
/// `Save.AppFlyerSendEventLevelArchive`). Only the first dictionary is ever consulted.
class AppFlyerSendEventLevelArchiveSave {
public:
    using Milestones = engine::io::Dictionary<int, bool>;

    std::optional<Milestones> LevelArchiveSendAndrois;  ///< Levels 2, 7, 14, 55, 145.
    std::optional<Milestones> LevelArchiveSendIOS;      ///< Levels 1, 6, 12, 26, 48, 100.

    /// Both dictionaries with their levels, none sent yet.
    AppFlyerSendEventLevelArchiveSave();

    /// Whether the milestone of campaign `level` may be sent now, in the order 2, 7, 14, 55, 145:
    /// true once per milestone, and only after the one before it was sent; marks it sent then.
    /// Reads the first dictionary only.
    bool CheckCanSend(int level);

    bool operator==(const AppFlyerSendEventLevelArchiveSave&) const = default;

    static void Describe(engine::io::RecordInfo<AppFlyerSendEventLevelArchiveSave>& r) {
        r.Name("AppFlyerSendEventLevelArchiveSave");
        r.Member("LevelArchiveSendAndrois", &AppFlyerSendEventLevelArchiveSave::LevelArchiveSendAndrois);
        r.Member("LevelArchiveSendIOS", &AppFlyerSendEventLevelArchiveSave::LevelArchiveSendIOS);
    }
};
