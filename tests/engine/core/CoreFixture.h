#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace coretest {

constexpr float kFrame = 1.0f / 60.0f;

/// Core tests: every test starts and ends with a fresh world (the harness resets around each).
class CoreTest : public ::testing::Test {
protected:
    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::World::Step(dt);
    }
};

/// Shared journal of callbacks, "name.Callback".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Writes every lifecycle callback to the journal under its object's name.
class Recorder : public engine::Component {
public:
    std::string label;  ///< Journal prefix; the object's name when empty.
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) { Journal().push_back((label.empty() ? name() : label) + "." + what); }
};

}  // namespace coretest
