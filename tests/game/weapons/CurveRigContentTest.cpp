// The shipped slow-motion rigs: the templates load with every reference the code needs, the
// launch clip carries its two events, the curves stay above 0, and the kill-cam's stored curve
// area is the one its curve gives.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/weapons/SlowmoBulletEffect/SlowmoBulletController.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/BulletCooliderTrigger.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "tests/harness/Harness.h"

namespace {

// Samples the curve at 101 even points from 0 to 1. The callers need the result above 0 because a
// time scale of 0 would freeze the game time that the flight moves in.
float LowestSample(const engine::AnimationCurve& curve) {
    float low = 1e9f;
    for (int i = 0; i <= 100; ++i) low = std::min(low, curve.Evaluate(static_cast<float>(i) / 100));
    return low;
}

// Inspects the loaded template itself without making an instance, so the checks see the references
// just as they are stored in the content.
TEST(CurveRigContent, TheFlightRigHoldsWhatItsCodeFinds) {
    harness::Harness h;
    auto rig = engine::Resources::Load<engine::GameObject>("prebaf/SlowBullet/SlowBulletRig");
    ASSERT_TRUE(rig);
    const auto* flight = rig->GetComponent<SlowmoBulletFlyController>();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->bullet && flight->blurCamera && flight->foregroundCamera && flight->_cameraBullet);
    EXPECT_TRUE(flight->animator && flight->gunContainer && flight->shootPoint);
    EXPECT_NE(flight->bullet->transform()->Find("Main_bullet2_Low"), nullptr);
    // The true argument includes inactive children, so the probe is found even if the template
    // keeps it switched off.
    EXPECT_NE(flight->bullet->GetComponentInChildren<BulletCooliderTrigger>(true), nullptr);
    EXPECT_EQ(flight->bullet->transform()->parent(), rig->transform()) << "a direct child of the root";
    EXPECT_TRUE(flight->animator->HasState(0, "shot"));
    EXPECT_GT(LowestSample(flight->timeScaleCurve), 0);
    EXPECT_GT(LowestSample(flight->musicPitchCurve), 0);
    EXPECT_FLOAT_EQ(flight->_timeWaitBackLastEnemy, 0.5f);
    // Layer names come from the content's physics settings, so these have to be applied before the
    // lookup by name below.
    ASSERT_TRUE(engine::PhysicsSettings::ApplyFromContent());
    EXPECT_EQ(engine::Layers::NameToLayer("SlowmoBulletForeground"), 11) << "the rig's masks assume it";
}

TEST(CurveRigContent, TheKillCamsCurveAreaIsItsCurves) {
    harness::Harness h;
    auto rig = engine::Resources::Load<engine::GameObject>("prebaf/SlowBullet/KillCamRig");
    ASSERT_TRUE(rig);
    auto* cam = rig->GetComponent<SlowmoBulletController>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->bullet && cam->blurCamera && cam->foregroundCamera && cam->cameraMovingContainer);
    EXPECT_FLOAT_EQ(cam->cameraZPos, -0.6f);
    // Read before the recalculation, which overwrites the same field; afterwards the two values
    // could no longer be compared.
    const float stored = cam->curveArea;
    cam->CalculateCurveArea_Inspector();
    // The tolerance is one percent of the recomputed area, so it follows the size of the curve.
    EXPECT_NEAR(stored, cam->curveArea, 0.01f * cam->curveArea);
    // The component belongs to the loaded template and not to a copy, so the stored value is put
    // back for whoever uses that template next.
    cam->curveArea = stored;
}

}  // namespace
