// The crowd civilian on its path agent: walks once or in a loop with a rest, stands without
// points, the startle at the alarm and then cowering or running its alarm points, and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/CivilBase.h"
#include "tests/harness/Harness.h"

using engine::GameObject;
using engine::Vector3;
using Relax = CivilBase::CivilRelaxTypeEnum;

namespace {

// Lays a floor with a collider and bakes a navigation mesh over it before a civilian exists,
// because the civilians walk by a path agent. A test spawns with Fan, may set more fields on the
// result, and only then steps the harness, so the first frame already sees the whole
// configuration.
class CivilBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        gc_ = h_.Create("GameController")->AddComponent<GameController>();
        GameObject* level = h_.Create("Level_stuff");
        GameObject* floor = h_.Create("floor", level);
        // A box 1 unit high centred at y = -0.5 has its top at y = 0, the height of the test
        // points. Its 40 by 40 extent reaches from -20 to 20 in x and z.
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->setSize({40, 1, 40});
        // The floor's collider has to be in place before the bake. A failed ASSERT here also keeps
        // the test body from running without a mesh.
        ASSERT_TRUE(level->AddComponent<engine::NavMeshSurface>()->BuildNavMesh());
        crowd_ = h_.Create("crowd", level);
    }
    std::vector<engine::Ref<GameObject>> Points(const std::vector<Vector3>& at) {
        std::vector<engine::Ref<GameObject>> points;
        for (const Vector3& p : at) {
            // The counter runs on across calls, so the relax and alarm points of one test never
            // share a name.
            GameObject* point = h_.Create("p" + std::to_string(points_++), crowd_);
            point->transform()->setPosition(p);
            points.emplace_back(point);
        }
        return points;
    }
    CivilBase* Fan(Relax relax, const std::vector<Vector3>& relaxPoints, Vector3 at = {0, 0, 0}) {
        auto prefab = engine::Resources::Load<GameObject>("prebaf/Civil/CivilBase");
        EXPECT_TRUE(prefab);
        GameObject* body = engine::Object::Instantiate(prefab.get(), crowd_->transform());
        body->transform()->setPosition(at);
        auto* fan = body->GetComponent<CivilBase>();
        fan->CivilRelaxType = relax;
        fan->speedRelax = 3;
        fan->wayPointsRelax = Points(relaxPoints);
        return fan;
    }
    static std::string State(CivilBase& c) { return c._anim->GetCurrentAnimatorStateInfo(0).name; }

    harness::Harness h_;
    GameController* gc_ = nullptr;
    GameObject* crowd_ = nullptr;
    int points_ = 0;
};

TEST_F(CivilBaseTest, WalkersWithoutPointsStandAndAWalkOnceStaysAtItsLastPoint) {
    CivilBase* none = Fan(Relax::civil_walk_loop, {});
    CivilBase* once = Fan(Relax::civil_walk_and_stop, {{5, 0, 0}, {5, 0, 5}}, {0, 0, 8});
    h_.StepFrames(2);
    EXPECT_TRUE(none->_isIdle);
    EXPECT_EQ(none->_ai->maxSpeed, 0);
    EXPECT_EQ(State(*once), "Walk") << "the hook starts a walker walking";
    // The route is about 9.4 units to the first point and 5 to the second. At speed 3 that takes
    // roughly 5 s, so the rest of the 12 s shows that the walker does not set off again.
    h_.StepSeconds(12);
    EXPECT_TRUE(once->_isIdle);
    EXPECT_EQ(once->_ai->maxSpeed, 0);
    EXPECT_EQ(State(*once), "idle");
    // The agent may stop a little short of its goal, hence a distance limit instead of an exact
    // position.
    EXPECT_LT((once->transform()->position() - Vector3{5, 0, 5}).magnitude(), 0.9f);
}

TEST_F(CivilBaseTest, ALoopingWalkerRestsAtTheEndThenStartsOver) {
    CivilBase* fan = Fan(Relax::civil_walk_loop, {{6, 0, 0}, {6, 0, 6}});
    fan->stayWaitSecond = 2;
    h_.StepFrames(1);
    // The counter bounds the loop below: a walker that never arrives fails the assertion after
    // 1200 frames instead of hanging the run.
    int frames = 0;
    while (!fan->_isIdle && frames++ < 1200) h_.StepFrames(1);
    ASSERT_TRUE(fan->_isIdle) << "reached the last point";
    // The index is already back at the first point while the walker rests, so the next lap needs
    // no further reset.
    EXPECT_EQ(fan->wayPointRelaxInner, 0);
    // The two steps bracket the 2 s rest: at 1.9 s it must still stand, at 2.1 s it must be
    // walking.
    h_.StepSeconds(1.9f);
    EXPECT_TRUE(fan->_isIdle) << "still resting";
    h_.StepSeconds(0.2f);
    EXPECT_FALSE(fan->_isIdle);
    EXPECT_EQ(fan->_ai->maxSpeed, fan->speedRelax);
    EXPECT_EQ(State(*fan), "Walk");
}

TEST_F(CivilBaseTest, AnAlarmDuringTheRestKeepsItStandingUntilTheStartleEnds) {
    CivilBase* fan = Fan(Relax::civil_walk_loop, {{4, 0, 0}});
    fan->CivilAttemptType = CivilBase::CivilAttemptTypeEnum::run;
    fan->speedWhenGoToAttempt = 4;
    fan->wayPointsAttempt = Points({{-4, 0, 0}, {-4, 0, -6}, {4, 0, -6}});
    h_.StepFrames(1);
    int frames = 0;
    while (!fan->_isIdle && frames++ < 600) h_.StepFrames(1);
    ASSERT_TRUE(fan->_isIdle);
    gc_->OnAttemptEvent.Invoke();
    EXPECT_TRUE(fan->_isAttempt);
    h_.StepSeconds(0.5f);
    EXPECT_EQ(fan->_ai->maxSpeed, 0) << "startled";
    EXPECT_EQ(State(*fan), "Startle");
    h_.StepSeconds(2.5f);  // the rest ends meanwhile: an alarmed walker does not walk on
    EXPECT_EQ(fan->_ai->maxSpeed, 4) << "FearEnd sent it running";
    // From near (4, 0, 0) the alarm route measures about 8 + 6 + 8 = 22 units, or 5.5 s at speed
    // 4, which leaves time to settle into the cowering pose.
    h_.StepSeconds(10);
    // With three points the last index is 2, so 3 means that the route is used up.
    EXPECT_EQ(fan->wayPointAttemptInner, 3);
    EXPECT_EQ(fan->_ai->maxSpeed, 0);
    EXPECT_EQ(State(*fan), "fear") << "cowers at the last point";
    EXPECT_LT((fan->transform()->position() - Vector3{4, 0, -6}).magnitude(), 0.9f);
}

TEST_F(CivilBaseTest, APauseDuringTheRestHoldsTheAgentAndTheWalkResumesAfterBoth) {
    CivilBase* fan = Fan(Relax::civil_walk_loop, {{4, 0, 0}});
    h_.StepFrames(1);
    int frames = 0;
    while (!fan->_isIdle && frames++ < 600) h_.StepFrames(1);
    ASSERT_TRUE(fan->_isIdle);
    gc_->pause = true;
    h_.StepSeconds(3);  // the rest ends inside the pause
    EXPECT_EQ(fan->_ai->maxSpeed, 0);
    EXPECT_EQ(fan->_anim->speed, 0);
    gc_->pause = false;
    // One frame after the pause is enough, since the rest ran out while the pause still held the
    // agent at speed 0.
    h_.StepFrames(1);
    EXPECT_EQ(fan->_ai->maxSpeed, fan->speedRelax);
    EXPECT_EQ(fan->_anim->speed, 1);
}

}  // namespace
