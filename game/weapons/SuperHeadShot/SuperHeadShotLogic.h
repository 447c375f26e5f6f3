#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Easing.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class IMovementStrategy;

/// The moving super-headshot mark in front of an enemy's head (template
/// "prebaf/props/collectables/Super_headshot"): the root carries a sphere collider whose radius R
/// is the area the mark moves in, faces the camera every frame, and moves its child `_moveObject`
/// (whose collider object is "superPricel") with one of four movers in the root's local x-y plane.
/// A shot passing the mark before it strikes the enemy is super-critical.
class SuperHeadShotLogic : public engine::Component {
public:
    /// The movement kinds (the preference counters and the scheme rotations name them).
    enum class LogicTypeEnum : std::int32_t { Idle = 0, Reflection = 1, Circle = 2, TweenJump = 3 };

    LogicTypeEnum _debugLogicType = LogicTypeEnum::Idle;  ///< Design aid; never read.
    engine::Ref<engine::Transform> _moveObject;           ///< The moving mark.
    float _moveSpeed = 2;                                 ///< Never read (the speeds come from the counters).
    float _offsetForCircleLogic = 0;                      ///< The orbit radius drawn for a Circle mark.
    float _waitTime = 1;                                  ///< Never read.
    float _jumpDuration = 0.5f;                           ///< Jump length, seconds (TweenJump).
    engine::Ease _jumpEase = engine::Ease::OutQuad;       ///< Jump easing (TweenJump).
    bool _randomizeWaitTime = true;                       ///< Never read.
    float _minWaitTime = 0.5f;                            ///< Passed to the jump mover.
    float _maxWaitTime = 2;                               ///< Passed to the jump mover.
    bool _useScalePulse = true;                           ///< The jump mover pulses the mark's scale.
    float _pulseScale = 1.2f;                             ///< Scale at the pulse's peak.
    bool _useRotation = true;                             ///< The jump mover spins the mark once per jump.
    engine::Ref<engine::Camera> _camera;                  ///< The main camera, taken at creation.
    engine::Ref<engine::Component> _moveLogic;            ///< The mover in use (an IMovementStrategy).
    bool _init = false;                                   ///< Init has run.
    LogicTypeEnum _logicType = LogicTypeEnum::Idle;       ///< The kind (LogicType).
    float _radius = 0;  ///< R, read from the sphere by SetType (the template's value before that).

    /// Takes the main camera.
    void Awake() override;
    /// Once set up: faces the camera, then moves the mark.
    void Update() override;

    /// Sets the mark up once (a random start in the disc, then the mover); later calls do nothing.
    void Init(LogicTypeEnum kind);
    /// Init by the kind's number, for calls by name.
    void InitByNumber(int kind) { Init(static_cast<LogicTypeEnum>(kind)); }
    /// Chooses and sets up the mover of `kind` on the mark; a kind outside 0 to 3 adds none.
    void SetType(LogicTypeEnum kind);
    /// Moves the mark by a random point of the disc of radius `_radius` (its local z becomes 0).
    void SetRandomStartPosition();
    [[nodiscard]] LogicTypeEnum LogicType() const { return _logicType; }
    /// The mover in use, or null.
    [[nodiscard]] IMovementStrategy* MoveLogic() const;

    /// The kind of the mark `hit` (its "superPricel" object) belongs to; Idle when it is no mark's.
    static LogicTypeEnum KindOf(const engine::GameObject* hit);

    static void Bind(engine::ClassInfo<SuperHeadShotLogic>& c);

    /// How far inside R an Idle mark rests, metres.
    static constexpr float kIdleInset = 0.35f;
};
