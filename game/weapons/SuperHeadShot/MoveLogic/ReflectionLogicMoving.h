#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/weapons/SuperHeadShot/MoveLogic/IMovementStrategy.h"

/// The bouncing mark: runs straight at `_moveSpeed` and reflects off the circle of radius R; a
/// nearly head-on hit leaves up to 30 degrees off the straight reflection. After a bounce it is
/// steered inward for up to 0.2 s so it cannot stick to the rim.
class ReflectionLogicMoving : public engine::Component, public IMovementStrategy {
public:
    float _moveSpeed = 2;  ///< m/s.
    float _radius = 0;     ///< R.
    engine::Ref<engine::Transform> _moveObject;
    engine::Vector2 _currentDirection;  ///< Unit direction of travel.
    engine::Vector2 _previousPosition;  ///< Local position at the start of the frame.
    bool _isOnBoundary = false;         ///< Just bounced: steering inward.
    float _boundaryStuckTimer = 0;      ///< Seconds since the bounce.

    void Initialize(engine::Transform* objectTransform, float radius, float speed) override;
    void UpdateMovement() override;
    /// A random unit direction.
    void SetRandomDirection();
    /// Puts a mark past R back on the circle and bounces it; inside 0.8 R ends the inward steering.
    void CheckBoundsAndBounce();
    /// The new direction after touching the circle at `point`.
    void BounceFromCircle(engine::Vector2 point);

    static void Bind(engine::ClassInfo<ReflectionLogicMoving>& c);
};
