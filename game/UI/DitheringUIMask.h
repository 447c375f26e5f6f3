#pragma once
#include <functional>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Mask;
class Sprite;
}  // namespace engine

/// A dithered wipe drawn by the image and mask on its object: the float "_AtlasOffset" of the
/// image's material steps through the frames of a dither strip, forward to open and backward to
/// close (then the object is deactivated and the close callback runs once).
class DitheringUIMask : public engine::Component {
public:
    engine::Ref<engine::Sprite> atlasSprite;  ///< The strip of dither frames.
    float texWidth = 4;                       ///< Width of one frame, in the material's atlas units.
    int texturesCount = 16;                   ///< Frames in the strip.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Mask> mask;
    bool isCloseAnim = false;
    bool isOpenAnim = false;
    float fadeDuration = 0.3f;       ///< Seconds of game time for the whole wipe.
    std::function<void()> _onClose;  ///< Runs once when a close ends.
    float timer = 0;                 ///< Seconds into the wipe.

    void Start() override;
    void Update() override;
    void PlayOpen();
    void PlayClose(std::function<void()> onClose);

    static void Bind(engine::ClassInfo<DitheringUIMask>& c);

private:
    void Take();
    void Show(bool on);
    void SetOffset(int frame);
};
