/*
 * Runs a chicken that alternates between pecking, looking about and walking near its start point
 * until the game controller's attempt event alarms it and makes it run. SetActionType enters a
 * state and sets its timer or target, and FixedUpdate then advances it through CalmLogic or Move.
 * Collisions replace the target while it moves, and straying beyond radiusExplosive from
 * startPosition triggers Explode. Once _isDead is set, FixedUpdate and collision handling do
 * nothing more.
 */
#include "game/weapons/collectebles/ChickenNPSLogicV2.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/campaign/GameController.h"
#include "game/weapons/collectebles/CollectebleObject.h"

ENGINE_REGISTER_CLASS(ChickenNPSLogicV2)

using engine::Quaternion;
using engine::Vector3;

namespace {

// Distance to the target below which a move counts as finished.
constexpr float kArrival = 0.1f;

bool Half() { return engine::Random::Range(0, 100) < 50; }

}  // namespace

void ChickenNPSLogicV2::Start() {
    // The controller is remembered so that Unsubscribe removes the handler from the same one it
    // was added to.
    _gc = GameController::gameController;
    if (GameController* gc = _gc.get()) {
        gc->OnAttemptEvent.Add(this, &ChickenNPSLogicV2::SetAlarm);
        _subscribed = true;
    }
    const auto degrees = static_cast<float>(engine::Random::Range(0, 360));
    SetPose(transform()->position(), Quaternion::Euler(0, degrees, 0));
    // This point is the centre for every random target and for the explosion distance, so it has
    // to be set before the first walk or run.
    startPosition = transform()->position();
    SetActionType(Half() ? ActionTypeEnum::peck : ActionTypeEnum::looking);
}

void ChickenNPSLogicV2::OnDestroy() { Unsubscribe(); }

// Reached from the alarm, from death and from destruction; the flag makes a second call do
// nothing.
void ChickenNPSLogicV2::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (GameController* gc = _gc.get()) gc->OnAttemptEvent.Remove(this, &ChickenNPSLogicV2::SetAlarm);
}

void ChickenNPSLogicV2::SetPose(Vector3 position, Quaternion rotation) {
    // Through the body when there is one, so the physics scene sees the move at once.
    if (engine::Rigidbody* body = _rb.get()) {
        body->setPosition(position);
        body->setRotation(rotation);
    } else {
        transform()->SetPositionAndRotation(position, rotation);
    }
}

// One attempt is enough, so the handler is removed first. Nothing here clears _isAlarmed again,
// and a dead chicken gets the flag but no new action.
void ChickenNPSLogicV2::SetAlarm() {
    Unsubscribe();
    _isAlarmed = true;
    if (!_isDead) SetActionType(ActionTypeEnum::run);
}

void ChickenNPSLogicV2::SetDead() {
    if (engine::Rigidbody* body = _rb.get()) engine::Object::Destroy(body);
    // With the reference cleared, SetPose falls back to the transform and the velocity code skips
    // the body.
    _rb.reset();
    _isDead = true;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->setEnabled(false);
    Unsubscribe();
}

void ChickenNPSLogicV2::Explode() {
    if (auto* collectible = GetComponent<CollectebleObject>()) collectible->HitExplosive();
}

// Clears all four flags before setting one, so two animations are not requested together. A null
// name leaves them all off.
void ChickenNPSLogicV2::SetBoolAnim(const char* name) {
    engine::Animator* anim = _anim.get();
    if (anim == nullptr) return;
    for (const char* b : {"Run", "Walk", "Eat", "TurnHead"}) anim->SetBool(b, false);
    if (name != nullptr) anim->SetBool(name, true);
}

// Picks a point around startPosition, not around the current place, so successive walks do not
// drift away. With start x 10, radius 4 and p.x 0.5 the target x is 12. The random height is
// dropped in favour of the current one.
Vector3 ChickenNPSLogicV2::RandomTarget(float radius) const {
    const Vector3 p = engine::Random::insideUnitSphere();
    return {startPosition.x + p.x * radius, transform()->position().y, startPosition.z + p.z * radius};
}

void ChickenNPSLogicV2::SetActionType(ActionTypeEnum type) {
    _actionType = type;
    switch (type) {
        // Idle does not last: the nested call replaces it at once with pecking or looking.
        case ActionTypeEnum::idle:
            SetBoolAnim(nullptr);
            SetActionType(Half() ? ActionTypeEnum::peck : ActionTypeEnum::looking);
            return;
        case ActionTypeEnum::walk:
            // A walk ends the run of standing actions, so the count that FollowUp checks starts
            // again from zero.
            _lookingOrPeckLoopCount = 0;
            moveDirection = RandomTarget(walkRadius);
            SetBoolAnim("Walk");
            return;
        case ActionTypeEnum::run:
            moveDirection = RandomTarget(runRadius);
            SetBoolAnim("Run");
            return;
        case ActionTypeEnum::looking:
            ++_lookingOrPeckLoopCount;
            // Stops any motion left in the body, which would otherwise slide the chicken along
            // while it stands.
            if (engine::Rigidbody* body = _rb.get()) body->setVelocity(Vector3::zero());
            _currLookTime = engine::Random::Range(_minLookTime, _maxLookTime + 1);
            SetBoolAnim("TurnHead");
            return;
        case ActionTypeEnum::peck:
            ++_lookingOrPeckLoopCount;
            if (engine::Rigidbody* body = _rb.get()) body->setVelocity(Vector3::zero());
            _currPeckTime = static_cast<float>(engine::Random::Range(_minPeckTime, _maxPeckTime + 1));
            SetBoolAnim("Eat");
            return;
    }
}

void ChickenNPSLogicV2::FixedUpdate() {
    if (_isDead) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Rigidbody* body = _rb.get();
    // Only a fast enough drop counts as falling: with _fallSpeed 2, a vertical velocity of -3 does
    // and -1 does not. Without a body it is false.
    _isFall = body != nullptr && body->velocity().y < -_fallSpeed;
    if (_isFall) {
        // During a fall steering is left out and physics moves the body. The distance includes
        // height, so a deep enough drop triggers the explosion as well.
        if (Vector3::Distance(transform()->position(), startPosition) > radiusExplosive) Explode();
        return;
    }
    if (_isAlarmed) {
        // Each arrival picks another target, so the run goes on without a pause. Move can call
        // Explode, hence the second look at _isDead.
        if (Move(runSpeed, step) && !_isDead) moveDirection = RandomTarget(runRadius);
    } else {
        CalmLogic(step);
    }
    if (_isDead) return;
    // Keeps only the yaw, so that collisions or turning do not leave the chicken tilted.
    SetPose(transform()->position(), Quaternion::Euler(0, transform()->eulerAngles().y, 0));
}

// Timers are tested before they are reduced, so the change of action comes on the step after one
// has run out.
void ChickenNPSLogicV2::CalmLogic(float step) {
    switch (_actionType) {
        case ActionTypeEnum::peck:
            if (_currPeckTime > 0) {
                _currPeckTime -= step;
            } else {
                _currPeckTime = 0;
                FollowUp(ActionTypeEnum::looking);
            }
            return;
        case ActionTypeEnum::looking:
            if (_currLookTime > 0) {
                _currLookTime -= step;
            } else {
                _currLookTime = 0;
                FollowUp(ActionTypeEnum::peck);
            }
            return;
        case ActionTypeEnum::walk:
            if (Move(walkSpeed, step) && !_isDead) SetActionType(ActionTypeEnum::idle);
            return;
        // Idle is left inside SetActionType, and running is moved by the alarmed branch of
        // FixedUpdate.
        case ActionTypeEnum::idle:
        case ActionTypeEnum::run:
            return;
    }
}

// The count goes up on entering each standing action. With a limit of 3, counts 1 and 2 toss a
// coin and count 3 walks, so at most three come in a row.
void ChickenNPSLogicV2::FollowUp(ActionTypeEnum alternative) {
    if (_lookingOrPeckLoopCount < _maxLoopLockingOrPeck && Half())
        SetActionType(alternative);
    else
        SetActionType(ActionTypeEnum::walk);
}

// Takes one step toward moveDirection, which holds a target point and not a direction, and returns
// whether it has arrived. The target is first brought to the chicken's own height, so steering and
// arrival are purely horizontal.
bool ChickenNPSLogicV2::Move(float speed, float step) {
    Vector3 position = transform()->position();
    moveDirection.y = position.y;
    Quaternion rotation = transform()->rotation();
    // At the target the difference is almost zero and gives LookRotation no direction to face, so
    // the rotation is kept.
    if ((moveDirection - position).sqrMagnitude() >= 1e-10f && !_isFall) {
        // The factor is a share of the remaining turn per physics step and is not scaled by time:
        // 0.1 closes a tenth of it at each step.
        const float factor = _isAlarmed ? rotationSpeedRun : rotationSpeedWalk;
        rotation = Quaternion::Slerp(rotation, Quaternion::LookRotation(moveDirection - position), factor);
    }
    position = Vector3::MoveTowards(position, moveDirection, speed * step);
    SetPose(position, rotation);
    const bool arrived = Vector3::Distance(position, moveDirection) < kArrival;
    if (Vector3::Distance(position, startPosition) > radiusExplosive) Explode();
    return arrived;
}

void ChickenNPSLogicV2::OnCollisionEnter(const engine::Collision& collision) {
    if (_isDead || collision.contacts.empty()) return;
    // Kept for EditorView, which draws the latest contacts.
    _collisionPoint = collision.contacts;
    const Vector3 position = transform()->position();
    // Ground contacts lie near the chicken's own height and must not turn it. At height 1 with
    // _minHeight 0.2, a contact at 1.1 is ignored and one at 1.3 is an obstacle.
    const bool obstacle =
        std::any_of(collision.contacts.begin(), collision.contacts.end(),
                    [&](const engine::ContactPoint& c) { return c.point.y > position.y + _minHeight; });
    if (!obstacle || (_actionType != ActionTypeEnum::walk && _actionType != ActionTypeEnum::run)) return;

    const Vector3 normal = collision.contacts.front().normal;
    // A near-zero normal yields no direction. Within r of the start the target then becomes the
    // chicken's own position, so the next Move reports arrival and a new choice follows.
    Vector3 d = normal.magnitude() > 1e-5f ? normal.normalized() : Vector3::zero();
    d = Quaternion::AngleAxis(engine::Random::Range(-_randomAngleRange, _randomAngleRange), Vector3::up()) * d;
    const float r = _isAlarmed ? runRadius : walkRadius;
    Vector3 candidate = position + d * r;
    // Keeps the new target inside the circle around the start. With start x 0, chicken x 3, r 4
    // and a push toward +x, the candidate 7 is pulled back to 4.
    if (Vector3::Distance(candidate, startPosition) > r) {
        candidate = startPosition + (candidate - startPosition).normalized() * r;
    } else if (Vector3::Distance(candidate, position) < 1) {
        candidate = position + d * std::max(r * 0.3f, 1.0f);
    }
    moveDirection = {candidate.x, position.y, candidate.z};
}

std::vector<EditorLine> ChickenNPSLogicV2::EditorView(bool playing) {
    using engine::Color;
    // Outside play the circles follow the chicken as it is placed; in play they stay around the
    // point taken by Start.
    if (!playing) startPosition = transform()->position();
    std::vector<EditorLine> out;
    const Vector3 home = startPosition + Vector3(0, 0.01f, 0);
    EditorLines::Circle(out, home, walkRadius, 32, Color::blue());
    EditorLines::Circle(out, home, runRadius, 32, Color::red());
    const Vector3 position = transform()->position();
    EditorLines::Circle(out, position + Vector3(0, _minHeight, 0), 1, 48, Color::black());
    // A zero vector means that no target has been chosen yet.
    if (!Vector3::ApproximatelyZero(moveDirection)) {
        EditorLines::Line(out, position, moveDirection, Color::red());
        EditorLines::Sphere(out, moveDirection, 0.2f, Color::red());
    }
    for (const engine::ContactPoint& contact : _collisionPoint)
        EditorLines::Sphere(out, contact.point, 0.1f, Color::red());
    if (!_collisionPoint.empty()) {
        const engine::ContactPoint& first = _collisionPoint.front();
        const Vector3 tip = first.point + first.normal * 1.5f;
        EditorLines::Line(out, first.point, tip, Color::red());
        // Turns of 135 and 225 degrees lie 45 to either side of straight back, which draws the
        // arrowhead at the tip of the normal.
        for (float turn : {135.0f, 225.0f}) {
            const Vector3 stroke = Quaternion::AngleAxis(turn, Vector3::up()) * first.normal;
            EditorLines::Line(out, tip, tip + stroke * 0.2f, Color::red());
        }
        EditorLines::Line(out, position, first.point, Color::green());
    }
    return out;
}

void ChickenNPSLogicV2::Bind(engine::ClassInfo<ChickenNPSLogicV2>& c) {
    c.Field("walkSpeed", &ChickenNPSLogicV2::walkSpeed);
    c.Field("runSpeed", &ChickenNPSLogicV2::runSpeed);
    c.Field("walkRadius", &ChickenNPSLogicV2::walkRadius);
    c.Field("runRadius", &ChickenNPSLogicV2::runRadius);
    c.Field("minWalkTime", &ChickenNPSLogicV2::minWalkTime);
    c.Field("maxWalkTime", &ChickenNPSLogicV2::maxWalkTime);
    c.Field("rotationSpeedWalk", &ChickenNPSLogicV2::rotationSpeedWalk);
    c.Field("rotationSpeedRun", &ChickenNPSLogicV2::rotationSpeedRun);
    c.Field("radiusExplosive", &ChickenNPSLogicV2::radiusExplosive);
    c.Field("_minPeckTime", &ChickenNPSLogicV2::_minPeckTime);
    c.Field("_maxPeckTime", &ChickenNPSLogicV2::_maxPeckTime);
    c.Field("_minLookTime", &ChickenNPSLogicV2::_minLookTime);
    c.Field("_maxLookTime", &ChickenNPSLogicV2::_maxLookTime);
    c.Field("_minHeight", &ChickenNPSLogicV2::_minHeight);
    c.Field("_fallSpeed", &ChickenNPSLogicV2::_fallSpeed);
    c.Field("_rb", &ChickenNPSLogicV2::_rb);
    c.Field("_anim", &ChickenNPSLogicV2::_anim);
    c.Field("_randomAngleRange", &ChickenNPSLogicV2::_randomAngleRange);
    c.Field("_maxLoopLockingOrPeck", &ChickenNPSLogicV2::_maxLoopLockingOrPeck);
    // Start overwrites a value bound here with pecking or looking.
    c.Field("_actionType", &ChickenNPSLogicV2::_actionType);
    c.Method("SetAlarm", &ChickenNPSLogicV2::SetAlarm);
    c.Method("SetDead", &ChickenNPSLogicV2::SetDead);
    c.Method("Explode", &ChickenNPSLogicV2::Explode);
}
