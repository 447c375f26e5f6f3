#pragma once
#include <functional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

/// Blurs what its camera draws: the camera renders into `rt`, which three blits through the blur
/// material ("_BlurSize" from `blurSizes` 0 to 2) bounce between `rt` and `rt2` before `rt2`
/// reaches the screen; then `onPostrenderCallback` draws what must stay sharp on top.
class BlurCameraEffect : public engine::Component {
public:
    engine::Ref<engine::Material> postEffectmat;  ///< Blur material with the float "_BlurSize".
    int resDividerMain = 1;                       ///< Screen size divider of `rt`.
    int resDividerEffect = 1;                     ///< Screen size divider of `rt2`.
    engine::Ref<engine::RenderTexture> rt;        ///< The camera's picture (24-bit depth).
    engine::Ref<engine::RenderTexture> rt2;       ///< The blur's other side (no depth).
    engine::Ref<engine::Camera> camera;           ///< Its own camera.
    std::vector<float> blurSizes{1, 2, 3};        ///< "_BlurSize" of the three passes.
    std::function<void()> onPostrenderCallback;   ///< Runs after the blurred picture is out.

    void Start() override;
    void OnPreRender() override;
    void OnPostRender() override;
    void SetOnPostrenderCallback(std::function<void()> callback) { onPostrenderCallback = std::move(callback); }

    static void Bind(engine::ClassInfo<BlurCameraEffect>& c);
};
