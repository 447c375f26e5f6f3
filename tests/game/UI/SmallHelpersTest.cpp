/*
 * Checks small UI components, each built on a fresh object through the fixture's builders and read
 * back after stepped frames or a forced mesh rebuild. Where a component depends on fields or
 * services set beforehand, its object is kept inactive until they are in place, then activated.
 * The later tests cover the tutorial overlay, which shows a copy of a real button, and the
 * swinging pointer beside it. Those share a second fixture that builds the overlay and runs its
 * first frame, so a test starts with the copy made or the overlay already hidden.
 */
#include <cmath>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/UI/DitheringUIMask.h"
#include "game/UI/RotationBehaviour.h"
#include "game/UI/TMPCharacterPosFix.h"
#include "game/UI/UIAspectRatioScaler.h"
#include "game/UI/UICustomVertexData.h"
#include "game/UI/VersionUI.h"
#include "game/progression/TutorialBlockWindow.h"
#include "game/progression/TutorSinMove.h"
#include "platform/Services.h"
#include "tests/game/UI/UiFixture.h"

class SmallHelpersTest : public UiShellTest {};

// The chosen side sets one uniform scale, z included: 200 wide gives 2 and 50 high gives 0.5, both
// consistent with a reference side of 100, while None leaves 1. Reset then takes the current width
// as the new reference.
TEST_F(SmallHelpersTest, AspectScalerFollowsWidthOrHeight) {
    struct Case {
        UIAspectRatioScaler::Mode mode;
        engine::Vector2 size;
        float scale;
    };
    for (const Case c : {Case{UIAspectRatioScaler::Mode::Width, {200, 50}, 2},
                         Case{UIAspectRatioScaler::Mode::Height, {200, 50}, 0.5f},
                         Case{UIAspectRatioScaler::Mode::None, {200, 50}, 1}}) {
        engine::RectTransform* rt = Rect("scaled", {0, 0}, nullptr, c.size);
        auto* s = rt->gameObject()->AddComponent<UIAspectRatioScaler>();
        s->mode = c.mode;
        h.StepFrames(1);
        EXPECT_FLOAT_EQ(rt->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(rt->transform()->localScale().z, c.scale);
        s->Reset();
        EXPECT_FLOAT_EQ(s->initialWidth, c.size.x);
        engine::Object::Destroy(rt->gameObject());
    }
}

TEST_F(SmallHelpersTest, TheDitherStripHoldsTheWipesSixteenFramesEachCoveringOneSixteenthMore) {
    engine::Ref<engine::Texture2D> strip = engine::Resources::Load<engine::Texture2D>("Sprites/UI/Dithering_strip");
    ASSERT_TRUE(strip);
    const DitheringUIMask defaults;
    // These are asserts because the loop below indexes the pixel array by these sizes; its literal
    // 4s also rely on square 4 by 4 frames laid side by side.
    ASSERT_EQ(strip->width(), static_cast<int>(defaults.texWidth) * defaults.texturesCount);
    ASSERT_EQ(strip->height(), 4);
    for (int frame = 0; frame < defaults.texturesCount; ++frame) {
        int opaque = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                opaque += strip->pixels()[static_cast<std::size_t>((y * strip->width() + frame * 4 + x) * 4 + 3)] > 0;
        EXPECT_EQ(opaque, frame + 1) << "frame " << frame;
    }
}

TEST_F(SmallHelpersTest, DitherWipeStepsTheAtlasOffsetForwardThenBackAndClosesOnce) {
    engine::RectTransform* rt = Rect("wipe", {0, 0});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    rt->gameObject()->AddComponent<engine::Mask>();
    auto material = std::make_unique<engine::Material>("UI/Dither");
    // The test keeps ownership of the material, so it can read the offset the wipe writes while
    // the image only refers to it.
    image->material = engine::Ref<engine::Object>(material.get());
    auto* wipe = rt->gameObject()->AddComponent<DitheringUIMask>();
    h.StepFrames(1);
    EXPECT_FALSE(image->enabled());

    // Steps 40 frames and records an offset only when it differs from the last one, so 0, 0, 4, 4
    // becomes 0, 4. The order and completeness of the steps are checked, not how many frames each
    // one lasts.
    auto offsets = [&] {
        std::vector<float> seen;
        for (int i = 0; i < 40; ++i) {
            h.StepFrames(1);
            const float v = material->GetFloat("_AtlasOffset");
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
        return seen;
    };
    // Offsets are in pixels, four to a frame: 0, 4, up to 60 when opening, and the same sixteen
    // values reversed when closing.
    std::vector<float> forward, backward;
    for (int k = 0; k < 16; ++k) forward.push_back(static_cast<float>(k) * 4);
    backward.assign(forward.rbegin(), forward.rend());

    wipe->PlayOpen();
    EXPECT_EQ(offsets(), forward);
    EXPECT_FALSE(wipe->isOpenAnim);
    EXPECT_FALSE(image->enabled());

    int closed = 0;
    // The callback counts calls, so a second call within the 40 stepped frames would show. Unlike
    // opening, which only turns the image off, closing deactivates the whole object.
    wipe->PlayClose([&closed] { ++closed; });
    std::vector<float> seen = offsets();
    EXPECT_EQ(seen, backward);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rt->gameObject()->activeSelf());
}

TEST_F(SmallHelpersTest, GlyphShifterMovesEveryVisibleCopyOfItsGlyph) {
    engine::RectTransform* rt = Rect("price", {0, 0});
    auto* text = rt->gameObject()->AddComponent<engine::RichText>();
    text->text = "1+2+3";
    auto* fix = rt->gameObject()->AddComponent<TMPCharacterPosFix>();
    fix->character = '+';
    text->ForceMeshUpdate();
    ASSERT_EQ(text->characterInfo.size(), 5u);
    // Glyph 0 is a digit and stays put, so it gives the baseline; the plus signs sit at the odd
    // indices 1 and 3 and must be 9 lower.
    const float base = text->characterInfo[0].vertices[0].y;
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(text->characterInfo[i].vertices[0].y, base + (i % 2 == 1 ? -9.0f : 0.0f)) << i;
    // Two glyphs moved, yet the vertices are uploaded once for the whole text.
    EXPECT_EQ(text->vertexUploads, 1);
    text->text = "123";
    text->ForceMeshUpdate();
    EXPECT_EQ(text->vertexUploads, 1);  // nothing to move, nothing uploaded
}

TEST_F(SmallHelpersTest, CustomVertexDataStampsTheSecondChannel) {
    engine::RectTransform* rt = Rect("glare", {0, 0});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    auto* effect = rt->gameObject()->AddComponent<UICustomVertexData>();
    effect->uv1_X = 3;
    effect->uv1_Y = 0.5f;
    const std::vector<engine::UIVertex> mesh = image->GenerateMesh();
    // Six vertices are the two triangles of a plain quad, and each must carry the stamp.
    ASSERT_EQ(mesh.size(), 6u);
    for (const engine::UIVertex& v : mesh) {
        EXPECT_FLOAT_EQ(v.uv1.x, 3);
        EXPECT_FLOAT_EQ(v.uv1.y, 0.5f);
    }
    // The mesh is generated anew on each call, so a disabled effect leaves the channel at its zero
    // default.
    effect->setEnabled(false);
    EXPECT_FLOAT_EQ(image->GenerateMesh()[0].uv1.x, 0);
}

TEST_F(SmallHelpersTest, SpinnerTurnsBySpeedTimesGameTime) {
    engine::GameObject* o = h.Create("spinner");
    o->AddComponent<RotationBehaviour>()->speed = {0, 0, 45};
    h.StepSeconds(1);
    // The tolerance of one degree absorbs a frame more or less, about 0.75 degrees at 60 frames a
    // second.
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 45, 1.0);
}

TEST_F(SmallHelpersTest, VersionLabelReadsVersionAndCode) {
    platform::PlatformSettings settings;
    settings.device.appVersion = "1.0";
    settings.device.buildCode = 1;
    platform::Services::Install(settings);
    engine::RectTransform* rt = Rect("version", {0, 0});
    // The label text and the services must be ready before activation, since the result is read
    // without stepping a frame.
    rt->gameObject()->SetActive(false);
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = "v?";
    rt->gameObject()->AddComponent<VersionUI>();
    rt->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, "v1.0 (1)");
    // The services are global, so they are removed before the next test runs.
    platform::Services::Uninstall();
}

// ----- tutorial overlay -----

TEST_F(SmallHelpersTest, PointerSwingsBetweenMinus15AndPlus45) {
    float lo = 1e9f, hi = -1e9f;
    // Samples cover 4 s, nearly two periods of about 2.03 s, so both extremes are passed closely
    // enough for the 0.05 tolerance.
    for (int i = 0; i < 400; ++i) {
        const float v = TutorialBlockWindow::Bob(static_cast<float>(i) * 0.01f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(lo, -15, 0.05);
    EXPECT_NEAR(hi, 45, 0.05);
    EXPECT_NEAR(TutorialBlockWindow::Bob(2 * 3.14159265f / 3.1f), TutorialBlockWindow::Bob(0), 1e-3);
}

class TutorialOverlayTest : public UiShellTest {
protected:
    // Builds the overlay inactive so its button, group and tip are set before it wakes. A null
    // group means the button itself is copied.
    TutorialBlockWindow* Overlay(engine::Button* button, engine::RectTransform* group) {
        engine::RectTransform* rt = Rect("overlay", {0, 0}, nullptr, {540, 960});
        rt->gameObject()->SetActive(false);
        auto* overlay = rt->gameObject()->AddComponent<TutorialBlockWindow>();
        overlay->buttonToPress = button;
        overlay->objToClone = group;
        overlay->tip = Rect("tip", {0, 0}, rt->gameObject(), {20, 20});
        rt->gameObject()->SetActive(true);
        h.StepFrames(1);
        return overlay;
    }
};

TEST_F(TutorialOverlayTest, CopyFollowsTheButtonAndATapRaisesOnceAndHides) {
    engine::Button* real = MakeButton("shop", {100, -200}, {80, 40});
    TutorialBlockWindow* overlay = Overlay(real, nullptr);
    ASSERT_TRUE(overlay->cloneBtn);
    EXPECT_NE(overlay->cloneBtn.get(), real);
    real->GetComponent<engine::RectTransform>()->setAnchoredPosition({-50, 300});
    h.StepFrames(1);
    // World positions are compared because the copy and the real button may have different
    // parents.
    const engine::Vector3 a = overlay->cloneBtn->transform()->position();
    const engine::Vector3 b = real->transform()->position();
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    int raised = 0;
    overlay->OnClickBtnEvent.Add([&raised] { ++raised; });
    overlay->cloneBtn->onClick.Invoke();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(TutorialOverlayTest, GroupCopyTakesTheGroupsNewSizeAndFindsTheButtonByPath) {
    engine::RectTransform* group = Rect("slot", {0, 0}, nullptr, {200, 100});
    Rect("icon", {0, 0}, group->gameObject());
    engine::RectTransform* inner = Rect("inner", {0, 0}, group->gameObject());
    // The button sits two levels down, so the copy's button has to be found along inner/buy within
    // the copied group.
    engine::Button* real = MakeButton("buy", {0, -20}, {60, 30}, inner->gameObject());
    TutorialBlockWindow* overlay = Overlay(real, group);
    ASSERT_TRUE(overlay->cloneBtn);
    EXPECT_EQ(overlay->cloneBtn->gameObject()->name(), "buy");
    // First among its siblings, the copy is drawn beneath the overlay's other children, such as
    // the tip.
    EXPECT_EQ(overlay->cloneObj->transform()->GetSiblingIndex(), 0);
    group->setSizeDelta({300, 120});
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(overlay->cloneObj->rect().width, 300);
    EXPECT_FLOAT_EQ(overlay->cloneObj->rect().height, 120);
}

TEST_F(TutorialOverlayTest, AButtonOutsideItsGroupHidesTheOverlayInsteadOfBlocking) {
    engine::RectTransform* group = Rect("slot", {0, 0}, nullptr, {200, 100});
    engine::Button* outside = MakeButton("elsewhere", {0, 300}, {60, 30});
    // The capture must start before the overlay is built, because the message is logged during
    // that call.
    engine::LogCapture log;
    TutorialBlockWindow* overlay = Overlay(outside, group);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->cloneBtn);
    EXPECT_TRUE(log.Contains("buttonToPress is not a child of objToClone!"));

    // No button at all: the same, with its own message.
    TutorialBlockWindow* none = Overlay(nullptr, group);
    EXPECT_FALSE(none->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("no buttonToPress"));
}

TEST_F(SmallHelpersTest, SinMoveKeepsThePointerBesideItsTarget) {
    engine::RectTransform* target = Rect("target", {50, 50});
    engine::RectTransform* tip = Rect("tip", {0, 0});
    auto* mover = h.Create("mover")->AddComponent<TutorSinMove>();
    mover->tip = tip;
    mover->cloneBtn = target;
    mover->animAxis = {1, 0};
    h.StepFrames(1);
    // The tip starts 50 left of its target, outside the allowed range, so the check fails unless
    // the mover has placed it. The extra half unit is slack around the swing of -15 to 45.
    const float dx = tip->transform()->position().x - target->transform()->position().x;
    EXPECT_GE(dx, -15.5f);
    EXPECT_LE(dx, 45.5f);
}
