// A fixed scene played with scripted input must give the same world, bit for bit, on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace {

using namespace engine;

/// Moves back and forth inside +-bounds on x, each fixed step.
class ReplayDrifter : public Component {
public:
    Vector3 velocity;
    float bounds = 5;
    int bounces = 0;

    static void Bind(ClassInfo<ReplayDrifter>& c) {
        c.Field("velocity", &ReplayDrifter::velocity);
        c.Field("bounds", &ReplayDrifter::bounds);
        c.Field("bounces", &ReplayDrifter::bounces);
    }
    void FixedUpdate() override {
        Vector3 p = transform()->localPosition() + velocity * Time::fixedDeltaTime();
        if (p.x > bounds || p.x < -bounds) {
            velocity.x = -velocity.x;
            ++bounces;
        }
        transform()->setLocalPosition(p);
    }
};

/// Turns toward its target; a tap fires (random spread, cooling routine), a long press wakes the
/// decoy, the back key pauses it.
class ReplayTurret : public Component {
public:
    Ref<GameObject> target;
    float turnSpeed = 45;
    std::string mode = "idle";
    int shots = 0;
    float heat = 0;
    float spread = 0;

    static void Bind(ClassInfo<ReplayTurret>& c) {
        c.Field("target", &ReplayTurret::target);
        c.Field("turnSpeed", &ReplayTurret::turnSpeed);
        c.Field("mode", &ReplayTurret::mode);
        c.Field("shots", &ReplayTurret::shots);
        c.Field("heat", &ReplayTurret::heat);
        c.Field("spread", &ReplayTurret::spread);
    }
    void Update() override {
        if (mode == "paused") return;
        if (Input::GetKeyDown(KeyCode::Escape)) {
            mode = "paused";
            return;
        }
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began && t.fingerId == 0) Fire();
            if (t.phase == TouchPhase::Moved && t.fingerId == 1) {
                transform()->parent()->Find("decoy")->gameObject()->SetActive(true);
            }
        }
        if (target) {
            const Vector3 to = target->transform()->position() - transform()->position();
            const float yaw = Mathf::Atan2(to.x, to.z) * Mathf::Rad2Deg;
            const float now = transform()->eulerAngles().y;
            const float step = Mathf::Clamp(Mathf::DeltaAngle(now, yaw), -turnSpeed * Time::deltaTime(),
                                            turnSpeed * Time::deltaTime());
            transform()->Rotate({0, step, 0});
        }
    }
    void Fire() {
        ++shots;
        heat += 1;
        spread = Random::Range(-2.0f, 2.0f);
        StartCoroutine(Cool());
    }
    Routine Cool() {
        while (heat > 0) {
            co_await WaitForSeconds(0.1f);
            heat = std::max(0.0f, heat - 0.05f);
        }
    }
};

ENGINE_REGISTER_CLASS(ReplayDrifter)
ENGINE_REGISTER_CLASS(ReplayTurret)

struct Replayed {
    int frames = 0;
    std::uint64_t stateHash = 0;
};

Replayed Play(const std::function<void()>& tamper = {}) {
    harness::TempFolder data;
    harness::Harness h(data.path());
    const std::string dir = std::string(SNIPER_SOURCE_DIR) + "/tests/data/replay/";
    EXPECT_TRUE(h.LoadSceneFile(dir + "range.scene.json"));
    ScriptedInput script;
    const engine::Result<void> parsed = script.LoadFile(dir + "range.input");
    EXPECT_TRUE(parsed) << parsed.message();
    h.Feed(std::move(script));
    h.StepSeconds(3.0f);
    if (tamper) tamper();
    return {Time::frameCount(), h.StateHash()};
}

}  // namespace

// The pinned numbers stand for the whole behaviour of this scene: the frame loop, fixed steps,
// routines, input, the generator and every registered field. When a change is meant to alter
// that behaviour (or what the state hash covers), run this test, copy the new hash from the
// failure into kPinnedHash and say in the commit message which behaviour changed and why.
TEST(Replay, RangeSceneWithScriptedInputIsPinned) {
    constexpr int kPinnedFrames = 181;  // one activation frame, then 3 s at 60 frames per second
    // Re-pinned when Engine::Init began installing the modules in one order: the module parts of
    // the hash now come physics, navigation, animation, audio, render, ui, tween (before:
    // navigation, physics, ui, tween, animation, audio, render). The scene's behaviour is the
    // same: hashed in the old order, the run gives the old pin 0x44cab75bb24b3a12.
    constexpr std::uint64_t kPinnedHash = 0x4b8f55cda935ce40ull;

    const Replayed run = Play([] {
        // The script reached the scene: two shots, the decoy woken, the turret paused.
        const auto* turret = GameObject::Find("Range/turret")->GetComponent<ReplayTurret>();
        EXPECT_EQ(turret->shots, 2);
        EXPECT_EQ(turret->mode, "paused");
        EXPECT_NE(GameObject::Find("Range/decoy"), nullptr);
    });
    EXPECT_EQ(run.frames, kPinnedFrames);
    EXPECT_EQ(run.stateHash, kPinnedHash) << std::hex << "0x" << run.stateHash;

    // The pin catches one registered field of one component changing, nothing else touched.
    struct Case {
        const char* what;
        std::function<void()> tamper;
    };
    auto turret = [] { return GameObject::Find("Range/turret")->GetComponent<ReplayTurret>(); };
    auto drifter = [] { return GameObject::Find("Range/target")->GetComponent<ReplayDrifter>(); };
    for (const Case& c :
         {Case{"an int", [&] { ++turret()->shots; }},
          Case{"a float by one ulp", [&] { turret()->heat = std::nextafter(turret()->heat, 10.0f); }},
          Case{"a string", [&] { turret()->mode = "aim"; }}, Case{"a reference", [&] { turret()->target = nullptr; }},
          Case{"a vector", [&] { drifter()->velocity.z += 0.25f; }},
          Case{"an enabled flag", [&] { drifter()->setEnabled(false); }},
          Case{"a tag", [] { GameObject::Find("Range/target")->setTag("Untagged"); }},
          Case{"a layer", [] { GameObject::Find("Range/target")->setLayer(9); }}}) {
        const Replayed tampered = Play(c.tamper);
        EXPECT_EQ(tampered.frames, kPinnedFrames) << c.what;
        EXPECT_NE(tampered.stateHash, run.stateHash) << c.what;
    }
}
