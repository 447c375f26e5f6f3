// The batcher, the tint, the resource flight and the shaker on scenes built in code.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/weapons/Shake/Shaker.h"
#include "game/weapons/rendering/CollectResourceFx.h"
#include "game/weapons/rendering/GPUInstColor.h"
#include "game/weapons/rendering/RuntimeStaticBatcher.h"
#include "tests/harness/Harness.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Small scenes are built in code, the harness steps the frames in which the components do their
// work, and the results are read off the components. For the batcher the order matters: Batcher
// makes an inactive object, Source adds crates to its lists, and only then does the test activate
// it and step a frame, after which Made collects the merged renderers. The tint, the particle
// flights and the shaker need no such set-up and are added straight to active objects. Each test
// gets its own fixture, so nothing carries over between them.
class Rendering : public ::testing::Test {
protected:
    harness::Harness h_;

    // All the vertices lie at the local origin, so a merged vertex equals its crate's world
    // position and only the count decides how crates are grouped. The one triangle uses indices 0
    // to 2, so `vertices` must be at least 3.
    engine::Mesh* MeshOf(int vertices) {
        auto mesh = std::make_unique<engine::Mesh>();
        mesh->vertices.assign(static_cast<std::size_t>(vertices), Vector3::zero());
        mesh->setTriangles({0, 1, 2});
        // Keep takes over the ownership; the pointer handed on is only borrowed.
        return engine::RenderSystem::Keep(std::move(mesh));
    }
    // One material for all sources, so a split in the results never comes from the material. It is
    // declared after h_ and is therefore made once the harness exists.
    engine::Material* material_ = engine::RenderSystem::Keep(std::make_unique<engine::Material>());

    // A batcher over a box at the origin, started on the next frame.
    RuntimeStaticBatcher* Batcher(Vector3 size, Vector3 step) {
        GameObject* go = h_.Create("Batcher");
        // Inactive until the test has filled the lists, since the batcher merges what it finds
        // when it starts.
        go->SetActive(false);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->setSize(size);
        auto* b = go->AddComponent<RuntimeStaticBatcher>();
        b->boundsCollider = box;
        b->stepSize = step;
        return b;
    }
    engine::MeshRenderer* Source(RuntimeStaticBatcher* b, Vector3 at, int vertices, bool receive = true) {
        GameObject* go = h_.Create("crate");
        go->transform()->setPosition(at);
        auto* f = go->AddComponent<engine::MeshFilter>();
        f->sharedMesh = MeshOf(vertices);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->setSharedMaterial(material_);
        r->receiveShadows = receive;
        // Both lists grow in the same call, so a filter and its renderer share one index.
        b->meshFilters.emplace_back(f);
        b->meshRenderers.emplace_back(r);
        return r;
    }
    // The sources are named "crate", so the name alone tells merged renderers from them.
    std::vector<engine::MeshRenderer*> Made() const {
        std::vector<engine::MeshRenderer*> out;
        for (auto* r : engine::Object::FindObjectsOfType<engine::MeshRenderer>())
            if (r->name() == "Renderer") out.push_back(r);
        return out;
    }
};

TEST_F(Rendering, TheBatcherMergesPerBatchAndShadowGroupAndKeepsWhatItCannotMerge) {
    // One step covers the whole box, from -5 to 5, so there is a single chunk and each split seen
    // below comes from the vertex limit or the shadow flag.
    RuntimeStaticBatcher* b = Batcher({10, 10, 10}, {10, 10, 10});
    engine::MeshRenderer* big1 = Source(b, {1, 0, 0}, 40'000);
    engine::MeshRenderer* big2 = Source(b, {2, 0, 0}, 30'000);
    engine::MeshRenderer* dark = Source(b, {3, 0, 0}, 10, false);
    // 70,000 vertices exceed the limit of 65,534 alone, so no split between batches could make
    // room for this one.
    engine::MeshRenderer* huge = Source(b, {0, 1, 0}, 70'000);
    // At x = 20 the pivot lies beyond the box's face at 5, so no chunk takes it in.
    engine::MeshRenderer* outside = Source(b, {20, 0, 0}, 10);
    b->gameObject()->SetActive(true);
    h_.StepFrames(1);
    const auto made = Made();
    ASSERT_EQ(made.size(), 3u) << "40,000 + 30,000 pass 65,534: two meshes, and the other shadow group";
    // The merged meshes follow the order of the lists: the 40,000 of the first crate, then the
    // 30,000 that no longer fitted beside them.
    EXPECT_EQ(made[0]->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), 40'000);
    EXPECT_EQ(made[1]->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), 30'000);
    EXPECT_TRUE(made[0]->receiveShadows) << "receiving shadows first";
    EXPECT_FALSE(made[2]->receiveShadows);
    // The source vertex is (0, 0, 0) and its crate stands at (2, 0, 0), so the merge has to apply
    // the crate's transform.
    EXPECT_EQ(made[1]->GetComponent<engine::MeshFilter>()->sharedMesh->vertices.front(), Vector3(2, 0, 0))
        << "world space";
    EXPECT_FALSE(big1->enabled());
    EXPECT_FALSE(big2->enabled());
    EXPECT_FALSE(dark->enabled());
    EXPECT_TRUE(huge->enabled()) << "too big for a batch: it draws itself";
    EXPECT_TRUE(outside->enabled());
}

TEST_F(Rendering, ChunksAreHalfOpenAndEmptyListsOnlyLog) {
    RuntimeStaticBatcher* b = Batcher({10, 4, 4}, {4, 4, 4});
    // Pivots on a shared face (x = -1: the box starts at -5) and on the box's far face.
    engine::MeshRenderer* onFace = Source(b, {-1, 0, 0}, 10);
    b->gameObject()->SetActive(true);
    h_.StepFrames(1);
    EXPECT_EQ(b->allBounds.size(), 3u) << "a box of 10 with a step of 4: three chunks";
    // Three steps of 4 from -5 end at -5 + 12 = 7, while the box itself ends at 5.
    EXPECT_NEAR(b->allBounds.back().center.x + b->allBounds.back().extents.x, 7, 1e-4f) << "the last reaches 2 past";
    // The chunks along x are -5 to -1, -1 to 3 and 3 to 7. The pivot at -1 ends one and begins the
    // next; were both faces included, the crate would be merged twice and drawn double.
    EXPECT_EQ(Made().size(), 1u) << "merged in one chunk only";
    EXPECT_FALSE(onFace->enabled());
    EXPECT_EQ(b->EditorView().size(), 36u) << "twelve red edges a chunk";

    // The capture starts only here, so the message has to come from the second batcher.
    engine::LogCapture log;
    RuntimeStaticBatcher* empty = Batcher({10, 10, 10}, {4, 4, 4});
    empty->gameObject()->SetActive(true);
    h_.StepFrames(1);
    EXPECT_TRUE(log.Contains("RuntimeStaticBatcher: no objects in index"));
    EXPECT_TRUE(empty->allBounds.empty());
    // The one left is the first batcher's mesh, which is still in the scene.
    EXPECT_EQ(Made().size(), 1u);
}

TEST_F(Rendering, TheTintGoesIntoTheBlockAndTheSharedMaterialStays) {
    GameObject* go = h_.Create("tree");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->setSharedMaterial(material_);
    go->AddComponent<GPUInstColor>();
    h_.StepFrames(1);
    EXPECT_EQ(r->propertyBlock().GetColor("_Color"), engine::Color(0, 0, 0, 0)) << "transparent black by default";
    // The same pointer means that no copy was made for this renderer, so objects sharing the
    // material keep their own look.
    EXPECT_EQ(r->sharedMaterial(), material_);
}

TEST_F(Rendering, SwapFlightsSpeedUpAndPoolSystemsAreReusedOnceEmpty) {
    GameObject* fxObject = h_.Create("Fx");
    GameObject* template_ = h_.Create("ps", fxObject);
    auto* original = template_->AddComponent<engine::ParticleSystem>();
    // With no start speed, gravity or emission, the particles come only from the spawn call and
    // move only by the flight. The lifetime of 100 s keeps them from dying during the test.
    original->main.startSpeed = 0;
    original->main.startLifetime = 100;
    original->main.gravityModifier = 0;
    original->emission.rateOverTime = 0;
    auto* fx = fxObject->AddComponent<CollectResourceFx>();
    fx->originalPs = original;
    GameObject* from = h_.Create("from");
    GameObject* to = h_.Create("to");
    to->transform()->setPosition({0, -2, 1000});  // the goal is 2 m above: (0, 0, 1000)

    int arrived = 0;
    fx->SpawnParticlesSwap(3, from->transform(), to->transform(), [&](int n) { arrived = n; });
    // Asked for while the three particles are alive, so the original counts as in use and a second
    // system is made.
    engine::ParticleSystem* second = fx->GetParticleSystem();
    ASSERT_EQ(fx->systems.size(), 2u) << "the first still shows particles: a new copy";
    EXPECT_EQ(second, fx->systems[1].get());
    EXPECT_NE(second, original);
    h_.StepSeconds(0.33f);
    // Positions are stored in the system's simulation space, so they are turned into world space
    // before z is read.
    auto z = [&] { return original->SimulationToWorld(original->particles().front().position).z; };
    const float z0 = z();
    h_.StepSeconds(1);
    EXPECT_NEAR((z() - z0), 25.3f, 0.6f) << "about 25 to 26 m in the first second";
    // This stops one frame short of 3 s after z0 was read, so that the next frame alone gives the
    // speed.
    h_.StepSeconds(2 - 1.0f / 60);
    const float before = z();
    h_.StepFrames(1);
    // The distance of one frame times 60 is metres per second: 34 m/s is about 0.567 m a frame.
    EXPECT_NEAR((z() - before) * 60, 34, 0.3f) << "34 m/s at 3 s";
    EXPECT_EQ(arrived, 0);
}

TEST_F(Rendering, ABlastFlightWhoseGoalGoesEndsWithoutArrivals) {
    GameObject* fxObject = h_.Create("Fx");
    auto* original = h_.Create("ps", fxObject)->AddComponent<engine::ParticleSystem>();
    original->main.startSpeed = 0;
    original->main.startLifetime = 100;
    original->emission.rateOverTime = 0;
    auto* fx = fxObject->AddComponent<CollectResourceFx>();
    fx->originalPs = original;
    // A flat curve keeps the speed factor at 1, and the goal at 100 m is still far off after five
    // frames.
    fx->speedCurve = engine::AnimationCurve({engine::Keyframe{0, 1}, engine::Keyframe{10, 1}});
    GameObject* to = h_.Create("to");
    to->transform()->setPosition({0, 0, 100});
    int arrivals = 0;
    fx->SpawnParticlesBlast2(4, h_.Create("from")->transform(), to->transform(), [&](int, std::string) { ++arrivals; });
    h_.StepFrames(5);
    // All four are still in flight here, so the zero below is due to the lost goal and not to
    // arrivals.
    EXPECT_EQ(original->particleCount(), 4);
    engine::Object::Destroy(to);
    h_.StepFrames(2);
    EXPECT_EQ(original->particleCount(), 0) << "the particles left vanish with the goal";
    EXPECT_EQ(arrivals, 0);
    // The original holds no particles now, so it is handed out again instead of a copy, the
    // counterpart of the swap test.
    EXPECT_EQ(fx->GetParticleSystem(), original) << "an empty system is used again";
}

TEST_F(Rendering, AShakerHoldsStillBeforeItsShakeAndRebasesWithoutAJump) {
    GameObject* go = h_.Create("shaken");
    auto* s = go->AddComponent<Shaker>();
    s->freqX = 20;
    s->powerX = 0.5f;
    s->time = 1;
    s->startRandom = 1;
    h_.StepFrames(3);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    s->TestShake();
    // Read after TestShake and before the next frame, so the loop measures the movement from frame
    // to frame only.
    float last = go->transform()->localPosition().x;
    float biggestStep = 0;
    // 90 frames are 1.5 s, longer than the shake's 1 s, so the last x is the resting one.
    for (int f = 0; f < 90; ++f) {
        h_.StepFrames(1);
        const float x = go->transform()->localPosition().x;
        biggestStep = std::max(biggestStep, std::fabs(x - last));
        last = x;
    }
    // A sine of amplitude 0.5 and frequency 20 moves at most 0.5 × 20 = 10 units a second, or
    // 0.167 in a frame. A jump when the wave is rebased would exceed that.
    EXPECT_LT(biggestStep, 0.5f * 20 / 60 + 1e-3f) << "never faster than the wave itself";
    // The phase need not be zero, so neither is the resting place: a phase of 1 would leave x at
    // about 0.42.
    EXPECT_NEAR(last, 0.5f * std::sin(s->phaseX), 1e-4f) << "at rest on amplitude × sin(phase)";
}

}  // namespace
