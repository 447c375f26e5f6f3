/*
 * Drives six independent swings, three along the axes and three about them. Start loads a new
 * shake into the channels where it beats what is running, and Step advances them against the game
 * clock, then eases them back to rest. Each channel has two measures of progress: stepTime within
 * one swing and factor over the whole decay. Step must keep running after the decay, since it also
 * does the return and clears the active flag.
 */
#include "game/campaign/Shake/ShakeChannels.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {

float Axis(engine::Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void SetAxis(engine::Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

// The next swing: what is left of the power, on the other side of the rest.
float NextTarget(const ShakeChannel& c) {
    // With power 0.4 and factor 0.25 the size is 0.3, so a target of 0.2 is followed by -0.3. A
    // target of exactly 0 goes to the positive side.
    const float size = c.power * (1 - engine::Mathf::Clamp01(c.factor));
    return c.target > 0 ? -size : size;
}

void Replace(ShakeChannel& c, float p, float s, float t, bool randomSign, std::uint64_t* stream) {
    const float low = randomSign ? -p : 0.0f;
    c.power = p;
    c.target = stream != nullptr ? engine::Random::Range(*stream, low, p) : engine::Random::Range(low, p);
    c.active = true;
    c.time = t;
    c.timeStart = engine::Time::time();
    c.factor = 0;
    c.speed = s;
}

// A decay time of 0 is never swinging, which keeps the divisions by c.time in Step away from zero.
bool Swinging(const ShakeChannel& c) { return c.active && engine::Time::time() < c.timeStart + c.time; }

}  // namespace

void ShakeChannels::Start(engine::Vector3 power, engine::Vector3 speed, engine::Vector3 time, engine::Vector3 powerRot,
                          engine::Vector3 speedRot, engine::Vector3 timeRot, bool randomSign, std::uint64_t* stream) {
    for (int axis = 0; axis < 3; ++axis) {
        ShakeChannel& c = Move(axis);
        const float p = Axis(power, axis);
        // Zero power means the new shake does not use this axis, so a swing already running there
        // goes on.
        if (p == 0) continue;
        // A weaker shake leaves a stronger one running.
        if (p > c.power * (1 - engine::Mathf::Clamp01(c.factor)))
            Replace(c, p, Axis(speed, axis), Axis(time, axis), randomSign, stream);
    }
    for (int axis = 0; axis < 3; ++axis) {
        ShakeChannel& c = Turn(axis);
        const float p = Axis(powerRot, axis);
        if (p == 0) continue;
        // Compared with the signed target angle, as the game always did: while the swing is on
        // its negative side any new shake takes the channel over.
        if (p > c.target * (1 - engine::Mathf::Clamp01(c.factor)))
            Replace(c, p, Axis(speedRot, axis), Axis(timeRot, axis), randomSign, stream);
    }
}

void ShakeChannels::Step(engine::Transform& object, engine::Vector3 startPos) {
    const float dt = engine::Time::deltaTime();
    for (int axis = 0; axis < 3; ++axis) {
        ShakeChannel& c = Move(axis);
        engine::Vector3 local = object.localPosition();
        if (Swinging(c)) {
            // At speed 20 with 0.02 s frames, progress grows by 0.4: the object is placed at 0,
            // 0.4 and 0.8 of the step, and the frame that finds 1.2 only picks the next target.
            if (c.stepTime >= 1) {
                c.target = NextTarget(c);
                c.stepTime = 0;
                c.stepStart = Axis(local, axis);
            } else {
                SetAxis(local, axis, c.stepStart + engine::Mathf::Clamp01(c.stepTime) * (c.target - c.stepStart));
                object.setLocalPosition(local);
                c.stepTime += dt * c.speed;
            }
            c.factor += dt / c.time;
        } else {
            const float rest = Axis(startPos, axis);
            const float now = Axis(local, axis);
            // Each frame closes a share of the gap: speed 10 and a 0.02 s frame give 0.8 of it.
            // The clamp prevents overshooting on long frames. A channel that was never started has
            // speed 0 and leaves its coordinate alone.
            SetAxis(local, axis, now + (rest - now) * engine::Mathf::Clamp01(dt * c.speed * 4));
            object.setLocalPosition(local);
            const float left = rest - Axis(local, axis);
            // The channel counts as at rest within 0.00001 of its rest coordinate.
            if (left * left < 1e-10f) c.active = false;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        ShakeChannel& c = Turn(axis);
        // Read again for each axis, because the previous turn channel may just have changed the
        // rotation.
        const engine::Quaternion current = object.localRotation();
        engine::Vector3 euler = current.eulerAngles();
        if (Swinging(c)) {
            if (c.stepTime >= 1) {
                c.target = NextTarget(c);
                c.stepTime = 0;
            } else {
                SetAxis(euler, axis, c.target);
                // The blend starts from the current rotation, not from one stored at the start of
                // the step, so the fractions compound from frame to frame.
                object.setLocalRotation(
                    engine::Quaternion::Slerp(current, engine::Quaternion::Euler(euler), c.stepTime));
                c.stepTime += dt * c.speed;
            }
            c.factor += dt / c.time;
        } else {
            // The turn channels rest at angle 0 on their axis.
            SetAxis(euler, axis, 0);
            const engine::Quaternion rest = engine::Quaternion::Euler(euler);
            // Unlike the move channels, this return ignores the channel's speed. It also runs for
            // channels that were never started, so a local turn set by other code is pulled back
            // towards 0.
            const engine::Quaternion next = engine::Quaternion::Slerp(current, rest, dt * 14);
            object.setLocalRotation(next);
            if (engine::Quaternion::Dot(next, rest) > 0.999999f) c.active = false;
        }
    }
}

// Stays true after the swings have decayed, until Step has brought the channels back to rest.
bool ShakeChannels::Active() const {
    for (int i = 0; i < 3; ++i)
        if (Move(i).active || Turn(i).active) return true;
    return false;
}

void ShakeChannel::Bind(engine::ClassInfo<ShakeChannel>& c) {
    c.Field("target", &ShakeChannel::target);
    c.Field("stepStart", &ShakeChannel::stepStart);
    c.Field("power", &ShakeChannel::power);
    c.Field("speed", &ShakeChannel::speed);
    c.Field("time", &ShakeChannel::time);
    c.Field("timeStart", &ShakeChannel::timeStart);
    c.Field("factor", &ShakeChannel::factor);
    c.Field("stepTime", &ShakeChannel::stepTime);
    c.Field("active", &ShakeChannel::active);
}

void ShakeChannels::Bind(engine::ClassInfo<ShakeChannels>& c) {
    c.Field("moveX", &ShakeChannels::moveX);
    c.Field("moveY", &ShakeChannels::moveY);
    c.Field("moveZ", &ShakeChannels::moveZ);
    c.Field("rotateX", &ShakeChannels::rotateX);
    c.Field("rotateY", &ShakeChannels::rotateY);
    c.Field("rotateZ", &ShakeChannels::rotateZ);
}
