#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// One swinging axis of a shake: it swings back and forth between targets whose size decays to
/// zero over its decay time, then returns to rest. Times are game seconds (the game clock).
struct ShakeChannel {
    float target = 0;     ///< Current target offset (metres) or angle (degrees).
    float stepStart = 0;  ///< Move channels: the local coordinate at the start of the current step.
    float power = 0;      ///< Size of the first swing.
    float speed = 0;      ///< Steps per second.
    float time = 0;       ///< Decay time, seconds.
    float timeStart = 0;  ///< Game clock when the shake started.
    float factor = 0;     ///< Decay progress: 0 at the start, 1 when decayed.
    float stepTime = 0;   ///< Progress of the current step, 0..1.
    bool active = false;  ///< The channel swings or returns to rest.

    static void Bind(engine::ClassInfo<ShakeChannel>& c);
};

/// The six channels of a shake (move along X, Y, Z, turn about X, Y, Z) on one object, shared by
/// the scene's shake service and the scope graphic's shaker.
struct ShakeChannels {
    ShakeChannel moveX, moveY, moveZ;        ///< Move channels (local position, about `startPos`).
    ShakeChannel rotateX, rotateY, rotateZ;  ///< Turn channels (local Euler angles, resting at 0).

    /// Move channel `axis` (0 X, 1 Y, 2 Z).
    ShakeChannel& Move(int axis) { return axis == 0 ? moveX : axis == 1 ? moveY : moveZ; }
    [[nodiscard]] const ShakeChannel& Move(int axis) const { return axis == 0 ? moveX : axis == 1 ? moveY : moveZ; }
    /// Turn channel `axis`.
    ShakeChannel& Turn(int axis) { return axis == 0 ? rotateX : axis == 1 ? rotateY : rotateZ; }
    [[nodiscard]] const ShakeChannel& Turn(int axis) const {
        return axis == 0 ? rotateX : axis == 1 ? rotateY : rotateZ;
    }

    /// Starts the channels with a new shake of powers, speeds and decay times per axis. A channel
    /// takes it only when it is stronger than what is left of the running one (see the .cpp).
    /// With `randomSign` the first targets are drawn from −p..p, else from 0..p; from `stream` when
    /// given (engine::Random::Range on a stream of its own), else from the shared generator.
    void Start(engine::Vector3 power, engine::Vector3 speed, engine::Vector3 time, engine::Vector3 powerRot,
               engine::Vector3 speedRot, engine::Vector3 timeRot, bool randomSign, std::uint64_t* stream = nullptr);
    /// One frame of every channel on `object`; move channels rest at `startPos`.
    void Step(engine::Transform& object, engine::Vector3 startPos);
    /// True while any channel is active.
    [[nodiscard]] bool Active() const;

    static void Bind(engine::ClassInfo<ShakeChannels>& c);
};
