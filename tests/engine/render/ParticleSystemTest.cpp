/*
 * Drives particle systems through the harness clock and checks emission, playback, simulation
 * spaces, gravity and plane collisions. Quiet supplies systems that emit nothing by themselves, so
 * every particle seen comes from an explicit Emit or burst. Particle positions are in the system's
 * simulation space, so tests convert them with SimulationToWorld and WorldToSimulation where that
 * space is not the world.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using namespace engine;

namespace {

// Turns off emission over time and start speed, then clears whatever exists. Emitted particles
// then stay put unless a test gives them a velocity or gravity.
ParticleSystem* Quiet(harness::Harness& h, const std::string& name, GameObject* parent = nullptr) {
    auto* ps = h.Create(name, parent)->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    ps->main.startSpeed = 0;
    ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    return ps;
}

TEST(ParticleSystemTest, EmitReadMoveAndRemoveParticles) {
    harness::Harness h;
    ParticleSystem* ps = Quiet(h, "Homing");
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Emit(5);
    EmitParams one;
    one.setPosition({1, 2, 3});
    one.setVelocity({0, 0, 6});
    // Long enough that the particle cannot expire while the test runs.
    one.setStartLifetime(10000);
    ps->Emit(one, 1);
    EXPECT_EQ(ps->particleCount(), 6);

    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 6);
    // The single particle was emitted after the five, so it is last in the list.
    harness::ExpectNear(live[5].position, {1, 2, 3});
    live[0].position = {7, 7, 7};
    live[1].remainingLifetime = 0;  // removed by code
    // Writing the list back applies the edits; the particle with no lifetime left is dropped,
    // which takes the count from 6 to 5.
    ps->SetParticles(live);
    EXPECT_EQ(ps->particleCount(), 5);
    h.StepFrames(6);
    ps->GetParticles(live);
    harness::ExpectNear(live[0].position, {7, 7, 7});
    // Six frames at 6 units per second last 0.1 s, so z goes from 3 to 3.6.
    harness::ExpectNear(live.back().position, {1, 2, 3 + 6 * 6 * harness::Harness::kFrame}, 1e-4f);
    // Floats near 10000 are about 0.001 apart, so subtracting each frame's time needs this wider
    // tolerance.
    EXPECT_NEAR(live.back().remainingLifetime, 10000 - 0.1f, 1e-2f);
}

TEST(ParticleSystemTest, ReplacedBurstFiresAtStartAndPlayStopClearReachChildren) {
    harness::Harness h;
    ParticleSystem* root = Quiet(h, "BulletEffectNew");
    ParticleSystem* child = Quiet(h, "Sparks", root->gameObject());
    root->main.loop = false;
    root->main.duration = 0.5f;
    root->emission.SetBursts({ParticleBurst{0, 15, 1, 0.01f}});
    child->emission.SetBursts({ParticleBurst{0, 5, 1, 0.01f}});
    // Play without an argument starts the children as well, while Play(false) further down starts
    // the root alone.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    h.StepFrames(1);
    EXPECT_EQ(root->particleCount(), 15);
    EXPECT_EQ(child->particleCount(), 5);
    h.StepSeconds(1.0f);
    // A second has passed, twice the duration, and the first 15 particles are still alive; a
    // second burst would have made 30.
    EXPECT_EQ(root->particleCount(), 15) << "one burst per cycle, no loop";
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());

    // With the default lifetime the particles would keep the system playing; at 0.2 s they are
    // gone before the 0.5 s duration ends.
    root->main.startLifetime = 0.2f;
    root->Play(false);
    h.StepFrames(1);
    EXPECT_EQ(child->particleCount(), 0) << "without children";
    h.StepSeconds(0.7f);
    EXPECT_FALSE(root->isPlaying()) << "stops once its duration ended and its particles died";
}

TEST(ParticleSystemTest, SimulationSpacesAndGravity) {
    harness::Harness h;
    ParticleSystem* local = Quiet(h, "Local");
    ParticleSystem* world = Quiet(h, "World");
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    local->transform()->setPosition({0, 5, 0});
    world->transform()->setPosition({0, 5, 0});
    local->Emit(1);
    world->Emit(1);
    local->transform()->setPosition({10, 5, 0});
    world->transform()->setPosition({10, 5, 0});
    // The local particle sits at its system's origin and is carried along by the move, with no
    // frame step needed.
    harness::ExpectNear(local->SimulationToWorld(local->particles()[0].position), {10, 5, 0});
    harness::ExpectNear(world->particles()[0].position, {0, 5, 0});  // world particles stay where they were born

    world->main.gravityModifier = 1;
    h.StepSeconds(1.0f);
    EXPECT_NEAR(world->particles()[0].velocity.y, -9.81f, 0.01f);
    // Falling for 1 s covers about 4.9 units, so from 5 the particle ends near 0.1; the limit of
    // 0.5 leaves room for the step size.
    EXPECT_LT(world->particles()[0].position.y, 5 - 4.5f);
    EXPECT_FLOAT_EQ(local->particles()[0].velocity.y, 0) << "no gravity modifier";

    GameObject* space = h.Create("Space");
    space->transform()->setPosition({100, 0, 0});
    ParticleSystem* custom = Quiet(h, "Custom");
    custom->main.simulationSpace = ParticleSystemSimulationSpace::Custom;
    custom->main.customSimulationSpace = Ref<Transform>(space->transform());
    // Measured from the space object at x = 100, world x = 101 becomes 1. The system's own
    // transform plays no part.
    harness::ExpectNear(custom->WorldToSimulation({101, 0, 0}), {1, 0, 0});
}

TEST(ParticleSystemTest, PlaneCollisionBouncesDampsAndRests) {
    harness::Harness h;
    GameObject* floor = h.Create("Floor");
    floor->transform()->setPosition({0, 1, 0});
    struct Case {
        const char* name;
        ParticleSystemSimulationSpace space;
        float bounce, dampen;
        Vector3 start;
        bool passes;  // starts below the plane: not collided
    };
    const Case cases[] = {
        {"world, full bounce", ParticleSystemSimulationSpace::World, 1, 0, {0, 3, 0}, false},
        {"world, half bounce, damped", ParticleSystemSimulationSpace::World, 0.5f, 0.2f, {0, 3, 0}, false},
        {"local, dead stop", ParticleSystemSimulationSpace::Local, 0, 0, {0, 3, 0}, false},
        {"below the plane", ParticleSystemSimulationSpace::World, 1, 0, {0, 0.5f, 0}, true},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Quiet(h, c.name);
        // The shift in x makes the two spaces differ: a start at world x = 0 is x = -5 for the
        // local system, so a missing conversion would show.
        ps->transform()->setPosition({5, 0, 0});
        ps->main.simulationSpace = c.space;
        ps->main.gravityModifier = 1;
        ps->collision.enabled = true;
        ps->collision.bounce = c.bounce;
        ps->collision.dampen = c.dampen;
        ps->collision.SetPlane(0, floor->transform());
        EmitParams at;
        at.setPosition(ps->WorldToSimulation(c.start));
        at.setStartLifetime(100);
        ps->Emit(at, 1);
        float lowest = 1e9f, upAfterHit = 0;
        // 120 frames are about 2 s. The 2 m fall takes some 0.64 s, so the first bounce is well
        // inside, and the particle below the plane has time to drop past 0.
        for (int i = 0; i < 120; ++i) {
            h.StepFrames(1);
            const Vector3 world = ps->SimulationToWorld(ps->particles()[0].position);
            lowest = std::min(lowest, world.y);
            // Keeps only the first upward speed, since later frames and bounces would overwrite
            // it. With no bounce it stays 0, which is what the dead stop case expects.
            if (upAfterHit == 0 && ps->particles()[0].velocity.y > 0) upAfterHit = ps->particles()[0].velocity.y;
        }
        if (c.passes) {
            EXPECT_LT(lowest, 0) << c.name;
            continue;
        }
        EXPECT_GE(lowest, 1 - 1e-4f) << c.name << ": never below the floor";
        const float impact = std::sqrt(2 * 9.81f * 2);  // speed after falling 2 m
        // The impact speed is about 6.26. For bounce 0.5 and dampen 0.2 the particle leaves at
        // 6.26 * 0.5 * 0.8, about 2.5. The tolerance covers the gravity and step error of the
        // frame in which it hits.
        EXPECT_NEAR(upAfterHit, impact * c.bounce * (1 - c.dampen), impact * 0.08f) << c.name;
    }

    // A tilted plane sends particles along its normal; plane slots grow as set.
    ParticleSystem* ps = Quiet(h, "Tilted");
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    GameObject* wall = h.Create("Wall");
    wall->transform()->setEulerAngles({0, 0, 90});  // normal along -x
    ps->collision.enabled = true;
    ps->collision.bounce = 1;
    // Setting slot 2 first leaves slots 0 and 1 empty, and the collision step has to pass over
    // them.
    ps->collision.SetPlane(2, wall->transform());
    EXPECT_EQ(ps->collision.planeCount(), 3);
    EXPECT_EQ(ps->collision.GetPlane(0), nullptr);
    EmitParams fly;
    fly.setPosition({-1, 0, 0});
    fly.setVelocity({6, 0, 0});
    fly.setStartLifetime(100);
    ps->Emit(fly, 1);
    h.StepSeconds(0.5f);
    EXPECT_LE(ps->particles()[0].position.x, 1e-4f);
    // The particle reaches the plane at x = 0 after 1/6 s and comes straight back at full speed,
    // as there is no gravity or damping here.
    EXPECT_NEAR(ps->particles()[0].velocity.x, -6, 1e-3f);
}

}  // namespace
