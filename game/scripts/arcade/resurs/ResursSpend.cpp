/*
 * Registers the marker with the engine; there is no logic.
 */
#include "game/scripts/arcade/resurs/ResursSpend.h"

ENGINE_REGISTER_CLASS(ResursSpend)
