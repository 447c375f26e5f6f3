/*
 * Checks when the path follower queries the navigation mesh again, how it steps along the corners,
 * and what it keeps when a query fails. Each test builds its own baked floor, moves time on by
 * harness frames and calls CalculatePath itself. Comparing lastUpdateTime with Time::time() then
 * tells whether that very call made a query that succeeded.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/Arcade/Shooter/Scripts/Enemy/NavMeshPathUpdater.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// A 60 x 60 m floor (top at y = 0) and a 4 x 4 m island 20 m off its edge, baked.
struct Floor {
    harness::Harness h;
    NavMeshPathUpdater* follower = nullptr;
    Floor() {
        GameObject* level = h.Create("Level");
        Box(level, {0, -0.5f, 0}, {60, 1, 60});
        // Spans z 50 to 54 while the floor ends at z = 30, so a target here is on the mesh but no
        // path joins the two.
        Box(level, {0, -0.5f, 52}, {4, 1, 4});
        // The bake comes after both boxes exist, since the mesh is built from their colliders.
        EXPECT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());
        GameObject* walker = h.Create("Walker");
        follower = walker->AddComponent<NavMeshPathUpdater>();
        follower->Init();
    }
    void Box(GameObject* level, Vector3 at, Vector3 size) {
        GameObject* go = h.Create("box", level);
        go->transform()->setPosition(at);
        go->AddComponent<BoxCollider>()->setSize(size);
    }
};

TEST(NavMeshPathUpdater, ReplansOnATargetMoveOrAfterADistanceInterval) {
    struct Case {
        float distance, interval;
    };
    for (auto [distance, interval] : {Case{2, 0.2f}, Case{10, 0.5f}, Case{25, 1}}) {
        Floor f;
        const Vector3 target{distance, 0, 0};
        f.follower->CalculatePath(target);  // the first call always queries
        ASSERT_EQ(f.follower->Path.status, NavMeshPathStatus::PathComplete) << distance;
        EXPECT_EQ(f.follower->nextWaypointId, 1);
        float planned = f.follower->lastUpdateTime;
        EXPECT_EQ(planned, Time::time());
        int replans = 0;
        float firstReplanAfter = 0;
        // 120 frames are 2 s, so about 2 / interval replans are due: 10 at 2 m, 4 at 10 m and 2 at
        // 25 m.
        for (int i = 0; i < 120; ++i) {
            f.h.StepFrames(1);
            f.follower->CalculatePath(target);
            if (f.follower->lastUpdateTime != planned) {
                if (replans++ == 0) firstReplanAfter = f.follower->lastUpdateTime - planned;
                planned = f.follower->lastUpdateTime;
            }
        }
        // A replan can only show on a frame's call, hence the slack of one and a half frames.
        EXPECT_NEAR(firstReplanAfter, interval, 1.5f / 60) << distance;
        EXPECT_NEAR(replans, 2.0f / interval, 2.0f / interval * 0.1f + 1) << distance;

        // A target that moves more than 0.25 between calls: a query on every call.
        for (int i = 1; i <= 5; ++i) {
            f.h.StepFrames(1);
            f.follower->CalculatePath(target + Vector3{0, 0, 0.3f * i});
            EXPECT_EQ(f.follower->lastUpdateTime, Time::time()) << distance << " move " << i;
        }
    }
}

TEST(NavMeshPathUpdater, WalksCornersAndStopsAtTheLast) {
    Floor f;
    // No path has been asked for yet, so the follower switches itself off; the CalculatePath below
    // switches it on again.
    f.h.StepFrames(1);
    EXPECT_FALSE(f.follower->enabled()) << "the first frame finds the waypoint underfoot";
    f.follower->CalculatePath({6, 0, 0});
    ASSERT_TRUE(f.follower->enabled());
    const Vector3 end = f.follower->Path.corners.back();
    EXPECT_EQ(f.follower->GetNextWaypoint(), end);  // a straight path: start and end only
    // 0.2 m short of the corner already counts as reached.
    f.follower->transform()->setPosition({end.x - 0.2f, end.y, end.z});
    f.h.StepFrames(1);
    EXPECT_FALSE(f.follower->enabled());
    EXPECT_EQ(f.follower->GetNextWaypoint(), end) << "stays at the last corner";

    NavMeshHit hit;
    EXPECT_TRUE(NavMeshPathUpdater::SamplePosition({3, 1, 3}, hit, 2));
    // z = 40 is 10 m from both the floor and the island, far outside the search radius of 2.
    EXPECT_FALSE(NavMeshPathUpdater::SamplePosition({3, 0, 40}, hit, 2));
}

TEST(NavMeshPathUpdater, APartialPathIsQueriedAgainOnEveryCall) {
    Floor f;
    const Vector3 island{0, 0, 52};
    // The target stays put and the calls are one frame apart, so neither a move nor an interval
    // explains the repeated queries; the partial status does.
    for (int i = 0; i < 4; ++i) {
        f.h.StepFrames(1);
        f.follower->CalculatePath(island);
        EXPECT_EQ(f.follower->Path.status, NavMeshPathStatus::PathPartial);
        EXPECT_EQ(f.follower->lastUpdateTime, Time::time()) << i;
    }
    // Off the mesh altogether: nothing of the last success changes.
    const float last = f.follower->lastUpdateTime;
    // Time moves on first, so an unchanged lastUpdateTime proves that the failed query did not
    // stamp it.
    f.h.StepFrames(1);
    f.follower->CalculatePath({0, 0, 200});
    EXPECT_EQ(f.follower->Path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(f.follower->lastUpdateTime, last);
    EXPECT_EQ(f.follower->prevTargetPoint, island);
}

}  // namespace
