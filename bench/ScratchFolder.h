#pragma once
// Helpers the scene benchmarks share: a data folder of their own, emptied before and removed after,
// and a wall-clock average for the one-off set-up measures printed beside the timed loops.
#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "platform/Services.h"

namespace bench {

struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(std::string_view name) : path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

/// The engine on `folder` and the checkout's content, an empty world and the simulated services.
inline void StartEngine(const ScratchFolder& folder) {
    engine::EngineSettings settings;
    settings.dataFolder = folder.path;
    settings.contentRoot = std::filesystem::path(SNIPER_SOURCE_DIR) / "content";
    engine::Engine::Init(settings);
    engine::World::Reset();
    platform::Services::Install(platform::PlatformSettings{});
}

template <class Fn>
double MicrosecondsPer(int rounds, Fn fn) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) fn();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / rounds;
}

}  // namespace bench
