#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "game/weapons/Weapon/IWeapon.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

/// The cannon of Cannon levels: it swings into the camera's aim while the finger is down and
/// fires one ball (CannonBullet) at each lift of the finger, at most once per `fireDelay`.
class CannonWeapon : public engine::Component, public IWeapon {
public:
    /// Timings of the swing (editor values), as the gatling's without its hand wait.
    struct Times {
        float gunMoveTime = 0.5f;     ///< Seconds of a swing.
        float handsStartTime = 0.2f;  ///< Seconds into the swing at which "in" plays.
        float hideMesh = 0.6f;        ///< Fraction of the swing after which the hero's body hides.
        float showMesh = 0.4f;        ///< Fraction of the return after which it shows again.
        static void Bind(engine::ClassInfo<Times>& c);
    };
    /// The moving parts (editor references).
    struct Parts {
        engine::Ref<engine::Transform> main;           ///< The base, yaw only.
        engine::Ref<engine::Transform> top;            ///< The barrel, pitched.
        engine::Ref<engine::ParticleSystem> firVFX;    ///< Muzzle flash.
        engine::Ref<engine::Transform> shootPoint;     ///< The muzzle.
        engine::Ref<engine::Transform> camStartPoint;  ///< The camera's reference at rest.
        engine::Ref<engine::GameObject> bulletVFX;     ///< The ball template (with CannonBullet).
        static void Bind(engine::ClassInfo<Parts>& c);
    };

    engine::Ref<engine::Transform> mainCameraTr;        ///< The main camera's transform, taken at start.
    engine::Ref<engine::Camera> mainCamera;             ///< The main camera, taken at start.
    GunStates gunState = GunStates::Idle;               ///< Current state.
    engine::Ref<engine::Transform> weaponContainer;     ///< Editor value, never read.
    float weight = 14;                                  ///< Speed factor of the tracking.
    float fireDelay = 0.5f;                             ///< Least seconds between two shots.
    int bullets = 4;                                    ///< Copied to currentBullets at start.
    float shotRndAngle = 1;                             ///< Spread bound, degrees.
    float fovChange = 1;                                ///< Field-of-view increase of the kick, degrees.
    float fovChangeTime = 0.1f;                         ///< Seconds of each half of the kick.
    engine::Sequence::SequencePtr gunRotToCamSequence;  ///< The running swing.
    Times times;
    Parts parts;
    engine::Quaternion startRotMain;                  ///< Rest rotation of parts.main.
    engine::Quaternion startRotTop;                   ///< Rest rotation of parts.top.
    engine::Ref<engine::Animator> animator;           ///< Plays "in" and "out".
    float lastFireTime = 0;                           ///< Game time of the last shot.
    int currentBullets = 0;                           ///< Never read: the cannon has no magazine.
    engine::Sequence::SequencePtr fovChangeSequence;  ///< The running firing kick.

    void Start() override;
    void Update() override;

    void ChangeGunState(GunStates state) override;
    void Fire() override;

    static void Bind(engine::ClassInfo<CannonWeapon>& c);

private:
    void ToAimSwing();
    engine::Routine ReturnToRest(int token);
    int _swingToken = 0;  // a newer aim cancels a pending return
};
