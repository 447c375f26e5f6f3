// The escape marker: keeps its offset over the target without being its child, faces the camera
// on the horizontal plane and pulses on real time, slow motion or not.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/campaign/newEnemy/PitBossArrowBeh.h"
#include "tests/harness/Harness.h"

TEST(PitBossArrowBeh, FollowsFacesTheCameraFlatAndPulsesOnRealTime) {
    harness::Harness h;
    engine::GameObject* camera = h.Create("Main Camera");
    camera->setTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->setPosition({0, 10, -20});
    engine::GameObject* target = h.Create("target");
    target->transform()->setPosition({2, 0, 0});
    engine::GameObject* marker = h.Create("marker", target);
    marker->transform()->setLocalPosition({0, 3, 0});
    auto* arrow = marker->AddComponent<PitBossArrowBeh>();
    arrow->Init(target->transform());
    EXPECT_EQ(marker->transform()->parent(), nullptr);
    EXPECT_EQ(arrow->offset, engine::Vector3(0, 3, 0));

    target->transform()->setPosition({5, 0, 4});
    engine::Time::setTimeScale(0.1f);
    float low = 9, high = 0;
    for (int frame = 0; frame < 120; ++frame) {
        h.StepFrames(1);
        const float s = marker->transform()->localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_NEAR(engine::Vector3::Distance(marker->transform()->position(), {5, 3, 4}), 0, 1e-4f);
    const engine::Vector3 forward = marker->transform()->forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "level, whatever the camera's height";
    engine::Vector3 toCamera = camera->transform()->position() - marker->transform()->position();
    toCamera.y = 0;
    EXPECT_GT(engine::Vector3::Dot(forward, toCamera.normalized()), 0.999f);
    // Two real seconds at 7 rad/s cover more than two periods, slow motion or not.
    EXPECT_NEAR(low, 1.0f, 0.01f);
    EXPECT_NEAR(high, 1.2f, 0.01f);
    engine::Time::setTimeScale(1);
}
