#pragma once
#include "Runner.h"

namespace sniper {

/// The desktop program: an SDL2 window with an OpenGL 3.3 core context running the Runner's
/// fixed-step world, drawn after every frame; the mouse is finger 0 (the right button or the
/// wheel a second finger), Escape the back key, the window's size the screen's; sound through
/// the SDL audio device; the phone's services as overlays. `--screenshot FILE` keeps the last
/// frame as a PNG. Input scripts press the mouse through the window's own event queue.
class DesktopApp {
public:
    /// Runs until the window closes or the frame budget is spent; the process exit code.
    static int Run(const RunOptions& options);
};

}  // namespace sniper
