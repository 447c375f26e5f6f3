#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "game/weapons/Weapon/IWeapon.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

/// The dual revolvers of Pistol levels: they ride on the camera, come up while the finger is
/// down and fire when their "Shoot" animation calls ShootRight/ShootLeft; after the last bullet
/// they go down for a reload of 1.5 s of game time.
class PistolsWeapon : public engine::Component, public IWeapon {
public:
    /// Which trigger was last sent to the animator.
    enum class PistolAnimStates : std::int32_t { idle = 0, fire = 1 };

    /// Timings (editor values): seconds, or fractions of a swing.
    struct Times {
        float gunMoveTime = 0.3f;    ///< Seconds of a swing.
        float handsShowTime = 0.3f;  ///< Fraction of the swing into aim at which parts.hand shows.
        float handsHideTime = 0.7f;  ///< Fraction of the return at which parts.hand hides.
        float handPause = 0.1f;      ///< Seconds before the return swing.
        float hideMesh = 0.6f;       ///< Fraction of the swing after which the hero's body hides.
        float showMesh = 0.4f;       ///< Fraction of the return after which it shows again.
        static void Bind(engine::ClassInfo<Times>& c);
    };
    /// The parts (editor references).
    struct Parts {
        engine::Ref<engine::Transform> main;                     ///< Pivot, turned with its full rotation.
        engine::Ref<engine::GameObject> hand;                    ///< Shown while the revolvers are up.
        std::vector<engine::Ref<engine::Transform>> shootPoint;  ///< Muzzles: 0 right, 1 left.
        engine::Ref<engine::Transform> camStartPoint;            ///< The camera's reference at rest.
        engine::Ref<engine::Transform> camEndPoint;              ///< The camera's reference when aiming.
        static void Bind(engine::ClassInfo<Parts>& c);
    };

    static constexpr float kReloadSeconds = 1.5f;  ///< Game seconds of a reload.

    engine::Ref<engine::Transform> mainCamera;          ///< The main camera's transform, taken at start.
    GunStates gunState = GunStates::Idle;               ///< Current state.
    int bullets = 6;                                    ///< Magazine size.
    float weight = 14;                                  ///< Speed factor of the tracking.
    float fireDelay = 0.5f;                             ///< Never read by the revolvers.
    float shotRndAngle = 1;                             ///< Spread bound, degrees.
    engine::Sequence::SequencePtr gunRotToCamSequence;  ///< The running swing.
    Times times;
    Parts parts;
    engine::Quaternion startRotMain;                            ///< Rest rotation of parts.main.
    engine::Quaternion startRotTop;                             ///< Never set or read.
    engine::Ref<engine::Animator> animator;                     ///< First animator among the children.
    bool returnHand = false;                                    ///< Set at each swing, never read.
    float lastFireTime = 0;                                     ///< Game time of the last shot.
    int currentBullets = 0;                                     ///< Bullets left (below 0 after late shot events).
    PistolAnimStates pistolAnimState = PistolAnimStates::idle;  ///< Last trigger sent.
    engine::Ref<engine::AudioSource> reloadSound;               ///< The looping reload sound.
    engine::Ref<engine::GameObject> _bulletEffect;              ///< The shot's impact effect awaiting blood.

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ChangeGunState(GunStates state) override;
    /// The interface's fire: nothing (the revolvers fire from their animation).
    void Fire() override {}
    /// One shot of revolver `shootOrder` (0 right, 1 left).
    void Fire(int shootOrder);
    void Reload();
    void ReloadAnimEnd();

    static void Bind(engine::ClassInfo<PistolsWeapon>& c);

private:
    void ToAimSwing();
    engine::Routine ReturnToRest(int token);
    int _swingToken = 0;  // a newer aim or return cancels a pending return
};
