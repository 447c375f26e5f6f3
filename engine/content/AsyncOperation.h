#pragma once
#include <memory>

#include "engine/content/ContentError.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;
struct SceneManagerAccess;

/// A scene load in the background (SceneManager::LoadSceneAsync). Progress climbs from 0 to 0.9
/// over a few frames while the scene is read and built; it stays at 0.9 while
/// `allowSceneActivation` is false. Once allowed, the scene is activated in the frame's
/// scene-activation phase; then progress is 1 and isDone is true. A load that fails (unknown scene,
/// content errors) ends at once: isDone and failed are true, errors says why, the current scene stays.
/// World::Reset fails pending loads without raising `completed`.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// Let the loaded scene replace the current one (true by default).
    bool allowSceneActivation = true;

    /// 0 .. 0.9 while loading, 0.9 while activation is held back, 1 once activated.
    [[nodiscard]] float progress() const { return progress_; }
    /// True once the scene was activated, or the load failed.
    [[nodiscard]] bool isDone() const { return done_; }
    /// True when the load failed; see errors().
    [[nodiscard]] bool failed() const { return failed_; }
    /// Why the load failed (empty otherwise).
    [[nodiscard]] const ContentErrors& errors() const { return errors_; }

    /// Raised once when the operation ends (activated or failed), with the operation.
    Event<AsyncOperation&> completed;

private:
    friend struct SceneManagerAccess;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    ContentErrors errors_;
};

}  // namespace engine
