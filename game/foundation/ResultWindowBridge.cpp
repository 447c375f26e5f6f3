#include "game/foundation/ResultWindowBridge.h"

#include "engine/core/World.h"

namespace {
ResultWindowBridge current;
[[maybe_unused]] const engine::HookId bridgeReset = engine::World::AddResetHook([] { current = {}; });
}  // namespace

ResultWindowBridge& ResultWindowBridge::Current() { return current; }
