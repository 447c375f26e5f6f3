/*
 * Sends walkers across one baked floor and checks that they keep apart, still arrive, and move the
 * same way on every run. SetUp builds the world and bakes the floor, Agent places a walker and
 * gives it a goal, and the tests then step the world frame by frame while they record the closest
 * approach or the sideways drift. The bake has to come before any destination is set, because
 * paths are searched on that mesh. The world is shared by the whole process, so a test that plays
 * several scenes starts each one with a reset.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/navigation/internal/NavigationState.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Height is left out, so a small offset between the baked surface and a goal at y = 0 does not
// count as distance.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// An open 30 x 30 m floor (top at y = 0) baked under one surface.
class CrowdTest : public ::testing::Test {
protected:
    // Tests also call this by hand to begin another scene. Agents made before such a call belong
    // to the old world and must not be used after it.
    void SetUp() override {
        World::Reset();
        GameObject* level = GameObject::Create("Level");
        GameObject* floor = GameObject::Create("floor", level->transform());
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->setSize({30, 1, 30});
        // A failed bake is fatal here, and the framework then skips the test body.
        ASSERT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());
    }
    void TearDown() override { World::Reset(); }
    static NavMeshAgent* Agent(const char* name, Vector3 at, Vector3 goal, int priority = 50) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        // At 20 m/s² the agent is at its 2 m/s after about 0.1 s, so the 16 m crossings take a
        // little over 8 s, or about 490 frames. The loops of 600 and 900 frames leave time to
        // settle.
        a->speed = 2;
        a->acceleration = 20;
        a->avoidancePriority = priority;
        // A fatal assertion needs a void function, so this helper, which returns the agent, uses
        // the non-fatal kind.
        EXPECT_TRUE(a->SetDestination(goal));
        return a;
    }
    // Steps until both have arrived (or `frames` pass); returns the closest horizontal approach.
    static float Cross(NavMeshAgent* a, NavMeshAgent* b, int frames = 900) {
        // Larger than any distance on the 30 m floor, so the first frame replaces it.
        float closest = 1e9f;
        for (int i = 0; i < frames; ++i) {
            World::Step(kFrame);
            closest = std::min(closest, FlatDistance(a->transform()->position(), b->transform()->position()));
        }
        return closest;
    }
};

TEST_F(CrowdTest, AgentsCrossingHeadOnKeepTheirRadiiApartAndBothArrive) {
    // Straight at each other, slightly off line, and at a right angle.
    struct Case {
        Vector3 aFrom, aTo, bFrom, bTo;
    };
    // In the second case the lines are 0.2 + 0.1 = 0.3 m apart. In the third both agents would
    // reach the origin after 8 m at the same moment if neither gave way.
    for (const Case& c : {Case{{-8, 0, 0}, {8, 0, 0}, {8, 0, 0}, {-8, 0, 0}},
                          Case{{-8, 0, 0.2f}, {8, 0, 0.2f}, {8, 0, -0.1f}, {-8, 0, -0.1f}},
                          Case{{-8, 0, 0}, {8, 0, 0}, {0, 0, -8}, {0, 0, 8}}}) {
        SetUp();
        NavMeshAgent* a = Agent("a", c.aFrom, c.aTo);
        NavMeshAgent* b = Agent("b", c.bFrom, c.bTo);
        const float closest = Cross(a, b);
        // The printed z of bFrom tells the cases apart in a failure: 0, -0.1 or -8.
        EXPECT_GE(closest, a->radius + b->radius - 0.05f) << c.bFrom.z;
        EXPECT_LT(FlatDistance(a->transform()->position(), c.aTo), 0.1f) << c.bFrom.z;
        EXPECT_LT(FlatDistance(b->transform()->position(), c.bTo), 0.1f) << c.bFrom.z;
        EXPECT_LT(a->remainingDistance(), 0.1f);
        // Compared exactly: an agent that has arrived must stand still, not creep.
        EXPECT_EQ(a->velocity(), Vector3::zero());
    }
}

TEST_F(CrowdTest, TheLessImportantAgentGivesWay) {
    // Priority 10 keeps to its straight line; 90 steps aside. Equal priorities both step aside.
    NavMeshAgent* boss = Agent("boss", {-8, 0, 0}, {8, 0, 0}, 10);
    NavMeshAgent* minion = Agent("minion", {8, 0, 0}, {-8, 0, 0}, 90);
    // Both walk along z = 0, so the largest |z| seen is how far each one left its line, to either
    // side.
    float bossDrift = 0, minionDrift = 0, closest = 1e9f;
    for (int i = 0; i < 900; ++i) {
        World::Step(kFrame);
        bossDrift = std::max(bossDrift, std::fabs(boss->transform()->position().z));
        minionDrift = std::max(minionDrift, std::fabs(minion->transform()->position().z));
        closest = std::min(closest, FlatDistance(boss->transform()->position(), minion->transform()->position()));
    }
    // No tolerance: even a tiny push from the avoidance would leave z different from 0.
    EXPECT_EQ(bossDrift, 0.0f);
    EXPECT_GT(minionDrift, 0.5f);
    EXPECT_GE(closest, 1.0f - 0.1f);
    EXPECT_LT(FlatDistance(minion->transform()->position(), {-8, 0, 0}), 0.1f);

    // Starts over with two agents that both keep the helper's default priority of 50.
    SetUp();
    NavMeshAgent* a = Agent("a", {-8, 0, 0}, {8, 0, 0});
    NavMeshAgent* b = Agent("b", {8, 0, 0}, {-8, 0, 0});
    float aDrift = 0, bDrift = 0;
    for (int i = 0; i < 600; ++i) {
        World::Step(kFrame);
        aDrift = std::max(aDrift, std::fabs(a->transform()->position().z));
        bDrift = std::max(bDrift, std::fabs(b->transform()->position().z));
    }
    EXPECT_GT(aDrift, 0.1f);
    EXPECT_GT(bDrift, 0.1f);
}

TEST_F(CrowdTest, ALoneAgentWalksItsPathExactly) {
    // No one near: the straight line, at its speed, as without a crowd.
    NavMeshAgent* a = Agent("a", {-8, 0, 3}, {8, 0, 3});
    for (int i = 0; i < 600; ++i) {
        World::Step(kFrame);
        ASSERT_EQ(a->transform()->position().z, 3.0f) << i;
    }
    EXPECT_NEAR(a->transform()->position().x, 8, 1e-3f);
    // The agent reached its goal long before this, so arriving does not take it out of the crowd.
    EXPECT_EQ(NavigationState::Get().crowdAgentCount(), 1);
}

TEST_F(CrowdTest, WarpedDisabledAndDestroyedAgentsLeaveTheCrowd) {
    auto& nav = NavigationState::Get();
    NavMeshAgent* a = Agent("a", {-8, 0, 0}, {8, 0, 0});
    NavMeshAgent* b = Agent("b", {8, 0, 0}, {-8, 0, 0});
    World::Step(kFrame);
    EXPECT_EQ(nav.crowdAgentCount(), 2);
    // Warped away, a no longer stands in b's way: b walks its line without giving way.
    ASSERT_TRUE(a->Warp({-8, 0, 10}));
    // Warp removes the agent at once, and the next step adds it again at its new place.
    EXPECT_EQ(nav.crowdAgentCount(), 1);
    World::Step(kFrame);
    EXPECT_EQ(nav.crowdAgentCount(), 2);  // back in, where it now stands
    for (int i = 0; i < 600; ++i) {
        World::Step(kFrame);
        ASSERT_EQ(b->transform()->position().z, 0.0f) << i;
    }
    EXPECT_NEAR(b->transform()->position().x, -8, 0.05f);

    // Disabled and destroyed: gone from the crowd, and c walks straight through where they stand.
    ASSERT_TRUE(b->SetDestination({8, 0, 0}));
    // The offset of 0.01 puts c almost exactly in line with a at x = 0 and b near x = -8, so
    // avoiding either would show in its z.
    NavMeshAgent* c = Agent("c", {8, 0, 0.01f}, {-8, 0, 0.01f});
    ASSERT_TRUE(a->Warp({0, 0, 0.01f}));
    b->setEnabled(false);
    World::Step(kFrame);
    // The two left are a, which rejoined after its warp, and c.
    EXPECT_EQ(nav.crowdAgentCount(), 2);
    Object::Destroy(a->gameObject());
    World::Step(kFrame);
    EXPECT_EQ(nav.crowdAgentCount(), 1);
    for (int i = 0; i < 600; ++i) World::Step(kFrame);
    EXPECT_NEAR(c->transform()->position().z, 0.01f, 1e-6f);
    EXPECT_NEAR(c->transform()->position().x, -8, 0.05f);
}

TEST_F(CrowdTest, PathFollowersStepRoundEachOther) {
    // The campaign's movers share the crowd with the agents.
    std::vector<PathFollower*> people;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("person");
        go->transform()->setPosition({i == 0 ? -8.0f : 8.0f, 0, 0});
        go->AddComponent<Seeker>();
        auto* f = go->AddComponent<PathFollower>();
        f->maxSpeed = 2;
        // Set directly, with no setter component and no call to search: the follower finds its
        // path by itself while the world steps.
        f->destination = {i == 0 ? 8.0f : -8.0f, 0, 0};
        people.push_back(f);
    }
    float closest = 1e9f;
    for (int i = 0; i < 900; ++i) {
        World::Step(kFrame);
        closest =
            std::min(closest, FlatDistance(people[0]->transform()->position(), people[1]->transform()->position()));
    }
    EXPECT_GE(closest, 1.0f - 0.05f);
    EXPECT_TRUE(people[0]->reachedEndOfPath());
    EXPECT_TRUE(people[1]->reachedEndOfPath());
}

// Twelve agents swapping sides through the middle: the same hash on every run.
std::uint64_t CrowdRun() {
    World::Reset();
    GameObject* level = GameObject::Create("Level");
    GameObject* floor = GameObject::Create("floor", level->transform());
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->setSize({30, 1, 30});
    EXPECT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees on a circle of 8 m: i = 3 stands at about (0, 0, 8) and walks to (0,
        // 0, -8).
        const float angle = static_cast<float>(i) * 6.2831853f / 12.0f;
        const Vector3 at{8 * std::cos(angle), 0, 8 * std::sin(angle)};
        GameObject* go = GameObject::Create("agent");
        go->transform()->setPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        // Priorities run 40, 50, 60 and repeat. Opposite agents are six apart, so they share one:
        // 1 and 7 both get 50.
        a->avoidancePriority = 40 + i % 3 * 10;
        EXPECT_TRUE(a->SetDestination({-at.x, 0, -at.z}));
    }
    for (int i = 0; i < 600; ++i) World::Step(kFrame);
    return StateHash();
}

TEST(CrowdDeterminism, TwoRunsOneHash) {
    // Both runs share one process, so anything that outlives the reset and affects movement would
    // also change the second hash.
    const std::uint64_t first = CrowdRun();
    EXPECT_EQ(CrowdRun(), first);
    World::Reset();
}

}  // namespace
