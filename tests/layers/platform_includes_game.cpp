// Compiled with the platform library's include roots: engine and platform headers are found, the
// game header is not.
#include "engine/core/Object.h"
#include "platform/ServiceSlot.h"
#include "game/foundation/RotatObject.h"
