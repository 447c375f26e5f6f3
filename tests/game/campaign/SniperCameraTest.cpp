// The sniper camera on the hero rig built in code: the drag, its limits and the edge turn, the aim
// cycle around each shot, and the shot's one sorted ray through everything in line.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/campaign/HeroRigFixture.h"

using engine::GameObject;
using engine::Input;
using Finger = engine::Input::FingerEvent;
using herorig::FakeBandit;

namespace {

// Feeds finger events and direct rig calls into a rig that SetUp has already built, then reads the
// pivot's angles, the aim state, the rounds left and what each bandit recorded. A shot comes
// either from lifting the finger while aiming or from rig_->shot(), and the after-shot timing then
// leads back to aiming or down to cover. Tests that shoot twice without stepping through the
// recoil clear _busy themselves. SniperReloadTest adds real animators, so that the reload ends by
// its clip and not by a call to reloadEnd.
class SniperCameraTest : public herorig::HeroRigTest {
protected:
    void SetUp() override { Build(); }

    /// A drag of finger 0 from (x0, y0) to (x1, y1), held for `hold` seconds at the end.
    void Drag(float x0, float y0, float x1, float y1, float hold = 2) {
        // The press gets a frame of its own so that the move is measured from it. The finger is
        // still down on return; call Lift before starting a separate drag.
        Finger(Finger::Down, x0, y0);
        h_.StepFrames(1);
        Finger(Finger::Move, x1, y1);
        h_.StepSeconds(hold);
    }
    // Also the trigger: while the rig is aiming and ready this release fires a round, otherwise it
    // only ends the touch.
    void Lift() {
        Finger(Finger::Up, 0.5f, 0.5f);
        h_.StepFrames(1);
    }
    // Instances carry the "(Clone)" suffix, so the name counts spawned effects and not their
    // template.
    [[nodiscard]] int Effects(std::string_view name = "Bullet_Explosion_Fire(Clone)") const { return Count(name); }
};

TEST_F(SniperCameraTest, AFullWidthDragTurnsFiveDegreesAndTheConsoleSensitivityTwo) {
    Drag(0, 0.5f, 1, 0.5f);
    EXPECT_NEAR(Yaw(), 5, 0.05f) << "a full screen width turns by cameraSpeed degrees, to the right";
    // A move of 0.2 of the screen at 5 degrees per screen is 1 degree. Looking up is a negative
    // pitch, which the forward vector below confirms independently of the sign convention.
    Finger(Finger::Move, 1, 0.7f);
    h_.StepSeconds(2);
    EXPECT_NEAR(Pitch(), -1, 0.05f) << "dragging up by a fifth of the screen looks up by 1 degree";
    EXPECT_GT(pivot_->transform()->forward().y, 0);
    Lift();

    auto* console = h_.Create("DevConsole")->AddComponent<DevelopConsole>();
    console->sensaSlider = 20;
    // The slider value of 20 becomes a cameraSpeed of 2, so the same full-width drag now turns 2
    // degrees.
    console->changeSensa();
    EXPECT_EQ(rig_->cameraSpeed, 2);
    // The yaw of the first drag remains, so only the difference is measured.
    const float before = Yaw();
    Drag(0, 0.5f, 1, 0.5f);
    EXPECT_NEAR(Yaw() - before, 2, 0.05f);
}

TEST_F(SniperCameraTest, TheAimStaysWithinItsPitchAndYawLimitsWhateverTheDrag) {
    rig_->cameraSpeed = 100;  // 60 % of the screen is 60 degrees
    struct Case {
        float x0, y0, x1, y1, yaw, pitch;
    };
    // Each drag asks for more than the limit allows: 0.8 of the height is 80 degrees, held at 65
    // down or 10 up, and 0.6 of the width is 60 degrees, held at 32 to either side.
    for (auto c : {Case{0.5f, 0.9f, 0.5f, 0.1f, 0, 65}, Case{0.5f, 0.1f, 0.5f, 0.9f, 0, -10},
                   Case{0.2f, 0.5f, 0.8f, 0.5f, 32, 0}, Case{0.8f, 0.5f, 0.2f, 0.5f, -32, 0}}) {
        // The aim stays where a drag leaves it. Without this the first sideways case would start
        // from the upper pitch limit, while it expects a pitch of 0.
        pivot_->transform()->setLocalRotation(engine::Quaternion::identity());
        Drag(c.x0, c.y0, c.x1, c.y1, 1.5f);
        EXPECT_NEAR(Yaw(), c.yaw, 0.1f) << c.x0 << " -> " << c.x1;
        EXPECT_NEAR(Pitch(), c.pitch, 0.1f) << c.y0 << " -> " << c.y1;
        Lift();
    }
}

TEST_F(SniperCameraTest, HoldingNearAnEdgeWhileAimingTurnsTenDegreesASecondWithThatArrow) {
    Finger(Finger::Down, 0.1f, 0.5f);
    h_.StepFrames(1);
    // The full 10 degrees after 1 s, within 0.4, mean that the edge turn already runs during the
    // 0.3 s zoom-in; waiting for the ready state would cost about 3 degrees.
    rig_->gunGoToShot();
    h_.StepSeconds(1);
    EXPECT_NEAR(Folded(rig_->lerpOperator.eulerAngles().y), -10, 0.4f);
    EXPECT_TRUE(ui_->leftArrow->activeSelf());
    EXPECT_FALSE(ui_->RightArrow->activeSelf());

    // Leaving the edge is itself a drag, so the reference angle is read one frame after the move,
    // and only a turn that continues from there counts.
    Finger(Finger::Move, 0.5f, 0.5f);
    h_.StepFrames(1);
    const float settled = Folded(rig_->lerpOperator.eulerAngles().y);
    h_.StepSeconds(0.5f);
    EXPECT_NEAR(Folded(rig_->lerpOperator.eulerAngles().y), settled, 1e-3f) << "no turn away from the edges";
    EXPECT_FALSE(ui_->leftArrow->activeSelf());
    Lift();
    EXPECT_FALSE(ui_->leftArrow->activeSelf());
}

TEST_F(SniperCameraTest, APressIsRefusedWhileTheScopeZoomsOutOrTheRifleReloads) {
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToAim);
    // Just past the 0.3 s zoom-in, so the rifle is up and the drop below starts from a finished
    // aim.
    h_.StepSeconds(0.35f);
    ASSERT_EQ(rig_->OperState(), StateOperType::aiming);
    EXPECT_TRUE(rig_->ReadyToAttack());

    rig_->gunGoToPlace();
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover);
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover) << "the zoom-out has not finished";
    h_.StepSeconds(0.35f);
    EXPECT_EQ(rig_->OperState(), StateOperType::idle);

    rig_->_isReloadAmo = true;
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::idle) << "reloading";
    rig_->_isReloadAmo = false;
    // The same call as before with only the flag cleared: it now succeeds, so the reload alone
    // caused the refusal.
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToAim);
}

TEST_F(SniperCameraTest, AReleaseBeforeTheZoomInEndsLowersTheRifleWithoutAShot) {
    hero_->_countAmo = 5;
    Finger(Finger::Down, 0.5f, 0.5f);
    h_.StepFrames(1);
    rig_->gunGoToShot();
    // A third of the 0.3 s zoom-in, so the release comes before the rifle is ready and must not
    // cost a round.
    h_.StepSeconds(0.1f);
    Lift();
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover);
    EXPECT_EQ(hero_->_countAmo, 5);
    // Watches every frame, as the interrupted zoom-in must not reach aiming even briefly while the
    // rifle goes down.
    for (int frame = 0; frame < 40; ++frame) {
        h_.StepFrames(1);
        ASSERT_NE(rig_->OperState(), StateOperType::aiming) << "frame " << frame;
    }
    EXPECT_EQ(rig_->OperState(), StateOperType::idle);
    EXPECT_EQ(camera_->fieldOfView, 60);
}

TEST_F(SniperCameraTest, ATouchWithinATenthOfASecondAfterTheRecoilKeepsAimingAndReArmsAfterAFifth) {
    // Kept aiming.
    Finger(Finger::Down, 0.5f, 0.5f);
    h_.StepFrames(1);
    // Aiming starts with five rounds unless told otherwise, hence four after the first shot.
    Aiming();
    Lift();  // the release fires
    EXPECT_EQ(hero_->_countAmo, 4);
    EXPECT_TRUE(rig_->Busy());
    h_.StepSeconds(0.37f);  // the recoil (0.35 s) has ended, the 0.1 s wait runs
    Finger(Finger::Down, 0.5f, 0.5f);
    // About 0.47 s after the shot, past the recoil and the wait (0.35 + 0.1 s). The touch was seen
    // during the wait, so the rifle stays up and is no longer busy, but the next shot is not
    // allowed yet.
    h_.StepSeconds(0.1f);
    EXPECT_EQ(rig_->OperState(), StateOperType::aiming);
    EXPECT_FALSE(rig_->Busy());
    EXPECT_FALSE(rig_->ReadyToAttack()) << "re-armed only 0.2 s later";
    // About 0.69 s after the shot, past 0.35 + 0.1 + 0.2 = 0.65 s, when the rifle is armed again.
    h_.StepSeconds(0.22f);
    EXPECT_TRUE(rig_->ReadyToAttack());
    EXPECT_EQ(rig_->OperState(), StateOperType::aiming);

    // Not touched again: back to cover.
    Lift();
    // Going from four to three proves that the re-armed rifle really fires on a release.
    EXPECT_EQ(hero_->_countAmo, 3);
    // Passes the 0.45 s of recoil and wait with no finger down, so the rifle has left the aim.
    // Rounds remain, so this drop is not a reload of an empty magazine.
    h_.StepSeconds(0.5f);
    EXPECT_NE(rig_->OperState(), StateOperType::aiming);
    EXPECT_FALSE(rig_->IsReloadAmo());
}

TEST_F(SniperCameraTest, TheLastRoundAlwaysDropsBackAndShowsTheReloadBar) {
    Finger(Finger::Down, 0.5f, 0.5f);
    h_.StepFrames(1);
    Aiming(1);
    Lift();
    Finger(Finger::Down, 0.5f, 0.5f);  // held through the recoil: still no staying up
    // The recoil is over at 0.35 s but the 0.1 s wait would not be: after the last round the rifle
    // goes down without waiting for a touch.
    h_.StepSeconds(0.4f);
    EXPECT_TRUE(rig_->IsReloadAmo());
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover);
    EXPECT_TRUE(ui_->reloadBar->activeSelf());
    // Lets the zoom-out finish first, so the refused press below is due to the reload and not to a
    // rifle still on its way down.
    h_.StepSeconds(0.4f);
    rig_->gunGoToShot();
    EXPECT_EQ(rig_->OperState(), StateOperType::idle) << "no aim before the reload ends";
    // Called by hand because this fixture adds no animators whose reload clip could end.
    rig_->reloadEnd();
    EXPECT_FALSE(rig_->IsReloadAmo());
    EXPECT_FALSE(ui_->reloadBar->activeSelf());
}

TEST_F(SniperCameraTest, ARifleWithoutARecoilRecordSkipsTheRecoilAndGoesOnAtOnce) {
    hero_->recoilTemplate.reset();
    // With a single round the after-shot step shows at once, as a reload and a drop to cover, and
    // no time is stepped between the shot and the checks.
    Aiming(1);
    rig_->shot();
    EXPECT_TRUE(rig_->IsReloadAmo()) << "the after-shot step ran in the same call";
    EXPECT_EQ(rig_->OperState(), StateOperType::runningToCover);
}

TEST_F(SniperCameraTest, OneBulletThroughTwoBanditsInLineKillsBothForADoubleKill) {
    FakeBandit* near = Bandit("bandit_near", 10);
    FakeBandit* far = Bandit("bandit_far", 20);
    // Low enough for one bullet to kill either of them, so both the kill count and the label come
    // from a single shot.
    near->hp = far->hp = 50;
    Aiming();
    rig_->shot();
    ASSERT_EQ(near->hits.size(), 1u);
    ASSERT_EQ(far->hits.size(), 1u);
    EXPECT_EQ(near->hits[0].damage, hero_->GetDamagePower());
    EXPECT_EQ(far->hits[0].damage, hero_->GetDamagePower()) << "full damage behind the first";
    EXPECT_EQ(rig_->_killEnemy, 2);
    EXPECT_EQ(Labels(), std::vector<std::string>{"doubleKill"});
    EXPECT_EQ(hero_->_countAmo, 4);
}

TEST_F(SniperCameraTest, WhatStandsInFrontDecidesWhetherTheBanditBehindIsHit) {
    struct Case {
        const char* name;
        const char* tag;
        bool reaches;
    };
    // What lets the bullet on is either the tag (human, explosiv, traps) or, for untagged things,
    // the name: the collider, the hats and the dropped rifle. The Helmet row guards against a name
    // rule that is too generous, since it must stop the bullet like a wall.
    for (auto c : {Case{"wall", "Untagged", false}, Case{"collider", "Untagged", true},
                   Case{"Hat_thrown", "Untagged", true}, Case{"Helmet", "Untagged", false},
                   Case{"target_hat_mesh", "Untagged", true}, Case{"Riffle_dropped", "Untagged", true},
                   Case{"body_parts", "human", true}, Case{"barrel", "explosiv", true}, Case{"trap", "traps", true}}) {
        GameObject* front = Box(c.name, 8, c.tag);
        FakeBandit* bandit = Bandit("bandit", 15);
        Aiming();
        rig_->shot();
        EXPECT_EQ(bandit->hits.size(), c.reaches ? 1u : 0u) << c.name << " tagged " << c.tag;
        // Removed at once and not at the end of the frame: the loop steps no time itself, and
        // leftovers of this case would stand in the way of the next ray.
        engine::Object::DestroyImmediate(front);
        engine::Object::DestroyImmediate(bandit->gameObject());
        // The recoil has not been played out, so the rig still counts as busy and would refuse the
        // next shot.
        rig_->_busy = false;
    }
}

TEST_F(SniperCameraTest, ADeadBodyLetsTheBulletThroughAndABrakeColliderStopsIt) {
    FakeBandit* body = Bandit("dead", 8);
    // Set without a shot, so the empty hit list below shows that a body is passed over, neither
    // hurt again nor in the way.
    body->IsDead() = true;
    FakeBandit* behind = Bandit("alive", 12);
    Aiming();
    rig_->shot();
    EXPECT_TRUE(body->hits.empty());
    EXPECT_EQ(behind->hits.size(), 1u);

    // A person's "brake" collider: he takes the bullet and it ends with him.
    GameObject* shield = Box("Shield_brake", 14, "human");
    // As a child of the bandit the box belongs to him. He stands at 12 and it at 14, so the ray
    // meets both, yet he must record one hit and the man at 18 none.
    shield->transform()->SetParent(behind->transform());
    FakeBandit* last = Bandit("last", 18);
    // Drops the hit of the first shot so that the count below belongs to the second one.
    behind->hits.clear();
    Aiming();
    rig_->_busy = false;
    rig_->shot();
    EXPECT_EQ(behind->hits.size(), 1u);
    EXPECT_TRUE(last->hits.empty());
}

TEST_F(SniperCameraTest, TheSuperTargetDoublesTheBanditBehindItAndAloneDoesNothing) {
    // Starts the stored counter from a known value, whatever an earlier run left, so that 0 and
    // then 1 can be checked exactly.
    engine::io::Prefs::SetInt(StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY, 0);
    GameObject* super = Box("superPricel", 8, "human");
    Aiming();
    rig_->shot();
    EXPECT_EQ(Effects("superPricelVFX(Clone)"), 0);
    EXPECT_EQ(Playing("sound/Hero_riffle/Magic_hit"), 0);
    EXPECT_EQ(engine::io::Prefs::GetInt(StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY, 0), 0);

    // The super target is still at 8, so this bandit stands behind it. The same shot now finds
    // someone to double, and the effect, the sound and the counter each go up by one.
    FakeBandit* bandit = Bandit("bandit", 12);
    Aiming();
    rig_->_busy = false;
    rig_->shot();
    ASSERT_EQ(bandit->hits.size(), 1u);
    EXPECT_TRUE(bandit->hits[0].superCrit);
    EXPECT_EQ(Effects("superPricelVFX(Clone)"), 1);
    EXPECT_EQ(Playing("sound/Hero_riffle/Magic_hit"), 1);
    EXPECT_EQ(engine::io::Prefs::GetInt(StaticSetting::SUPER_HEADSHOT_LOGIC_IDLE_KEY, 0), 1);
    (void)super;
}

TEST_F(SniperCameraTest, TheFirstHitGetsTheImpactEffectOrTheSecondBehindASkippedCollider) {
    GameObject* wall = Box("wall", 10);
    Aiming();
    rig_->shot();
    ASSERT_EQ(Effects(), 1);
    engine::Object::DestroyImmediate(wall);
    // Waits out the effect's 1 s life, so the count of one after the next shot is a new effect and
    // not the old one.
    h_.StepSeconds(1.1f);
    EXPECT_EQ(Effects(), 0) << "gone after 1 s";

    // Nearer than the wall, so it comes first in the sorted hits. An effect placed on the first
    // hit regardless would show up around z = 6 and not on the wall's face at 10 - 0.5 = 9.5.
    Box("collider", 6);
    Box("wall_2", 10);
    Aiming();
    rig_->_busy = false;
    rig_->shot();
    ASSERT_EQ(Effects(), 1);
    const GameObject* effect = GameObject::Find("Bullet_Explosion_Fire(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform()->position().z, 9.5f, 0.01f) << "on the wall's face, not the skipped collider";
    EXPECT_NE(effect->transform()->Find("Blood"), nullptr);
}

TEST_F(SniperCameraTest, ARunningBanditKilledIsGotYaAndTheTargetWithAnEscapeZoneNoEscape) {
    FakeBandit* runner = Bandit("runner", 10);
    runner->running = true;
    runner->hp = 10;
    Aiming();
    rig_->shot();
    EXPECT_EQ(Labels(), std::vector<std::string>{"gotYa"});

    // Removes the gotYa label, as the next check compares the whole list.
    labels_->_queue.clear();
    h_.Create("Escape_Zone");
    // The zone was created after SetUp had built the rig, so the rig is initialised again to take
    // it into account.
    rig_->Initialize();
    FakeBandit* target = Bandit("target", 14);
    target->humanBanditType = Human::HumanBanditType::target;
    // The target runs as well, so both labels could apply; NoEscape has to replace gotYa and not
    // join it.
    target->running = true;
    target->hp = 10;
    Aiming();
    rig_->_busy = false;
    rig_->shot();
    EXPECT_EQ(Labels(), std::vector<std::string>{"NoEscape"});
}

TEST_F(SniperCameraTest, TheReloadSoundFollowsAShotOnlyWhileRoundsAreLeft) {
    Aiming(2);
    rig_->shot();
    EXPECT_EQ(Playing("sound/Hero_riffle/Riffle_shoot"), 1);
    h_.StepSeconds(0.3f);  // the reload sound waits 0.25 s
    EXPECT_EQ(Playing("sound/Hero_riffle_2/Riffle_Reload"), 1);
    // Lets the first shot's sounds run out; otherwise they would still be counted after the second
    // shot.
    h_.StepSeconds(1.5f);
    Aiming(1);
    rig_->shot();
    EXPECT_EQ(Playing("sound/Hero_riffle/Riffle_shoot"), 1);
    h_.StepSeconds(0.3f);
    EXPECT_EQ(Playing("sound/Hero_riffle_2/Riffle_Reload"), 0) << "the magazine is empty";
}

TEST_F(SniperCameraTest, TheRecoilRunsOnRealTimeInSlowMotion) {
    // Half speed tells the clocks apart: on scaled time only about 0.19 s of the 0.35 s recoil
    // would be over after both steps, and the return checks below would fail.
    engine::Time::setTimeScale(0.5f);
    Aiming();
    // Taken before the shot as the reference for the kick that stays. At the end of the recoil the
    // camera's own rotation returns to identity and the pivot keeps the rest.
    const engine::Quaternion aim = pivot_->transform()->rotation();
    rig_->shot();
    h_.StepSeconds(0.2f);
    EXPECT_NE(eye_->transform()->localRotation(), engine::Quaternion::identity()) << "kicked up";
    EXPECT_GT(camera_->fieldOfView, 61.0f) << "the field-of-view punch is on its way back";
    h_.StepSeconds(0.17f);
    EXPECT_EQ(eye_->transform()->localRotation(), engine::Quaternion::identity()) << "handed to the pivot";
    EXPECT_GT(engine::Quaternion::Angle(aim, pivot_->transform()->rotation()), 0.01f) << "the residual kick stays";
    EXPECT_NEAR(camera_->fieldOfView, 60, 1e-3f) << "the punch is back within 0.35 s of real time";
    // The time scale belongs to the engine and not to this rig, so it is set back to normal speed.
    engine::Time::setTimeScale(1);
}

// The rig with the hero's and the pivot's own animators and a sniper level controller: a drop to
// cover plays the reload clip, whose end event refills the magazine.
class SniperReloadTest : public herorig::HeroRigTest {
protected:
    // Kept so that HeroIn can ask which state the hero's animator is in.
    engine::Animator* heroAnim_ = nullptr;

    void SetUp() override {
        Build(GameController::GameTypes::Sniper);
        heroAnim_ = hero_->gameObject()->AddComponent<engine::Animator>();
        heroAnim_->controller = engine::Resources::Load<engine::AnimatorController>("anim/Hero");
        hero_->_an = heroAnim_;
        auto* pivotAnim = pivot_->AddComponent<engine::Animator>();
        pivotAnim->controller = engine::Resources::Load<engine::AnimatorController>("anim/Operator");
        hero_->_operAnim = pivotAnim;
        // The level's CountAmo is what a reload refills to, while the hero's own _countAmo is what
        // he has left: one round, so the first shot empties the magazine.
        gc_->CountAmo() = 3;
        hero_->_countAmo = 1;
        h_.StepFrames(1);
    }
    // The touch and the aim are separate inputs here: the finger event holds the touch, the direct
    // call raises the rifle. As gunGoToShot may be refused, a press does not guarantee an aim.
    void Press() {
        Finger(Finger::Down, 0.5f, 0.5f);
        h_.StepFrames(1);
        rig_->gunGoToShot();
    }
    void Release() {
        Finger(Finger::Up, 0.5f, 0.5f);
        h_.StepFrames(1);
    }
    // Looks at the base layer, index 0, and at its current state only.
    [[nodiscard]] bool HeroIn(std::string_view state) const {
        return heroAnim_->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

// A player pressing again while the last round's recoil still runs raises the rifle a second time
// before the empty magazine sends it down: the reload must still run to its end.
TEST_F(SniperReloadTest, APressDuringTheLastRoundsRecoilStillLetsTheReloadFinishAndTheNextAimFire) {
    for (float pressAfter : {0.1f, 0.4f}) {  // during the recoil, and in the wait after it
        SCOPED_TRACE(pressAfter);
        // The pass before ends after another shot and reload, so the last-round situation has to
        // be set up again.
        hero_->_countAmo = 1;
        Press();
        h_.StepSeconds(0.35f);
        ASSERT_EQ(rig_->OperState(), StateOperType::aiming);
        ASSERT_TRUE(HeroIn("Hero_aim"));
        Release();  // the last round
        EXPECT_EQ(hero_->_countAmo, 0);
        h_.StepSeconds(pressAfter);
        Press();  // the rifle comes up again
        h_.StepSeconds(0.6f);
        Release();
        EXPECT_TRUE(rig_->IsReloadAmo());
        // No call to reloadEnd here: the clip has to reach its end event by itself, which is what
        // the second raise of the rifle could prevent.
        h_.StepSeconds(2);
        EXPECT_FALSE(rig_->IsReloadAmo()) << "the reload ended";
        EXPECT_EQ(hero_->_countAmo, 3) << "and refilled the magazine";
        EXPECT_TRUE(HeroIn("Hero_cover_idle"));
        ASSERT_EQ(rig_->OperState(), StateOperType::idle);

        // A later press aims and fires.
        Press();
        h_.StepSeconds(0.35f);
        ASSERT_EQ(rig_->OperState(), StateOperType::aiming);
        EXPECT_TRUE(HeroIn("Hero_aim"));
        Release();
        EXPECT_EQ(hero_->_countAmo, 2);
        // Leaves the rig idle in cover, since the next pass begins with a press that is refused
        // during a zoom-out or a reload.
        h_.StepSeconds(2.5f);  // back in cover through the reload
        ASSERT_EQ(rig_->OperState(), StateOperType::idle);
    }
}

}  // namespace

// The touch hint comes back when a reload ends, but not once the level has ended.
TEST_F(SniperCameraTest, AReloadEndingAfterTheLevelEndsLeavesTheTouchHintHidden) {
    engine::GameObject* hint = engine::GameObject::Find("HELPER");
    ASSERT_NE(hint, nullptr);
    // Hidden by hand, so that its return can only be the work of reloadEnd.
    hint->SetActive(false);
    rig_->reloadEnd();
    EXPECT_TRUE(hint->activeSelf());
    // Hides the hint itself. The reloadEnd after it is the same call that showed the hint a moment
    // ago, so the ended level is the only difference.
    rig_->levelWin(100, 0);
    EXPECT_FALSE(hint->activeSelf());
    rig_->reloadEnd();
    EXPECT_FALSE(hint->activeSelf()) << "over the win window";
}
