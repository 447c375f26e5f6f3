#pragma once
#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// The world health bar over a fighter (arena and deathmatch): the red fill shows the health at
/// once, the orange one trails behind it for about 2 s; it pops in and out in 0.1 s, faces the
/// main camera, and can hide itself at a game time.
class HealthBarGr : public engine::Component {
public:
    engine::Ref<engine::Transform> _red;               ///< Instant fill: x scale = health fraction.
    engine::Ref<engine::Transform> _orange;            ///< The trailing fill.
    engine::Ref<engine::GameObject> container;         ///< The visible bar: child 0, taken at creation.
    bool isHealthBarOn = false;                        ///< Shown or showing.
    engine::Ref<engine::Camera> mainCamera;            ///< Taken at creation.
    std::shared_ptr<engine::Sequence> healthSequence;  ///< The running trail, if any.
    float hideTimer = -1;                              ///< Game time of the self-hide; -1 none.
    bool isTimerSet = false;                           ///< A self-hide is pending.

    bool IsHealthBarOn() const { return isHealthBarOn; }
    bool IsTimerSet() const { return isTimerSet; }

    /// Takes child 0 and the main camera; the container starts hidden.
    void Awake() override;
    /// Faces the camera; hides when the hide time is due.
    void LateUpdate() override;

    /// Pops the bar in, or cancels a pending hide.
    void Show();
    /// Fills for `health` of `startHealth`; with `showTime` not 0 it hides that long after the trail.
    void UpdateHealthBar(float health, float startHealth, float showTime);
    /// Pops the bar out.
    void HideNow();
    /// Hides `timer` s of game time from now.
    void SetHideTimer(float timer);

    static void Bind(engine::ClassInfo<HealthBarGr>& c);
};
