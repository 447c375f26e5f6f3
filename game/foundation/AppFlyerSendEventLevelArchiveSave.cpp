#include "game/foundation/AppFlyerSendEventLevelArchiveSave.h"

AppFlyerSendEventLevelArchiveSave::AppFlyerSendEventLevelArchiveSave()
    : LevelArchiveSendAndrois(Milestones{}), LevelArchiveSendIOS(Milestones{}) {
    for (int level : {2, 7, 14, 55, 145}) LevelArchiveSendAndrois->Add(level, false);
    for (int level : {1, 6, 12, 26, 48, 100}) LevelArchiveSendIOS->Add(level, false);
}
