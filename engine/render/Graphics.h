#pragma once
#include <string>
#include <vector>

namespace engine {

class Material;
class RenderTexture;

/// One blit as the drawer replays it: source into destination (null: the screen) through a
/// material pass, with the material's "_BlurSize" at the time of the call.
struct BlitRecord {
    int frame = -1;  ///< Time::frameCount of the call.
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;  ///< Null: the screen.
    std::string shader;                          ///< The material's shader, empty for a plain copy.
    int pass = 0;
    float blurSize = 0;  ///< The material's "_BlurSize" (0 when it has none).
};

/// Image copies between render textures and the screen. Headless a blit counts as a render of
/// its destination and is recorded; the desktop program replays the records of a frame (a box
/// blur of radius "_BlurSize" for a blur shader).
class Graphics {
public:
    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr, int pass = 0);
    /// The blits of the current frame, in call order (cleared when a new frame's first blit comes).
    static const std::vector<BlitRecord>& FrameBlits();
};

}  // namespace engine
