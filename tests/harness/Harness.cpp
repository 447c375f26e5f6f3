/*
 * Steps a fresh world in fixed frames and feeds it input, so a test controls exactly when things
 * happen. StepFrames is the core: scene loads, presses and releases all go through it, so they
 * advance the same frame count that times the scripted input. The world itself is global and not
 * held here, so construction and destruction both reset it and two harnesses must not overlap.
 */
#include "tests/harness/Harness.h"

#include <cmath>

#include "engine/content/SceneManager.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/ui/UiRuntime.h"

namespace harness {

using namespace engine;

Harness::Harness(const std::filesystem::path& dataFolder) {
    World::Reset();
    if (!dataFolder.empty()) {
        // For this test only: the next World::Reset returns to the test program's folder.
        io::Storage::SetDataFolder(dataFolder);
        // Read again after the folder has changed, so that the prefs match the new folder.
        io::Prefs::Reload();
    }
}

Harness::~Harness() { World::Reset(); }

Scene* Harness::scene() const { return World::activeScene(); }

GameObject* Harness::Create(std::string name, GameObject* parent) {
    return parent ? GameObject::Create(std::move(name), parent->transform()) : GameObject::Create(std::move(name));
}

bool Harness::LoadScene(int buildIndex) {
    if (!SceneManager::LoadScene(buildIndex)) return false;
    StepFrames(1);
    return true;
}

bool Harness::LoadSceneFile(const std::filesystem::path& file) {
    if (!SceneManager::LoadSceneFromFile(file)) return false;
    StepFrames(1);
    return true;
}

bool Harness::LoadSceneText(std::string_view json, const std::string& name) {
    if (!SceneManager::LoadSceneFromText(json, name)) return false;
    StepFrames(1);
    return true;
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++frames_;
        // The count is raised first, so frame n takes the events due up to n/60 s, such as 0.05 s
        // in frame 3, before the world steps.
        script_.FeedUntil(static_cast<double>(frames_) * kFrame);
        World::Step(kFrame);
    }
}

void Harness::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

void Harness::Touch(int finger, Input::FingerEvent event, Vector2 position) {
    Input::FeedTouch(finger, event, position);
}

void Harness::Key(KeyCode key, bool down) { Input::FeedKey(key, down); }

bool Harness::Press(std::string_view path, int finger) {
    const std::optional<Vector2> at = UiRuntime::ScreenPointOf(path);
    // Fingers outside 0 to 9 would overrun pressedAt_, so they are refused before anything is fed.
    if (!at || finger < 0 || finger >= 10) return false;
    pressedAt_[finger] = *at;
    Input::FeedTouch(finger, Input::FingerEvent::Down, *at);
    StepFrames(1);
    return true;
}

void Harness::Release(int finger) {
    if (finger < 0 || finger >= 10) return;
    // Lifts where the finger went down, even if the element has since moved or gone.
    Input::FeedTouch(finger, Input::FingerEvent::Up, pressedAt_[finger]);
    StepFrames(1);
}

bool Harness::Click(std::string_view path, int finger) {
    if (!Press(path, finger)) return false;
    Release(finger);
    return true;
}

GameObject* Harness::Find(std::string_view path) const { return GameObject::FindByPath(path); }

std::uint64_t Harness::StateHash() const { return engine::StateHash(); }

}  // namespace harness
