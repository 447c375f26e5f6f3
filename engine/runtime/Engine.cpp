#include "engine/runtime/Engine.h"

#include <string>
#include <thread>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/IoLog.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

void ToEngineLog(io::detail::IoLogLevel level, const std::string& text) {
    switch (level) {
        case io::detail::IoLogLevel::Info: Log::Info(text); break;
        case io::detail::IoLogLevel::Warning: Log::Warning(text); break;
        case io::detail::IoLogLevel::Error: Log::Error(text); break;
    }
}

}  // namespace

void Engine::Init(const EngineSettings& settings) {
    static bool wired = false;
    if (!wired) {
        wired = true;
        World::AddPhaseHook(Phase::Input, [] { Input::BeginFrame(); });
        World::AddPhaseHook(Phase::PreUpdate, [] { io::MainThreadQueue::Drain(); });
        World::AddResetHook([] {
            Input::Reset();
            Random::InitState(0);
        });
        // Log handlers are game code and run on the main thread only; worker lines wait a frame.
        const std::thread::id mainThread = std::this_thread::get_id();
        io::detail::SetIoLogSink([mainThread](io::detail::IoLogLevel level, std::string_view text) {
            std::string line(text);
            if (std::this_thread::get_id() == mainThread) {
                ToEngineLog(level, line);
            } else {
                io::MainThreadQueue::Post([level, line] { ToEngineLog(level, line); });
            }
        });
    }
    AnimationSystem::Init();
    AudioSystem::Init();
    RenderSystem::Init();
    if (!settings.dataFolder.empty()) {
        io::Storage::SetDataFolder(settings.dataFolder);
        io::Prefs::Reload();
    }
    if (!settings.contentRoot.empty()) Resources::SetContentRoot(settings.contentRoot);
}

void Engine::Quit() {
    World::SendApplicationQuit();
    if (auto r = io::Prefs::Save(); !r) Log::Error("prefs could not be saved: " + r.error);
}

}  // namespace engine
