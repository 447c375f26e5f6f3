/*
 * Runs one scene through several engine modules in fixed steps and compares hashes of its final
 * state, to show that a run repeats exactly. RunScene builds everything afresh in its own harness,
 * so two calls differ only in the frame at which the animator's trigger is set. Equal trigger
 * frames must give equal hashes, and neighbouring ones must not.
 */
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Run has no transition back to Idle, so one trigger settles the state in which the animator ends.
constexpr const char* kLoop = R"({
  "parameters": [ {"name": "run", "type": "trigger"} ],
  "layers": [ { "name": "Base", "states": [
      { "name": "Idle", "length": 0.7, "loop": true, "transitions": [ {"to": "Run", "conditions": [{"parameter": "run"}], "duration": 0.2} ] },
      { "name": "Run", "length": 0.4, "loop": true } ] } ]
})";

// A scene with an animator, a particle effect, a sound, a trail and a camera, run for two
// seconds with a trigger at `triggerFrame`; returns the final state hash.
std::uint64_t RunScene(int triggerFrame) {
    harness::Harness h;
    auto controller = std::move(*AnimatorController::FromText(kLoop, "loop.controller"));
    auto clip = AudioClip::Create("loop", 300, 1, 1000);
    GameObject* hero = h.Create("Hero");
    auto* animator = hero->AddComponent<Animator>();
    animator->controller = Ref<AnimatorController>(controller.get());
    auto* sound = hero->AddComponent<AudioSource>();
    sound->clip = Ref<AudioClip>(clip.get());
    sound->loop = true;
    sound->pitch = 1.3f;
    sound->Play();
    hero->AddComponent<TrailRenderer>()->time = 0.3f;
    auto* fx = h.Create("Fx", hero)->AddComponent<ParticleSystem>();
    fx->main.gravityModifier = 0.5f;
    h.Create("Camera")->AddComponent<Camera>()->fieldOfView = 50;
    for (int f = 0; f < 120; ++f) {
        // Set before the step, so the step of frame f is the first that can see the trigger.
        if (f == triggerFrame) animator->SetTrigger("run");
        hero->transform()->Translate({0, 0, 0.05f});
        h.StepFrames(1);
    }
    return h.StateHash();
}

TEST(ModuleReplayTest, SameRunGivesTheSameHashAndAnimatorStateChangesIt) {
    const std::uint64_t first = RunScene(30);
    EXPECT_EQ(first, RunScene(30));
    // Both runs end in Run, long after the 0.2 s blend, so the animator differs only by a
    // one-frame offset in its times.
    EXPECT_NE(first, RunScene(31)) << "the animator's state and times are in the hash";
}

}  // namespace
