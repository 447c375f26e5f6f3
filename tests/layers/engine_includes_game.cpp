// Compiled with an engine library's include roots: the engine header must be found, the game
// header must not (the layers test expects exactly that error).
#include "engine/core/Object.h"
#include "game/foundation/RotatObject.h"
