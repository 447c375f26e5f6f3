#include "game/scripts/arcade/core/ArcadeGameController.h"

ENGINE_REGISTER_CLASS(ArcadeGameController)

void ArcadeGameController::Awake() { Instance = this; }
