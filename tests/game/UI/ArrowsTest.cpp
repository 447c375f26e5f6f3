#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/ArrowUISniperMod.h"
#include "game/UI/ArrowsUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/newEnemy/Human.h"
#include "tests/game/UI/ShellFixture.h"

class ArrowsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        camera = h.Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->setTag("MainCamera");
        scope = h.Create("CameraRig")->AddComponent<CameraControll>();
        widget = Rect("Arrows", {0, 0}, nullptr, {10, 10})->gameObject();
    }
    Human* Enemy(engine::Vector3 at, bool alarmed) {
        auto* enemy = h.Create("Enemy")->AddComponent<Human>();
        enemy->transform()->setPosition(at);
        enemy->IsAttempt() = alarmed;
        return enemy;
    }
    engine::Camera* camera = nullptr;
    CameraControll* scope = nullptr;
    engine::GameObject* widget = nullptr;
};

// While aiming, an alarmed enemy behind the hero gets an arrow that fades in over 0.2 s; one in
// view fades out; an enemy before the alarm shows nothing (the target of an escape level does).
// Lowering the scope hides every arrow at once.
TEST_F(ArrowsTest, SniperArrowsForAlarmedEnemiesOffScreen) {
    auto* arrows = widget->AddComponent<ArrowUISniperMod>();
    Human* behind = Enemy({0, -1, -20}, true);
    Human* inView = Enemy({0, -1, 20}, true);
    Human* calm = Enemy({20, -1, -5}, false);
    Human* target = Enemy({-20, -1, 0}, false);
    target->humanBanditType = Human::HumanBanditType::target;
    gc->IsEscapeLevel() = true;
    for (Human* e : {behind, inView, calm, target}) arrows->AddEnemy(e);
    ASSERT_EQ(arrows->enemys.size(), 4u);
    scope->OperState() = StateOperType::aiming;
    h.StepFrames(6);
    EXPECT_NEAR(arrows->enemys[0].alpha, 0.5f, 0.01f) << "half way after 0.1 s";
    h.StepFrames(7);  // 0.2 s, and a frame for the float steps
    EXPECT_EQ(arrows->enemys[0].alpha, 1);
    EXPECT_EQ(arrows->enemys[0].image->color.a, 1);
    EXPECT_EQ(arrows->enemys[1].alpha, 0) << "in view";
    EXPECT_EQ(arrows->enemys[2].alpha, 0) << "before the alarm";
    EXPECT_EQ(arrows->enemys[3].alpha, 1) << "the escaping target";
    // The target at the left: its arrow points left (180°).
    const float z = arrows->enemys[3].arrow->transform()->localEulerAngles().z;
    EXPECT_NEAR(z, 180, 0.5f);
    // The enemy comes into view: out over 0.2 s.
    behind->transform()->setPosition({0, -1, 15});
    h.StepFrames(13);
    EXPECT_EQ(arrows->enemys[0].alpha, 0);
    scope->OperState() = StateOperType::runningToCover;
    h.StepFrames(1);
    EXPECT_FALSE(arrows->isArrowShown);
    EXPECT_EQ(arrows->enemys[3].alpha, 0);
    EXPECT_EQ(arrows->enemys[3].image->color.a, 0);
    // A dead enemy takes its arrow away; an unknown one changes nothing.
    arrows->RemoveEnemy(calm);
    arrows->RemoveEnemy(calm);
    EXPECT_EQ(arrows->enemys.size(), 3u);
}

// The next aim snaps an arrow to its direction in its first frame, then turns it smoothly.
TEST_F(ArrowsTest, SniperArrowSnapsOnTheFirstFrameThenTurns) {
    auto* arrows = widget->AddComponent<ArrowUISniperMod>();
    Human* enemy = Enemy({-20, -1, -1}, true);
    arrows->AddEnemy(enemy);
    scope->OperState() = StateOperType::aiming;
    h.StepFrames(12);
    enemy->transform()->setPosition({0, 20, -1});  // now straight up
    h.StepFrames(1);
    const float turning = arrows->enemys[0].arrow->transform()->localEulerAngles().z;
    EXPECT_GT(turning, 90.5f) << "a smooth turn toward 90°";
    EXPECT_LT(turning, 180);
    scope->OperState() = StateOperType::idle;
    h.StepFrames(1);
    scope->OperState() = StateOperType::aiming;
    h.StepFrames(1);
    EXPECT_NEAR(arrows->enemys[0].arrow->transform()->localEulerAngles().z, 90, 0.5f) << "snapped";
}

// Curve-bullet arrows while the flight runs (a fixture stands in for the flight): by the angle
// from the bullet camera's view, 20° → 0, 24° → 0.9, 30° → opaque; no flight, no arrows.
TEST_F(ArrowsTest, CurveArrowsFadeWithTheAngleFromTheView) {
    auto* arrows = widget->AddComponent<ArrowsUI>();
    bool flying = false;
    arrows->flightStarted = [&flying] { return flying; };
    engine::GameObject* bullet = h.Create("BulletCamera");
    auto* bulletCamera = bullet->AddComponent<engine::Camera>();
    arrows->SetCamera(bulletCamera, nullptr);
    struct Case {
        float degrees, alpha;
    };
    const Case cases[] = {{20, 0}, {24, 0.9f}, {30, 1}, {60, 1}};
    for (const Case& c : cases) {
        const float r = c.degrees * engine::Mathf::Deg2Rad;
        // The enemy's aim point (1 m above its feet) at that angle to the right of the view.
        arrows->AddEnemy(Enemy({10 * std::sin(r), -1, 10 * std::cos(r)}, false));
    }
    h.StepFrames(1);
    for (const auto& record : arrows->enemys) EXPECT_EQ(record.arrowCanvasGroup->alpha, 0) << "no flight";
    flying = true;
    h.StepFrames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(arrows->enemys[i].arrowCanvasGroup->alpha, cases[i].alpha, 1e-3f) << cases[i].degrees;
    EXPECT_NEAR(arrows->enemys[0].arrow->transform()->localEulerAngles().z, 0, 0.5f) << "points right";
    flying = false;
    h.StepFrames(1);
    EXPECT_FALSE(arrows->isArrowShown);
    for (const auto& record : arrows->enemys) EXPECT_EQ(record.arrowCanvasGroup->alpha, 0);
}
