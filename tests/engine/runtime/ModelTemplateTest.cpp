/*
 * Follows imported models from file to skinned vertices: loading gives a shared template,
 * Instantiate clones it, and a clip moves the clone's bones, from which the body's vertices are
 * computed. The clip is driven in three ways, by hand through ClipPose, by the Animation component
 * and by an Animator state naming it, and the same key poses are expected from each. Curve
 * sampling is checked apart from any model, on a clip built in memory. Tests that load models
 * depend on the fixture pointing Resources at a temporary content folder first. Damaged models
 * must fail without leaving a template behind.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPose.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/ModelTemplate.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own content folder and world. Members are destroyed in reverse order, so the
// harness goes before the folder its models were loaded from.
class ModelTemplateTest : public ::testing::Test {
protected:
    // Builds the smallest content root these tests need: a build file with no scenes and the test
    // models, without the Python scripts beside them. The root is switched last, once everything
    // is in place.
    void SetUp() override {
        dir.Write("content/build.json", R"({"scenes": []})");
        const fs::path models = dir.root() / "content/resources/models";
        fs::create_directories(models);
        for (const auto& f : fs::directory_iterator(fs::path(SNIPER_SOURCE_DIR) / "tests/data/models"))
            if (f.path().extension() != ".py") fs::copy_file(f.path(), models / f.path().filename());
        Resources::SetContentRoot(dir.root() / "content");
    }
    // The content root is global to the program, so it must be put back or later tests would look
    // for their resources in this test's folder.
    void TearDown() override { Resources::SetContentRoot(fs::path(SNIPER_SOURCE_DIR) / "content"); }

    static void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
        EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
    }

    TempContent dir;
    harness::Harness h;
};

TEST_F(ModelTemplateTest, RigBecomesATemplateWithBonesMaterialsAndItsClip) {
    // Load returns the template itself, not a copy placed in the scene. Tests that move bones
    // clone it first so the shared template keeps its rest pose.
    Ref<GameObject> rig = Resources::Load<GameObject>("models/rig");
    ASSERT_TRUE(rig);
    Transform* spine = rig->transform()->Find("Armature/Hip/Spine");
    ASSERT_TRUE(spine);
    ExpectNear(spine->localPosition(), {0, 1, 0}, "spine rests 1 m above the hip");

    auto* body = rig->transform()->Find("Armature/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    ASSERT_TRUE(body->sharedMesh);
    EXPECT_EQ(body->sharedMesh->subMeshCount(), 2);
    EXPECT_EQ(body->sharedMesh->Check(), "");
    ASSERT_EQ(body->bones.size(), 2u);
    // Bones must be the transforms of the loaded hierarchy itself, compared by address, since
    // moving a separate copy would leave the mesh still.
    EXPECT_EQ(body->bones[1].get(), spine);
    ASSERT_EQ(body->sharedMaterials.size(), 2u);
    EXPECT_EQ(body->sharedMaterials[0]->name(), "Skin");
    EXPECT_EQ(body->sharedMaterials[0]->renderQueue, 2000);
    EXPECT_EQ(body->sharedMaterials[1]->renderQueue, 3000);  // blended: the transparent queue
    ASSERT_TRUE(body->sharedMaterials[1]->mainTexture());
    EXPECT_EQ(body->sharedMaterials[1]->mainTexture()->width(), 2);

    auto* player = rig->GetComponent<Animation>();
    ASSERT_TRUE(player);
    // The clip does not start by itself, so the tests below pose or play it explicitly and control
    // the time exactly.
    EXPECT_FALSE(player->playAutomatically);
    AnimationClip* bend = player->GetClip("Bend");
    ASSERT_TRUE(bend);
    EXPECT_FLOAT_EQ(bend->length, 1.0f);
    ASSERT_EQ(bend->curves.size(), 2u);
    // Curve paths start below the model's root, in the same form Find takes, so a curve can be
    // applied to any clone of the hierarchy.
    EXPECT_EQ(bend->curves[0].path, "Armature/Hip");
    EXPECT_EQ(bend->curves[0].property, ClipProperty::LocalPosition);
    EXPECT_EQ(bend->curves[0].interpolation, ClipInterpolation::Step);
    EXPECT_EQ(bend->curves[1].property, ClipProperty::LocalRotation);
}

TEST(ModelClip, FileKeysBecomeCurvesSampledStepLinearSlerpAndCubic) {
    // A quaternion holds the half angle: s and c describe a turn of 45 degrees about z, and h one
    // of 90 degrees.
    const float s = std::sin(3.14159265f / 8), c = std::cos(3.14159265f / 8);
    const float h = std::sqrt(0.5f);
    ModelClip file;
    file.name = "Moves";
    file.length = 2;
    // Each row holds four floats whatever the property, and positions and scales leave the last at
    // zero. Step and linear curves have one row per key, cubic ones three, so two cubic keys need
    // six rows.
    file.curves = {{"A", CurveProperty::Position, CurveInterpolation::Step, {0, 1}, {{0, 0, 0, 0}, {1, 0, 0, 0}}},
                   // Unnormalised in the file: the clip keeps unit rotations.
                   {"A", CurveProperty::Rotation, CurveInterpolation::Linear, {0, 1}, {{0, 0, 0, 2}, {0, 0, h, h}}},
                   // Cubic: in-tangent, value, out-tangent per key; 0 -> 1 with flat tangents is smoothstep.
                   {"B",
                    CurveProperty::Scale,
                    CurveInterpolation::Cubic,
                    {0, 2},
                    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}}},
                   // Cubic with a slope: out-tangent 1/s from 0 over 2 s, in-tangent 0 into 1.
                   {"B",
                    CurveProperty::Position,
                    CurveInterpolation::Cubic,
                    {0, 2},
                    {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}}}};
    AnimationClip clip;
    // The clip's curves keep the file's order, which the index checks and the case table below
    // rely on.
    ModelTemplate::FillClip(file, clip);
    EXPECT_EQ(clip.name(), "Moves");
    EXPECT_FLOAT_EQ(clip.length, 2.0f);
    ASSERT_EQ(clip.curves.size(), 4u);
    EXPECT_EQ(clip.curves[2].property, ClipProperty::LocalScale);
    EXPECT_EQ(clip.curves[2].interpolation, ClipInterpolation::Cubic);
    // One sample: which curve, at what time, and the value wanted. Times before the first key or
    // after the last give that key's value, so -1 reads as 0 and 5 as 1. A stepped curve still
    // holds its first key at 0.99 and changes exactly at 1. For the smoothstep curve, 0.5 s of 2 s
    // is u = 0.25, and 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    struct Case {
        int curve;
        float t;
        std::array<float, 4> want;
    };
    // Cubic at u = 0.5 over 2 s: h10 = 0.125, so 0.125 * 2 s * 1/s + h01 0.5 = 0.75.
    for (auto [curve, t, want] :
         {Case{0, -1, {0, 0, 0, 0}}, Case{0, 0.99f, {0, 0, 0, 0}}, Case{0, 1, {1, 0, 0, 0}}, Case{0, 5, {1, 0, 0, 0}},
          Case{1, 0, {0, 0, 0, 1}}, Case{1, 0.5f, {0, 0, s, c}}, Case{1, 1, {0, 0, h, h}},
          Case{2, 0.5f, {0.15625f, 0.15625f, 0.15625f, 0}}, Case{2, 2, {1, 1, 1, 0}}, Case{3, 1, {0.75f, 0, 0, 0}}}) {
        float got[4] = {};
        const ClipCurve& cc = clip.curves[static_cast<std::size_t>(curve)];
        // Evaluate fills a plain array of up to four floats, and only the first cc.width of them
        // are compared.
        cc.Evaluate(t, got);
        for (int i = 0; i < cc.width; ++i)
            EXPECT_NEAR(got[i], want[static_cast<std::size_t>(i)], 1e-5f) << "curve " << curve << " at " << t;
    }
}

TEST_F(ModelTemplateTest, PosedCloneSkinsOnTheCpuAsTheBonesSayAndCarriesAttachments) {
    Ref<GameObject> rig = Resources::Load<GameObject>("models/rig");
    ASSERT_TRUE(rig);
    GameObject* hero = Object::Instantiate(rig.get());
    auto* body = hero->transform()->Find("Armature/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    Transform* spine = hero->transform()->Find("Armature/Hip/Spine");
    ASSERT_EQ(body->bones[1].get(), spine);  // the clone's bones, not the template's
    // The hat is an ordinary child of a bone with no skinning of its own, so only the transform
    // hierarchy can move it.
    GameObject* hat = GameObject::Create("Hat", spine);
    hat->transform()->setLocalPosition({0, 1, 0});

    // At the clip's start the pose is the bind pose; at its last key Hip has stepped 1 m along x
    // and Spine has turned 90 degrees about z.
    const std::vector<Vector3> bind = body->sharedMesh->vertices;
    AnimationClip* bend = hero->GetComponent<Animation>()->GetClip("Bend");
    ClipPose pose;
    // Begin starts a new pose, SampleOver adds the clip's values at the given time and Apply
    // writes the result to the bones. Nothing moves until Apply, so SkinVertices must be called
    // after it.
    auto poseAt = [&](float seconds) {
        pose.Begin();
        pose.SampleOver(*hero, bend->curves, seconds, bend->length, bend->loop);
        pose.Apply();
    };
    poseAt(0);
    // One channel per animated property: the hip's position and the spine's rotation.
    EXPECT_EQ(pose.channelCount(), 2);
    const std::vector<Vector3> rest = body->SkinVertices();
    for (std::size_t i = 0; i < bind.size(); ++i)
        ExpectNear(rest[i], bind[i], "bind pose, vertex " + std::to_string(i));

    poseAt(1);
    const std::vector<Vector3> posed = body->SkinVertices();
    // Hip-only vertices just move 1 along x. Spine-only ones turn about the spine joint, which the
    // hip has carried to (1, 1, 0). A vertex weighted equally takes the average of both results:
    // (-0.5, 1, 0) goes to (0.5, 1, 0) by the hip and (1, 0.5, 0) by the spine, giving (0.75,
    // 0.75, 0).
    const Vector3 want[] = {{0.5f, 0, 0},      {1.5f, 0, 0},      {0.5f, 1, 0}, {1.5f, 1, 0},  // legs: hip only
                            {0.75f, 0.75f, 0}, {1.25f, 1.25f, 0},                              // half and half
                            {0, 0.5f, 0},      {0, 1.5f, 0}};                                  // spine only
    ASSERT_EQ(posed.size(), std::size(want));
    for (std::size_t i = 0; i < posed.size(); ++i) ExpectNear(posed[i], want[i], "posed, vertex " + std::to_string(i));
    // The hat sits 1 above the spine in its local space. After the quarter turn that direction
    // points along -x, so from (1, 1, 0) it lands at (0, 1, 0).
    ExpectNear(hat->transform()->position(), {0, 1, 0}, "the hat rides the spine");

    // These bounds come from the posed vertices: the largest x, 1.5, belongs to a leg vertex and
    // the largest y, 1.5, to a spine-only one.
    const Bounds bounds = body->localBounds();
    ExpectNear(bounds.min(), {0, 0, 0}, "posed bounds min");
    ExpectNear(bounds.max(), {1.5f, 1.5f, 0}, "posed bounds max");
}

TEST_F(ModelTemplateTest, PlayingTheClipPosesTheBonesEveryFrame) {
    Ref<GameObject> rig = Resources::Load<GameObject>("models/rig");
    ASSERT_TRUE(rig);
    GameObject* hero = Object::Instantiate(rig.get());
    ASSERT_TRUE(hero->GetComponent<Animation>()->Play("Bend"));
    Transform* hip = hero->transform()->Find("Armature/Hip");
    Transform* spine = hero->transform()->Find("Armature/Hip/Spine");
    // Half of the 1 s clip tells the two curves apart: the linear spine has turned half-way while
    // the stepped hip has not moved.
    h.StepSeconds(0.5f);
    ExpectNear(hip->localPosition(), {0, 0, 0}, "hip holds its first key half-way (stepped)");
    EXPECT_NEAR(spine->localRotation().z, std::sin(3.14159265f / 8), 0.01f);  // 45 degrees, within a frame
    h.StepSeconds(1.0f);                                                      // past the end: the last key holds
    ExpectNear(hip->localPosition(), {1, 0, 0}, "hip at its last key");
    auto* body = hero->transform()->Find("Armature/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    // Vertex 7 follows the spine alone, so this shows that skinning reads the bones as the player
    // left them, without a ClipPose in the test.
    ExpectNear(body->SkinVertices()[7], {0, 1.5f, 0}, "spine-only vertex at the last key");
}

// A controller's states play the model's clip by name: straight, cross-faded into a state of its
// own curves, and a name the model lacks reported once.
TEST_F(ModelTemplateTest, ControllerStatesPlayTheModelClipTheirMotionNames) {
    Ref<GameObject> rig = Resources::Load<GameObject>("models/rig");
    ASSERT_TRUE(rig);
    GameObject* hero = Object::Instantiate(rig.get());
    Transform* hip = hero->transform()->Find("Armature/Hip");
    Transform* spine = hero->transform()->Find("Armature/Hip/Spine");
    // Four kinds of state: Rest has neither motion nor curves, Bend names a clip of the model,
    // Straight carries its own curve, and Dance names a clip the model does not have.
    auto ctl = AnimatorController::FromText(R"({"layers": [{"name": "Base", "defaultState": "Rest", "states": [
        {"name": "Rest", "length": 1},
        {"name": "Bend", "motion": "Bend", "length": 1},
        {"name": "Straight", "length": 1, "curves": [{"path": "Armature/Hip/Spine", "property": "localRotation",
                                                       "keys": [{"time": 0, "value": [0, 0, 0, 1]}]}]},
        {"name": "Dance", "motion": "Dance"}]}]})",
                                            "anim/Rig.controller");
    ASSERT_TRUE(ctl) << ctl.message();
    // The model's root holds the clips; the Animator may sit on it or below it.
    auto* animator = hero->AddComponent<Animator>();
    animator->controller = Ref<AnimatorController>(ctl->get());

    animator->Play("Bend");
    h.StepSeconds(0.5f);
    ExpectNear(hip->localPosition(), {0, 0, 0}, "stepped hip half-way");
    EXPECT_NEAR(spine->localRotation().z, std::sin(3.14159265f / 8), 0.01f) << "45 degrees half-way";
    // With the earlier 0.5 s this makes 1.1 s, past the clip's 1 s, so both bones rest on their
    // last keys and the fade below starts from a steady 90 degrees.
    h.StepSeconds(0.6f);
    ExpectNear(hip->localPosition(), {1, 0, 0}, "the clip's last key");
    const float h90 = std::sqrt(0.5f);
    EXPECT_NEAR(spine->localRotation().z, h90, 1e-4f);

    // Half-way through a 1 s fade into a state holding the spine straight: 45 degrees again.
    animator->CrossFade("Straight", 1.0f);
    // The animator is advanced directly by exactly half the fade instead of by whole frames, which
    // allows a tighter tolerance than the checks above.
    animator->Update(0.5f);
    EXPECT_NEAR(spine->localRotation().z, std::sin(3.14159265f / 8), 1e-3f);
    EXPECT_NEAR(spine->localRotation().w, std::cos(3.14159265f / 8), 1e-3f);

    LogCapture log;
    animator->Play("Dance");
    // Three frames run in the state, yet the missing clip is reported once and not on each frame.
    h.StepFrames(3);
    EXPECT_EQ(log.Count(LogType::Warning, "'Dance'"), 1);
}

TEST_F(ModelTemplateTest, DamagedModelsLoadNothingAndSayWhy) {
    // Templates live in a world of their own, and its root count shows whether a failed load left
    // a partly built model there.
    const int before = World::templates()->rootCount();
    for (const char* name : {"truncated", "accessor_out_of_range", "index_out_of_range", "missing_texture"}) {
        // A new capture for each name starts its counts at zero, so the total below belongs to one
        // model only.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<GameObject>(std::string("models/") + name)) << name;
        // The error must give the model's content path, so the damaged file can be found from the
        // log alone.
        EXPECT_EQ(log.Count(LogType::Error, std::string("content/resources/models/") + name), 1) << name;
        EXPECT_EQ(World::templates()->rootCount(), before) << name;
        EXPECT_FALSE(Resources::Load(std::string("models/") + name)) << name;  // refused once, quiet after
        EXPECT_EQ(log.Count(LogType::Error), 1) << name;
    }
}

}  // namespace
