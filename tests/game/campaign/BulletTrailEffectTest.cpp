// Enemy tracers: walls are found by name and the impact appears at the aimed point; a soldier is
// no wall; the sniper's tracer misses by up to 1.5 and stops 5 % short of the wall it meets.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/weapons/BulletTrailEffect.h"
#include "game/weapons/BulletTrailEffectSniper.h"
#include "tests/harness/Harness.h"

namespace {

// Spawns a clone of the prefab at `at`, unrotated, and hands back its T component. The clone's
// name is the prefab's plus "(Clone)", the name the tests later pass to Alive.
template <class T>
T* Tracer(const char* path, engine::Vector3 at) {
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    return engine::Object::Instantiate(prefab.get(), at, engine::Quaternion::identity())->GetComponent<T>();
}

engine::GameObject* Wall(harness::Harness& h, const char* name, engine::Vector3 at) {
    engine::GameObject* wall = h.Create(name);
    wall->transform()->setPosition(at);
    wall->AddComponent<engine::BoxCollider>()->setSize({6, 6, 0.5f});
    return wall;
}

// Asks by name rather than through the tracer's pointer, which must not be used once the tracer is
// destroyed.
bool Alive(const char* name) { return engine::GameObject::Find(name) != nullptr; }

}  // namespace

TEST(BulletTrailEffect, AWallEndsTheFlightWithAnImpactAtTheAimedPointAndASoldierDoesNot) {
    harness::Harness h;
    Wall(h, "soldier", {0, 0, 4});
    Wall(h, "wall_collider", {0, 0, 10});
    engine::GameObject* aim = h.Create("aim");
    aim->transform()->setPosition({0, 0, 12});
    auto* tracer = Tracer<BulletTrailEffect>("prebaf/VFX/Bullet", {0, 0, 0});
    tracer->setVector(aim);
    EXPECT_EQ(tracer->_vec, engine::Vector3(0, 0, 12));
    EXPECT_EQ(tracer->Speed, 2);
    bool passedSoldier = false;
    // The frame cap ends the loop even if the tracer never meets the wall; the last check then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 120 && Alive("Bullet(Clone)"); ++frame) {
        h.StepFrames(1);
        // The step just run may have destroyed the tracer, so Alive is asked again before the
        // pointer is read. The soldier's far face is at 4.25, so z above 4.5 means the tracer went
        // through.
        if (Alive("Bullet(Clone)") && tracer->transform()->position().z > 4.5f) passedSoldier = true;
    }
    EXPECT_TRUE(passedSoldier);
    EXPECT_FALSE(Alive("Bullet(Clone)")) << "gone at the wall";
}

TEST(BulletTrailEffect, ThePointFormFliesHarderAndEndsAfterTwoSeconds) {
    harness::Harness h;
    auto* tracer = Tracer<BulletTrailEffect>("prebaf/VFX/Bullet", {0, 0, 0});
    tracer->setVector(engine::Vector3(0, 0, 50));
    EXPECT_EQ(tracer->Speed, 3);
    EXPECT_EQ(tracer->transform()->localScale(), engine::Vector3(2, 2, 2));
    // 1.9 s and then 2.1 s in all bracket the two-second life from both sides.
    h.StepSeconds(1.9f);
    EXPECT_TRUE(Alive("Bullet(Clone)"));
    h.StepSeconds(0.2f);
    EXPECT_FALSE(Alive("Bullet(Clone)"));
}

TEST(BulletTrailEffectSniper, MissesByUpToOneAndAHalfAndStopsShortOfTheWall) {
    harness::Harness h;
    // One shot could land within the limit by chance, hence twenty.
    for (int i = 0; i < 20; ++i) {
        auto* tracer = Tracer<BulletTrailEffectSniper>("VFX/sniper_bullet_trail", {0, 0, 0});
        tracer->setVector(engine::Vector3(0, 0, 30));
        const engine::Vector3 miss = tracer->_targetForEffect - engine::Vector3(0, 0, 30);
        EXPECT_LE(std::abs(miss.x), 1.5f);
        EXPECT_LE(std::abs(miss.y), 1.5f);
        EXPECT_EQ(miss.z, 0);
        engine::Object::Destroy(tracer->gameObject());
    }
    h.StepFrames(1);

    Wall(h, "wall_collider", {0, 0, 6});
    auto* tracer = Tracer<BulletTrailEffectSniper>("VFX/sniper_bullet_trail", {0, 0, 0});
    tracer->setVector(engine::Vector3(0, 0, 30));
    // Overwrites the miss setVector has just applied, so the flight runs straight along z and the
    // stopping distance can be computed.
    tracer->_targetForEffect = {0, 0, 30};
    tracer->_vec = {0, 0, 30};
    h.StepFrames(2);
    ASSERT_TRUE(tracer->_onHitWall);
    const float held = tracer->transform()->position().z;
    // The wall at 6 has its face at 5.75, and 0.95 * 5.75 = 5.4625; the tolerance is too small to
    // accept a stop at the face itself.
    EXPECT_NEAR(held, 0.95f * 5.75f, 0.05f) << "95 % of the way to the wall's face";
    h.StepFrames(6);
    EXPECT_NEAR(tracer->transform()->position().z, held, 1e-4f) << "held in place";
    h.StepSeconds(0.2f);
    EXPECT_FALSE(Alive("sniper_bullet_trail(Clone)"));
}

// A tracer passes by the hero's eye: a wide or long-lived ribbon covers the scope view.
TEST(BulletTrailEffect, TracersLeaveAThinShortStreak) {
    harness::Harness h;
    for (const char* path : {"prebaf/VFX/Bullet", "VFX/sniper_bullet_trail"}) {
        // Reads the prefab itself, with no clone made, so these are the values as authored.
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_TRUE(prefab) << path;
        const auto* trail = prefab->GetComponent<engine::TrailRenderer>();
        ASSERT_NE(trail, nullptr) << path;
        EXPECT_LE(trail->widthMultiplier, 0.05f) << path;
        EXPECT_LE(trail->time, 0.3f) << path;
    }
}
