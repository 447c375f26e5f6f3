/*
 * Runs a small two-layer controller and hand-made clips in a test world and checks how states,
 * events, parameters and layer weights behave. A controller parsed from JSON drives an animator,
 * whose events call bound methods on a receiver component of the same object. The receiver and a
 * state-entry hook append to one list, so its order shows what ran first. Time moves by stepping
 * the harness, while a zero-length update evaluates without advancing. The last tests feed bad
 * controllers to the parser, play a legacy clip, and load assets from a temporary content root
 * that is put back afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/ClassInfo.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "tests/engine/content/TempContent.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Records the animation events it receives with the game time they arrived at.
class ShotReceiver : public Component {
public:
    // One recorded call: what ran, the game time then, and the event's integer argument, which is
    // 0 for the methods that take none. The entry hook stores its layer index in arg instead.
    struct Call {
        std::string method;
        float time;
        int arg;
    };
    std::vector<Call> calls;
    void effectShotPlay() { calls.push_back({"effectShotPlay", Time::time(), 0}); }
    void shotEnd(int n) { calls.push_back({"shotEnd", Time::time(), n}); }
    void AnimInEnd() { calls.push_back({"AnimInEnd", Time::time(), 0}); }
    // Each comparison adds 0 or 1. Entry records carry an "enter:" prefix, so they do not count
    // towards a bare event name.
    int Count(const std::string& m) const {
        int n = 0;
        for (const Call& c : calls) n += c.method == m;
        return n;
    }
    // Events name their method as a string, so a method has to be registered here under that same
    // string to be reached. shotEnd takes an int and receives the event's "int" value.
    static void Bind(ClassInfo<ShotReceiver>& c) {
        c.Method("effectShotPlay", &ShotReceiver::effectShotPlay);
        c.Method("shotEnd", &ShotReceiver::shotEnd);
        c.Method("AnimInEnd", &ShotReceiver::AnimInEnd);
    }
};
ENGINE_REGISTER_CLASS(ShotReceiver)

// A state-entry hook that reaches a component on the animator's object.
class ShotEnterHook : public StateMachineBehaviour {
public:
    // Writes into the receiver's list instead of keeping one of its own, so entry and events can
    // be compared by index. An object without a receiver is left alone.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        if (auto* r = animator.GetComponent<ShotReceiver>())
            r->calls.push_back({"enter:" + state.name, Time::time(), layer});
    }
    static void Bind(ClassInfo<ShotEnterHook>& c) { c.Base<StateMachineBehaviour>(); }
};
ENGINE_REGISTER_CLASS(ShotEnterHook)

constexpr const char* kController = R"({
  "parameters": [ {"name": "ToShot", "type": "trigger"}, {"name": "reloadSpeed", "type": "float", "default": 1},
                  {"name": "idleType", "type": "int"}, {"name": "canShot", "type": "bool"} ],
  "layers": [
    { "name": "Base", "defaultState": "Idle", "states": [
        { "name": "Idle", "length": 1, "loop": true,
          "transitions": [ {"to": "Shot", "conditions": [{"parameter": "ToShot"}]} ] },
        { "name": "Shot", "length": 0.5, "speedParameter": "reloadSpeed", "behaviours": ["ShotEnterHook"],
          "events": [ {"time": 0.25, "function": "effectShotPlay"}, {"time": 0.5, "function": "shotEnd", "int": 3} ],
          "transitions": [ {"to": "Idle", "hasExitTime": true, "exitTime": 1} ] } ] },
    { "name": "Bend", "weight": 0, "states": [ { "name": "Horseman_pose_sh_L", "length": 2 } ] } ]
})";

// Gives each test a new world with a Hero that carries a receiver and an animator on kController.
// No frame has been stepped when the body starts, so the test chooses whether its first evaluation
// comes from the harness or from Update.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = AnimatorController::FromText(kController, "test.controller");
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // animator without checking it.
        ASSERT_TRUE(made) << made.message();
        controller = std::move(*made);
        GameObject* go = h.Create("Hero");
        receiver = go->AddComponent<ShotReceiver>();
        animator = go->AddComponent<Animator>();
        animator->controller = Ref<AnimatorController>(controller.get());
    }
    harness::Harness h;
    std::unique_ptr<AnimatorController> controller;
    ShotReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToTheNextStateWhoseEventsFireByNameAtTheirTimesAndWhoseEntryHookRuns) {
    // Idle loops and leaves only on the ToShot trigger, so it is still current after any number of
    // frames, and it has no events or hooks to record.
    h.StepFrames(10);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_TRUE(receiver->calls.empty());

    animator->SetTrigger("ToShot");
    h.StepFrames(1);
    // Read after the step, so this is the time of the frame that entered Shot; the event times
    // below are measured from it.
    const float entered = Time::time();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Shot");
    EXPECT_FALSE(animator->GetTriggerSet("ToShot")) << "the transition consumes its trigger";
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].method, "enter:Shot");

    // Shot lasts 0.5 s, so 0.6 s passes both events and the exit time of 1. shotEnd sits at 0.5 s,
    // the very end, and must still fire although the state is left there.
    h.StepSeconds(0.6f);
    ASSERT_EQ(receiver->Count("effectShotPlay"), 1);
    ASSERT_EQ(receiver->Count("shotEnd"), 1);
    // Index 0 is the entry record checked above, so the two events follow at 1 and 2 in the order
    // of their times.
    const auto& shot = receiver->calls[1];
    EXPECT_GE(shot.time - entered, 0.25f - 1e-4f);
    EXPECT_LT(shot.time - entered, 0.25f + harness::Harness::kFrame + 1e-4f) << "fired in the frame that passed 0.25 s";
    EXPECT_EQ(receiver->calls[2].arg, 3) << "the event's argument reaches the method";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle") << "exit-time transition back";
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeAndEventsUntilSpeedReturns) {
    // The third argument is a fraction of the state: 0.2 of 0.5 s starts 0.1 s in, before the
    // event at 0.25 s.
    animator->Play("Shot", 0, 0.2f);
    h.StepFrames(1);
    animator->speed = 0;
    const float frozen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    h.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
    EXPECT_EQ(receiver->Count("effectShotPlay"), 0);
    animator->speed = 1;
    // From a little past 0.1 s, another 0.3 s crosses 0.25 s but stops short of the end at 0.5 s,
    // so the event is met once.
    h.StepSeconds(0.3f);
    EXPECT_EQ(receiver->Count("effectShotPlay"), 1);
}

TEST_F(AnimatorTest, SpeedParameterScalesTheState) {
    animator->SetFloat("reloadSpeed", 2.0f);
    animator->Play("Shot");
    animator->Update(0);
    // At speed 2, 0.125 s of game time covers 0.25 s of the clip, which is half of its 0.5 s.
    h.StepSeconds(0.125f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.05f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f, 1e-6f) << "one pass at speed 2";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].length, 0.5f) << "the clip's own length";
}

TEST_F(AnimatorTest, LayerWeightIsReadAndSetByName) {
    const int bend = animator->GetLayerIndex("Bend");
    ASSERT_EQ(bend, 1);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(bend), 0.0f);
    animator->SetLayerWeight(bend, 0.4f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(bend), 0.4f);
    // Weights are clamped to 1 at the top: 3 reads back as 1.
    animator->SetLayerWeight(bend, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(bend), 1.0f);
    animator->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
}

TEST_F(AnimatorTest, PlayAppliesAtOnceAndAnImmediateEvaluationFiresItsStartEvents) {
    animator->Play("Shot", 0, 0.5f);  // 0.25 s in: exactly the first event's time
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Shot");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Play has already changed the state and its time, but events wait for an evaluation, so
    // nothing has fired yet.
    EXPECT_EQ(receiver->Count("effectShotPlay"), 0);
    animator->Update(0);
    EXPECT_EQ(receiver->Count("effectShotPlay"), 1) << "an event at the start time fires on the first evaluation";
    EXPECT_EQ(receiver->calls.front().method, "enter:Shot");

    // Here the start is in seconds, not a fraction: 0.5 s into a state 2 s long gives a normalised
    // time of 0.25.
    animator->PlayInFixedTime("Horseman_pose_sh_L", animator->GetLayerIndex("Bend"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Shot") << "an unknown state changes nothing";
}

TEST_F(AnimatorTest, ParametersKeepTheirKindsAndIgnoreUnknownNames) {
    animator->SetInteger("idleType", 2);
    animator->SetBool("canShot", true);
    animator->SetFloat("idleType", 9.0f);  // wrong kind: ignored
    animator->SetTrigger("missing");
    EXPECT_EQ(animator->GetInteger("idleType"), 2);
    EXPECT_TRUE(animator->GetBool("canShot"));
    EXPECT_FLOAT_EQ(animator->GetFloat("reloadSpeed"), 1.0f) << "declared default";
    // The trigger is withdrawn before any frame evaluates it, so the transition out of Idle has
    // nothing to act on.
    animator->SetTrigger("ToShot");
    animator->ResetTrigger("ToShot");
    h.StepFrames(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    animator->Play("Shot");
    animator->setEnabled(false);
    h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The list is empty of entry records too: the hook runs on an evaluation, not inside Play.
    EXPECT_TRUE(receiver->calls.empty());
}

TEST(AnimatorControllerTest, RefusedControllersSayWhy) {
    struct Case {
        const char* json;
        const char* says;
    };
    // The 'vector' case also has an empty layer list, yet the parameter type is what gets
    // reported, so parameters are checked before layers.
    const Case cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "X", "hasExitTime": true}]}]}]})",
         "unknown destination state 'X'"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]}]}]})",
         "unknown parameter 'p'"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "layers": []})", "unknown type 'vector'"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "layers": [{"name": "B", "states": [{"name": "A",
             "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]}]}]})",
         "does not fit parameter 'p'"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "length": 0}]}]})", "above 0 seconds"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "events": [{"time": 1}]}]}]})", "method name"},
        {R"({"layers": [{"name": "B", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "conditions or an exit time"},
        {"not json", "not valid JSON"},
    };
    for (const Case& c : cases) {
        auto made = AnimatorController::FromText(c.json, "x.controller");
        ASSERT_FALSE(made) << c.json;
        EXPECT_NE(made.message().find(c.says), std::string::npos) << made.message();
        // rfind with position 0 can match only at the start, so this asks that the message begins
        // with the file name rather than merely containing it.
        EXPECT_EQ(made.message().rfind("x.controller", 0), 0u) << "names the file: " << made.message();
    }
}

TEST(AnimationTest, LegacyClipPlaysOutInTimeAndFiresItsEvents) {
    harness::Harness h;
    GameObject* window = h.Create("Window");
    auto* receiver = window->AddComponent<ShotReceiver>();
    auto* anim = window->AddComponent<Animation>();
    AnimationClip in("IN_window", 0.5f);
    // The event lies exactly on the clip's end, the point where playing stops, so a player that
    // stopped first would lose it.
    in.AddEvent({0.5f, "AnimInEnd", {}});
    anim->AddClip(Ref<AnimationClip>(&in), "IN_window");
    // Playing a name that was not added returns false, and the clip added above can still be
    // played.
    EXPECT_FALSE(anim->Play("OUT_window"));
    ASSERT_TRUE(anim->Play("IN_window"));
    h.StepSeconds(0.4f);
    EXPECT_TRUE(anim->IsPlaying("IN_window"));
    h.StepSeconds(0.2f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(receiver->Count("AnimInEnd"), 1);
}

TEST(AnimationContentTest, ControllersAndClipsLoadByResourcePath) {
    TempContent dir;
    dir.Write("content/build.json", R"({"scenes": []})");
    dir.Write("content/resources/anim/Hero.controller", kController);
    dir.Write("content/resources/anim/IN_window.anim",
              R"({"length": 0.5, "events": [{"time": 0.5, "function": "AnimInEnd"}]})");
    dir.Write("content/resources/anim/Broken.controller", R"({"layers": 3})");
    harness::Harness h;
    // Paths passed to Load are relative to resources under this root and leave out the extension:
    // "anim/Hero" finds anim/Hero.controller.
    Resources::SetContentRoot(dir.root() / "content");
    Ref<AnimatorController> ctl = Resources::Load<AnimatorController>("anim/Hero");
    ASSERT_TRUE(ctl);
    EXPECT_EQ(ctl->FindLayer("Bend"), 1);
    Ref<AnimationClip> clip = Resources::Load<AnimationClip>("anim/IN_window");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "IN_window");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    // A file that exists but does not parse as a controller gives an empty Ref, which the caller
    // has to test.
    EXPECT_FALSE(Resources::Load<AnimatorController>("anim/Broken"));
    // The root is set through a static call and outlives this test, so it goes back to the
    // project's content for whatever runs next in the process.
    Resources::SetContentRoot(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
}

}  // namespace
