#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/DiableFog.h"
#include "tests/harness/Harness.h"

using namespace engine;

// The scope camera renders without fog; cameras before and after it see the scene's setting,
// whether the scene has fog or not.
TEST(DiableFogTest, FogIsOffOnlyWhileItsCameraRenders) {
    for (bool sceneFog : {true, false}) {
        harness::Harness h;
        auto* before = h.Create("World")->AddComponent<Camera>();
        auto* scope = h.Create("Scope")->AddComponent<Camera>();
        auto* after = h.Create("Ui")->AddComponent<Camera>();
        before->depth = 0;
        scope->depth = 1;
        after->depth = 2;
        scope->gameObject()->AddComponent<DiableFog>();
        RenderSettings::fog = sceneFog;
        h.StepFrames(2);
        EXPECT_EQ(before->lastRender().fog, sceneFog);
        EXPECT_FALSE(scope->lastRender().fog);
        EXPECT_EQ(after->lastRender().fog, sceneFog) << "scene fog " << sceneFog;
        EXPECT_EQ(RenderSettings::fog, sceneFog);
    }
}
