// Compiled with an engine library's include roots: the platform header must not be found.
#include "engine/core/Object.h"
#include "platform/ServiceSlot.h"
