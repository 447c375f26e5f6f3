#include "game/scripts/arcade/core/QuestDataSetting.h"

void QuestDataSetting::Bind(engine::ClassInfo<QuestDataSetting>& c) {
    c.Field("QuestType", &QuestDataSetting::QuestType);
    c.Field("IsStarting", &QuestDataSetting::IsStarting);
    c.Field("QuestDependencType", &QuestDataSetting::QuestDependencType);
    c.Field("ValueToComplited", &QuestDataSetting::ValueToComplited);
    c.Field("WaitTimeToStart", &QuestDataSetting::WaitTimeToStart);
    c.Field("Arrow", &QuestDataSetting::Arrow);
    c.Field("Icon", &QuestDataSetting::Icon);
    c.Field("ShowFingerComplitedQuest", &QuestDataSetting::ShowFingerComplitedQuest);
}
