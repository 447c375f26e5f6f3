#include "game/campaign/KillWindowsController.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(KillWindowsController)

void KillAchiveDate::Bind(engine::ClassInfo<KillAchiveDate>& c) {
    c.Field("TypeEvent", &KillAchiveDate::TypeEvent);
    c.Field("TextEvent", &KillAchiveDate::TextEvent);
    c.Field("ColorText", &KillAchiveDate::ColorText);
}

void KillWindowsController::Awake() {}
void KillWindowsController::Start() {}
void KillWindowsController::Update() {}
void KillWindowsController::SetParams(KillAchiveDate::TypeEventEnum) {}
void KillWindowsController::CheckShotSniper(int) {}
void KillWindowsController::CheckExplosiv(const std::vector<engine::GameObject*>&) {}
void KillWindowsController::SetCache(engine::GameObject*) {}
void KillWindowsController::AddCache(int) {}
engine::GameObject* KillWindowsController::GetCache() { return nullptr; }
void KillWindowsController::ShowWindows(const QueueShowing&) {}
engine::Routine KillWindowsController::ClearPlaying() { co_return; }

void KillWindowsController::Bind(engine::ClassInfo<KillWindowsController>& c) {
    c.Field("WaitBeforeNextShow", &KillWindowsController::WaitBeforeNextShow);
    c.Field("SlowObj", &KillWindowsController::SlowObj);
    c.Field("AllKillAchiveData", &KillWindowsController::AllKillAchiveData);
}
