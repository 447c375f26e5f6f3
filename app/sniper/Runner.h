#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace sniper {

/// The program's command line, shared by the headless runner and the desktop window.
struct RunOptions {
    bool headless = false;
    std::string dataDir;
    std::string contentDir;
    std::string network;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string inputFile;
    std::string now = "2026-01-01T00:00:00Z";
    std::string utcOffset;  ///< --utc-offset +HH:MM: the device's time zone (the system's when empty).
    std::string platformFile;
    std::string sceneFile;  ///< --scene FILE: this scene file in place of the start-up scene (fixtures).
    std::vector<std::pair<std::string, std::string>> platform;  ///< Service options, in order.
    // The window only.
    int width = 540;  ///< Window pixels (--size WxH).
    int height = 960;
    std::string screenshot;  ///< --screenshot FILE: the last frame as PNG, then exit.
    bool devTools = false;   ///< --dev-tools: the developer window from the start (F1 toggles).
    bool mute = false;       ///< --mute: no sound device.
};

/// What ParseRunOptions decided.
enum class ParseResult { Run, Help, Error };

/// Reads the command line into `out`; on Error `error` says what is wrong.
ParseResult ParseRunOptions(int argc, char** argv, RunOptions& out, std::string& error);
/// The usage text (service options included).
std::string UsageText();

/// The fixed-step run both programs share: the engine and the phone's services set up from the
/// options, the start-up scene (or --scene's file) loaded, then one 1/60 s frame at a time with the scripted input
/// fed before each.
class Runner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    /// Sets everything up, or says why it cannot (the message already worded for the player):
    /// ErrorCode::NotFound for missing content or input script, InvalidArgument for a bad platform
    /// file or option, Damaged for a bad input script, and the start-up scene's code when it
    /// cannot be loaded.
    engine::Result<void> Start(const RunOptions& options);
    /// Frames to run: --frames, --seconds, else `fallback` (negative: until the window closes).
    [[nodiscard]] long FrameBudget(long fallback) const;
    /// Runs frame `index` (from 0): feeds the script up to its end unless the caller feeds input
    /// itself, steps the world and records the frame's cost.
    void Step(long index, bool feedScript = true);
    /// The scripted input (the window feeds its pointer events through the window itself).
    engine::ScriptedInput& script() { return script_; }
    /// Ends the run and returns its summary line (frames, rate, frame costs, state hash).
    std::string Finish();
    /// Milliseconds of the last stepped frame.
    [[nodiscard]] double lastCostMs() const { return costs_.empty() ? 0 : costs_.back(); }

private:
    RunOptions options_;
    engine::ScriptedInput script_;
    std::vector<double> costs_;
    long stepped_ = 0;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace sniper
