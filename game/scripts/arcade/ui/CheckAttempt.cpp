#include "game/scripts/arcade/ui/CheckAttempt.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(CheckAttempt)

void CheckAttempt::Start() { _gc = ArcadeGameController::Instance; }

engine::Routine CheckAttempt::Poll() { co_return; }

void CheckAttempt::Bind(engine::ClassInfo<CheckAttempt>& c) {
    c.Field("AttempType", &CheckAttempt::AttempType);
    c.Field("NeedDisableBtn", &CheckAttempt::NeedDisableBtn);
    c.Field("WaitAfterChesk", &CheckAttempt::WaitAfterChesk);
}
