#pragma once
// A 540 x 960 SDL window with an OpenGL 3.3 core context for the window benchmarks (run them under
// xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); `error` says why there is none.
#include <SDL2/SDL.h>

namespace bench {

struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    const char* error = nullptr;

    GlWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = "no display: run under xvfb-run";
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
        gl = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!gl) {
            error = "no OpenGL 3.3 context";
            return;
        }
        SDL_GL_SetSwapInterval(0);
    }
    ~GlWindow() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
};

}  // namespace bench
