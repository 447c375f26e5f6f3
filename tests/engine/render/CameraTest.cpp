/*
 * Checks the camera's conversions between world, viewport and screen, the choice of the main
 * camera, and the messages sent around a render. CameraTest fixes the screen at 1920 by 1080,
 * since aspect and pixel positions depend on it. RenderProbe sits beside a camera and records its
 * callbacks in a log that several probes can share, which makes the order across cameras visible.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ClassInfo.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using namespace engine;

namespace {

// Notes the camera messages it gets and the fog it saw.
class RenderProbe : public Component {
public:
    // Borrowed from the test, which must keep the vector alive while frames are stepped; null
    // means nothing is logged.
    std::vector<std::string>* log = nullptr;
    bool fogOffWhileRendering = false;
    bool fogBefore = false;
    void OnPreRender() override {
        if (log) log->push_back(name() + ".pre");
        if (fogOffWhileRendering) {
            // Fog is one global setting, so the old value is kept here for OnPostRender to put
            // back. The flag must not change between the two calls, or fog would stay off or be
            // set from a stale value.
            fogBefore = RenderSettings::fog;
            RenderSettings::fog = false;
        }
    }
    void OnPostRender() override {
        if (log) log->push_back(name() + ".post");
        if (fogOffWhileRendering) RenderSettings::fog = fogBefore;
    }
};

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution is global too; TearDown restores it so that later tests see the size they
        // started with.
        width_ = Screen::width();
        height_ = Screen::height();
        Screen::SetResolution(1920, 1080);
    }
    void TearDown() override { Screen::SetResolution(width_, height_); }
    int width_ = 0, height_ = 0;
    Camera* MakeCamera(const std::string& name, Vector3 at = {}, Vector3 euler = {}) {
        GameObject* go = h.Create(name);
        go->transform()->setPosition(at);
        go->transform()->setEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    harness::Harness h;
};

TEST_F(CameraTest, WorldViewportAndScreenConversionsAgree) {
    Camera* cam = MakeCamera("Main", {1, 2, 3});
    EXPECT_NEAR(cam->aspect(), 1920.0f / 1080.0f, 1e-6f);
    // Half the height of the view 10 units ahead, for a vertical field of view of 60 degrees: 10 *
    // tan(30°) is about 5.77. Times the aspect of 1.78 it gives the half width, about 10.26.
    const float top = 10 * std::tan(30.0f * 3.14159265f / 180.0f);
    struct Case {
        Vector3 world, viewport;
    };
    for (auto [world, viewport] : {Case{{1, 2, 13}, {0.5f, 0.5f, 10}}, Case{{1, 2 + top, 13}, {0.5f, 1.0f, 10}},
                                   Case{{1 - top * cam->aspect(), 2, 13}, {0.0f, 0.5f, 10}}}) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
        harness::ExpectNear(cam->WorldToViewportPoint(world), viewport, 1e-4f);
        harness::ExpectNear(cam->ViewportToWorldPoint(viewport), world, 1e-3f);
        // Screen x and y are the viewport values times the pixel size, while z stays the distance
        // in world units.
        harness::ExpectNear(cam->WorldToScreenPoint(world), {viewport.x * 1920, viewport.y * 1080, viewport.z}, 0.05f);
    }
    const Ray centre = cam->ScreenPointToRay({960, 540, 0});
    harness::ExpectNear(centre.direction, {0, 0, 1}, 1e-5f);
    // The ray starts on the near plane and not at the camera's own position.
    harness::ExpectNear(centre.origin, {1, 2, 3 + cam->nearClipPlane}, 1e-5f);
    const Ray corner = cam->ViewportPointToRay({1, 1, 0});
    // Only x and y are really tested here: the expected z comes from the same call, as a point 50
    // along a slanted ray is less than 50 deep.
    harness::ExpectNear(cam->WorldToViewportPoint(corner.GetPoint(50)),
                        {1, 1, cam->WorldToViewportPoint(corner.GetPoint(50)).z}, 1e-4f);

    Camera* side = MakeCamera("Side", {}, {0, 90, 0});  // looks along +x
    harness::ExpectNear(side->WorldToViewportPoint({5, 0, 0}), {0.5f, 0.5f, 5}, 1e-4f);
    EXPECT_LT(side->WorldToViewportPoint({5, 0, 1}).x, 0.5f) << "+z is to the left when looking along +x";
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTagged) {
    Camera* other = MakeCamera("Other");
    Camera* cam = MakeCamera("Main");
    // Two enabled cameras exist, but neither has the tag, so there is no main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    cam->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabling also takes a camera out of allCameras.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, EachRenderSendsPreAndPostInDepthOrderAndTheFogSwitchActsOnlyInside) {
    std::vector<std::string> log;
    Camera* world = MakeCamera("World");
    Camera* scope = MakeCamera("Scope");
    world->depth = 0;
    scope->depth = 1;
    world->gameObject()->AddComponent<RenderProbe>()->log = &log;
    auto* probe = scope->gameObject()->AddComponent<RenderProbe>();
    probe->log = &log;
    probe->fogOffWhileRendering = true;
    Camera* onDemand = MakeCamera("OnDemand");
    onDemand->gameObject()->AddComponent<RenderProbe>()->log = &log;
    onDemand->setEnabled(false);

    RenderSettings::fog = true;
    h.StepFrames(1);
    // One frame renders the lower depth first and finishes its pre and post pair before the next
    // camera begins.
    EXPECT_EQ(log, (std::vector<std::string>{"World.pre", "World.post", "Scope.pre", "Scope.post"}));
    EXPECT_TRUE(world->lastRender().fog);
    EXPECT_FALSE(scope->lastRender().fog);
    EXPECT_TRUE(RenderSettings::fog) << "fog is the scene's again after the scope camera";
    EXPECT_EQ(onDemand->renderCount(), 0) << "a disabled camera renders only when asked";

    log.clear();
    RenderTexture target(256, 128);
    onDemand->targetTexture = Ref<RenderTexture>(&target);
    // Render works on a disabled camera and sends the same two messages at once, with no frame
    // step.
    onDemand->Render();
    EXPECT_EQ(log, (std::vector<std::string>{"OnDemand.pre", "OnDemand.post"}));
    EXPECT_EQ(target.renderCount, 1);
    EXPECT_FLOAT_EQ(onDemand->aspect(), 2.0f) << "the target's shape";
}

}  // namespace
