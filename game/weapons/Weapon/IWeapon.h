#pragma once
#include <cstdint>

/// The gun levels' mounted weapon (gatling, cannon, dual revolvers), as the campaign hero and
/// camera drive it. A weapon component derives from this interface as well; the hero finds it
/// among the descendants of its parent.
class IWeapon {
public:
    /// The weapon's state (its `gunState`).
    enum class GunStates : std::int32_t {
        Idle = 0,    ///< At rest; the initial state.
        ToAim = 1,   ///< Swinging toward the camera's aim; ends in Fire.
        Fire = 2,    ///< Aimed: follows the camera and fires.
        ToIdle = 3,  ///< Returning to rest; the weapon sends the camera back to cover.
        Reload = 4,  ///< Reloading (dual revolvers only).
    };

    virtual ~IWeapon() = default;
    /// Moves the weapon to `state` (the hero sends ToAim on the aim and ToIdle on the drop).
    virtual void ChangeGunState(GunStates state) = 0;
    /// One shot: the cannon fires a ball when aimed and its delay has passed; the others fire by themselves.
    virtual void Fire() = 0;
};
