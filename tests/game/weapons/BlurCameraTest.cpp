// The launch picture: the blur camera draws into its texture, three blits widen the blur, the
// last reaches the screen, and only then the foreground camera draws the sharp rifle over it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/weapons/BlurEffect/BlurCameraEffect.h"
#include "game/weapons/BlurEffect/CameraOrderedRenderBeh.h"
#include "tests/harness/Harness.h"

namespace {

// The whole sequence happens inside the single StepFrames call: the callback checks the blits at
// the moment it runs, and the checks after the step look at what the frame left behind.
TEST(BlurCamera, ThreeWideningPassesThenTheSharpForeground) {
    harness::Harness h;
    engine::GameObject* blurObject = h.Create("BlurCamera");
    auto* blurCamera = blurObject->AddComponent<engine::Camera>();
    auto* blur = blurObject->AddComponent<BlurCameraEffect>();
    blur->postEffectmat = engine::Material::Create("Hidden/BoxBlur");
    engine::GameObject* foreObject = h.Create("ForegroundCamera");
    auto* fore = foreObject->AddComponent<engine::Camera>();
    auto* ordered = foreObject->AddComponent<CameraOrderedRenderBeh>();
    EXPECT_FALSE(fore->enabled()) << "draws only when asked";
    // Minus one stands for "callback not run", so the last check fails both when the callback is
    // skipped and when the foreground camera rendered other than once.
    int foregroundRendersAtCallback = -1;
    blur->SetOnPostrenderCallback([&] {
        EXPECT_EQ(engine::Graphics::FrameBlits().size(), 4u) << "after the blurred picture is out";
        ordered->Render();
        foregroundRendersAtCallback = fore->renderCount();
    });
    h.StepFrames(1);

    ASSERT_TRUE(blur->rt && blur->rt2);
    // The scene is drawn into rt, which therefore carries a depth buffer; rt2 only takes part in
    // blits and has none.
    EXPECT_EQ(blur->rt->depth(), 24);
    EXPECT_EQ(blur->rt2->depth(), 0);
    EXPECT_TRUE(blurCamera->lastRender().toTexture);
    EXPECT_FALSE(blurCamera->targetTexture) << "cleared after its render";
    const auto& blits = engine::Graphics::FrameBlits();
    ASSERT_EQ(blits.size(), 4u);
    const engine::RenderTexture* rt = blur->rt.get();
    const engine::RenderTexture* rt2 = blur->rt2.get();
    struct Expected {
        const engine::RenderTexture* from;
        const engine::RenderTexture* to;
        float size;
    };
    // The two textures swap roles on each pass, so no blit reads the texture it writes. Three
    // passes starting from rt end in rt2, which is why the final copy to the screen (a null
    // destination) takes rt2 as its source.
    const Expected expected[] = {{rt, rt2, 1}, {rt2, rt, 2}, {rt, rt2, 3}, {rt2, nullptr, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blits[i].source, expected[i].from) << i;
        EXPECT_EQ(blits[i].destination, expected[i].to) << i;
        EXPECT_FLOAT_EQ(blits[i].blurSize, expected[i].size) << i;
    }
    EXPECT_EQ(foregroundRendersAtCallback, 1);
}

}  // namespace
