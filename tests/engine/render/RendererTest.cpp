/*
 * Checks renderers, meshes and the line and trail components through their public calls. Tests
 * that need game objects build them through a harness, which also steps frames where time matters,
 * while primitive and JSON checks work on bare Mesh objects. Materials and meshes are shared by
 * reference, so several tests change one user of a shared asset and then look at another user or
 * at the asset itself. The expected sizes and counts follow from the unit primitives and the
 * transforms set in each test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "tests/harness/Harness.h"
#include "tests/harness/MathExpect.h"

using namespace engine;

namespace {

TEST(RendererTest, PropertyBlocksOverrideOneRendererAndMaterialCopiesStayOwn) {
    harness::Harness h;
    Material* shared = Material::Create("Unlit/Bar");
    shared->SetFloat("_Fill", 1.0f);
    auto* a = h.Create("BarA")->AddComponent<MeshRenderer>();
    auto* b = h.Create("BarB")->AddComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    MaterialPropertyBlock block;
    // A renderer that was given no block fills the caller's block with nothing. The block is then
    // edited locally and reaches the renderer only through SetPropertyBlock.
    a->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Fill", 0.25f);
    block.SetColor("_Color", Color::red());
    // Scale sits in x and y and offset in z and w, so this is scale (0.5, 1) with offset (0.5, 0),
    // the same vector the two material setters give further down.
    block.SetVector("_MainTex_ST", {0.5f, 1, 0.5f, 0});
    a->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(a->EffectiveFloat(0, "_Fill"), 0.25f);
    EXPECT_EQ(a->EffectiveColor(0), Color::red());
    EXPECT_FLOAT_EQ(b->EffectiveFloat(0, "_Fill"), 1.0f) << "the other renderer keeps the material's value";
    MaterialPropertyBlock back;
    a->GetPropertyBlock(back);
    EXPECT_FLOAT_EQ(back.GetVector("_MainTex_ST").z, 0.5f);

    // Asking for material() gives this renderer its own copy of the shared material, so both
    // setters must land on the same copy. A new copy per call would lose the offset before the
    // scale is set.
    a->material()->setMainTextureOffset({0.5f, 0});
    a->material()->setMainTextureScale({0.5f, 1});
    EXPECT_NE(a->material(), shared);
    EXPECT_EQ(a->material(), a->material()) << "one copy per renderer";
    EXPECT_EQ(a->material()->GetVector("_MainTex_ST"), Vector4(0.5f, 1, 0.5f, 0));
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0)) << "the shared material is untouched";
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST(RendererTest, SkinnedMaterialSlotTexturesAndMeshSwap) {
    harness::Harness h;
    auto* body = h.Create("fbi")->AddComponent<SkinnedMeshRenderer>();
    body->sharedMaterials = {Ref<Material>(Material::Create("Body")), Ref<Material>(Material::Create("Cloth"))};
    Texture2D skin("Hero_skin_2", 4, 4);
    // The texture is set through materials() and read back through GetMaterial(1), so both must
    // reach the same material of slot 1. Slot 0 stays without a texture, which shows that slots do
    // not share their copies.
    body->materials()[1]->SetTexture("_MainTex", &skin);
    EXPECT_EQ(body->GetMaterial(1)->mainTexture(), &skin);
    EXPECT_EQ(body->GetMaterial(0)->mainTexture(), nullptr);

    Mesh* box = Mesh::CreatePrimitive(PrimitiveType::Cube);
    body->sharedMesh = Ref<Mesh>(box);
    body->transform()->setPosition({10, 0, 0});
    body->transform()->setLocalScale({2, 2, 2});
    // bounds() is in world space: the unit cube is doubled by the scale and centred on the
    // transform's position.
    EXPECT_EQ(body->bounds().center, Vector3(10, 0, 0));
    harness::ExpectNear(body->bounds().size(), {2, 2, 2});
    // Bounds must follow the mesh now assigned, not the one before: a 1 x 2 x 1 capsule at scale 2
    // gives 2 x 4 x 2.
    body->sharedMesh = Ref<Mesh>(Mesh::CreatePrimitive(PrimitiveType::Capsule));
    harness::ExpectNear(body->bounds().size(), {2, 4, 2}, 1e-4f);
}

TEST(MeshTest, PrimitivesJsonAndCombining) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Plane lies flat in x and z and Quad in x and y, so each has one extent of zero, and Check
    // must still accept them.
    for (auto [type, size] : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                              Case{PrimitiveType::Capsule, {1, 2, 1}}, Case{PrimitiveType::Plane, {10, 0, 10}},
                              Case{PrimitiveType::Quad, {1, 1, 0}}}) {
        Mesh m;
        Mesh::BuildPrimitive(type, m);
        EXPECT_EQ(m.Check(), "") << static_cast<int>(type);
        harness::ExpectNear(m.bounds().size(), size, 1e-4f);
    }
    // Three vertices allow the indices 0 to 2, so the triangle's last index is the first one out
    // of range. Loading gives a failed result with a message rather than a mesh.
    auto bad = Mesh::FromJson(
        nlohmann::json::parse(R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 3]})"), "m.mesh");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.message().find("index 3 names no vertex"), std::string::npos) << bad.message();

    harness::Harness h;
    Mesh* cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    Mesh combined;
    // Each cube reaches 0.5 to either side of its centre, so centres at -5 and 5 span -5.5 to 5.5,
    // the width of 11 expected below. Both entries take submesh 0 and end up in a single submesh.
    std::vector<CombineInstance> list = {{Ref<Mesh>(cube), 0, Matrix4x4::Translate({-5, 0, 0})},
                                         {Ref<Mesh>(cube), 0, Matrix4x4::Translate({5, 0, 0})}};
    ASSERT_TRUE(combined.CombineMeshes(list));
    EXPECT_EQ(combined.vertexCount(), 2 * cube->vertexCount());
    EXPECT_EQ(combined.subMeshCount(), 1);
    harness::ExpectNear(combined.bounds().size(), {11, 1, 1});
    Mesh huge;
    // Two times 40000 is 80000 vertices, above the 65534 named in the refusal, though one such
    // mesh alone would fit.
    huge.vertices.resize(40000);
    std::vector<CombineInstance> tooMany = {{Ref<Mesh>(&huge), 0, {}}, {Ref<Mesh>(&huge), 0, {}}};
    // The target is the mesh already filled above, so its old vertex count can show that the
    // refusal came before any change.
    auto refused = combined.CombineMeshes(tooMany);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("65534"), std::string::npos);
    EXPECT_EQ(combined.vertexCount(), 2 * cube->vertexCount()) << "a refused combine changes nothing";
}

TEST(MeshTest, StaticChildrenCombinePerMaterial) {
    harness::Harness h;
    GameObject* level = h.Create("Level");
    Material* stone = Material::Create("Stone");
    for (int i = 0; i < 3; ++i) {
        GameObject* wall = h.Create("Wall" + std::to_string(i), level);
        // Walls 0 and 1 are static and wall 2 is not, while all three share one material, so only
        // the static flag can keep wall 2 out.
        wall->setStatic(i < 2);
        wall->transform()->setPosition({static_cast<float>(i) * 2, 0, 0});
        wall->AddComponent<MeshFilter>()->sharedMesh = Ref<Mesh>(Mesh::CreatePrimitive(PrimitiveType::Cube));
        wall->AddComponent<MeshRenderer>()->setSharedMaterial(stone);
    }
    auto made = StaticBatchingUtility::Combine(level);
    ASSERT_TRUE(made) << made.message();
    // The result counts the combined meshes made: one, because both static walls use the same
    // material.
    EXPECT_EQ(*made, 1);
    GameObject* combined = level->transform()->Find("Combined Mesh (root: Level)")->gameObject();
    // A cube has 24 vertices, four for each of its six faces, so 48 means exactly two walls went
    // in.
    EXPECT_EQ(combined->GetComponent<MeshFilter>()->sharedMesh->vertexCount(), 48);
    // A wall that went into the combined mesh has its own renderer switched off, as it would
    // otherwise be drawn twice.
    EXPECT_FALSE(level->transform()->Find("Wall0")->gameObject()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(level->transform()->Find("Wall2")->gameObject()->GetComponent<MeshRenderer>()->enabled())
        << "not static";
}

TEST(LineAndTrailTest, PointsWidthsAndColours) {
    harness::Harness h;
    auto* line = h.Create("Sniper")->AddComponent<LineRenderer>();
    line->setPositionCount(9);
    line->SetPosition(8, {0, 0, 10});
    line->SetWidths(0.2f, 0.0f);
    line->SetColors(Color::red(), Color::red().WithAlpha(0));
    EXPECT_EQ(line->positionCount(), 9);
    // Width runs linearly from start to end, so half-way between 0.2 and 0 it is 0.1.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(line->endColor().a, 0.0f);
    // With world space off, points are relative to the object: (0, 0, 10) on an object at (1, 0,
    // 0) comes out at (1, 0, 10).
    line->useWorldSpace = false;
    line->transform()->setPosition({1, 0, 0});
    harness::ExpectNear(line->WorldPosition(8), {1, 0, 10});

    GameObject* tracer = h.Create("Tracer");
    auto* trail = tracer->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // Forty frames last about 0.67 s, longer than the trail's 0.5 s, so the oldest points must
    // already have expired. The newest point is the last position set, z = 39.
    for (int i = 0; i < 40; ++i) {
        tracer->transform()->setPosition({0, 0, static_cast<float>(i)});
        h.StepFrames(1);
    }
    EXPECT_NEAR(trail->positionCount(), 30, 1) << "half a second of points at 60 frames per second";
    harness::ExpectNear(trail->GetPosition(trail->positionCount() - 1), {0, 0, 39});
    // Turning emission off adds no more points but lets the existing ones age, and 0.6 s outlasts
    // the 0.5 s lifetime, so none remain.
    trail->emitting = false;
    h.StepSeconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
