#pragma once
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/weapons/Weapon/IWeapon.h"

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
    /// Shows or hides the hero's figure (hidden while a mounted weapon aims).
    static void HeroMesh(bool shown);

    /// The swing from rest into aim of a mounted weapon `W` (the gatling, the cannon): its parts
    /// turn toward the camera (`camera` names W's camera transform), the hands come in at
    /// `times.handsStartTime`, the figure hides past `times.hideMesh`, and it fires at the end.
    template <class W>
    static engine::Sequence::SequencePtr SwingIn(W* weapon, engine::Ref<engine::Transform> W::*camera) {
        auto handsTimer = std::make_shared<float>(0);
        auto handsIn = std::make_shared<bool>(false);
        auto bodyShown = std::make_shared<bool>(true);
        const engine::Ref<W> self(weapon);
        auto toCamera = [self, camera] {
            W* w = self.get();
            return w != nullptr && (w->*camera) ? (w->*camera)->rotation() : engine::Quaternion::identity();
        };
        return SwingSplit(
            weapon->parts.main, weapon->parts.top, toCamera, toCamera, weapon->times.gunMoveTime,
            [self, handsTimer, handsIn, bodyShown](float t) {
                W* w = self.get();
                if (w == nullptr) return;
                *handsTimer += engine::Time::deltaTime();
                if (!*handsIn && *handsTimer >= w->times.handsStartTime) {
                    *handsIn = true;
                    if (w->animator) w->animator->SetTrigger("in");
                }
                if (*bodyShown && t > w->times.hideMesh) {
                    *bodyShown = false;
                    HeroMesh(false);
                }
            },
            [self] {
                if (W* w = self.get()) w->gunState = IWeapon::GunStates::Fire;
            });
    }

    /// The swing back to rest of a mounted weapon `W`: its parts turn to their rest rotations
    /// (`startRotMain`, `startRotTop`) and the figure shows again past `times.showMesh`.
    template <class W>
    static engine::Sequence::SequencePtr SwingOut(W* weapon) {
        auto bodyShown = std::make_shared<bool>(false);
        const engine::Ref<W> self(weapon);
        return SwingSplit(
            weapon->parts.main, weapon->parts.top,
            [self] { return self ? self->startRotMain : engine::Quaternion::identity(); },
            [self] { return self ? self->startRotTop : engine::Quaternion::identity(); }, weapon->times.gunMoveTime,
            [self, bodyShown](float t) {
                if (self && !*bodyShown && t > self->times.showMesh) {
                    *bodyShown = true;
                    HeroMesh(true);
                }
            });
    }
};
