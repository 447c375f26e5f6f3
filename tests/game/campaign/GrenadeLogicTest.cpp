// The grenade: an arc of the flight time distance / speed, and a grenade shot in flight bursts
// where it is and never reaches its landing point.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "tests/harness/Harness.h"

namespace {

// Each test throws a grenade from the template in the project resources and steps the harness
// frame by frame, so the flight advances only inside StepFrames and StepSeconds. Between steps a
// test can shoot the grenade down or read its position.
class Grenade : public ::testing::Test {
protected:
    // Places a landing object first, because SetData takes the target as a transform and not as a
    // point. A second throw in the same test makes its own landing object and moves landing_ on to
    // it.
    GrenadeLogic* Throw(engine::Vector3 from, engine::Vector3 to) {
        landing_ = harness_.Create("landing");
        landing_->transform()->setPosition(to);
        auto prefab = engine::Resources::Load<engine::GameObject>("prebaf/Projectiles/Granade");
        EXPECT_TRUE(prefab);
        engine::GameObject* made = engine::Object::Instantiate(prefab.get(), from, engine::Quaternion::identity());
        auto* grenade = made->GetComponent<GrenadeLogic>();
        grenade->SetData(landing_->transform(), engine::Ease::Linear, 2, 8);
        return grenade;
    }
    harness::Harness harness_;
    engine::GameObject* landing_ = nullptr;
};

}  // namespace

TEST_F(Grenade, SixteenUnitsAtSpeedEightFlyTwoSecondsInATwoUnitArc) {
    GrenadeLogic* g = Throw({0, 0, 0}, {16, 0, 0});
    // 16 units / 8 units per second = 2 s.
    EXPECT_FLOAT_EQ(g->_duration, 2);
    EXPECT_FALSE(g->_uid.empty());
    float highest = 0;
    // The height is sampled on each frame because the top of the arc lies in mid-flight, near
    // frame 60; 110 frames are 1.83 s, still short of the landing.
    for (int frame = 0; frame < 110; ++frame) {
        harness_.StepFrames(1);
        highest = std::max(highest, g->transform()->position().y);
    }
    EXPECT_NEAR(highest, 2, 0.05f);
    EXPECT_TRUE(g->_visual->activeSelf()) << "still in the air at 1.83 s";
    // 110 + 15 = 125 frames, about 2.08 s, just past the 2 s flight.
    harness_.StepFrames(15);
    EXPECT_FALSE(g->_visual->activeSelf()) << "burst at 2 s";
    EXPECT_NEAR(g->transform()->position().x, 16, 0.01f);
}

TEST_F(Grenade, AGrenadeShotInFlightBurstsWhereItIsAndStopsFlying) {
    GrenadeLogic* g = Throw({0, 0, 0}, {16, 0, 0});
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("prebaf/Projectiles/Granade").get());
    // Half a second is a quarter of the flight, so with linear easing the grenade is near x = 4,
    // far from both ends of its path.
    harness_.StepFrames(30);
    const engine::Vector3 at = g->transform()->position();
    g->Hit();
    EXPECT_FALSE(g->_visual->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(g->_uid)) << "only this flight is stopped";
    harness_.StepFrames(30);
    if (engine::GameObject::Find("Granade(Clone)") != nullptr) {
        EXPECT_NEAR(engine::Vector3::Distance(g->transform()->position(), at), 0, 1e-4f);
    }
    g->EndFly();  // a late landing after the burst does nothing
    SUCCEED();
}

TEST_F(Grenade, TheLandingHurtsAnExposedHeroAndAGrenadeShotDownNever) {
    auto* gc = harness_.Create("GameController")->AddComponent<GameController>();
    engine::GameObject* camera = harness_.Create("Main Camera");
    auto* cam = camera->AddComponent<CameraControll>();
    engine::GameObject* heroObject = harness_.Create("Hero");
    auto* hero = heroObject->AddComponent<HeroController>();
    gc->hero = heroObject;
    // The exposure and the delay are set after this frame, so nothing the components do on their
    // first frame can overwrite them.
    harness_.StepFrames(1);
    cam->ReadyToAttack() = true;
    // 3 s outlasts the 2.2 s stepped below, so the delay cannot have run out by the landing.
    hero->_timerToDamageHeroInner = 3;  // the delay does not spare him from a grenade
    const int hp = hero->CurrHP();
    Throw({0, 0, 0}, {16, 0, 0})->transform();
    harness_.StepSeconds(2.2f);
    EXPECT_LT(hero->CurrHP(), hp);
    const int after = hero->CurrHP();
    GrenadeLogic* shot = Throw({0, 0, 0}, {16, 0, 0});
    // Half of the 2 s flight; with the 1.5 s after the shot the clock reaches 2.5 s, past the
    // moment at which the grenade would have landed.
    harness_.StepSeconds(1);
    shot->Hit();
    harness_.StepSeconds(1.5f);
    EXPECT_EQ(hero->CurrHP(), after);
}
