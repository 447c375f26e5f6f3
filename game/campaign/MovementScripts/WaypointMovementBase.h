#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class WaypointsContainer;

/// Moves its object along an ordered list of waypoints with a soft start and a soft stop, and
/// turns it toward where it goes. Runs in Update on game time; switching the component off
/// freezes it where it is (speed state included) and switching it on resumes. This base walks
/// the object itself straight from point to point; WaypointMovementSoft and
/// WaypointMovementInertia chase a virtual target instead.
class WaypointMovementBase : public engine::Component {
public:
    /// What happens at the ends of the path.
    enum class LoopType : std::int32_t {
        None = 0,      ///< The walk ends at the last waypoint.
        Loop = 1,      ///< After the last waypoint comes the first.
        PingPong = 2,  ///< The walk reverses at either end.
    };
    /// The world axis the object turns about: that component of the look direction is dropped.
    enum class RotationAxis : std::int32_t { X = 0, Y = 1, Z = 2, All = 3 };

    // ----- designer fields -----
    bool initOnStart = true;           ///< Init at scene start when a container is set.
    float speed = 3;                   ///< Cruising speed, units per second.
    LoopType loop = LoopType::Loop;    ///< Ends of the path.
    float softStartAndFinishTime = 1;  ///< Seconds from rest to `speed`, and the braking time scale; 0: none.
    bool teleportOnStart = true;       ///< Init puts the object on the first waypoint.
    float rotationHardness = 0.5f;     ///< <= 0 no turning, >= 1 faces at once, else × 2000 °/s.
    RotationAxis rotationAxis = RotationAxis::Y;             ///< Axis it turns about.
    std::vector<engine::Ref<engine::GameObject>> waypoints;  ///< The path, in order.
    engine::Ref<WaypointsContainer> waypointsContainer;      ///< The container the path came from.

    // ----- run-time state -----
    int currentIndex = 0;                ///< Waypoint approached (by the virtual target, for the followers).
    bool isReverse = false;              ///< Walking toward lower indices (ping-pong return leg).
    int targetIndex = -1;                ///< Waypoint to stop at; -1 none.
    bool softFinishOnTarget = false;     ///< Brake softly into the target.
    bool isStoppedOnTarget = false;      ///< Reached the target; waits for ContinueMoving.
    bool isImmediateStopping = false;    ///< StopImmediate was asked.
    float currentSpeed = 0;              ///< Speed along the path this frame, units per second.
    bool isBraking = false;              ///< Braking into a stopping point.
    float brakingDeceleration = 0;       ///< Units/s² fixed when braking began.
    float brakingDistance = 0;           ///< Braking starts this far before a stopping point (fixed at Init).
    engine::Vector3 defaultUp{0, 1, 0};  ///< The object's up at Init: the up hint of every facing.
    bool isInit = false;
    bool isRotationEnabled = true;

    /// Raised once when the target waypoint is reached; its subscribers are dropped after each raise.
    engine::Event<engine::GameObject*> OnStopOnTargetPoint;
    /// Raised when a waypoint is reached or passed (the target included).
    engine::Event<engine::GameObject*> OnWaypointPassed;

    // ----- virtual operations, in slot order -----
    /// Scene start: Init when `initOnStart` and a container is set.
    void Start() override;
    /// Sets up once: index 0, `defaultUp`, the braking distance, the first position.
    virtual void Init();
    /// One frame of MoveAlongWaypoints once initialised.
    void Update() override;
    /// Ends a StopImmediate, and leaves a reached target without reporting it again.
    virtual void ContinueMoving();
    /// Speed of the object this frame, units per second.
    virtual float GetCurrentSpeed();
    /// One frame of movement and turning.
    virtual void MoveAlongWaypoints();
    /// Reports the current waypoint (unless muted) and steps to the next by the loop rule.
    virtual void IncreaseWaypointIndex(bool muteEvent);
    virtual void SetRotationEnabled(bool v);
    /// Rebuilds `waypoints` from the container's children (backwards with `reverse`) and starts at
    /// `currentIndex`; speed, stop flags and position are kept.
    virtual void ChangeWaypointsContainer(WaypointsContainer* container, int currentIndex, bool reverse);

    // ----- other operations -----
    void SetLoopType(LoopType type) { loop = type; }
    void SetTargetWaypointIndex(int i, bool softFinish);
    /// Target = the first entry that is `wp`; -1 when none or not listed.
    void SetTargetWaypoint(engine::GameObject* wp, bool softFinish);
    void SetTargetShortestPath(engine::GameObject* wp, bool softFinish);
    /// Turns toward whichever direction reaches `wpIndex` sooner, and targets it. Logs an error and
    /// sets nothing when neither direction can reach it.
    void SetTargetShortestPath(int wpIndex, bool softFinish);
    /// Slows to rest (at once when `softStartAndFinishTime` is 0).
    void StopImmediate();
    void InvokeOnStopOnTargetPoint(engine::GameObject* wp);
    void InvokeOnWaypointPassed(engine::GameObject* wp);

    void OnEnable() override;

    static void Bind(engine::ClassInfo<WaypointMovementBase>& c);

protected:
    static constexpr float kVirtualArrive = 0.01f;  ///< A follower's virtual target reaches its goal this close.
    static constexpr int kMaxLeadSegments = 1025;   ///< Segments a lead walks round a short loop at most.

    /// Entry `i`, or null when out of range or destroyed.
    engine::GameObject* WaypointAt(int i) const;
    /// Position of entry `i`; false when it is missing.
    bool WaypointPosition(int i, engine::Vector3& out) const;
    /// Index of the first entry that is `wp`, or -1.
    int IndexOf(engine::GameObject* wp) const;
    /// Whether waypoint `i` is a stopping point in the current direction.
    bool IsStoppingPoint(int i) const;
    /// As IsStoppingPoint, counting the target only when `softFinishOnTarget` is set.
    bool IsSoftStoppingPoint(int i) const;
    /// The speed profile for one frame, `d` units before the waypoint ahead, `dt` game seconds.
    void UpdateSpeed(float d, float dt);
    /// Reached waypoint `w`: stop on it when it is the target, else advance.
    void ArriveAt(engine::GameObject* w);
    /// Index after `i` in the current direction (-1 when reversed), wrapping.
    int NextIndex(int i) const;
    /// Index before `i` in the current direction, wrapping.
    int PreviousIndex(int i) const;
    /// `v` with its component along `rotationAxis` dropped.
    engine::Vector3 Masked(engine::Vector3 v) const;
    /// Turn rate in degrees per second with `theta` degrees still to turn.
    float TurnRate(float theta) const;
    /// `from` turned toward `to` by at most this frame's turn for an angle `theta`.
    engine::Quaternion TurnedToward(engine::Quaternion from, engine::Quaternion to, float theta) const;
    /// Turns the object toward `goal` by this frame's rate.
    void TurnToward(engine::Quaternion goal);

    // The two followers' shared steps (each keeps its own virtual target fields).
    /// The virtual target `followDistance` ahead of the current waypoint along the path, forward
    /// and wrapping whatever the loop says; advances `currentIndex` past it. `current` when the
    /// path is missing a point.
    engine::Vector3 PlaceVirtualTarget(float followDistance, engine::Vector3 current);
    /// Moves the virtual target one frame toward its goal, arrives or advances, and works out the
    /// object's speed; `e` is what is left to the goal. False when the waypoint is missing.
    bool StepVirtualTarget(engine::Vector3& virtualTarget, float followDistance, float& agentSpeed, float& e);
    /// After an index step: a ping-pong turn mirrors the virtual target through the object.
    void MirrorOnTurn(bool wasReverse, engine::Vector3& virtualTarget) const;

    /// The end of a None path has been reported since the mover was last enabled or left it.
    bool _endReported = false;
};
