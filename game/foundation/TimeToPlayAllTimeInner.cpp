#include "game/foundation/TimeToPlayAllTimeInner.h"

#include "engine/core/World.h"

// The run's total starts afresh with the world.
[[maybe_unused]] static const engine::HookId timeToPlayReset =
    engine::World::AddResetHook([] { TimeToPlayAllTimeInner::_timeToPlayAllTime = 0; });
