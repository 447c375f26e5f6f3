#include "engine/runtime/Engine.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"

namespace engine {

void Engine::Init(const EngineSettings& settings) {
    static bool wired = false;
    if (!wired) {
        wired = true;
        World::AddPhaseHook(Phase::Input, [] { Input::BeginFrame(); });
        World::AddResetHook([] { Input::Reset(); });
    }
    if (!settings.dataFolder.empty()) io::Storage::SetDataFolder(settings.dataFolder);
    if (!settings.contentRoot.empty()) Resources::SetContentRoot(settings.contentRoot);
}

}  // namespace engine
