#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "game/weapons/Weapon/IWeapon.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

/// The mounted gatling of Gatling levels: it swings into the camera's aim while the finger is
/// down, tracks the camera and fires every `fireDelay` seconds; its crank and barrels spin up
/// while it fires and the crank runs on to its rest sector after a return.
class GatlingWeapon : public engine::Component, public IWeapon {
public:
    /// Timings of the swing (editor values).
    struct Times {
        float gunMoveTime = 0.5f;     ///< Seconds of a swing.
        float handsStartTime = 0.2f;  ///< Seconds into the swing at which the hands take hold ("in").
        float hideMesh = 0.6f;        ///< Fraction of the swing after which the hero's body hides.
        float showMesh = 0.4f;        ///< Fraction of the return after which it shows again.
        float handWait = 0.3f;        ///< Seconds between the start of the return and its swing.
        static void Bind(engine::ClassInfo<Times>& c);
    };
    /// The moving parts (editor references).
    struct Parts {
        engine::Ref<engine::Transform> main;           ///< The base, yaw only.
        engine::Ref<engine::Transform> top;            ///< The gun body, pitched.
        engine::Ref<engine::Transform> rotHand;        ///< The crank, about its local x.
        engine::Ref<engine::Transform> barrel;         ///< The barrel cluster, about its local z.
        engine::Ref<engine::ParticleSystem> firVFX;    ///< Muzzle flash.
        engine::Ref<engine::Transform> hand;           ///< Kept level, facing the body's heading + 180°.
        engine::Ref<engine::Transform> shootPoint;     ///< The muzzle.
        engine::Ref<engine::Transform> camStartPoint;  ///< The camera's reference at rest.
        engine::Ref<engine::Transform> camEndPoint;    ///< The camera's reference when aiming.
        static void Bind(engine::ClassInfo<Parts>& c);
    };

    engine::Ref<engine::Transform> mainCamera;          ///< The main camera's transform, taken at start.
    GunStates gunState = GunStates::Idle;               ///< Current state.
    engine::Ref<engine::Transform> weaponContainer;     ///< Editor value, never read.
    float weight = 14;                                  ///< Speed factor of the tracking.
    float handSpeed = 1;                                ///< Top crank speed, degrees per frame.
    float currentHandSpeed = 0;                         ///< Current crank speed, degrees per frame.
    float currentBarrelSpeed = 0;                       ///< Current barrel speed, degrees per frame.
    float barrelsSpeed = 1;                             ///< Top barrel speed, degrees per frame.
    float fireDelay = 0.5f;                             ///< Seconds between two shots.
    float shotRndAngle = 1;                             ///< Spread bound, degrees.
    engine::Sequence::SequencePtr gunRotToCamSequence;  ///< The running swing.
    Times times;
    Parts parts;
    engine::Quaternion startRotMain;                ///< Rest rotation of parts.main.
    engine::Quaternion startRotTop;                 ///< Rest rotation of parts.top.
    engine::Ref<engine::Animator> animator;         ///< Plays the hands' "in" and "out".
    bool returnHand = false;                        ///< The crank runs on to its rest sector.
    float lastFireTime = 0;                         ///< Game time of the last shot.
    engine::Ref<engine::GameObject> _bulletEffect;  ///< The shot's impact effect awaiting blood.

    void Start() override;
    void Update() override;

    void ChangeGunState(GunStates state) override;
    void Fire() override;
    /// Animation event target; does nothing.
    void ReloadAnimEnd() {}

    static void Bind(engine::ClassInfo<GatlingWeapon>& c);

private:
    void ToAimSwing();
    engine::Routine ReturnToRest(int token);
    void Spin();
    int _swingToken = 0;  // a newer aim cancels a pending return
};
