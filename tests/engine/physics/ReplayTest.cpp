#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/StateHash.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/Ragdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace physicstest {
namespace {

// Gives its body a collider part in an end-of-frame routine, which the next frame's FixedUpdate moves
// before the physics step: the part is where it was when the body was built.
class LatePart : public Component {
public:
    GameObject* part = nullptr;
    void Start() override { StartCoroutine(Attach()); }
    Routine Attach() {
        for (int i = 0; i < 10; ++i) co_await NextFrame();
        co_await WaitForEndOfFrame();
        part = GameObject::Create("part", transform());
        part->transform()->setLocalPosition({0, -0.5f, 0});
        part->AddComponent<BoxCollider>();
    }
    void FixedUpdate() override {
        if (part != nullptr) part->transform()->setLocalPosition({0.8f, -1, 0});
    }
};

// A floor with a pile of boxes falling on it, a body kicked by an explosion, a ragdoll let go,
// a navmesh agent and a three-part path agent walking, a body given a part at a frame's end.
// `kick` changes one impulse; `probe` casts a ray between frames, as a tool reading the world does.
std::uint64_t RunScene(float kick, bool probe = false) {
    World::Reset();
    GameObject* level = GameObject::Create("Level");
    auto* surface = level->AddComponent<NavMeshSurface>();
    GameObject* floor = GameObject::Create("floor", level->transform());
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->setSize({30, 1, 30});
    (void)surface->BuildNavMesh();
    for (int i = 0; i < 12; ++i) {
        GameObject* box = GameObject::Create("box" + std::to_string(i));
        box->transform()->setPosition({(i % 3) * 0.6f, 1.0f + i * 1.1f, (i % 2) * 0.3f});
        box->transform()->setRotation(Quaternion::Euler(0, i * 17.0f, 0));
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
    }
    GameObject* barrel = GameObject::Create("barrel");
    barrel->transform()->setPosition({5, 0.5f, 0});
    barrel->AddComponent<SphereCollider>();
    auto* barrelBody = barrel->AddComponent<Rigidbody>();
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform()->setPosition({-5, 1, 0});
    auto* ragdoll = enemy->AddComponent<Ragdoll>();
    GameObject* bone = GameObject::Create("spine", enemy->transform());
    bone->AddComponent<SphereCollider>()->setRadius(0.3f);
    bone->AddComponent<Rigidbody>();
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->setPosition({-8, 0, -8});
    walker->AddComponent<NavMeshAgent>()->SetDestination({8, 0, 8});
    GameObject* person = GameObject::Create("person");
    person->transform()->setPosition({8, 0, -8});
    GameObject* target = GameObject::Create("target");
    target->transform()->setPosition({-8, 0, 8});
    person->AddComponent<DestinationSetter>()->target = target->transform();
    person->AddComponent<Seeker>();
    person->AddComponent<PathFollower>()->maxSpeed = 2;
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->setPosition({0, 3, 6});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<LatePart>();

    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 30) barrelBody->AddExplosionForce(150, {4, 0, 0}, 3.2f, 2.5f, ForceMode::Impulse);
        if (frame == 40) barrelBody->AddForce({0, kick, 0}, ForceMode::Impulse);
        if (frame == 60) ragdoll->EnableRagdoll();
        World::Step(1.0f / 60.0f);
        if (probe) (void)Physics::RaycastAll({0, 10, 6}, Vector3::down(), 20);
    }
    const std::uint64_t hash = StateHash();
    World::Reset();
    return hash;
}

TEST(PhysicsReplay, TwoRunsOfOneSceneGiveOneHash) {
    const std::uint64_t first = RunScene(10);
    EXPECT_EQ(RunScene(10), first);
    // The hash sees the bodies: a different impulse gives another number.
    EXPECT_NE(RunScene(11), first);
}

TEST(PhysicsReplay, ARayCastBetweenFramesLeavesTheRunAsItWas) {
    // What a frame leaves pending is built at its end, not by the first query after it.
    EXPECT_EQ(RunScene(10, true), RunScene(10));
}

}  // namespace
}  // namespace physicstest
