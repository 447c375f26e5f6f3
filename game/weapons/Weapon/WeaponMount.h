#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

/// What the gatling, the cannon and the dual revolvers share of their mount: the camera-angle
/// corrections into aim and back to cover, the swing tween, and the tracking of the camera.
class WeaponMount {
public:
    /// (pitch, yaw, 0) degrees from `reference`'s forward to the aim point: the main camera's
    /// position plus its forward times the level's `enemyMidleDistance`.
    static engine::Vector3 AimAngles(const engine::Transform& reference);
    /// Into aim: tweens the sniper camera's extra aim angle from zero to AimAngles over 0.3 s.
    static void ChangeCamAngle(const engine::Transform* reference);
    /// Back to cover: hands AimAngles of `reference` to the sniper camera's AddToLerpOperator.
    static void ChangeCamAngle2(const engine::Transform* reference);
    /// A linear 0..1 swing of `seconds` calling `step` with t; `done` when it completes.
    static engine::Sequence::SequencePtr Swing(float seconds, std::function<void(float)> step,
                                               std::function<void()> done = {});
    /// A split swing (`main` yaw, `top` pitch) from their current rotations to `toMain`/`toTop`
    /// (read each step), with `extra` called with t after each step.
    static engine::Sequence::SequencePtr SwingSplit(engine::Ref<engine::Transform> main,
                                                    engine::Ref<engine::Transform> top,
                                                    std::function<engine::Quaternion()> toMain,
                                                    std::function<engine::Quaternion()> toTop, float seconds,
                                                    std::function<void(float)> extra, std::function<void()> done = {});
    /// `main` := yaw of `mainRotation` only; `top` := (pitch of `topRotation`, that yaw, 0).
    static void ApplySplit(engine::Transform& main, engine::Transform& top, engine::Quaternion mainRotation,
                           engine::Quaternion topRotation);
    /// One tracking step of a part toward the camera's rotation: a slerp by frame time × `weight`
    /// × max(angle / 5, 1).
    static engine::Quaternion Track(const engine::Transform& part, const engine::Transform& camera, float weight);
    /// Angle in degrees normalised to -180..180.
    static float Signed(float degrees);
};
