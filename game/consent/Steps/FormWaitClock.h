#pragma once

/// Times one consent form for the steps that wait on it, in real seconds: first its load, then
/// its time on screen. A shown form has a generous bound too, so a service that never reports the
/// close cannot hold start-up or the settings window forever.
struct FormWaitClock {
    enum class Tick { Waiting, LoadTimedOut, ShowTimedOut };

    float loadLimit = 20.0f;   ///< Seconds the form may take to load.
    float showLimit = 600.0f;  ///< Seconds a shown form may stay open.
    float loading = 0;         ///< Seconds spent loading so far.
    float showing = 0;         ///< Seconds on screen so far.

    /// Adds one frame of `dt` seconds to the load (while `stillLoading`) or to the time on screen.
    Tick Advance(bool stillLoading, float dt) {
        if (stillLoading) {
            loading += dt;
            return loading > loadLimit ? Tick::LoadTimedOut : Tick::Waiting;
        }
        showing += dt;
        return showing > showLimit ? Tick::ShowTimedOut : Tick::Waiting;
    }
};
