#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/weapons/SuperHeadShot/MoveLogic/IMovementStrategy.h"

/// The circling mark: orbits the centre at `_moveSpeed` m/s along an orbit whose radius is the
/// offset (0.4 to 0.5 as the mark draws it, at least 0.1), whatever R is; clockwise or not at random.
class CircleLogicMoving : public engine::Component, public IMovementStrategy {
public:
    bool _clockwise = true;
    float _moveSpeed = 2;     ///< m/s along the orbit.
    float _circleRadius = 0;  ///< R, kept but not used.
    engine::Ref<engine::Transform> _moveObject;
    engine::Vector2 _centerPos;       ///< Kept at zero, not used.
    float _currentAngle = 0;          ///< Radians.
    float _actualOrbitRadius = 0.1f;  ///< max(|offset|, 0.1).
    float _offset = 0;                ///< The orbit radius asked for.

    void Initialize(engine::Transform* objectTransform, float radius, float speed) override;
    void UpdateMovement() override;
    /// Sets the orbit radius and places the mark.
    void SetOffset(float offset);
    void UpdateOrbitRadius();
    void UpdatePositionFromAngle();

    static void Bind(engine::ClassInfo<CircleLogicMoving>& c);
};
