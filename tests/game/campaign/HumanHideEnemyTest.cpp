// The pop-up bandit on its template: the timed show, aim, burst, wait and hide cycle driven by
// its animator's events, spawn points in turn facing the hero, and death while shrinking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/HumanHideEnemy.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using engine::GameObject;
using engine::Vector3;
using State = HumanHideEnemy::StateEnemyEnum;

namespace {

// Runs the pop-up bandit from its template in a small level and compares the states it goes
// through, and their times, with the expected cycle. SetUp places the hero at z = -20 and gives
// the bandit three spawn points that differ in position and roll. `Alarm` starts the cycle and
// sets the zero of the clock; `Watch` then steps frame by frame and logs state changes against
// that zero. `Alarm` therefore has to come before `Watch`, or the logged times mean nothing.
class HumanHideEnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        gc_ = h_.Create("GameController")->AddComponent<GameController>();
        h_.Create("Camera")->AddComponent<engine::Camera>();
        GameObject* hero = h_.Create("hero");
        hero->transform()->setPosition({0, 1.5f, -20});
        gc_->hero = hero;
        auto prefab = engine::Resources::Load<GameObject>("prebaf/HideEnemy/HideEnemy");
        EXPECT_TRUE(prefab);
        GameObject* root =
            engine::Object::Instantiate(prefab.get(), h_.Create("human", h_.Create("Level_stuff"))->transform());
        bandit_ = root->GetComponent<HumanHideEnemy>();
        // Points lie at x = 0, 3 and 6 with rolls of 0, 10 and 20 degrees, so either value tells
        // which point the bandit stands at.
        for (int i = 0; i < 3; ++i) {
            GameObject* point = h_.Create("sp" + std::to_string(i), root);
            point->transform()->setLocalPosition({3.0f * static_cast<float>(i), 0, 0});
            point->transform()->setLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
            bandit_->_respawnPoint.emplace_back(point);
        }
    }
    /// Runs until `seconds` have passed, noting the time of every state the bandit sends.
    void Watch(float seconds) {
        // The small margin in the loop keeps float rounding from adding one frame too many.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) {
            h_.StepFrames(1);
            // States are sampled once a frame, so a logged time can lag the real change by a
            // frame, and a state that came and went within one frame would be missed.
            if (bandit_->StateEnemy != last_) {
                last_ = bandit_->StateEnemy;
                log_.push_back({last_, engine::Time::time() - alarmAt_});
            }
        }
    }
    void Alarm() {
        // The bandit gets its first frames before the alarm, and the clock is read just before the
        // alarm is raised.
        h_.StepFrames(2);
        alarmAt_ = engine::Time::time();
        bandit_->attemptStart();
    }
    struct Sent {
        State state;
        float at;  ///< Seconds after the alarm.
    };

    harness::Harness h_;
    GameController* gc_ = nullptr;
    HumanHideEnemy* bandit_ = nullptr;
    // Starts as `hide`, so the bandit's hidden state before the first appearance is not logged as
    // a change.
    State last_ = State::hide;
    std::vector<Sent> log_;
    float alarmAt_ = 0;
};

TEST_F(HumanHideEnemyTest, ShowAimBurstWaitAndHideRunOnTheirTimesAndThePointsComeInTurn) {
    Alarm();
    EXPECT_FALSE(bandit_->IsRun());
    // The expected times add up: 0.5 + 0.35 + 1 = 1.85, then 2.35 and 3.35, then 0.05 + 0.35 + 0.5
    // more gives 4.25. Stopping at 4.5 s leaves the bandit still growing at its second point, with
    // no shot of the new burst fired.
    Watch(4.5f);
    // 0.5 s delay, 0.35 s growth, 1 s aim, a two-shot burst of 0.5 s, 1 s wait, then the
    // 0.05 s hide event, 0.35 s shrink and 0.5 s out of sight before the next appearance.
    const std::vector<std::pair<State, float>> expected{{State::startShow, 0.5f},
                                                        {State::shot, 1.85f},
                                                        {State::waitAfterShot, 2.35f},
                                                        {State::startHide, 3.35f},
                                                        {State::startShow, 4.25f}};
    ASSERT_GE(log_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log_[i].state, expected[i].first) << i;
        EXPECT_NEAR(log_[i].at, expected[i].second, 0.04f) << i;
    }
    // The first appearance at point 0, the second at point 1; the model faces the hero and keeps
    // the point's roll.
    harness::ExpectNear(bandit_->_enemyObject->transform()->localPosition(), {3, 0, 0});
    EXPECT_NEAR(bandit_->_enemyObject->transform()->eulerAngles().z, 10, 0.01f);
    // With the bandit at x = 3 and the hero 20 m away towards negative z, the direction between
    // them has a z of about -0.99, which leaves room below the limit.
    const Vector3 forward = bandit_->_enemyObject->transform()->forward();
    EXPECT_LT(forward.z, -0.9f) << "turned toward the hero";
    EXPECT_EQ(bandit_->_currShot, bandit_->_countShot) << "a full burst again at the new point";
}

TEST_F(HumanHideEnemyTest, ThreeShotsEndAtTheSecondLeftShot) {
    bandit_->_countShot = 3;
    Alarm();
    Watch(2.8f);
    // Entry 2 is read below: the show, the shot and then the wait. The third shot makes the burst
    // last 0.7 s, where two shots take 0.5 s.
    ASSERT_GE(log_.size(), 3u);
    EXPECT_EQ(log_[2].state, State::waitAfterShot);
    EXPECT_NEAR(log_[2].at, 1.85f + 0.7f, 0.04f) << "left, right, end, then left again";
}

TEST_F(HumanHideEnemyTest, PointsFollowInTurnRoundTheList) {
    h_.StepFrames(2);
    std::vector<float> xs;
    // Four calls on three points, so the last one has to come round to the first point again.
    for (int i = 0; i < 4; ++i) {
        bandit_->SetNewPoint();
        xs.push_back(bandit_->_enemyObject->transform()->localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 3, 6, 0}));
}

TEST_F(HumanHideEnemyTest, KilledWhileShrinkingItStaysFullSizeWhereItFell) {
    Alarm();
    // Hiding starts at 3.35 s and shrinking 0.05 s later, ending near 3.75 s. At 3.45 s the scale
    // is already below full size, which the ASSERT below confirms.
    Watch(3.45f);  // inside the shrink
    ASSERT_EQ(bandit_->StateEnemy, State::startHide);
    engine::Transform* rig = bandit_->_forScaleObject->transform();
    ASSERT_LT(rig->localScale().x, bandit_->_startScale.x);
    const Vector3 where = bandit_->_enemyObject->transform()->localPosition();
    bandit_->dead();
    harness::ExpectNear(rig->localScale(), bandit_->_startScale);
    // Two more seconds run past 4.25 s, when a living bandit would appear again, so a cycle that
    // kept running would show up here.
    Watch(2);
    harness::ExpectNear(rig->localScale(), bandit_->_startScale);
    harness::ExpectNear(bandit_->_enemyObject->transform()->localPosition(), where);
    EXPECT_EQ(bandit_->StateEnemy, State::startHide) << "no new appearance";
}

TEST_F(HumanHideEnemyTest, ItTakesNoDamageBeforeTheAlarm) {
    h_.StepFrames(2);
    const int full = bandit_->_maxHP = bandit_->_currHP = 100;  // the test level has no hit-point record
    bandit_->addDamage(engine::RaycastHit{}, {0, 1, -20}, 10, false, false, true);
    EXPECT_EQ(bandit_->_currHP, full) << "hidden until the alarm";
    // No frame is stepped between the alarm and the hit: damage counts from the alarm itself, not
    // from the first appearance half a second later.
    bandit_->attemptStart();
    bandit_->addDamage(engine::RaycastHit{}, {0, 1, -20}, 10, false, false, true);
    EXPECT_LT(bandit_->_currHP, full);
}

TEST_F(HumanHideEnemyTest, APauseFreezesItsAnimator) {
    Alarm();
    // One second after the alarm the bandit is in its aim, so the pause catches a running
    // animation.
    Watch(1);
    gc_->pause = true;
    h_.StepFrames(1);
    EXPECT_EQ(bandit_->anim->speed, 0);
    gc_->pause = false;
    h_.StepFrames(1);
    EXPECT_EQ(bandit_->anim->speed, 1);
}

}  // namespace
