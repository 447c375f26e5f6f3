#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class GameController;
class Human;

/// The target's escape volume, the scene object "Escape_Zone" with a child "pointToGo": its
/// presence makes the level an escape level; when the living target reaches it, the level is
/// lost by escape `waitToLose` seconds of game time later (unless the target or the hero dies
/// first), and the camera rig then flies after the target. Fires once per level. Needs a trigger.
class EscapeZone : public engine::Component {
public:
    bool _end = false;                     ///< The escape has happened.
    float waitToLose = 2;                  ///< Game seconds between the escape and the loss.
    engine::Ref<engine::GameObject> _tar;  ///< "pointToGo", where the target escapes.
    engine::Ref<GameController> _gc;
    engine::Ref<Human> _target;  ///< The escaping target.

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// Developer action: the level's target escapes at once (it is put at "pointToGo"), without the wait.
    void DevEscapeLose();

    static void Bind(engine::ClassInfo<EscapeZone>& c);

    /// The camera rig's share of its remaining way to "pointToGo" covered each frame.
    static constexpr float kFlightShare = 0.04f;
    /// The flight ends within this many metres of "pointToGo".
    static constexpr float kFlightEnd = 2;

private:
    void TakeController();
    void Contact(engine::Collider& other);
    engine::GameObject* PointToGo() const;
    engine::Routine Escape();
};
