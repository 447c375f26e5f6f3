#pragma once
#include <filesystem>

namespace engine {

/// Where the engine finds its content and keeps the player's files.
struct EngineSettings {
    std::filesystem::path dataFolder;   ///< Persistent data folder; empty keeps the default.
    std::filesystem::path contentRoot;  ///< Content folder; empty keeps the default.
};

/// Wires the engine modules into the world's frame: input at the frame start, background
/// completions before Update, animation, audio time and camera renders, io log lines into the
/// engine log, module state cleared on World::Reset (input, the shared generator back to seed 0).
/// Call once at start-up (the runner,
/// the desktop program and the test harness do); later calls only apply the settings.
class Engine {
public:
    static void Init(const EngineSettings& settings = {});
    /// Sends OnApplicationQuit and writes the prefs file: the end of every run.
    static void Quit();
};

}  // namespace engine
