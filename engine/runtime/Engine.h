#pragma once
#include <filesystem>

namespace engine {

/// Where the engine finds its content and keeps the player's files.
struct EngineSettings {
    std::filesystem::path dataFolder;   ///< Persistent data folder; empty keeps the default.
    std::filesystem::path contentRoot;  ///< Content folder; empty keeps the default.
};

/// Wires the engine modules into the world's frame, each once and in the order of the module graph
/// (content, io, input, physics, navigation, animation, audio, render, ui, tween; no module
/// installs itself), so the hooks of each phase and the parts of the state hash come in one fixed
/// order (listed in World.h): input at the frame start, background completions before Update,
/// physics steps and syncs, animation, audio time and camera renders, io log lines into the
/// engine log. World::Reset then also returns
/// the modules below the world to how the program set them up at the last Init: input cleared,
/// the shared generator at seed 0, the io log into the engine log, no storage fault hook, the
/// data folder, content root and reachability as they were at Init, prefs read from the file again
/// at their next use (so a start reads it once).
/// Call once at start-up (the runner, the desktop program and the test programs do); later calls
/// apply the settings and make the current ones the baseline.
class Engine {
public:
    static void Init(const EngineSettings& settings = {});
    /// Sends OnApplicationQuit and writes the prefs file: the end of every run.
    static void Quit();
};

}  // namespace engine
