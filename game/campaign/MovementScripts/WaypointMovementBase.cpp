/*
 * Moves an object along a list of waypoints and turns it toward its heading. While initialised,
 * Update runs MoveAlongWaypoints: UpdateSpeed sets the speed from the distance left, the object
 * steps, and on contact ArriveAt either rests on the chosen target or advances currentIndex by the
 * loop rule. The virtual target helpers reuse the same index, speed and arrival state for objects
 * that trail a point running ahead on the path. Init must run before Update has any effect, and
 * ContinueMoving ends both an immediate stop and a rest on a target.
 */
#include "game/campaign/MovementScripts/WaypointMovementBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/campaign/MovementScripts/WaypointsContainer.h"

ENGINE_REGISTER_CLASS(WaypointMovementBase)

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kArrive = 0.05f;  // the base counts a waypoint reached this close
}

void WaypointMovementBase::Start() {
    if (initOnStart && waypointsContainer) Init();
}

void WaypointMovementBase::Init() {
    // Repeated calls do nothing, so a later Init cannot reset the index or speed of a mover under
    // way.
    if (isInit) return;
    isInit = true;
    currentIndex = 0;
    defaultUp = transform()->up();
    if (softStartAndFinishTime > 0) {
        // The distance covered while slowing evenly from full speed to zero: speed 4 over 2 s
        // gives 4 units.
        brakingDistance = speed * softStartAndFinishTime / 2;
        currentSpeed = 0;
    } else {
        currentSpeed = speed;
    }
    Vector3 first;
    // With no first waypoint the object stays where it is.
    if (teleportOnStart && WaypointPosition(0, first)) transform()->setPosition(first);
}

void WaypointMovementBase::Update() {
    if (isInit) MoveAlongWaypoints();
}

void WaypointMovementBase::OnEnable() {
    // A resting end point is reported again once per resume.
    _endReported = false;
}

void WaypointMovementBase::ContinueMoving() {
    if (isImmediateStopping) {
        isImmediateStopping = false;
        // Without a soft time UpdateSpeed sets the speed to zero on a stop and has no ramp to
        // bring it back, so full speed is restored here. With a soft time the ramp does it.
        if (softStartAndFinishTime == 0) currentSpeed = speed;
    }
    if (isStoppedOnTarget) {
        isStoppedOnTarget = false;
        softFinishOnTarget = false;
        // Cleared before moving on, otherwise a looping path would stop at the same waypoint on
        // its next lap.
        targetIndex = -1;
        // Muted because ArriveAt has already raised the passed event for this waypoint.
        IncreaseWaypointIndex(true);
    }
}

float WaypointMovementBase::GetCurrentSpeed() { return currentSpeed; }

void WaypointMovementBase::MoveAlongWaypoints() {
    GameObject* w = WaypointAt(currentIndex);
    if (w == nullptr) return;
    // ArriveAt may advance currentIndex below, while the rotation code still needs the waypoint
    // this frame moved toward.
    const int wIndex = currentIndex;
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    const Vector3 goal = w->transform()->position();
    // Set before the step, so braking applies to this frame's movement.
    UpdateSpeed(Vector3::Distance(self->position(), goal), dt);
    const Vector3 position = Vector3::MoveTowards(self->position(), goal, currentSpeed * dt);
    self->setPosition(position);

    const float h = Vector3::Distance(position, goal);
    if (h < kArrive) {
        // While resting on the target the object stays within reach, and without this test the
        // arrival events would fire again each frame.
        if (!isStoppedOnTarget) ArriveAt(w);
    } else {
        _endReported = false;
    }

    // At zero distance there is no direction to look in.
    if (!isRotationEnabled || rotationHardness <= 0 || h <= 0) return;
    Vector3 look = goal;
    // Hardness of 1 or more snaps to the heading at once; lower values turn at a limited rate and
    // may look ahead to the next waypoint.
    if (rotationHardness >= 1) {
        self->setRotation(Quaternion::LookRotation(Masked(look - position), defaultUp));
        return;
    }
    const int n = static_cast<int>(waypoints.size());
    // True when the path continues past this waypoint without ending or turning back, so looking
    // ahead makes sense.
    const bool goesOn = loop == LoopType::Loop || (loop == LoopType::None && wIndex != n - 1) ||
                        (loop == LoopType::PingPong && wIndex != 0 && wIndex != n - 1);
    Vector3 next;
    // Softer turning starts earlier: hardness 0.1 looks to the next waypoint from 0.55 units away,
    // hardness 0.5 from 0.11. A target waypoint is excluded, as the object stops there.
    if (h < 0.055f / rotationHardness && wIndex != targetIndex && goesOn && WaypointPosition(NextIndex(wIndex), next))
        look = next;
    if ((look - position).sqrMagnitude() < 1e-10f) return;
    TurnToward(Quaternion::LookRotation(Masked(look - position), defaultUp));
}

void WaypointMovementBase::IncreaseWaypointIndex(bool muteEvent) {
    const int n = static_cast<int>(waypoints.size());
    if (n == 0) return;
    // At the end of a None path the index stays put and this runs every frame the mover rests
    // there; the end is reported once per arrival or resume, so a command there acts once.
    const bool restingEnd = loop == LoopType::None && currentIndex == n - 1;
    const bool report = !muteEvent && !(restingEnd && _endReported);
    if (restingEnd) _endReported = true;
    // Raised before the index changes, so listeners receive the waypoint just reached.
    if (report) InvokeOnWaypointPassed(WaypointAt(currentIndex));

    currentIndex += isReverse ? -1 : 1;
    // With 4 waypoints, a step forward from 3 gives 4: PingPong turns round and heads for 2, Loop
    // goes to 0, None stays on 3.
    if (currentIndex >= n) {
        switch (loop) {
            case LoopType::PingPong:
                isReverse = true;
                currentIndex = n < 2 ? 0 : n - 2;
                break;
            case LoopType::Loop:
                currentIndex = 0;
                break;
            case LoopType::None:
                currentIndex = n - 1;
                break;
        }
    }
    // The mirror case at the start: a reversed step from 0 goes to the last waypoint in Loop,
    // turns forward to 1 in PingPong and stays on 0 in None. The min keeps a one-waypoint path on
    // index 0.
    if (currentIndex < 0) {
        if (isReverse && loop == LoopType::Loop) {
            currentIndex = n - 1;
        } else if (isReverse && loop == LoopType::PingPong) {
            currentIndex = std::min(1, n - 1);
            isReverse = false;
        } else {
            currentIndex = 0;
        }
    }
}

void WaypointMovementBase::SetRotationEnabled(bool v) { isRotationEnabled = v; }

// Replaces the path with the container's children. A reversed path is stored in reversed order, 3,
// 2, 1, 0 for four children, with isReverse left false, so `index` counts in the new order. A null
// container leaves an empty list, and the mover then stands still.
void WaypointMovementBase::ChangeWaypointsContainer(WaypointsContainer* container, int index, bool reverse) {
    waypointsContainer = container;
    waypoints.clear();
    isReverse = false;
    targetIndex = -1;
    currentIndex = index;
    _endReported = false;
    if (container == nullptr) return;
    engine::Transform* root = container->transform();
    const int count = root->childCount();
    for (int i = 0; i < count; ++i) {
        const int child = reverse ? count - 1 - i : i;
        waypoints.emplace_back(root->GetChild(child)->gameObject());
    }
}

void WaypointMovementBase::SetTargetWaypointIndex(int i, bool softFinish) {
    // An index outside the list matches no waypoint, so -1 removes the target.
    targetIndex = i;
    softFinishOnTarget = softFinish;
}

void WaypointMovementBase::SetTargetWaypoint(GameObject* wp, bool softFinish) {
    // A null object or one that is not on the path yields -1, which also removes the target.
    targetIndex = IndexOf(wp);
    softFinishOnTarget = softFinish;
}

void WaypointMovementBase::SetTargetShortestPath(GameObject* wp, bool softFinish) {
    // Unlike SetTargetWaypoint, null leaves the current target in place; so does an object not on
    // the path, since its index of -1 fails the range check in the overload.
    if (wp != nullptr) SetTargetShortestPath(IndexOf(wp), softFinish);
}

// Compares the path length to the waypoint in both directions and heads the shorter way. On a
// looped square with sides of 10, an object 2 units past waypoint 0 and heading for 1 compares 8 +
// 10 + 10 = 28 forward with 2 + 10 = 12 backward to reach 3. It therefore turns back to 0 and
// reverses.
void WaypointMovementBase::SetTargetShortestPath(int wpIndex, bool softFinish) {
    const int n = static_cast<int>(waypoints.size());
    if (wpIndex < 0 || wpIndex >= n || currentIndex < 0 || currentIndex >= n) return;
    const Vector3 position = transform()->position();

    // Walks from `start` toward `wpIndex` one index at a time in the direction `forward`
    // (relative to the current one); false when the wrap between the ends blocks it.
    auto walk = [&](int start, bool forward, float& length) {
        Vector3 at;
        if (!WaypointPosition(start, at)) return false;
        length = Vector3::Distance(position, at);
        int a = start;
        while (a != wpIndex) {
            const int b = forward ? NextIndex(a) : PreviousIndex(a);
            // A jump of more than one index is the wrap between the two ends, which only a Loop
            // path may take.
            if (std::abs(b - a) > 1 && loop != LoopType::Loop) return false;
            Vector3 pa, pb;
            if (!WaypointPosition(a, pa) || !WaypointPosition(b, pb)) return false;
            length += Vector3::Distance(pa, pb);
            a = b;
        }
        return true;
    };
    float forwardLength = 0, backwardLength = 0;
    const int behind = PreviousIndex(currentIndex);
    const bool forwardOpen = walk(currentIndex, true, forwardLength);
    const bool backwardOpen = walk(behind, false, backwardLength);
    if (!forwardOpen && !backwardOpen) {
        engine::Log::Error("WaypointMovementBase: waypoint " + std::to_string(wpIndex) +
                           " cannot be reached in either direction on '" + gameObject()->name() +
                           "'; use a Loop path or a waypoint on this side of the path's ends");
        return;
    }
    // A blocked forward walk never reaches the waypoint, so the open backward one wins.
    if (backwardOpen && (!forwardOpen || backwardLength < forwardLength)) {
        currentIndex = behind;
        // Flipped together with the index, so later steps carry on in the chosen direction.
        isReverse = !isReverse;
    }
    targetIndex = wpIndex;
    softFinishOnTarget = softFinish;
}

// Sets a flag only; UpdateSpeed does the slowing, at once or over the soft time.
void WaypointMovementBase::StopImmediate() { isImmediateStopping = true; }

void WaypointMovementBase::InvokeOnStopOnTargetPoint(GameObject* wp) {
    OnStopOnTargetPoint.Invoke(wp);
    // Subscriptions last for one stop, so a listener has to be added again for the next target.
    OnStopOnTargetPoint.Clear();
}

void WaypointMovementBase::InvokeOnWaypointPassed(GameObject* wp) { OnWaypointPassed.Invoke(wp); }

// ----- helpers -----

GameObject* WaypointMovementBase::WaypointAt(int i) const {
    if (i < 0 || i >= static_cast<int>(waypoints.size())) return nullptr;
    return waypoints[static_cast<std::size_t>(i)].get();
}

bool WaypointMovementBase::WaypointPosition(int i, Vector3& out) const {
    GameObject* w = WaypointAt(i);
    if (w == nullptr) return false;
    out = w->transform()->position();
    return true;
}

int WaypointMovementBase::IndexOf(GameObject* wp) const {
    if (wp == nullptr) return -1;
    for (std::size_t i = 0; i < waypoints.size(); ++i)
        if (waypoints[i] == wp) return static_cast<int>(i);
    return -1;
}

// Tells StepVirtualTarget where the trailing object must come to rest. A PingPong end counts only
// while the mover is heading for it, not when leaving it.
bool WaypointMovementBase::IsStoppingPoint(int i) const {
    const int n = static_cast<int>(waypoints.size());
    if (loop == LoopType::None && i == n - 1) return true;
    if (i == targetIndex) return true;
    return loop == LoopType::PingPong && ((i == n - 1 && !isReverse) || (i == 0 && isReverse));
}

// Tells UpdateSpeed where to brake. It differs from IsStoppingPoint in the target, which counts
// here only if a soft finish was asked for.
bool WaypointMovementBase::IsSoftStoppingPoint(int i) const {
    const int n = static_cast<int>(waypoints.size());
    if (loop == LoopType::None && i == n - 1) return true;
    if (i == targetIndex && softFinishOnTarget) return true;
    return loop == LoopType::PingPong && ((i == n - 1 && !isReverse) || (i == 0 && isReverse));
}

void WaypointMovementBase::UpdateSpeed(float d, float dt) {
    const float t = softStartAndFinishTime;
    if (t <= 0) {
        if (isImmediateStopping) currentSpeed = 0;
        return;
    }
    const bool stopping = isImmediateStopping || (d < brakingDistance && IsSoftStoppingPoint(currentIndex));
    // Fixed on the first braking frame and kept for the whole brake, because currentSpeed falls
    // from then on.
    if (stopping && !isBraking) brakingDeceleration = currentSpeed / t;
    isBraking = stopping;
    if (!stopping) {
        // Gains full speed over the soft time: speed 4 over 2 s adds 2 per second.
        currentSpeed = std::min(speed, currentSpeed + dt * speed / t);
    } else if (isImmediateStopping) {
        // An immediate stop slows by time and ignores the distance to the waypoint.
        currentSpeed = std::max(0.0f, currentSpeed - dt * speed / t);
    } else {
        // The speed from which this deceleration comes to rest exactly at distance d. With speed 4
        // and 2 s the deceleration is 2, so d = 4 gives 4 and d = 1 gives 2.
        currentSpeed = std::sqrt(2 * brakingDeceleration * d);
        if (currentSpeed < 0.001f) currentSpeed = 0;
    }
}

void WaypointMovementBase::ArriveAt(GameObject* w) {
    if (currentIndex == targetIndex) {
        // Set before the events, so a listener that calls ContinueMoving can resume at once. The
        // passed event uses `w` and still names this waypoint if the index has moved on.
        isStoppedOnTarget = true;
        InvokeOnStopOnTargetPoint(w);
        InvokeOnWaypointPassed(w);
    } else {
        IncreaseWaypointIndex(false);
    }
}

int WaypointMovementBase::NextIndex(int i) const {
    const int n = static_cast<int>(waypoints.size());
    if (n == 0) return 0;
    // The second modulo is needed because % keeps the sign in C++: with 4 waypoints, reversed from
    // 0, -1 becomes 3. The ends wrap for any loop type, so callers check whether the wrap is
    // allowed.
    return ((i + (isReverse ? -1 : 1)) % n + n) % n;
}

int WaypointMovementBase::PreviousIndex(int i) const {
    const int n = static_cast<int>(waypoints.size());
    if (n == 0) return 0;
    return ((i + (isReverse ? 1 : -1)) % n + n) % n;
}

// Drops one component of the direction, so the heading ignores it: (3, 2, 4) with Y becomes (3, 0,
// 4).
Vector3 WaypointMovementBase::Masked(Vector3 v) const {
    switch (rotationAxis) {
        case RotationAxis::X:
            v.x = 0;
            break;
        case RotationAxis::Y:
            v.y = 0;
            break;
        case RotationAxis::Z:
            v.z = 0;
            break;
        case RotationAxis::All:
            break;
    }
    return v;
}

float WaypointMovementBase::TurnRate(float theta) const {
    // Degrees per second: hardness 0.1 turns at 200, and with 6 degrees left at 200 * 7 / 21,
    // about 67. The added 1 keeps the rate above zero, so the turn can finish.
    float rate = rotationHardness * 2000;
    if (theta < 20) rate *= (theta + 1) / 21;  // ease in over the last 20 degrees
    return rate;
}

Quaternion WaypointMovementBase::TurnedToward(Quaternion from, Quaternion to, float theta) const {
    return Quaternion::RotateTowards(from, to, TurnRate(theta) * engine::Time::deltaTime());
}

void WaypointMovementBase::TurnToward(Quaternion goal) {
    const Quaternion rotation = transform()->rotation();
    transform()->setRotation(TurnedToward(rotation, goal, Quaternion::Angle(goal, rotation)));
}

// ----- the followers' virtual target -----

Vector3 WaypointMovementBase::PlaceVirtualTarget(float followDistance, Vector3 current) {
    // Puts the virtual target followDistance along the path from the current waypoint, in list
    // order, and sets currentIndex to the waypoint ahead of it. If a waypoint is missing,
    // `current` is returned and the index stays.
    const int n = static_cast<int>(waypoints.size());
    const int i = currentIndex;
    Vector3 from, to;
    if (n == 0 || !WaypointPosition(i, from) || !WaypointPosition((i + 1) % n, to)) return current;
    const float length = Vector3::Distance(from, to);
    if (followDistance <= length) {
        // Coinciding waypoints have no direction, and dividing by their distance must be avoided.
        const Vector3 direction = length <= 1e-5f ? Vector3::zero() : (to - from) / length;
        currentIndex = (i + 1) % n;
        return from + direction * followDistance;
    }
    // A lead longer than the whole loop walks round it again, up to a bound.
    float sum = length, last = length;
    int j = i;
    // The bound ends the walk when segments have no length and the sum cannot grow.
    for (int added = 0; sum < followDistance && added < kMaxLeadSegments; ++added) {
        j = (j + 1) % n;
        if (!WaypointPosition(j, from) || !WaypointPosition((j + 1) % n, to)) return current;
        last = Vector3::Distance(from, to);
        sum += last;
    }
    if (!WaypointPosition(j, from) || !WaypointPosition((j + 1) % n, to)) return current;
    // The share of the last segment still needed. With segments of 3 and a lead of 4 the sum is 6,
    // so (4 - 3) / 3 puts the point a third of the way along the second. The clamp places it at
    // the segment's end when the bound cut the walk short.
    const float fraction = last <= 1e-5f ? 1.0f : std::clamp((followDistance - (sum - last)) / last, 0.0f, 1.0f);
    currentIndex = (j + 1) % n;
    return Vector3::Lerp(from, to, fraction);
}

bool WaypointMovementBase::StepVirtualTarget(Vector3& virtualTarget, float followDistance, float& agentSpeed,
                                             float& e) {
    GameObject* w = WaypointAt(currentIndex);
    if (w == nullptr) return false;
    const int wIndex = currentIndex;
    const float dt = engine::Time::deltaTime();
    // Read before ArriveAt, which can change the index and the direction this answer depends on.
    const bool stops = IsStoppingPoint(wIndex);
    const Vector3 wPosition = w->transform()->position();
    Vector3 goal = wPosition;
    Vector3 previous;
    // Past a stopping point by the lead, so the trailing object itself comes to rest on it.
    if (stops && WaypointPosition(PreviousIndex(wIndex), previous)) {
        const Vector3 along = wPosition - previous;
        const float length = along.magnitude();
        // With a lead of 2 and a waypoint at 10 approached from 0, the virtual target goes on to
        // 12 and the object behind it rests at 10.
        if (length > 1e-5f) goal += along / length * followDistance;
    }
    UpdateSpeed(Vector3::Distance(virtualTarget, goal), dt);
    virtualTarget = Vector3::MoveTowards(virtualTarget, goal, currentSpeed * dt);
    e = Vector3::Distance(virtualTarget, goal);
    if (e < kVirtualArrive) {
        if (!isStoppedOnTarget) ArriveAt(w);
    } else {
        _endReported = false;
    }
    const float lead = (virtualTarget - transform()->position()).magnitude();
    // An object that falls behind speeds up. At speed 5 and followDistance 2, a lead of 2 gives
    // 4.5 and a lead of 3 gives 6.75; the two speeds match at a lead of about 2.22.
    agentSpeed = followDistance > 0 ? lead * (currentSpeed * 0.9f) / followDistance : currentSpeed;
    // Without a soft time currentSpeed stays at full speed on arrival, so the trailing object has
    // to be halted here.
    if (softStartAndFinishTime == 0 && e < kVirtualArrive && stops) agentSpeed = 0;
    return true;
}

void WaypointMovementBase::MirrorOnTurn(bool wasReverse, Vector3& virtualTarget) const {
    // Reflects the point through the object when the path direction has flipped: object at 5 and
    // target at 7 gives 3, the same lead on the other side. The caller must save isReverse before
    // the step that may flip it.
    if (isReverse != wasReverse) virtualTarget = transform()->position() * 2 - virtualTarget;
}

void WaypointMovementBase::Bind(engine::ClassInfo<WaypointMovementBase>& c) {
    c.Field("initOnStart", &WaypointMovementBase::initOnStart);
    c.Field("speed", &WaypointMovementBase::speed);
    c.Field("loop", &WaypointMovementBase::loop);
    c.Field("softStartAndFinishTime", &WaypointMovementBase::softStartAndFinishTime);
    c.Field("teleportOnStart", &WaypointMovementBase::teleportOnStart);
    c.Field("rotationHardness", &WaypointMovementBase::rotationHardness);
    c.Field("rotationAxis", &WaypointMovementBase::rotationAxis);
    c.Field("waypoints", &WaypointMovementBase::waypoints);
    c.Field("waypointsContainer", &WaypointMovementBase::waypointsContainer);
    c.Method("ContinueMoving", &WaypointMovementBase::ContinueMoving);
    c.Method("StopImmediate", &WaypointMovementBase::StopImmediate);
}
