#include "game/foundation/AppFlyerSendEventLevelArchiveSave.h"

#include <string>

#include "game/foundation/MyDebug.h"
#include "game/foundation/setting/StaticSetting.h"

AppFlyerSendEventLevelArchiveSave::AppFlyerSendEventLevelArchiveSave()
    : LevelArchiveSendAndrois(Milestones{}), LevelArchiveSendIOS(Milestones{}) {
    for (int level : {2, 7, 14, 55, 145}) LevelArchiveSendAndrois->Add(level, false);
    for (int level : {1, 6, 12, 26, 48, 100}) LevelArchiveSendIOS->Add(level, false);
}

bool AppFlyerSendEventLevelArchiveSave::CheckCanSend(int level) {
    MyDebug::Log("CheckCanSend level " + std::to_string(level));
    if (!LevelArchiveSendAndrois) return false;
    auto& milestones = *LevelArchiveSendAndrois;
    if (StaticSetting::DevMenuEnable)
        for (const auto& [key, sent] : milestones)
            MyDebug::Log("  milestone " + std::to_string(key) + (sent ? " sent" : " not sent"));

    bool result = false;
    const std::pair<int, bool>* previous = nullptr;
    for (auto& entry : milestones) {
        if (entry.first == level && !entry.second) {
            // A milestone waits for the one before it, so they go out in order.
            if (previous == nullptr || previous->second) {
                entry.second = true;
                result = true;
            }
            break;
        }
        previous = &entry;
    }
    MyDebug::Log("CheckCanSend level " + std::to_string(level) + (result ? ": send" : ": not now"));
    return result;
}
