#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 20 x 20 m floor (top at y = 0) with a 2 x 2 x 6 m block in its middle, under one surface.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        level = GameObject::Create("Level");
        surface = level->AddComponent<NavMeshSurface>();
        AddBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        AddBox("block", {0, 1, 0}, {2, 2, 6});
    }
    void TearDown() override { World::Reset(); }
    BoxCollider* AddBox(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create(name, level->transform());
        go->transform()->setPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->setSize(size);
        return box;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Step(kFrame);
    }
    GameObject* level = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavTest, PathAroundAnObstacleHasACornerBesideIt) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -6, 0.2f);
    EXPECT_NEAR(path.corners.back().x, 6, 0.2f);
    bool beside = false;
    for (const Vector3& c : path.corners) {
        // Beside the block: past its side (|z| > 3) by about the agent radius, near its ends in x.
        if (std::fabs(c.z) > 3.2f && std::fabs(c.z) < 4.2f && std::fabs(c.x) < 1.8f) beside = true;
        EXPECT_NEAR(c.y, 0, 0.3f);
    }
    EXPECT_TRUE(beside);
    EXPECT_GT(path.length(), 12.5f);
    // A straight run has two corners.
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 6}, {6, 0, 6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavTest, PathStatusIsPartialOrInvalidAsTheEndsAllow) {
    // A second floor out of reach: partial toward it; far off any mesh: invalid.
    AddBox("island", {40, -0.5f, 0}, {6, 1, 6});
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 10.0f);
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {0, 50, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavTest, OffMeshPositionSamplesToTheNearestPointOnIt) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5));  // nothing baked yet
    ASSERT_TRUE(surface->BuildNavMesh());
    // Above the floor: straight down.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0.8f, 5}, hit, 1));
    EXPECT_NEAR(hit.position.x, 5, 0.05f);
    EXPECT_NEAR(hit.position.y, 0, 0.25f);
    EXPECT_NEAR(hit.position.z, 5, 0.05f);
    // Past the edge: pulled back inside by the agent radius.
    ASSERT_TRUE(NavMesh::SamplePosition({11, 0, 0}, hit, 2));
    EXPECT_NEAR(hit.position.x, 9.5f, 0.25f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.3f);
    // Inside the block: to its side.
    ASSERT_TRUE(NavMesh::SamplePosition({0.8f, 0, 0}, hit, 2));
    EXPECT_GT(hit.position.x, 1.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, hit, 1));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavTest, BakeCountsStaticBoxesAndMeshesOnly) {
    // A dynamic crate and a trigger are not level geometry.
    BoxCollider* crate = AddBox("crate", {5, 0.5f, 5}, {1, 1, 1});
    crate->gameObject()->AddComponent<Rigidbody>();
    AddBox("zone", {-5, 0.5f, 5}, {1, 1, 1})->setIsTrigger(true);
    GameObject* ramp = GameObject::Create("ramp", level->transform());
    ramp->AddComponent<MeshCollider>()->SetMesh({{12, 0, 0}, {12, 0, 1}, {13, 0, 0}}, {0, 1, 2});
    const NavMeshSourceGeometry g = surface->CollectGeometry();
    EXPECT_EQ(g.triangles.size(), (12 + 12 + 1) * 3u);
    // Nothing walkable: the old mesh stays and the failure is logged.
    ASSERT_TRUE(surface->BuildNavMesh());
    GameObject* empty = GameObject::Create("Empty");
    LogCapture log;
    EXPECT_FALSE(empty->AddComponent<NavMeshSurface>()->BuildNavMesh());
    EXPECT_TRUE(NavMesh::hasData());
}

TEST_F(NavTest, AgentReachesItsGoalAtItsSpeed) {
    ASSERT_TRUE(surface->BuildNavMesh());
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->setPosition({-6, 0, 6});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 2;
    agent->acceleration = 100;
    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    EXPECT_NEAR(agent->remainingDistance(), 12, 0.2f);
    Frames(60);  // one second at 2 m/s
    EXPECT_NEAR(walker->transform()->position().x, -4, 0.1f);
    EXPECT_NEAR(agent->velocity().magnitude(), 2, 0.05f);
    float last = agent->remainingDistance();
    EXPECT_NEAR(last, 10, 0.2f);
    for (int i = 0; i < 400 && agent->remainingDistance() >= 0.7f; ++i) {
        Frames(1);
        EXPECT_LE(agent->remainingDistance(), last + 1e-4f);
        last = agent->remainingDistance();
    }
    EXPECT_LT(agent->remainingDistance(), 0.7f);
    Frames(120);
    EXPECT_NEAR(walker->transform()->position().x, 6, 0.05f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Stopped agents hold; warp lands on the mesh and drops the path.
    ASSERT_TRUE(agent->SetDestination({-6, 0, 6}));
    agent->isStopped = true;
    Frames(30);
    EXPECT_NEAR(walker->transform()->position().x, 6, 0.05f);
    EXPECT_TRUE(agent->Warp({0, 0.5f, -8}));
    EXPECT_NEAR(walker->transform()->position().y, 0, 0.25f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->Warp({0, 30, 0}));
}

// The campaign's path agent: destination setter, seeker and follower on one object.
class PathAgentTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        ASSERT_TRUE(surface->BuildNavMesh());
        person = GameObject::Create("person");
        person->transform()->setPosition({-6, 0, 0});
        setter = person->AddComponent<DestinationSetter>();
        seeker = person->AddComponent<Seeker>();
        follower = person->AddComponent<PathFollower>();
        follower->maxSpeed = 3;
        point = GameObject::Create("point");
        point->transform()->setPosition({6, 0, 0});
        setter->target = point->transform();
    }
    GameObject* person = nullptr;
    DestinationSetter* setter = nullptr;
    Seeker* seeker = nullptr;
    PathFollower* follower = nullptr;
    GameObject* point = nullptr;
};

TEST_F(PathAgentTest, FollowerWalksAroundTheBlockAndReportsArrival) {
    EXPECT_EQ(follower->remainingDistance(), PathFollower::kNoPath);
    Frames(1);  // first frame: the destination arrives and the first path is searched
    ASSERT_TRUE(follower->hasPath());
    EXPECT_EQ(seeker->searchCount(), 1);
    const float start = follower->remainingDistance();
    EXPECT_GT(start, 12.5f);
    int frames = 0;
    while (follower->remainingDistance() >= 0.7f && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(follower->remainingDistance(), 0.7f);
    // At 3 m/s the walk takes about its length / 3 seconds.
    EXPECT_NEAR(frames * kFrame, (start - 0.7f) / 3.0f, 0.5f);
    EXPECT_EQ(seeker->searchCount(), 1);  // no search without a request
}

TEST_F(PathAgentTest, FollowerArrivesAndStops) {
    // Straight runs beside the block; rounding once left the agent a hair short of its stop.
    for (const float goal : {6.0f, 4.3f, 2.0f, -3.7f}) {
        person->transform()->setPosition({-6, 0, 6});
        point->transform()->setPosition({goal, 0, 6});
        follower->Teleport({-6, 0, 6});
        ASSERT_TRUE(follower->SearchPath()) << goal;
        Frames(600);
        EXPECT_TRUE(follower->reachedEndOfPath()) << "goal " << goal << ", left " << follower->remainingDistance();
        EXPECT_EQ(follower->currentSpeed(), 0.0f) << goal;
        EXPECT_EQ(follower->velocity(), Vector3::zero()) << goal;
        EXPECT_NEAR(person->transform()->position().x, goal - follower->endReachedDistance, 0.01f) << goal;
    }
}

TEST_F(PathAgentTest, MaxSpeedZeroStandsAndNewTargetsWaitForASearch) {
    Frames(1);
    follower->maxSpeed = 0;
    const Vector3 at = person->transform()->position();
    Frames(30);
    EXPECT_EQ(person->transform()->position(), at);
    follower->maxSpeed = 3;
    point->transform()->setPosition({-6, 0, 8});
    Frames(1);
    EXPECT_GT(follower->remainingDistance(), 10.0f);  // still the old path
    ASSERT_TRUE(follower->SearchPath());
    EXPECT_LT(follower->remainingDistance(), 9.0f);
    EXPECT_NEAR(follower->path().corners.back().z, 8, 0.1f);
}

TEST_F(PathAgentTest, PartsSwitchedOffStopTheirShare) {
    Frames(1);
    seeker->setEnabled(false);
    point->transform()->setPosition({6, 0, 6});
    EXPECT_FALSE(follower->SearchPath());
    EXPECT_TRUE(follower->hasPath());  // the old path stays
    seeker->setEnabled(true);
    setter->setEnabled(false);
    point->transform()->setPosition({6, 0, -6});
    ASSERT_TRUE(follower->SearchPath());
    EXPECT_NEAR(follower->path().corners.back().z, 6, 0.1f);  // the frozen destination
    follower->setEnabled(false);
    const Vector3 at = person->transform()->position();
    Frames(20);
    EXPECT_EQ(person->transform()->position(), at);
}

}  // namespace
