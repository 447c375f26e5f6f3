#include "game/scripts/arcade/core/Quest/QuestController.h"

ENGINE_REGISTER_CLASS(QuestController)

void QuestController::Awake() { Instance = this; }
void QuestController::Start() {}
void QuestController::OnApplicationQuit() {}
void QuestController::OnDestroy() {}
void QuestController::TrySetValue(QuestTypeEnum, std::string_view, int, ResursTypeEnum) {}
bool QuestController::QuestIsComplited(std::string_view, bool) { return false; }
QuestController::QuestTypeEnum QuestController::GetCurrentTypeQuest() const { return QuestTypeEnum::NONE; }
std::string QuestController::GetCurrentQuestTextItemForComplited() const { return {}; }
bool QuestController::GetCurrentQuestIsComplited() const { return false; }
void QuestController::RewardLevlWinWindowsClose() {}
void QuestController::DebugComplitedQuest() {}
void QuestController::ClickToQuest() {}
void QuestController::RewardTaking() {}
void QuestController::Save() {}
QuestData* QuestController::CurrentQuest() { return nullptr; }
const QuestData* QuestController::CurrentQuest() const { return nullptr; }
std::vector<QuestData> QuestController::MakeChain(const std::vector<QuestDataSetting>&) { return {}; }
bool QuestController::Migrate(std::vector<QuestData>&, const std::vector<QuestDataSetting>&) { return false; }
bool QuestController::CountProgress(QuestData&, QuestTypeEnum, std::string_view, int, ResursTypeEnum) { return false; }
std::pair<int, int> QuestController::Progress(const QuestData&) { return {}; }
bool QuestController::IsDone(const QuestData&) { return false; }
std::optional<std::size_t> QuestController::FindStart(const std::vector<QuestData>&) { return {}; }
bool QuestController::ResetWhenAllDone(std::vector<QuestData>&) { return false; }
int QuestController::StepOf(const QuestData&, const std::vector<QuestDataSetting>&) { return 0; }
std::optional<std::size_t> QuestController::FindNext(const std::vector<QuestData>&) { return {}; }
engine::GameObject* QuestController::GetArrow(std::string_view) const { return nullptr; }
engine::Sprite* QuestController::GetIcon(std::string_view) const { return nullptr; }
const QuestDataSetting* QuestController::Setting(std::string_view) const { return nullptr; }

void QuestController::Bind(engine::ClassInfo<QuestController>& c) {
    c.Field("_questsDataSettingStart", &QuestController::_questsDataSettingStart);
    c.Field("_waitTimeForFindNewQuest", &QuestController::_waitTimeForFindNewQuest);
    c.Field("_waitTimeAfterComlitedQuestToReward", &QuestController::_waitTimeAfterComlitedQuestToReward);
    c.Field("_questUiObject", &QuestController::_questUiObject);
    c.Field("_waitTimeAfterComlitedReward", &QuestController::_waitTimeAfterComlitedReward);
    c.Method("ClickToQuest", &QuestController::ClickToQuest);
    c.Method("RewardTaking", &QuestController::RewardTaking);
    c.Method("RewardLevlWinWindowsClose", &QuestController::RewardLevlWinWindowsClose);
    c.Method("DebugComplitedQuest", &QuestController::DebugComplitedQuest);
}
