#include "engine/runtime/Engine.h"

#include <array>
#include <string>
#include <thread>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/IoLog.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/ModelTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRuntime.h"

namespace engine {
namespace {

void ToEngineLog(io::detail::IoLogLevel level, const std::string& text) {
    switch (level) {
        case io::detail::IoLogLevel::Info:
            Log::Info(text);
            break;
        case io::detail::IoLogLevel::Warning:
            Log::Warning(text);
            break;
        case io::detail::IoLogLevel::Error:
            Log::Error(text);
            break;
    }
}

/// What the program set up at Init; World::Reset returns to it.
struct Baseline {
    std::filesystem::path dataFolder;
    std::filesystem::path contentRoot;
    io::NetworkReachability reachability = io::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::array<std::string, Layers::kCount> layerNames;
    std::thread::id mainThread;
};

Baseline& Base() {
    static Baseline b;
    return b;
}

void InstallIoLogSink() {
    // Log handlers are game code and run on the main thread only; worker lines wait a frame.
    io::detail::SetIoLogSink([mainThread = Base().mainThread](io::detail::IoLogLevel level, std::string_view text) {
        std::string line(text);
        if (std::this_thread::get_id() == mainThread) {
            ToEngineLog(level, line);
        } else {
            io::MainThreadQueue::Post([level, line] { ToEngineLog(level, line); });
        }
    });
}

/// The part of World::Reset for the modules below the world (they do not know it) and for the
/// settings the program made at Init.
void ResetModules() {
    Input::Reset();
    Random::InitState(0);
    const Baseline& b = Base();
    InstallIoLogSink();
    io::SetStorageFaultHook({});
    io::Storage::ClearProtection();
    io::Reachability::Set(b.reachability);
    for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, b.layerNames[static_cast<std::size_t>(i)]);
    if (io::Storage::DataFolder() != b.dataFolder) io::Storage::SetDataFolder(b.dataFolder);
    io::Prefs::Unload();  // unsaved changes go with the world; the file is what the next use reads
    if (Resources::contentRoot() != b.contentRoot) Resources::SetContentRoot(b.contentRoot);
}

// Every module's hooks, in the order of the module graph (base, math and core have none of their
// own: core is the world they hook into). Within a phase the hooks run in this order, reset hooks
// too, and the state hash takes the modules' parts in it; World.h lists the result per phase.
void InstallModules() {
    Resources::Install();
    SceneManager::Install();
    // io and input sit beside core and cannot see the world: the runtime hooks them in.
    World::AddPhaseHook(Phase::PreUpdate, [] { io::MainThreadQueue::Drain(); });
    InstallIoLogSink();
    World::AddPhaseHook(Phase::Input, [] { Input::BeginFrame(); });
    Physics::Install();
    NavMesh::Install();
    AnimationSystem::Install();
    AudioSystem::Install();
    RenderSystem::Install();
    ModelTemplate::Install();
    UiRuntime::Install();
    Tweens::Install();
    // Last: the modules below the world back to the program's set-up (after their own resets).
    World::AddResetHook(ResetModules);
}

}  // namespace

void Engine::Init(const EngineSettings& settings) {
    static bool wired = false;
    if (!wired) {
        wired = true;
        Base().mainThread = std::this_thread::get_id();
        InstallModules();
    }
    if (!settings.dataFolder.empty()) {
        io::Storage::SetDataFolder(settings.dataFolder);
        io::Prefs::Unload();
    }
    if (!settings.contentRoot.empty()) {
        Resources::SetContentRoot(settings.contentRoot);
        // The content's layer names are part of the set-up: a World::Reset puts them back, not blanks.
        (void)PhysicsSettings::ApplyFromContent();
    }
    Baseline& b = Base();
    b.dataFolder = io::Storage::DataFolder();
    b.contentRoot = Resources::contentRoot();
    b.reachability = io::Reachability::Get();
    for (int i = 0; i < Layers::kCount; ++i) b.layerNames[static_cast<std::size_t>(i)] = Layers::LayerToName(i);
}

void Engine::Quit() {
    World::SendApplicationQuit();
    (void)io::Prefs::Save();  // a failure is logged once, by storage
}

}  // namespace engine
