#include "game/scripts/arcade/ui/AttemptBuildUi.h"

#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"

ENGINE_REGISTER_CLASS(AttemptBuildUi)

void AttemptBuildUi::Start() { _gc = ArcadeGameController::Instance; }

engine::Routine AttemptBuildUi::Poll() { co_return; }

void AttemptBuildUi::Bind(engine::ClassInfo<AttemptBuildUi>& c) {
    c.Field("_timeToCheck", &AttemptBuildUi::_timeToCheck);
}
