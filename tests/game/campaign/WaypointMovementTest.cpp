// The waypoint movers: speed profile, loop rules, target events, turning, container swaps, the
// followers' virtual target, and the two mended cases (a resting end reports once per resume; a
// blocked forward walk takes the open backward one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "game/campaign/MovementScripts/WaypointMovementInertia.h"
#include "game/campaign/MovementScripts/WaypointMovementSoft.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using engine::GameObject;
using engine::Vector3;
using Loop = WaypointMovementBase::LoopType;

namespace {

// Walkers made by Walker() share the passed_ list. A test that runs several in turn clears it and
// switches the finished walker off, so that one walker's reports do not mix with another's.
class WaypointMovementTest : public ::testing::Test {
protected:
    /// A container "path" whose children "0", "1", ... stand at `points`.
    WaypointsContainer* Path(const std::vector<Vector3>& points, const std::string& name = "path") {
        // Children are named by their index, so the names collected in passed_ read directly as
        // positions on the path.
        GameObject* root = h_.Create(name);
        for (std::size_t i = 0; i < points.size(); ++i)
            h_.Create(std::to_string(i), root)->transform()->setPosition(points[i]);
        // The container component is added last, when the children already stand in place.
        return root->AddComponent<WaypointsContainer>();
    }
    /// A walker of kind T on `path`, initialised.
    template <class T = WaypointMovementBase>
    T* Walker(WaypointsContainer* path, Loop loop) {
        GameObject* body = h_.Create("walker");
        auto* mover = body->AddComponent<T>();
        mover->loop = loop;
        // The loop rule and the path have to be set before Init, which places the walker on the
        // path. The listener comes after Init, so nothing raised during Init is recorded.
        mover->ChangeWaypointsContainer(path, 0, false);
        mover->Init();
        mover->OnWaypointPassed.Add([this](GameObject* wp) { passed_.push_back(wp ? wp->name() : "?"); });
        return mover;
    }

    harness::Harness h_;
    std::vector<std::string> passed_;
};

TEST_F(WaypointMovementTest, DefaultsReachFullSpeedAfterOneSecondAndBrakeOneAndAHalfUnitsBeforeTheEnd) {
    auto* mover = Walker(Path({{0, 0, 0}, {0, 0, 10}}), Loop::None);
    // Thirty frames are half a second, which on a one second ramp to speed 3 gives 1.5; the next
    // thirty complete the ramp.
    h_.StepFrames(30);
    EXPECT_NEAR(mover->currentSpeed, 1.5f, 1e-3f);
    h_.StepFrames(30);
    EXPECT_NEAR(mover->currentSpeed, 3.0f, 1e-3f);
    EXPECT_FALSE(mover->isBraking);

    float brakeAt = -1;
    for (int frame = 0; frame < 400 && brakeAt < 0; ++frame) {
        // The distance is taken before the step because that is where the walker stood when the
        // frame began. At speed 3 a frame covers 3 / 60 = 0.05 units, which is the tolerance used
        // below.
        const float before = 10 - mover->transform()->position().z;
        h_.StepFrames(1);
        if (mover->isBraking) brakeAt = before;
    }
    EXPECT_NEAR(brakeAt, 1.5f, 0.05f) << "braking begins within one frame's travel of 1.5 units";
    h_.StepSeconds(3);
    harness::ExpectNear(mover->transform()->position(), {0, 0, 10}, 0.05f);
}

TEST_F(WaypointMovementTest, LoopRulesVisitThePointsInOrder) {
    struct Case {
        Loop loop;
        std::vector<std::string> visits;
    };
    const std::vector<Vector3> five{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 8}};
    // PingPong turns at both ends and reports an end point once per visit, not twice. Loop goes
    // from the last point straight to the first.
    for (const Case& c : {Case{Loop::PingPong, {"0", "1", "2", "3", "4", "3", "2", "1", "0", "1"}},
                          Case{Loop::Loop, {"0", "1", "2", "3", "4", "0", "1"}}}) {
        passed_.clear();
        auto* mover = Walker(Path(five), c.loop);
        mover->softStartAndFinishTime = 0;
        // Without the soft start and at speed 30 the walker covers 0.5 units a frame, so a
        // two-unit segment takes about four frames.
        mover->currentSpeed = mover->speed = 30;
        for (int frame = 0; frame < 2000 && passed_.size() < c.visits.size(); ++frame) h_.StepFrames(1);
        // Cuts off reports beyond the expected ones. If the frame limit ended the walk early, this
        // pads the list with empty names instead, and the comparison fails.
        passed_.resize(c.visits.size());
        EXPECT_EQ(passed_, c.visits) << static_cast<int>(c.loop);
        // Keeps this walker from adding its reports to the list of the next case.
        mover->gameObject()->SetActive(false);
    }
}

TEST_F(WaypointMovementTest, ATargetStopsOnceThenContinueMovingPassesItWithoutASecondReport) {
    auto* mover = Walker(Path({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}, {0, 0, 9}}), Loop::Loop);
    std::vector<std::string> order;
    mover->OnWaypointPassed.Add([&](GameObject* wp) { order.push_back("passed " + wp->name()); });
    auto stopped = [&](GameObject* wp) { order.push_back("stop " + wp->name()); };
    mover->OnStopOnTargetPoint.Add(stopped);
    mover->SetTargetWaypointIndex(2, true);
    h_.StepSeconds(6);
    EXPECT_TRUE(mover->isStoppedOnTarget);
    // The stop is raised before the passing report of the same waypoint, and the order list pins
    // that sequence down.
    EXPECT_EQ(order, (std::vector<std::string>{"passed 0", "passed 1", "stop 2", "passed 2"}));
    EXPECT_TRUE(mover->OnStopOnTargetPoint.empty()) << "one-shot: its subscribers are dropped";
    harness::ExpectNear(mover->transform()->position(), {0, 0, 6}, 0.05f);

    mover->ContinueMoving();
    // -1 means no target, so the walker is free to go on round the loop.
    EXPECT_EQ(mover->targetIndex, -1);
    h_.StepSeconds(2);
    EXPECT_EQ(order.back(), "passed 3") << "waypoint 2 is not reported a second time";
    EXPECT_EQ(std::count(order.begin(), order.end(), "passed 2"), 1);
}

TEST_F(WaypointMovementTest, NinetyDegreeTurnAtHalfHardnessRunsAtAThousandDegreesPerSecondUntilTwentyRemain) {
    auto* mover = Walker(Path({{0, 0, 0}, {10, 0, 0}}), Loop::None);
    // Speed is nearly zero so the direction to the second waypoint stays the same and the heading
    // changes by turning alone.
    mover->speed = 0.0001f;  // turning only
    ASSERT_EQ(mover->rotationHardness, 0.5f);
    // The walker starts unrotated and must face along +x, so this angle grows from 0 to 90 and 90
    // minus it is what remains.
    auto heading = [&] {
        return engine::Quaternion::Angle(mover->transform()->rotation(), engine::Quaternion::identity());
    };
    h_.StepFrames(1);  // the first frame's step
    const float start = heading();
    h_.StepFrames(1);
    // 1000 degrees per second at 60 frames a second is about 16.67 degrees a frame; three such
    // frames make 50.
    EXPECT_NEAR(heading() - start, 1000.0f / 60, 0.05f);
    h_.StepFrames(2);
    EXPECT_NEAR(heading() - start, 3000.0f / 60, 0.05f) << "full rate while more than 20 degrees remain";
    h_.StepFrames(1);
    const float remaining = 90 - heading();
    // These bounds make sure that the next frame still starts above 20 degrees, at full rate, and
    // ends below it, where the easing starts. Without them the two checks that follow could test
    // the wrong stage.
    ASSERT_LT(remaining, 30);
    ASSERT_GT(remaining, 20);
    h_.StepFrames(1);
    EXPECT_NEAR(heading(), 90 - remaining + 1000.0f / 60, 0.05f);
    const float left = 90 - heading();
    ASSERT_LT(left, 20);
    h_.StepFrames(1);
    // The rate is scaled by (left + 1) / 21. At 20 degrees the factor is 1, so the easing joins
    // the full rate smoothly; near 0 it is 1 / 21, about 48 degrees per second, so the turn still
    // finishes instead of creeping.
    EXPECT_NEAR(90 - heading(), left - 1000.0f * (left + 1) / 21 / 60, 0.05f) << "eases in below 20 degrees";
}

TEST_F(WaypointMovementTest, ChangeWaypointsContainerReversedListsTheChildrenBackwardsWithoutAJump) {
    auto* mover = Walker(Path({{0, 0, 0}, {0, 0, 5}}), Loop::None);
    h_.StepSeconds(1);
    const Vector3 here = mover->transform()->position();
    const float speed = mover->currentSpeed;
    WaypointsContainer* other = Path({{5, 0, 0}, {5, 0, 5}, {5, 0, 10}}, "other");
    // The index counts in the reversed list: the children 0, 1, 2 become 2, 1, 0, and index 1 is
    // the middle one.
    mover->ChangeWaypointsContainer(other, 1, true);
    mover->Init();  // already initialised: nothing moves, nothing resets
    ASSERT_EQ(mover->waypoints.size(), 3u);
    EXPECT_EQ(mover->waypoints[0]->name(), "2");
    EXPECT_EQ(mover->waypoints[2]->name(), "0");
    EXPECT_EQ(mover->currentIndex, 1);
    EXPECT_EQ(mover->currentSpeed, speed);
    harness::ExpectNear(mover->transform()->position(), here);
}

TEST_F(WaypointMovementTest, ARestingEndPointReportsOncePerArrivalAndOncePerResume) {
    for (bool follower : {false, true}) {
        passed_.clear();
        WaypointsContainer* path = Path({{0, 0, 0}, {0, 0, 2}});
        WaypointMovementBase* mover =
            follower ? static_cast<WaypointMovementBase*>(Walker<WaypointMovementInertia>(path, Loop::None))
                     : Walker(path, Loop::None);
        // Five seconds is ample for a two-unit path, so the walker has arrived and is resting by
        // the time the reports are counted.
        h_.StepSeconds(5);
        ASSERT_FALSE(passed_.empty());
        EXPECT_EQ(passed_.back(), "1");
        EXPECT_EQ(std::count(passed_.begin(), passed_.end(), "1"), 1) << "follower " << follower;
        h_.StepSeconds(1);
        EXPECT_EQ(std::count(passed_.begin(), passed_.end(), "1"), 1) << "resting there reports nothing more";
        // Switching the component off and on again is the resume meant here. The walker has not
        // moved, yet the end point is reported one more time.
        mover->setEnabled(false);
        h_.StepFrames(5);
        mover->setEnabled(true);
        h_.StepFrames(2);
        EXPECT_EQ(std::count(passed_.begin(), passed_.end(), "1"), 2) << "a resume reports it once more";
        mover->gameObject()->SetActive(false);
    }
}

TEST_F(WaypointMovementTest, ShortestPathTurnsBackWhenThatIsShorterOrTheOnlyWay) {
    // None path 0..4 at two-unit steps, walker between 2 and 3 heading for 3.
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 8}};
    auto* mover = Walker(Path(line), Loop::None);
    mover->transform()->setPosition({0, 0, 5});
    // currentIndex is the waypoint being headed for, so it is set by hand to match a walker placed
    // at z = 5, between points 2 and 3.
    mover->currentIndex = 3;
    // A None path has no way from the last point back to the first, so point 1 can only be reached
    // backwards. The walker reverses, and the point to head for changes from 3 to 2, the one
    // behind it. No frame is stepped; the call itself decides.
    mover->SetTargetShortestPath(1, false);  // forward blocked at the end, backward open
    EXPECT_TRUE(mover->isReverse);
    EXPECT_EQ(mover->currentIndex, 2);
    EXPECT_EQ(mover->targetIndex, 1);

    // Undoes the reversal from the previous call so the next check starts from a forward walk.
    mover->isReverse = false;
    mover->currentIndex = 3;
    mover->SetTargetShortestPath(4, false);  // ahead: stays
    EXPECT_FALSE(mover->isReverse);
    EXPECT_EQ(mover->currentIndex, 3);
    EXPECT_EQ(mover->targetIndex, 4);

    // An index outside the list leaves the earlier target of 4 in place instead of clearing it.
    mover->SetTargetShortestPath(9, false);  // outside the list: nothing
    EXPECT_EQ(mover->targetIndex, 4);

    // On a Loop both ways are open; the shorter one wins.
    auto* looper = Walker(Path(line, "loop"), Loop::Loop);
    looper->transform()->setPosition({0, 0, 1});
    looper->currentIndex = 1;
    looper->SetTargetShortestPath(4, false);  // forward 1+2+2+2 = 7, backward 1 + wrap 8 = 9
    EXPECT_FALSE(looper->isReverse);
}

TEST_F(WaypointMovementTest, FollowersPlaceTheirTargetAheadAndCapTheWalkRoundAShortLoop) {
    // Right after Init the virtual target stands one unit ahead of the walker on the first
    // segment, and currentIndex is the waypoint at the end of that segment.
    auto* soft = Walker<WaypointMovementSoft>(Path({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}), Loop::Loop);
    harness::ExpectNear(soft->virtualTarget, {0, 0, 1});
    EXPECT_EQ(soft->currentIndex, 1);

    // A closed loop of perimeter 4 with a lead of 5000: the walk stops after 1,025 added segments.
    auto* inertia = h_.Create("long")->AddComponent<WaypointMovementInertia>();
    // The lead is set before Init because Init already places the virtual target. With the cap, a
    // lead far longer than the loop ends the search after a fixed number of segments.
    inertia->followDistance = 5000;
    inertia->ChangeWaypointsContainer(Path({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, "square"), 0, false);
    inertia->Init();
    // 1 + 1025 segments of 1 = 1026 units walked: the lead is never reached, so the target sits
    // at the end of segment (0 + 1025) mod 4 = 1, that is on waypoint 2.
    harness::ExpectNear(inertia->virtualTarget, {1, 0, 1});
    EXPECT_EQ(inertia->currentIndex, 2);
}

TEST_F(WaypointMovementTest, FollowersComeToRestOnTheLastPointOfANonePath) {
    for (bool inertia : {false, true}) {
        WaypointsContainer* path = Path({{0, 0, 0}, {0, 0, 4}, {4, 0, 8}});
        WaypointMovementBase* mover =
            inertia ? static_cast<WaypointMovementBase*>(Walker<WaypointMovementInertia>(path, Loop::None))
                    : Walker<WaypointMovementSoft>(path, Loop::None);
        // The path is 4 plus a diagonal of about 5.66, so 9.66 units, and twelve seconds leave
        // time to brake and settle after the walk.
        h_.StepSeconds(12);
        // The tolerance is wider than for the plain mover, since a follower chases a target that
        // runs ahead of it and may settle slightly off the end point.
        harness::ExpectNear(mover->transform()->position(), {4, 0, 8}, 0.3f);
        EXPECT_LT(mover->GetCurrentSpeed(), 0.05f) << "inertia " << inertia;
        if (inertia) {
            EXPECT_LE(static_cast<WaypointMovementInertia*>(mover)->agentSpeed, 2 * mover->speed);
        }
        mover->gameObject()->SetActive(false);
    }
}

}  // namespace
