#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace harness {

/// Drives the world headless for a test: a fresh world on construction and on destruction (the
/// engine is set up once per test program, see EngineEnvironment), fixed 1/60 s frames, scripted or direct input, objects found by path. One per test.
class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A fresh world and input, data folder `dataFolder` when given (tests pass a temp folder).
    explicit Harness(const std::filesystem::path& dataFolder = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// The active scene, for building a scene in code.
    [[nodiscard]] engine::Scene* scene() const;
    /// A new root object in the active scene, or a child of `parent`.
    engine::GameObject* Create(std::string name, engine::GameObject* parent = nullptr);

    /// Loads and activates a scene (by build index, a file path, or JSON text); false with the
    /// content errors logged when it cannot be loaded. Activation takes one frame, which this runs.
    bool LoadScene(int buildIndex);
    bool LoadSceneFile(const std::filesystem::path& file);
    bool LoadSceneText(std::string_view json, const std::string& name = "Test");

    /// Runs frames, feeding the scripted input that falls due in each.
    void StepFrames(int frames);
    /// Runs whole frames until `seconds` of unscaled time have passed (rounded to frames).
    void StepSeconds(float seconds);
    [[nodiscard]] int framesRun() const { return frames_; }

    /// Input for the coming frames: a script (times count from the harness's start) or events now.
    void Feed(engine::ScriptedInput script) { script_ = std::move(script); }
    void Touch(int finger, engine::Input::FingerEvent event, engine::Vector2 position);
    void Key(engine::KeyCode key, bool down);

    /// Taps the UI element at `path` at the centre of its rectangle through the event system:
    /// the finger goes down in one frame and up in the next (two frames run). What is on top
    /// there takes the tap, as for a player. False (nothing fed) when no active element of a
    /// screen-space canvas is at that path.
    bool Click(std::string_view path, int finger = 0);
    /// Puts a finger down on the element at `path` and runs one frame; Release lifts it.
    bool Press(std::string_view path, int finger = 0);
    void Release(int finger = 0);

    /// The object at "Root/Child/...", inactive ones included, as clicks find it (GameObject::FindByPath).
    [[nodiscard]] engine::GameObject* Find(std::string_view path) const;

    /// The world's state hash now.
    [[nodiscard]] std::uint64_t StateHash() const;

private:
    engine::ScriptedInput script_;
    engine::Vector2 pressedAt_[10];
    int frames_ = 0;
};

}  // namespace harness
