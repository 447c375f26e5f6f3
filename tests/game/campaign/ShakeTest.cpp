// The shake service's templates, distance fall-off and channel rules, the scope graphic's shaker,
// the level-end stop, and the small jitter that must keep handing the camera real rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/campaign/SettingsTemplates/RecoilTemplates.h"
#include "game/campaign/Shake/ShakeType.h"
#include "platform/device/Device.h"
#include "tests/game/campaign/HeroRigFixture.h"

using engine::Vector3;

namespace {

// Fires shakes through the service, the scope graphic's ObjectShaker, the rig's hit reaction and
// the camera's CameraShake, then reads the channels or the transforms they drive. Template adds
// the record that Shake looks up by kind, so it has to run after Build and before the shake. A
// test that fires several shakes clears the channels in between when a reading must come from the
// latest call alone.
class ShakeTest : public herorig::HeroRigTest {
protected:
    // Appends a record of 1 s per axis with no rotation power, so a test sees movement only and
    // chooses just the name and the strength. The returned reference points into shakeTemplates,
    // so finish with it before adding another template, which may move the stored entries.
    CamShake::ShakeTemplates& Template(std::string name, Vector3 power) {
        shake_->shakeTemplates.push_back({});
        CamShake::ShakeTemplates& t = shake_->shakeTemplates.back();
        t.name = std::move(name);
        t.power = power;
        t.speed = {10, 10, 10};
        t.time = {1, 1, 1};
        t.powerRot = {0, 0, 0};
        return t;
    }
};

TEST_F(ShakeTest, EditorNamesMatchTheirKindWithBlanksForUnderscores) {
    struct Case {
        const char* name;
        ShakeType type;
        bool matches;
    };
    // One blank stands for one underscore and letter case counts: two blanks in a row or a
    // lower-case first letter make the name a different one.
    for (auto c :
         {Case{"Hero gun shoot", ShakeType::Hero_gun_shoot, true},
          Case{"Hero_gun_shoot", ShakeType::Hero_gun_shoot, true},
          Case{"Hero gun  shoot", ShakeType::Hero_gun_shoot, false}, Case{"hero_hit", ShakeType::Hero_hit, false},
          Case{"Explosion", ShakeType::Explosion, true}, Case{"empty", ShakeType::empty, true}})
        EXPECT_EQ(ShakeTemplateNameMatches(c.name, c.type), c.matches) << c.name;

    Build();
    recoils_->Templates = {{}, {}, {}};
    recoils_->Templates[0].name = "Second";
    recoils_->Templates[0].fovDelta = 1;
    recoils_->Templates[1].name = "Second";
    recoils_->Templates[1].fovDelta = 2;
    recoils_->Templates[2].name = "First";
    ASSERT_NE(recoils_->GetTemplateByType(RecoilType::Second), nullptr);
    EXPECT_EQ(recoils_->GetTemplateByType(RecoilType::Second)->fovDelta, 1) << "the first of two wins";
    EXPECT_EQ(recoils_->GetTemplateByType(RecoilType::empty), nullptr);
}

TEST_F(ShakeTest, AnExplosionFadesWithDistanceAndAtItsMaximumDoesNotShake) {
    Build();
    CamShake::ShakeTemplates& blast = Template("Explosion", {1, 0, 0});
    blast.useDistance = true;
    blast.maxDistance = 50;
    const Vector3 at = eye_->transform()->position();
    // The fall-off is linear: at 25 of 50 units, 1 - 25/50 leaves half the power, at 0 all of it.
    // From 50 on nothing is left, and 80 must give 0, not a negative power.
    for (auto [distance, power] : {std::pair{50.0f, 0.0f}, {80.0f, 0.0f}, {25.0f, 0.5f}, {0.0f, 1.0f}}) {
        // A stronger shake holds its channel against a weaker one, so each distance starts from
        // empty channels.
        shake_->channels = {};
        shake_->Shake(ShakeType::Explosion, false, at + Vector3(0, 0, distance));
        EXPECT_NEAR(shake_->channels.moveX.power, power, 1e-5f) << distance;
        // Zero power must leave the channel inactive, not running with nothing to show.
        EXPECT_EQ(shake_->channels.moveX.active, power > 0) << distance;
    }
    shake_->channels = {};
    // The zero vector means that no position was given, so the fall-off is skipped although the
    // template has useDistance set.
    shake_->Shake(ShakeType::Explosion, false, Vector3::zero());
    EXPECT_FLOAT_EQ(shake_->channels.moveX.power, 1) << "no position: full strength";
}

TEST_F(ShakeTest, AWeakerShakeLeavesAStrongerOneOnTheMoveChannels) {
    Build();
    Template("Explosion", {1, 0, 0});
    Template("Hero_hit", {0.2f, 0, 0});
    shake_->Shake(ShakeType::Explosion);
    // After 0.2 s of its 1 s the strong shake still outweighs 0.2, so the hit is ignored. The
    // channel's power reads exactly 1 at that point: it holds the strength the shake began with,
    // not the decayed one.
    h_.StepSeconds(0.2f);
    shake_->Shake(ShakeType::Hero_hit);
    EXPECT_FLOAT_EQ(shake_->channels.moveX.power, 1);
    h_.StepSeconds(0.7f);  // most of the strong shake has decayed
    // About 0.9 s in, what is left of the strong shake is below 0.2, so the same hit now takes the
    // channel.
    shake_->Shake(ShakeType::Hero_hit);
    EXPECT_FLOAT_EQ(shake_->channels.moveX.power, 0.2f);
}

TEST_F(ShakeTest, TheShakeSwingsThenComesToRestAndASniperLevelsCameraFreezesAtItsEnd) {
    Build(GameController::GameTypes::Sniper);
    Template("Hero_gun_shoot", {0.3f, 0, 0});
    shake_->Shake(ShakeType::Hero_gun_shoot);
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        h_.StepFrames(1);
        // The offset swings through zero, so a single frame could read almost nothing; the widest
        // of 30 frames shows that the camera really moved.
        widest = std::max(widest, std::fabs(eye_->transform()->localPosition().x));
    }
    EXPECT_GT(widest, 0.05f);
    // Outlasts the template's 1 s, after which the offset must be back at zero and the channels
    // released.
    h_.StepSeconds(2);
    EXPECT_NEAR(eye_->transform()->localPosition().x, 0, 1e-4f);
    EXPECT_FALSE(shake_->channels.Active());

    shake_->Shake(ShakeType::Hero_gun_shoot);
    // A few frames bring the camera into mid-shake. The pose is read right after LevelEnd is set,
    // before another frame runs, so any later movement, even the return to rest, breaks the
    // comparison.
    h_.StepFrames(4);
    rig_->LevelEnd() = true;
    const Vector3 frozen = eye_->transform()->localPosition();
    h_.StepSeconds(1);
    EXPECT_EQ(eye_->transform()->localPosition(), frozen) << "stays where it is";
}

TEST_F(ShakeTest, TheScopeGraphicShakesWithTheServicesTemplates) {
    Build();
    Template("ScopeUI", {5, 0, 0});
    auto* shaker = scopeGraphic_->GetComponent<ObjectShaker>();
    shaker->Shake(ShakeType::empty);
    EXPECT_FALSE(shaker->channels.Active());
    // Taken just before the shake and compared just after it: the random target must not come from
    // the shared generator, or a shake would change every later draw from it.
    const engine::Random::State shared = engine::Random::state();
    shaker->Shake(ShakeType::ScopeUI);
    EXPECT_TRUE(shaker->channels.moveX.active);
    // The target is drawn on either side of zero, so its size is what the template's power of 5
    // limits.
    EXPECT_LE(std::fabs(shaker->channels.moveX.target), 5.0f);
    EXPECT_EQ(engine::Random::state(), shared) << "the shake must not move what the level draws next";
    scope_->SetActive(true);  // the scope is up, as when a shot recoils
    h_.StepFrames(3);
    EXPECT_NE(scopeGraphic_->transform()->localPosition().x, 0.0f) << "the graphic still shakes";
}

TEST_F(ShakeTest, VibrationFollowsThePlayersSwitchAndTheShakePlaysEitherWay) {
    Build(GameController::GameTypes::Sniper);
    auto device = std::make_shared<platform::SimulatedDevice>();
    platform::Device::SetService(device);
    Template("Explosion", {1, 0, 0});
    shake_->Shake(ShakeType::Explosion, true);
    EXPECT_EQ(device->hapticPulses(), 1);
    gc_->VibroEnable() = false;
    // Cleared so that the active channel checked below can only come from the second call.
    shake_->channels = {};
    shake_->Shake(ShakeType::Explosion, true);
    EXPECT_EQ(device->hapticPulses(), 1) << "switched off: no pulse";
    EXPECT_TRUE(shake_->channels.moveX.active) << "the shake still plays";
}

TEST_F(ShakeTest, AHitOnTheHeroJoltsTheAimAwayFromTheShooter) {
    Build();
    // Positive x is the shooter's side, so the aim must turn the other way, to a negative yaw.
    rig_->HitHeroShakeDir({10, 1, 10});  // from the right
    h_.StepFrames(2);
    EXPECT_LT(rig_->cameraStartRot.y, 0) << "pushed to the left";
    const float yaw = rig_->cameraStartRot.y;
    // With x at 0 there is no sideways push: only the pitch changes, where positive means down,
    // and the yaw from the first hit has to stay as it was.
    rig_->HitHeroShakeDir({0, 5, 10});  // from above
    h_.StepFrames(2);
    EXPECT_GT(rig_->cameraStartRot.x, 0) << "pushed down";
    EXPECT_NEAR(rig_->cameraStartRot.y, yaw, 1e-4f);
}

TEST_F(ShakeTest, TheJitterKeepsUnitRotationsForFifteenFramesAndPutsTheCameraBack) {
    Build();
    auto* jitter = eye_->GetComponent<CameraShake>();
    // A start pose that is neither zero nor identity: a jitter that ended by resetting the camera
    // instead of restoring its pose would be caught.
    eye_->transform()->SetLocalPositionAndRotation({0, 0.2f, 0}, engine::Quaternion::Euler(5, 10, 0));
    const engine::Quaternion origin = eye_->transform()->localRotation();
    jitter->Shake();
    int frames = 0;
    // The cap of 30 turns a jitter that never ends into a failed count below, not an endless loop.
    while (jitter->shaking && frames < 30) {
        h_.StepFrames(1);
        const engine::Quaternion q = eye_->transform()->localRotation();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a real
        // rotation. It is checked on each frame because the pose put back at the end would hide a
        // bad one in between.
        EXPECT_NEAR(engine::Quaternion::Dot(q, q), 1, 1e-5f) << "frame " << frames;
        ++frames;
    }
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    EXPECT_EQ(eye_->transform()->localRotation(), origin);
    EXPECT_EQ(eye_->transform()->localPosition(), Vector3(0, 0.2f, 0));
}

}  // namespace
