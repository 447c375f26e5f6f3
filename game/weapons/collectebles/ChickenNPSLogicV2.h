#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "game/weapons/rendering/EditorLines.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
class GameController;

/// The wandering chicken: pecks, looks about and walks to random points near home; after the
/// level's alarm it runs from point to point within a larger circle; it turns away from walls it
/// bumps into; it dies when shot (through its CollectebleObject) or when it strays or falls more
/// than `radiusExplosive` from home. Driven every physics step. Animator bools "Run", "Walk",
/// "Eat", "TurnHead", at most one true.
class ChickenNPSLogicV2 : public engine::Component {
public:
    enum class ActionTypeEnum : std::int32_t { idle = 0, walk = 1, run = 2, looking = 3, peck = 4 };

    float walkSpeed = 2;              ///< Walking speed, m/s.
    float runSpeed = 5;               ///< Running speed after the alarm, m/s.
    float walkRadius = 5;             ///< Radius around home for walk targets, metres.
    float runRadius = 10;             ///< Radius around home for run targets, metres.
    float minWalkTime = 1;            ///< Unused tuning value, kept for the levels that set it.
    float maxWalkTime = 3;            ///< Unused tuning value, kept for the levels that set it.
    float rotationSpeedWalk = 0.05f;  ///< Turning factor per physics step while calm (0..1).
    float rotationSpeedRun = 0.1f;    ///< Turning factor per physics step while alarmed (0..1).
    float radiusExplosive = 15;       ///< Distance from home beyond which the chicken dies, metres.
    int _minPeckTime = 2;             ///< Shortest peck, whole seconds.
    int _maxPeckTime = 4;             ///< Longest peck, whole seconds (included).
    float _minLookTime = 2;           ///< Look duration bounds: _minLookTime to _maxLookTime + 1 s.
    float _maxLookTime = 3;
    float _minHeight = 0.5f;  ///< A contact this far above the chicken is an obstacle, metres.
    float _fallSpeed = 0.7f;  ///< Downward speed beyond which the chicken falls, m/s.
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<GameController> _gc;
    bool _isAlarmed = false;
    bool _isDead = false;
    bool _isFall = false;
    engine::Vector3 startPosition;                      ///< Home.
    engine::Vector3 moveDirection;                      ///< The current target point (a position).
    float _currLookTime = 0;                            ///< Seconds left of the current look.
    float _currPeckTime = 0;                            ///< Seconds left of the current peck.
    float _randomAngleRange = 35;                       ///< Degrees of random turn of a bounce.
    int _lookingOrPeckLoopCount = 0;                    ///< Looks and pecks since the last walk.
    int _maxLoopLockingOrPeck = 3;                      ///< The most looks and pecks in a row.
    std::vector<engine::ContactPoint> _collisionPoint;  ///< Contacts of the last collision (editor view).
    ActionTypeEnum _actionType = ActionTypeEnum::walk;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    /// The level's alarm: the chicken runs from then on.
    void SetAlarm();
    /// Shot: the body goes, the chicken stops for good and ignores the alarm.
    void SetDead();
    /// Dies as if blown up, silently, giving its gold (through its CollectebleObject).
    void Explode();
    [[nodiscard]] bool IsAlarmed() const { return _isAlarmed; }

    /// Sets the action and what it starts (timers, targets, the animator bool).
    void SetActionType(ActionTypeEnum type);

    /// The editor view while the chicken is selected; outside play (`playing` false) home follows the object.
    [[nodiscard]] std::vector<EditorLine> EditorView(bool playing);

    static void Bind(engine::ClassInfo<ChickenNPSLogicV2>& c);

private:
    void CalmLogic(float step);
    void FollowUp(ActionTypeEnum alternative);
    bool Move(float speed, float step);
    engine::Vector3 RandomTarget(float radius) const;
    void SetBoolAnim(const char* name);
    void SetPose(engine::Vector3 position, engine::Quaternion rotation);
    void Unsubscribe();
    bool _subscribed = false;
};
