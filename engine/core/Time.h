#pragma once

namespace engine {

/// The clocks of the world, advanced by World::Step. All times are in seconds. "Game time" is
/// scaled by timeScale; "unscaled" and "realtime" are not. No wall clock is read: real time is the
/// sum of the unscaled frame deltas, so runs are reproducible.
class Time {
public:
    /// Scaled frame delta (0 at time scale 0); inside FixedUpdate, the fixed step.
    static float deltaTime();
    /// Unscaled frame delta, as given to World::Step.
    static float unscaledDeltaTime();
    /// Scaled time since the world started; inside FixedUpdate, the fixed time.
    static float time();
    /// Unscaled time since the world started (start of the current frame).
    static float unscaledTime();
    /// Unscaled time since start-up, simulated from the frame deltas.
    static float realtimeSinceStartup();
    /// Game time of the current fixed step (advanced by fixedDeltaTime per step).
    static float fixedTime();
    static float fixedUnscaledTime();

    /// Multiplier from unscaled to game time; 0 stops game time, scaled waits, delayed calls and
    /// fixed steps.
    static float timeScale();
    /// Sets the time scale (negative values read as 0).
    static void setTimeScale(float scale);

    /// Game seconds per fixed step (default 0.02).
    static float fixedDeltaTime();
    /// Sets the fixed step; values below 0.0001 are raised to it.
    static void setFixedDeltaTime(float seconds);

    /// Longest game-time delta one frame may take (default 1/3 s); it also caps fixed catch-up.
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);

    /// Frames started since the world started: 1 during the first World::Step.
    static int frameCount();

    /// The frame rate the game asks for (stored; the headless runner steps fixed frames). -1: default.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    /// True while FixedUpdate and the fixed-step hooks run.
    static bool inFixedTimeStep();
};

}  // namespace engine
