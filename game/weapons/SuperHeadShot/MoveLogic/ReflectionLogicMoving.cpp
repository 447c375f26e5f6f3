/*
 * Runs a mark in straight lines inside a circle and turns it back at the rim. Each frame
 * UpdateMovement notes the position, bends the direction inward if a bounce is recent, moves the
 * mark and lets CheckBoundsAndBounce pull it back if it has crossed the circle. The bounce is
 * worked out from the path between the noted position and the rim point, so the position has to be
 * noted before the move.
 */
#include "game/weapons/SuperHeadShot/MoveLogic/ReflectionLogicMoving.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

ENGINE_REGISTER_CLASS(ReflectionLogicMoving)

using engine::Vector2;

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kInner = 0.8f;      // share of R inside which the inward steering ends
constexpr float kSteerTime = 0.2f;  // seconds of inward steering at most
constexpr float kSteerRate = 15;    // how fast it turns inward, per second
constexpr float kHeadOn = 0.99f;    // |n · v| above this is a head-on hit
constexpr float kHeadOnTurn = 30;   // degrees either way

Vector2 UnitOrZero(Vector2 v) { return v.magnitude() < kTiny ? Vector2::zero() : v.normalized(); }

Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ReflectionLogicMoving::Initialize(engine::Transform* objectTransform, float radius, float speed) {
    _moveSpeed = speed;
    _radius = radius;
    _moveObject = objectTransform;
    if (objectTransform != nullptr) _previousPosition = Flat(objectTransform->localPosition());
    SetRandomDirection();
}

void ReflectionLogicMoving::SetRandomDirection() {
    const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    _currentDirection = {std::cos(angle), std::sin(angle)};
}

void ReflectionLogicMoving::UpdateMovement() {
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    const float dt = engine::Time::deltaTime();
    _previousPosition = Flat(mark->localPosition());
    if (_isOnBoundary) {
        const Vector2 n = UnitOrZero(_previousPosition);
        // A frame of 0.02 s blends 0.3 of the way towards the centre; the clamp keeps frames
        // longer than 1/15 s from overshooting.
        const float t = engine::Mathf::Clamp01(dt * kSteerRate);
        _currentDirection = UnitOrZero(_currentDirection + (-n - _currentDirection) * t);
        _boundaryStuckTimer += dt;
        if (_boundaryStuckTimer > kSteerTime || _previousPosition.magnitude() < kInner * _radius) {
            _isOnBoundary = false;
            _boundaryStuckTimer = 0;
        }
    }
    const Vector2 step = _currentDirection * (_moveSpeed * dt);
    // Self space means the mark's own axes, which match the plane of the bounds check as long as
    // the mark is not rotated.
    mark->Translate({step.x, step.y, 0}, engine::Space::Self);
    CheckBoundsAndBounce();
}

void ReflectionLogicMoving::CheckBoundsAndBounce() {
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    const Vector2 at = Flat(mark->localPosition());
    const float d = at.magnitude();
    if (d > _radius) {
        const Vector2 onCircle = UnitOrZero(at) * _radius;
        mark->setLocalPosition({onCircle.x, onCircle.y, 0});
        BounceFromCircle(onCircle);
        _isOnBoundary = true;
        _boundaryStuckTimer = 0;
    } else if (d < kInner * _radius) {
        _isOnBoundary = false;
        _boundaryStuckTimer = 0;
    }
}

void ReflectionLogicMoving::BounceFromCircle(Vector2 point) {
    const Vector2 n = UnitOrZero(point);
    const Vector2 v = UnitOrZero(point - _previousPosition);
    // Without a usable path there is nothing to reflect, so any direction is taken; if it points
    // outward, the next check catches it.
    if (v.magnitude() < 0.1f) {
        SetRandomDirection();
        return;
    }
    const float e = Vector2::Dot(n, v);
    // Mirrors the path at the rim: n = (1, 0) and v = (0.6, 0.8) give e = 0.6 and r = (-0.6, 0.8).
    Vector2 r = v - n * (2 * e);
    // A hit within about 8 degrees of the normal would send the mark back along nearly the same
    // line through the centre; the random turn breaks that up.
    if (std::fabs(e) > kHeadOn) {
        const engine::Vector3 turned = engine::Quaternion::AngleAxis(engine::Random::Range(-kHeadOnTurn, kHeadOnTurn),
                                                                     engine::Vector3::forward()) *
                                       engine::Vector3(r.x, r.y, 0);
        r = Flat(turned);
    }
    _currentDirection = UnitOrZero(r);
}

void ReflectionLogicMoving::Bind(engine::ClassInfo<ReflectionLogicMoving>& c) {
    c.Field("_moveSpeed", &ReflectionLogicMoving::_moveSpeed);
    c.Field("_radius", &ReflectionLogicMoving::_radius);
}
