/*
 * Checks what animation curves write to objects: sampled values per property, interpolation,
 * looping, rotation, and the blending of states and layers. The first tests parse curve JSON into
 * a clip, play it with the legacy player on a small hierarchy and read the driven property back.
 * The pose tests put an animator with three layers on the same hierarchy and compare positions,
 * rotations and scales with hand-worked blends. The last test hashes the whole run to show that
 * equal input gives equal state. Each rig owns its harness, so a rig has to be destroyed before
 * the next is built.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Flattens a vector so that cases reading different properties can all be compared as lists of
// floats.
std::vector<float> V3(Vector3 v) { return {v.x, v.y, v.z}; }

// Hero -> Body -> Arm_L (Body with a mesh renderer), and Hero -> Icon (an Image and a
// CanvasGroup on a rect), in a world of its own.
struct Rig {
    // Builds the objects under the names that curve paths use. Paths are relative to hero, which
    // carries the player, so the arm is "Body/Arm_L" and an omitted path means hero itself.
    Rig() {
        hero = h.Create("Hero");
        body = h.Create("Body", hero);
        arm = h.Create("Arm_L", body);
        // A rest position away from zero: a curve that should give (0, 0, 0) cannot pass merely
        // because nothing was written.
        arm->transform()->setLocalPosition({1, 1, 1});
        icon = h.Create("Icon", hero);
        rect = icon->AddComponent<RectTransform>();
        image = icon->AddComponent<Image>();
        group = icon->AddComponent<CanvasGroup>();
        mesh = body->AddComponent<MeshRenderer>();
    }

    // A clip of `curves` played by the legacy player, sampled `seconds` in.
    void PlayClip(const std::string& curves, bool loop, float seconds) {
        SCOPED_TRACE(curves);
        // Wraps the curves in a clip one second long, so sample times equal fractions of the clip.
        // Both `loop` and the curves are spliced in as JSON text.
        auto made = AnimationClip::FromJson(
            nlohmann::json::parse(R"({"length": 1, "loop": )" + std::string(loop ? "true" : "false") +
                                  R"(, "curves": )" + curves + "}"),
            "test.anim");
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(made) << made.message();
        // The rig keeps the clip alive after this call, since callers may go on sampling it.
        clip = std::move(*made);
        auto* player = hero->GetComponent<Animation>();
        // Reuses the player if hero already has one, so a second call does not stack another
        // component on the same object.
        if (!player) player = hero->AddComponent<Animation>();
        // Leaves Play below as the only thing that starts the clip.
        player->playAutomatically = false;
        player->AddClip(Ref<AnimationClip>(clip.get()), "Clip");
        ASSERT_TRUE(player->Play("Clip"));
        // Sample moves the clip on by this amount rather than jumping to an absolute time. Right
        // after Play the two are the same.
        player->Sample(seconds);
    }

    harness::Harness h;
    std::unique_ptr<AnimationClip> clip;
    std::unique_ptr<AnimatorController> controller;
    GameObject* hero = nullptr;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    GameObject* icon = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    MeshRenderer* mesh = nullptr;
};

TEST(ClipCurveTest, CurvesMoveTurnScaleHideAndFadeAtKeyedTimes) {
    // Empty until the loop below builds a rig. The readers capture this pointer by reference, so
    // they see the rig of the current case, not the one that existed when the table was made.
    std::unique_ptr<Rig> rig;
    // The '%' is a placeholder for the interpolation mode. Only the first key has an "out"
    // tangent, and it matters in the cubic case alone.
    const std::string move = R"([{"path": "Body/Arm_L", "property": "localPosition", "interpolation": "%",
        "keys": [{"time": 0, "value": [0, 0, 0], "out": [8, 0, 0]}, {"time": 1, "value": [2, 4, 0]}]}])";
    // Takes the text by value, so the template keeps its '%' for the next case.
    auto with = [](std::string s, const char* mode) { return s.replace(s.find('%'), 1, mode); };
    auto armAt = [&] { return V3(rig->arm->transform()->localPosition()); };
    struct Case {
        const char* what;
        std::string curves;
        bool loop;
        float at;
        std::function<std::vector<float>()> read;
        std::vector<float> expected;
    };
    // Worked values: linear at 0.25 s is a quarter of (2, 4, 0), so (0.5, 1, 0); cubic gives x =
    // 0.3125 + 1.125 = 1.4375 and y = 0.625. Looped 2.25 s wraps to 0.25 s, while unlooped 3 s
    // stays on the last key. Active is not blended into a fraction that hides early: at 0.4 s a
    // straight line would be at 0.2, yet the object is still shown. The fill curve reaches 2 at
    // half time and reads back as 1, its upper limit.
    const Case cases[] = {
        {"linear", with(move, "linear"), false, 0.25f, armAt, {0.5f, 1, 0}},
        {"stepped holds the earlier key", with(move, "step"), false, 0.75f, armAt, {0, 0, 0}},
        // Hermite at t = 0.25: h01 * p1 + h10 * span * m0, with m0 = 8 on x and 0 on y.
        {"cubic", with(move, "cubic"), false, 0.25f, armAt, {0.15625f * 2 + 0.140625f * 8, 0.15625f * 4, 0}},
        {"looped wraps", with(move, "linear"), true, 2.25f, armAt, {0.5f, 1, 0}},
        {"clamped holds the end", with(move, "linear"), false, 3.0f, armAt, {2, 4, 0}},
        {"scale",
         R"([{"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]},
            {"time": 1, "value": [3, 1, 2]}]}])",
         false,
         0.5f,
         [&] { return V3(rig->body->transform()->localScale()); },
         {2, 1, 1.5f}},
        {"hidden after its key",
         R"([{"path": "Body", "property": "active", "keys": [{"time": 0, "value": 1},
            {"time": 0.5, "value": 0}]}])",
         false,
         0.6f,
         [&] { return std::vector<float>{rig->body->activeSelf() ? 1.0f : 0.0f}; },
         {0}},
        {"shown before it",
         R"([{"path": "Body", "property": "active", "keys": [{"time": 0, "value": 1},
            {"time": 0.5, "value": 0}]}])",
         false,
         0.4f,
         [&] { return std::vector<float>{rig->body->activeSelf() ? 1.0f : 0.0f}; },
         {1}},
        {"canvas group fades",
         R"([{"path": "Icon", "component": "CanvasGroup", "property": "alpha",
            "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}])",
         false,
         0.25f,
         [&] { return std::vector<float>{rig->group->alpha}; },
         {0.75f}},
        {"image alpha alone",
         R"([{"path": "Icon", "component": "Image", "property": "color.a",
            "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}])",
         false,
         0.5f,
         [&] {
             // Red is read as well to show that a curve on color.a leaves the other channels at
             // their 1.
             return std::vector<float>{rig->image->color.r, rig->image->color.a};
         },
         {1, 0.5f}},
        {"image fill",
         R"([{"path": "Icon", "component": "Image", "property": "fillAmount",
            "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]}])",
         false,
         0.5f,
         [&] { return std::vector<float>{rig->image->fillAmount()}; },
         {1}},
        {"rect through its setter",
         R"([{"path": "Icon", "component": "RectTransform", "property": "anchoredPosition",
            "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [40, -20]}]}])",
         false,
         0.5f,
         [&] {
             return std::vector<float>{rig->rect->anchoredPosition().x, rig->rect->anchoredPosition().y};
         },
         {20, -10}},
        {"material colour through the property block",
         R"([{"path": "Body", "component": "Renderer",
            "property": "material._Color", "keys": [{"time": 0, "value": [0, 0, 0, 1]}, {"time": 1, "value": [1, 0.5, 0, 1]}]}])",
         false,
         0.5f,
         [&] {
             // Reads the renderer's property block, where the curve puts the colour. The curve
             // names the component "Renderer" and still reaches the MeshRenderer on Body.
             const Color c = rig->mesh->propertyBlock().GetColor("_Color");
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {0.5f, 0.25f, 0, 1}},
    };
    for (const Case& c : cases) {
        rig.reset();  // one world at a time
        // Assigning over a live rig would construct the new harness before the old one was
        // destroyed, hence the separate reset first.
        rig = std::make_unique<Rig>();
        rig->PlayClip(c.curves, c.loop, c.at);
        const std::vector<float> got = c.read();
        // Fatal, because the loop below indexes both lists by the size of one.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.what << " [" << i << "]";
    }
}

TEST(ClipCurveTest, RotationTakesTheShortWayAcrossTheSeam) {
    // 170 deg to -170 deg about y, as Euler keys and as raw quaternions of opposite hemispheres.
    const char* keyStyles[] = {R"([{"time": 0, "euler": [0, 170, 0]}, {"time": 1, "euler": [0, -170, 0]}])",
                               R"([{"time": 0, "value": [0, 0.996195, 0, 0.0871557]},
                                   {"time": 1, "value": [0, -0.996195, 0, 0.0871557]}])"};
    // Each mode runs with both key styles. The two quaternions have a negative dot product (about
    // -0.985), so one must be negated before blending; otherwise their y parts cancel at half time
    // and leave the identity, 0 deg instead of 180.
    for (const char* mode : {"linear", "cubic"}) {
        for (const char* keys : keyStyles) {
            Rig rig;
            rig.PlayClip(std::string(R"([{"path": "Body", "property": "localRotation", "interpolation": ")") + mode +
                             R"(", "keys": )" + keys + "}]",
                         false, 0.5f);
            EXPECT_LT(Quaternion::Angle(rig.body->transform()->localRotation(), Quaternion::Euler(0, 180, 0)), 0.05f)
                << mode << " " << keys << ": through 180 deg, not back through 0";
        }
    }
}

TEST(ClipCurveTest, APathThatNamesNoObjectIsReportedOnceAndSkipped) {
    // Declared before the rig so that it is already capturing when the clip is first sampled.
    LogCapture log;
    Rig rig;
    rig.PlayClip(R"([{"path": "Body/Nope", "property": "localScale", "keys": [{"time": 0, "value": [2, 2, 2]}]},
                 {"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                                         {"time": 1, "value": [0, 5, 0]}]}])",
                 true, 0.2f);
    // Five more samples of 0.1 s after the first 0.2 s bring the clip to 0.7 s, where y is 0.7 * 5
    // = 3.5. The bad path is met again on these samples, yet the warning count must stay at 1.
    for (int i = 0; i < 5; ++i) rig.hero->GetComponent<Animation>()->Sample(0.1f);
    EXPECT_EQ(log.Count(LogType::Warning, "'Body/Nope' names no object"), 1);
    EXPECT_NEAR(rig.body->transform()->localPosition().y, 3.5f, 1e-4f) << "the other curve still plays";
}

TEST(ClipCurveTest, RefusedCurvesSayWhy) {
    struct Case {
        const char* curves;
        const char* says;
    };
    // Each case holds a single curve, so the index reported is 0. Equal key times are refused as
    // well as falling ones, a value must have as many numbers as its property needs, and a tangent
    // must match the value's size: one number does not fit a four-part colour.
    const Case cases[] = {
        {R"([{"property": "localSize", "keys": [{"time": 0, "value": [1, 1, 1]}]}])", "unknown property 'localSize'"},
        {R"([{"property": "localPosition", "keys": []}])", "list of \"keys\""},
        {R"([{"property": "localPosition", "keys": [{"time": 0, "value": [1, 1]}]}])", "3 number(s)"},
        {R"([{"property": "localPosition", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 0]}]}])",
         "times must rise"},
        {R"([{"property": "localRotation", "keys": [{"time": 0, "value": [0, 0, 0, 0]}]}])", "must not be zero"},
        {R"([{"property": "localPosition", "interpolation": "smooth", "keys": [{"time": 0, "value": [0, 0, 0]}]}])",
         "\"interpolation\""},
        {R"([{"component": "Image", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1], "out": [0]}]}])",
         "tangents"},
    };
    for (const Case& c : cases) {
        auto made =
            AnimationClip::FromJson(nlohmann::json::parse(std::string(R"({"curves": )") + c.curves + "}"), "bad.anim");
        ASSERT_FALSE(made) << c.says;
        EXPECT_NE(made.message().find(c.says), std::string::npos) << made.message();
        // The message has to name both the file and the position of the curve in its list.
        EXPECT_NE(made.message().find("bad.anim: curves[0]"), std::string::npos) << made.message();
    }
}

// Idle and Aim on the base layer; an override layer and an additive one above.
constexpr const char* kPoses = R"({
  "layers": [
    { "name": "Base", "states": [
        { "name": "Idle", "loop": true, "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [2, 0, 0]}]},
            {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [3, 3, 3]}]} ] },
        { "name": "Aim", "loop": true, "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [10, 0, 0]}]},
            {"property": "localRotation", "keys": [{"time": 0, "euler": [0, 90, 0]}]} ] } ] },
    { "name": "Lean", "weight": 0, "states": [ { "name": "Lean", "loop": true, "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [6, 0, 0]}]} ] } ] },
    { "name": "Bob", "weight": 0, "blending": "additive", "states": [ { "name": "Bob", "loop": true, "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [0, 2, 0]}]} ] } ] } ]
})";

// Inherits the hierarchy and its world from Rig and adds an animator on hero playing kPoses. The
// two upper layers start at weight 0, so the base layer alone shows until a test raises them.
class PoseFixture : public ::testing::Test, public Rig {
protected:
    void SetUp() override {
        auto made = AnimatorController::FromText(kPoses, "poses.controller");
        ASSERT_TRUE(made) << made.message();
        controller = std::move(*made);
        animator = hero->AddComponent<Animator>();
        animator->controller = Ref<AnimatorController>(controller.get());
    }
    Vector3 position() const { return hero->transform()->localPosition(); }
    Animator* animator = nullptr;
};

TEST_F(PoseFixture, ACrossFadeBlendsTheTwoStatesPosesBySlerpAndRest) {
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(position().x, 2) << "the default state's pose, in the Animation phase";
    animator->CrossFade("Aim", 1.0f);
    // Time is moved by Update alone from here on, so the progress of the one-second fade is
    // exactly the sum of these arguments. Idle has no rotation curve, so its side of the blend is
    // the rest rotation: a quarter of 90 deg is 22.5.
    animator->Update(0.25f);
    EXPECT_NEAR(Quaternion::Angle(hero->transform()->localRotation(), Quaternion::Euler(0, 22.5f, 0)), 0, 0.05f)
        << "a quarter of the way by slerp (a normalised lerp gives 21.6 deg)";
    animator->Update(0.25f);
    // Half-way through, x is midway between Idle's 2 and Aim's 10.
    EXPECT_NEAR(position().x, 6, 1e-4f);
    // At the half-way point slerp and normalised lerp agree, so this line cannot tell them apart;
    // the check at a quarter does.
    EXPECT_NEAR(Quaternion::Angle(hero->transform()->localRotation(), Quaternion::Euler(0, 45, 0)), 0, 0.05f);
    // Only Idle scales Body, to 3. Aim has no such curve, so the blend runs towards the rest scale
    // of 1 and stands at 2.
    EXPECT_NEAR(body->transform()->localScale().x, 2, 1e-4f) << "what only the source drives fades to its rest";
    // The total is now 1.1 s, past the end of the fade, so Aim alone sets the pose.
    animator->Update(0.6f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(position().x, 10);
}

TEST_F(PoseFixture, LayersOverrideAndAddByTheirWeight) {
    animator->SetLayerWeight(animator->GetLayerIndex("Lean"), 0.5f);
    h.StepFrames(1);
    // 2 + (6 - 2) * 0.5 = 4.
    EXPECT_NEAR(position().x, 4, 1e-5f) << "half-way from the base layer's 2 to the override's 6";
    animator->SetLayerWeight(animator->GetLayerIndex("Bob"), 0.5f);
    h.StepFrames(1);
    // The additive key is taken as an offset from rest, so half of its 2 is added to y. Its x is 0
    // and leaves the sum alone.
    EXPECT_NEAR(position().y, 1, 1e-5f) << "half the additive offset";
    // Still 4 after a second frame: layers blend onto a freshly sampled base pose. Blending onto
    // the previous frame's result would have moved x to 5.
    EXPECT_NEAR(position().x, 4, 1e-5f);
}

// A cross-fade into a state whose key is `aimX`, run for half a second; the final state hash.
std::uint64_t RunPose(float aimX) {
    // A harness of its own starts every run from a new world, so nothing carries over from an
    // earlier call into the hash.
    harness::Harness h;
    std::string text = kPoses;
    // Swaps Aim's position key, the first and only "[10, 0, 0]" in the text and 10 characters
    // long, for one with the given x.
    text.replace(text.find("[10, 0, 0]"), 10, "[" + std::to_string(aimX) + ", 0, 0]");
    auto controller = std::move(*AnimatorController::FromText(text, "poses.controller"));
    GameObject* hero = h.Create("Hero");
    // Idle scales "Body", so the object must exist for that curve to have something to drive.
    h.Create("Body", hero);
    auto* animator = hero->AddComponent<Animator>();
    animator->controller = Ref<AnimatorController>(controller.get());
    // Lets Idle pose the hero first, so the fade starts from a sampled state.
    h.StepFrames(5);
    animator->CrossFade("Aim", 0.4f);
    h.StepFrames(25);
    return h.StateHash();
}

TEST(ClipPoseReplay, SampledPosesAreDeterministicAndHashed) {
    // The first check needs the same input to repeat exactly. The second guards it: a hash that
    // ignored the pose would pass the first and fail here.
    EXPECT_EQ(RunPose(10), RunPose(10));
    EXPECT_NE(RunPose(10), RunPose(11)) << "a different key, a different pose, a different hash";
}

}  // namespace
