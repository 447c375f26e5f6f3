/*
 * Opens an SDL window with an OpenGL 3.3 context and runs the game in it frame by frame until the
 * window closes or the frame budget ends. Each frame pushes the due scripted pointer events into
 * SDL's queue, drains that queue into Input and the ImGui overlays, steps the Runner, hands its
 * voices to the sound stream, then draws the game with the overlays on top. Input must be fed
 * before the step and the picture drawn after it, so a frame shows the result of its own events.
 * Real and scripted pointers share one path and are told apart by the event's `which` id.
 */
#include "desktop/DesktopApp.h"

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <stb/stb_image_write.h>

#include "desktop/GlRenderer.h"
#include "desktop/PhoneOverlays.h"
#include "desktop/SdlAudio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace sniper {
namespace {

using engine::Input;

// Keys without an entry give None, which Run takes as nothing to feed.
engine::KeyCode KeyOf(SDL_Keycode k) {
    using engine::KeyCode;
    switch (k) {
        case SDLK_ESCAPE:
        // The system's back key acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_q:
            return KeyCode::Q;
        case SDLK_e:
            return KeyCode::E;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_f:
            return KeyCode::F;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// Reads the frame just drawn, so it must run before the buffer swap, after which the back buffer's
// contents are undefined. Returns false when the file cannot be written.
bool WritePng(const std::string& path, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    // Rows come back without padding, which matches the stride of w * 4 given to the PNG writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Every fourth byte is alpha. Blending leaves arbitrary values there, which would make parts
    // of the picture see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL rows start at the bottom; PNG rows at the top.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

// Scripted pointer events go through the window's queue tagged with this id plus their index in
// the script, so the game gets the script's own finger and exact position (a window event holds
// whole pixels and one pointer) while the overlays see the pointer where a mouse would be.
constexpr Uint32 kScriptedMouse = 0x40000000;
// SDL_TOUCH_MOUSEID is the largest Uint32, so it passes the range test and has to be excluded by
// name, or mouse events made from touches would count as scripted.
bool IsScripted(Uint32 which) { return which >= kScriptedMouse && which != SDL_TOUCH_MOUSEID; }

// The window's pointer as the phone's fingers: the left button is finger 0, the right button
// finger 1, and the wheel pinches with finger 1 beside the pointer.
class Pointer {
public:
    explicit Pointer(const std::vector<engine::ScriptedInput::Event>& script) : script_(script) {}
    // Takes drawable pixels per window unit and the drawable height. Run calls it each frame
    // before any event is handled, because a resize changes all three.
    void Scale(float sx, float sy, int height) { sx_ = sx, sy_ = sy, height_ = height; }
    // Window coordinates run down from the top, screen ones up from the bottom. With an 800x600
    // window on a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    [[nodiscard]] engine::Vector2 ToScreen(int x, int y) const {
        return {static_cast<float>(x) * sx_, static_cast<float>(height_) - static_cast<float>(y) * sy_};
    }
    // `blocked` means an overlay owns the pointer. It stops new presses and wheel ticks, but not
    // the rest of a drag that began on the game.
    void Handle(const SDL_Event& e, bool blocked) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Scripted events carry their own finger and position, so the window's button and
                // coordinates are not used for them.
                if (Scripted(e.button.which, blocked)) break;
                const int finger = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : -1;
                if (finger < 0) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // Only the press is refused. A release still passes while blocked, otherwise a
                // finger pressed before an overlay appeared would stay down in the game.
                if (down && blocked) break;
                // A release whose press was refused has no finger to lift.
                if (!down && !held_[finger]) break;
                held_[finger] = down;
                Input::FeedTouch(finger, down ? Input::FingerEvent::Down : Input::FingerEvent::Up,
                                 ToScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEMOTION:
                // Kept up to date for every motion, even a scripted or blocked one, since the
                // wheel event places its pinch from this position.
                last_ = ToScreen(e.motion.x, e.motion.y);
                if (Scripted(e.motion.which, blocked)) break;
                // A move without a button held feeds nothing, as a phone has no hovering finger.
                // With both buttons held, both fingers move to the same point.
                for (int finger = 0; finger < 2; ++finger)
                    if (held_[finger])
                        Input::FeedTouch(finger, Input::FingerEvent::Move, ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                // While the right button is down it owns finger 1, so the wheel must not move that
                // finger too.
                if (blocked || held_[1]) break;
                // The first tick presses finger 1 at 120 pixels right of the pointer, and later
                // ticks slide the same finger by 20 pixels a notch. With the pointer at x = 400 it
                // goes down at 520; two notches up move it to 560, then one notch down to 540.
                if (pinchLeft_ <= 0) {
                    pinch_ = {last_.x + 120, last_.y};
                    Input::FeedTouch(1, Input::FingerEvent::Down, pinch_);
                }
                pinch_.x += static_cast<float>(e.wheel.y) * 20.0f;
                Input::FeedTouch(1, Input::FingerEvent::Move, pinch_);
                // Each tick restarts the countdown, so a steady scroll stays one pinch.
                pinchLeft_ = 0.25;
                break;
            }
            default:
                break;
        }
    }
    // Ends a wheel pinch a quarter of a second after the last tick.
    void Tick(double seconds) {
        // Without this return the finger would be lifted again on every idle frame.
        if (pinchLeft_ <= 0) return;
        // Run passes the fixed frame length, so the pinch lasts a number of game frames and not a
        // stretch of real time.
        pinchLeft_ -= seconds;
        if (pinchLeft_ <= 0) Input::FeedTouch(1, Input::FingerEvent::Up, pinch_);
    }

private:
    // Feeds a scripted event as the headless run does; false for the window's own events. The
    // pointer's move ahead of a press only places the overlays' pointer.
    bool Scripted(Uint32 which, bool blocked) {
        // From here on the result is true even when nothing is fed, so that Handle never treats a
        // scripted event as the real mouse.
        if (!IsScripted(which)) return false;
        const std::size_t i = which - kScriptedMouse;
        // The placing move carries the index just past the script's last event and ends here.
        if (i >= script_.size()) return true;
        const engine::ScriptedInput::Event& e = script_[i];
        // Mouse events are fed whether or not an overlay covers the game; the held state below
        // applies to touches only.
        if (e.kind == engine::ScriptedInput::Kind::Mouse) {
            Input::FeedMouse(e.fingerEvent, e.position);
            return true;
        }
        // Run puts only touches of finger 0 or 1 in this script, which keeps the index inside the
        // array.
        bool& held = scriptHeld_[e.finger];
        // A refused press leaves `held` false, so the moves and the release that follow it are
        // dropped as well. The game therefore never sees a finger move or lift that it did not see
        // go down.
        if (e.fingerEvent == Input::FingerEvent::Down) {
            if (blocked) return true;
            held = true;
        } else if (!held) {
            return true;  // its press went to an overlay
        } else if (e.fingerEvent == Input::FingerEvent::Up) {
            held = false;
        }
        Input::FeedTouch(e.finger, e.fingerEvent, e.position);
        return true;
    }

    // A reference: the vector must outlive this object and keep its order, as event ids are
    // indices into it.
    const std::vector<engine::ScriptedInput::Event>& script_;
    float sx_ = 1, sy_ = 1;
    int height_ = 0;
    // Fingers the game has seen go down from the real buttons. The scripted ones are tracked
    // apart, so neither source can release the other's finger.
    bool held_[2] = {false, false};
    bool scriptHeld_[2] = {false, false};
    engine::Vector2 last_, pinch_;
    // Seconds until the wheel's finger lifts; zero or less means that no pinch is in progress.
    double pinchLeft_ = 0;
};

}  // namespace

// Returns 0 after a normal end, and 1 if the window, the renderer, the game's start or the
// screenshot fails. Once the GL context exists, a failure only sets `exitCode`, so the frame loop
// is skipped or ends and the shutdown at the bottom still runs.
int DesktopApp::Run(const RunOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "sniper: cannot open a window (%s); run with --headless where there is no display\n",
                     SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Sniper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        std::fprintf(stderr, "sniper: cannot open an OpenGL 3.3 window (%s)\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // A screenshot run waits for neither the display nor the clock and goes as fast as it can.
    const bool paced = options.screenshot.empty();
    SDL_GL_SetSwapInterval(paced ? 1 : 0);
    int exitCode = 0;
    {
        // The enclosing block makes the renderer, runner, sound and overlays go away before the GL
        // context is deleted below.
        GlRenderer renderer;
        if (engine::Result<void> ready = renderer.Init(); !ready) {
            std::fprintf(stderr, "sniper: %s\n", ready.message().c_str());
            exitCode = 1;
        }
        Runner runner;
        // The drawable's size in pixels can differ from the window's size in screen coordinates,
        // so both are read and scaled between.
        auto drawable = [&] {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            return std::pair{w, h};
        };
        if (exitCode == 0) {
            auto [w, h] = drawable();
            // Set before the start, so that code run by it can already see the real screen size.
            engine::Screen::SetResolution(w, h);
            if (engine::Result<void> started = runner.Start(options); !started) {
                std::fprintf(stderr, "sniper: %s\n", started.message().c_str());
                exitCode = 1;
            }
            // Whatever resolution the start leaves behind, the first frame uses the window's.
            engine::Screen::SetResolution(w, h);
        }
        SdlAudio audio;
        if (exitCode == 0 && !options.mute) {
            // Without a sound device the game runs silent: said once, not an exit.
            if (engine::Result<void> sound = audio.Open(); !sound)
                std::fprintf(stderr, "sniper: %s\n", sound.message().c_str());
        }

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        // With no file name ImGui neither loads nor saves its window layout.
        ImGui::GetIO().IniFilename = nullptr;
        // Set up even after a failed start, so the shutdown calls at the end always have a
        // matching setup.
        ImGui_ImplSDL2_InitForOpenGL(window, gl);
        ImGui_ImplOpenGL3_Init("#version 330 core");

        PhoneOverlays overlays;
        overlays.devTools = options.devTools;
        overlays.scripted = !options.inputFile.empty();
        double lastCost = 0, drawMs = 0;
        // Captures this block's locals by reference, so it may run only while the block does. The
        // step time shown is the current frame's, but the draw time is the previous frame's, since
        // `drawMs` is set after the overlays are drawn.
        overlays.drawDevTools = [&] {
            ImGui::Text("frame %d   step %.2f ms   draw %.2f ms", engine::Time::frameCount(), lastCost, drawMs);
            ImGui::Text("draw calls %d   screen %dx%d", renderer.drawCalls(), engine::Screen::width(),
                        engine::Screen::height());
            ImGui::Text("state hash %016" PRIx64, engine::StateHash());
            float scale = engine::Time::timeScale();
            if (ImGui::SliderFloat("time scale", &scale, 0.0f, 2.0f)) engine::Time::setTimeScale(scale);
            float volume = engine::AudioListener::volume();
            if (ImGui::SliderFloat("volume", &volume, 0.0f, 1.0f)) engine::AudioListener::setVolume(volume);
            bool pause = engine::AudioListener::pause();
            if (ImGui::Checkbox("sound paused", &pause)) engine::AudioListener::setPause(pause);
            ImGui::Text("sound: %s", audio.open() ? "on" : "no device");
        };

        // Scripted pointer events go through the window's own event queue, like a real mouse.
        std::vector<engine::ScriptedInput::Event> pointerScript;
        engine::ScriptedInput otherScript;
        for (const auto& e : runner.script().events()) {
            // A mouse has two buttons to stand for fingers 0 and 1. Touches of higher fingers and
            // all other kinds of event skip the window's queue and are fed straight to the game.
            const bool pointer = e.kind == engine::ScriptedInput::Kind::Mouse ||
                                 (e.kind == engine::ScriptedInput::Kind::Touch && e.finger <= 1);
            if (pointer)
                pointerScript.push_back(e);
            else
                otherScript.Add(e);
        }
        std::size_t nextPointer = 0;
        Pointer pointer(pointerScript);
        // A negative budget means no limit. After a failed start it is 0.
        const long budget = exitCode == 0 ? runner.FrameBudget(-1) : 0;
        using Clock = std::chrono::steady_clock;
        auto frameStart = Clock::now();
        bool quit = false;
        ImVec2 uiMouse(-1, -1);
        bool uiHeld = false, uiPressed = false;
        for (long f = 0; exitCode == 0 && !quit && (budget < 0 || f < budget); ++f) {
            auto [w, h] = drawable();
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            // The window's size is kept at 1 or more here to avoid dividing by zero.
            pointer.Scale(static_cast<float>(w) / static_cast<float>(std::max(ww, 1)),
                          static_cast<float>(h) / static_cast<float>(std::max(wh, 1)), h);
            const double frameEnd = static_cast<double>(f + 1) * Runner::kFrameSeconds;
            // Frame f takes the events before (f + 1) * kFrameSeconds; one exactly on that
            // boundary waits for the next frame. The loop stops at the first later event, so it
            // relies on the script being in time order.
            for (; nextPointer < pointerScript.size() && pointerScript[nextPointer].time < frameEnd; ++nextPointer) {
                const auto& e = pointerScript[nextPointer];
                const int finger = e.kind == engine::ScriptedInput::Kind::Mouse ? 0 : e.finger;
                // The index travels inside the id: the event at index 3 gets 0x40000003, and
                // Pointer subtracts the base to find it again.
                const Uint32 which = kScriptedMouse + static_cast<Uint32>(nextPointer);
                SDL_Event ev{};
                // The reverse of Pointer::ToScreen, cut to whole units. With a drawable of
                // 1600x1200 and a window of 800x600, position (401, 1000) gives x = 200 and y =
                // (1200 - 1000) / 2 = 100. The lost half unit matters only to the overlays, as the
                // game is fed the script's own position.
                const int x =
                    static_cast<int>(e.position.x / std::max(1e-3f, static_cast<float>(w) / static_cast<float>(ww)));
                const int y = static_cast<int>((static_cast<float>(h) - e.position.y) /
                                               std::max(1e-3f, static_cast<float>(h) / static_cast<float>(wh)));
                if (e.fingerEvent == engine::Input::FingerEvent::Move) {
                    ev.type = SDL_MOUSEMOTION;
                    ev.motion.which = which;
                    ev.motion.x = x;
                    ev.motion.y = y;
                } else {
                    // The pointer moves there first, as a real mouse does (the developer window reads it).
                    SDL_Event move{};
                    move.type = SDL_MOUSEMOTION;
                    move.motion.windowID = SDL_GetWindowID(window);
                    // One past the last index marks a move that belongs to no script event. It is
                    // still recognised as scripted, so it cannot drag a finger held by the real
                    // mouse.
                    move.motion.which = kScriptedMouse + static_cast<Uint32>(pointerScript.size());
                    move.motion.x = x;
                    move.motion.y = y;
                    SDL_PushEvent(&move);
                    ev.type =
                        e.fingerEvent == engine::Input::FingerEvent::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                    ev.button.which = which;
                    ev.button.button = finger == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
                    ev.button.x = x;
                    ev.button.y = y;
                }
                // SDL lays out `windowID` and `which` at the same place in motion and button
                // events, so setting it through `button` serves both. The test on `e.button.which`
                // below relies on this too.
                ev.button.windowID = SDL_GetWindowID(window);
                SDL_PushEvent(&ev);
            }
            // Fed directly, ahead of the pointer events still waiting in the queue.
            otherScript.FeedUntil(frameEnd);

            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // The script is the game's input, as headless: the developer window takes only the
                // real pointer, and a scripted pointer reaches the overlays only while an ad or a
                // form covers the game.
                const bool scripted =
                    (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                    IsScripted(e.button.which);
                if (!scripted || overlays.covering()) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                    // The overlays read the pointer from the events too: this ImGui backend asks SDL for
                    // the mouse state, which events pushed by a script (or a window without focus) lack.
                    if (e.type == SDL_MOUSEMOTION)
                        uiMouse = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                    if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                        e.button.button == SDL_BUTTON_LEFT) {
                        uiMouse = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                        uiHeld = e.type == SDL_MOUSEBUTTONDOWN;
                        // Remembers a press even if its release arrives in the same batch of
                        // events.
                        uiPressed = uiPressed || uiHeld;
                    }
                }
                // ImGui's wish to capture the mouse dates from its last NewFrame. It is ignored
                // for scripted events, so an open developer window cannot change how a script
                // plays.
                const bool blocked = overlays.covering() || (!scripted && ImGui::GetIO().WantCaptureMouse);
                switch (e.type) {
                    case SDL_QUIT:
                        quit = true;
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            auto [nw, nh] = drawable();
                            engine::Screen::SetResolution(nw, nh);
                        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                            engine::World::SendApplicationPause(true);
                        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                            engine::World::SendApplicationPause(false);
                        }
                        break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP:
                        if (e.key.keysym.sym == SDLK_F1 && e.type == SDL_KEYDOWN) {
                            overlays.devTools = !overlays.devTools;
                        } else if (!e.key.repeat && !ImGui::GetIO().WantCaptureKeyboard) {
                            // Key repeats are filtered out above, so a key held down gives the
                            // game a single press.
                            const engine::KeyCode k = KeyOf(e.key.keysym.sym);
                            if (k != engine::KeyCode::None) Input::FeedKey(k, e.type == SDL_KEYDOWN);
                            // SDL's text events carry no backspace, so it is added to the typed
                            // text here.
                            if (e.type == SDL_KEYDOWN && k == engine::KeyCode::Backspace) Input::FeedText("\b");
                        }
                        break;
                    case SDL_TEXTINPUT:
                        if (!ImGui::GetIO().WantCaptureKeyboard) Input::FeedText(e.text.text);
                        break;
                    default:
                        // Pointer ignores the event types it doesn't know, so everything left over
                        // can go to it.
                        pointer.Handle(e, blocked);
                        break;
                }
            }
            pointer.Tick(Runner::kFrameSeconds);

            overlays.Attach();
            {
                // No clip may go away under the sound thread while the frame runs.
                auto held = audio.stream().HoldClips();
                runner.Step(f, false);
                // Submit takes the same hold that covered the step, so the clips stay in place
                // until the new voices are handed over. Without a device the list is empty.
                audio.stream().Submit(
                    audio.open() ? engine::AudioOutput::CollectVoices() : std::vector<engine::AudioOutput::Voice>{},
                    held);
            }
            lastCost = runner.lastCostMs();

            const auto d0 = Clock::now();
            // Read again, since the size may have changed since the top of the loop.
            std::tie(w, h) = drawable();
            renderer.DrawFrame(w, h);
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            // The SDL backend's NewFrame writes its own mouse state, and ImGui::NewFrame consumes
            // it, so these values have to be set between the two.
            ImGui::GetIO().MousePos = uiMouse;
            // A click pressed and released within one frame has `uiHeld` false but `uiPressed`
            // true: ImGui sees the button down for this frame and up in the next.
            ImGui::GetIO().MouseDown[0] = uiHeld || uiPressed;
            uiPressed = false;
            ImGui::NewFrame();
            overlays.Draw(Runner::kFrameSeconds, w, h);
            ImGui::Render();
            glViewport(0, 0, w, h);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            // Measured before the swap, so waiting for the display is not counted.
            drawMs = std::chrono::duration<double, std::milli>(Clock::now() - d0).count();
            // With a budget of 600 this is frame 599.
            const bool last = budget >= 0 && f + 1 == budget;
            if (last && !options.screenshot.empty()) {
                if (!WritePng(options.screenshot, w, h)) {
                    std::fprintf(stderr, "sniper: cannot write the screenshot %s\n", options.screenshot.c_str());
                    exitCode = 1;
                }
            }
            SDL_GL_SwapWindow(window);
            if (paced) {
                // `frameStart` is the time the next frame is due. If a frame took 10 ms, 6.667 ms
                // remain and the delay is cut to 6 ms; the lost fraction does not add up, because
                // the due time advances by a fixed step.
                frameStart += std::chrono::microseconds(16667);
                const auto now = Clock::now();
                if (frameStart > now)
                    SDL_Delay(static_cast<Uint32>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(frameStart - now).count()));
                else
                    frameStart = now;
            }
        }
        // The runner's closing line goes to standard output only after success; errors go to
        // standard error.
        if (exitCode == 0) std::printf("%s\n", runner.Finish().c_str());
        // The backends are shut down before the ImGui context they belong to, and while the GL
        // context still exists.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return exitCode;
}

}  // namespace sniper
