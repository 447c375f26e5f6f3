/*
 * Carries a mark round its parent's origin by advancing an angle and recomputing the position from
 * it. Initialize must come first, as it supplies the mark and speed; SetOffset may then change the
 * radius at any time, and the mark jumps to the new orbit at the same angle.
 */
#include "game/weapons/SuperHeadShot/MoveLogic/CircleLogicMoving.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(CircleLogicMoving)

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

void CircleLogicMoving::Initialize(engine::Transform* objectTransform, float radius, float speed) {
    _moveObject = objectTransform;
    _moveSpeed = speed;
    _circleRadius = radius;
    _centerPos = engine::Vector2::zero();
    if (engine::Random::Range(0, 100) >= 51) _clockwise = false;
    UpdateOrbitRadius();
    _currentAngle = std::numbers::pi_v<float> / 180;
    UpdatePositionFromAngle();
}

void CircleLogicMoving::SetOffset(float offset) {
    _offset = offset;
    UpdateOrbitRadius();
    UpdatePositionFromAngle();
}

void CircleLogicMoving::UpdateOrbitRadius() { _actualOrbitRadius = std::max(std::fabs(_offset), 0.1f); }

void CircleLogicMoving::UpdateMovement() {
    UpdateOrbitRadius();
    // Speed over radius is the turning rate: 2 m/s at radius 0.4 is 5 radians per second, or 0.1
    // in a frame of 0.02 s. The radius floor of 0.1 keeps this from dividing by zero.
    const float step = _moveSpeed * engine::Time::deltaTime() / _actualOrbitRadius;
    // The added full turn keeps a clockwise step below zero in range, since fmod alone would
    // return a negative angle.
    _currentAngle = std::fmod((_clockwise ? _currentAngle - step : _currentAngle + step) + kTwoPi, kTwoPi);
    UpdatePositionFromAngle();
}

void CircleLogicMoving::UpdatePositionFromAngle() {
    if (engine::Transform* mark = _moveObject.get())
        mark->setLocalPosition(
            {std::cos(_currentAngle) * _actualOrbitRadius, std::sin(_currentAngle) * _actualOrbitRadius, 0});
}

void CircleLogicMoving::Bind(engine::ClassInfo<CircleLogicMoving>& c) {
    c.Field("_clockwise", &CircleLogicMoving::_clockwise);
    c.Field("_moveSpeed", &CircleLogicMoving::_moveSpeed);
    c.Field("_offset", &CircleLogicMoving::_offset);
}
