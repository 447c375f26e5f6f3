// The bonus weapons on the sniper camera's level: the gatling's rate of fire and its pending
// return, the dual revolvers' magazine and reload, the cannon's delay.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/weapons/Weapon/CannonWeapon.h"
#include "game/weapons/Weapon/GatlingWeapon.h"
#include "game/weapons/Weapon/PistolsWeapon.h"
#include "tests/game/campaign/HumanFixture.h"

namespace {

engine::Transform* Part(harness::Harness& h, const char* name, engine::GameObject* parent) {
    return h.Create(name, parent)->transform();
}

}  // namespace

class BonusWeaponLevel : public HumanLevel {
protected:
    GatlingWeapon* Gatling() {
        engine::GameObject* root = harness_.Create("Gatling", harness_.Create("HeroParent"));
        auto* w = root->AddComponent<GatlingWeapon>();
        w->parts.main = Part(harness_, "main", root);
        w->parts.top = Part(harness_, "top", w->parts.main->gameObject());
        w->parts.rotHand = Part(harness_, "rotHand", w->parts.top->gameObject());
        w->parts.barrel = Part(harness_, "barrel", w->parts.top->gameObject());
        w->parts.shootPoint = Part(harness_, "shootPoint", w->parts.top->gameObject());
        w->parts.camStartPoint = Part(harness_, "camStart", root);
        w->parts.camEndPoint = Part(harness_, "camEnd", root);
        w->times = {0.5f, 0.2f, 0.6f, 0.4f, 0.3f};
        w->handSpeed = 2;  // 3 per second: reached within the burst
        w->barrelsSpeed = 40;
        harness_.StepFrames(1);
        return w;
    }
};

TEST_F(BonusWeaponLevel, TheGatlingFiresStrictlyAfterItsDelayWhileHeldAndSpinsUpToItsTopSpeeds) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(0.6f);
    ASSERT_EQ(w->gunState, IWeapon::GunStates::Fire);
    cam_->touch = true;
    std::vector<float> shots;
    float last = w->lastFireTime;
    for (int frame = 0; frame < 150; ++frame) {
        harness_.StepFrames(1);
        if (w->lastFireTime != last) shots.push_back(last = w->lastFireTime);
    }
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], w->fireDelay) << i;
    EXPECT_FLOAT_EQ(w->currentHandSpeed, w->handSpeed);
    EXPECT_FLOAT_EQ(w->currentBarrelSpeed, w->barrelsSpeed);
    cam_->touch = false;
    const float stopped = w->lastFireTime;
    Seconds(1);
    EXPECT_EQ(w->lastFireTime, stopped) << "lifting stops the fire at once";
}

TEST_F(BonusWeaponLevel, AnAimDuringTheGatlingsHandWaitEndsInFireAndStaysThere) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(0.6f);
    w->ChangeGunState(IWeapon::GunStates::ToIdle);
    Seconds(0.1f);  // within handWait (0.3 s)
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(2);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Fire);
}

TEST_F(BonusWeaponLevel, AfterAReturnTheCrankStopsInItsRestSector) {
    GatlingWeapon* w = Gatling();
    w->ChangeGunState(IWeapon::GunStates::ToAim);
    Seconds(1.5f);
    w->ChangeGunState(IWeapon::GunStates::ToIdle);
    for (int frame = 0; frame < 600 && w->returnHand; ++frame) harness_.StepFrames(1);
    ASSERT_FALSE(w->returnHand);
    const engine::Vector3 e = w->parts.rotHand->localEulerAngles();
    const float x = e.x > 180 ? e.x - 360 : e.x;
    EXPECT_LT(x, 0);
    EXPECT_GT(x, -12);
}

TEST_F(BonusWeaponLevel, TheRevolversSixthShotReloadsForOneAndAHalfSecondsAndTheBarNeverGoesNegative) {
    engine::GameObject* root = harness_.Create("Pistols", harness_.Create("HeroParent"));
    auto* w = root->AddComponent<PistolsWeapon>();
    w->parts.main = Part(harness_, "main", root);
    w->parts.shootPoint = {Part(harness_, "R", root), Part(harness_, "L", root)};
    w->bullets = 6;
    harness_.StepFrames(1);
    w->gunState = IWeapon::GunStates::Fire;
    for (int i = 0; i < 5; ++i) w->Fire(i % 2);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Fire);
    w->Fire(1);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    EXPECT_TRUE(cam_->IsReloadAmo());
    w->Fire(0);  // a late shot event while going down costs a bullet, nothing more
    EXPECT_EQ(w->currentBullets, -1);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    Seconds(1.4f);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Reload);
    Seconds(0.2f);
    EXPECT_EQ(w->gunState, IWeapon::GunStates::Idle);
    EXPECT_EQ(w->currentBullets, 6);
    EXPECT_FALSE(cam_->IsReloadAmo());
}

TEST_F(BonusWeaponLevel, ASecondCannonLiftWithinItsDelayFiresNothing) {
    engine::GameObject* root = harness_.Create("Cannon", harness_.Create("HeroParent"));
    auto* w = root->AddComponent<CannonWeapon>();
    w->parts.main = Part(harness_, "main", root);
    w->parts.top = Part(harness_, "top", w->parts.main->gameObject());
    w->parts.shootPoint = Part(harness_, "shootPoint", w->parts.top->gameObject());
    harness_.StepFrames(1);
    Seconds(1);
    w->gunState = IWeapon::GunStates::Fire;
    w->Fire();
    const float first = w->lastFireTime;
    EXPECT_GT(first, 0);
    Seconds(0.3f);
    w->Fire();
    EXPECT_EQ(w->lastFireTime, first);
    Seconds(0.3f);
    w->Fire();
    EXPECT_GT(w->lastFireTime, first);
}
