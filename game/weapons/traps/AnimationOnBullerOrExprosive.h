#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/weapons/traps/TrapsActivation.h"

namespace engine {
class Animator;
}

/// A prop that plays a damage animation when shot or blasted. Its animator's controller has the
/// states "Idle", "Damage" and "Action", the trigger "damageStart" and the integer "repeatCount";
/// with `_countRepeat` above 0 the prop counts its action cycles down (at 90 % of each) and, at
/// the cycle after the count reached 0, lets the controller go back to "Idle".
class AnimationOnBullerOrExprosive : public TrapsActivation {
public:
    std::vector<TrapsActivationTypeEnum> _activateOnType;  ///< Causes that set it off.
    bool _waitEndAnimation = true;      ///< Activations are ignored while "Damage" plays (false: it restarts).
    int _countRepeat = -1;              ///< Written to "repeatCount"; 0 writes nothing; negative counts nothing.
    bool _startRandomAnimIdle = false;  ///< "Idle" starts at a random point of its cycle.
    engine::Ref<engine::Animator> _anim;
    bool _doubleActivationFix = false;  ///< Set off in this frame.
    bool _isPlaying = false;            ///< The action cycles are being counted.
    bool _waitNewCircleAnim = false;    ///< A repeat was counted; waiting for the cycle to restart.
    int _currCountRepeat = 0;           ///< Repeats left.

    void Awake() override;
    void Update() override;

    void ActivateTrap(TrapsActivationTypeEnum typeActive) override;
    /// True while "Damage" plays and activations wait for its end; restarts "Damage" otherwise.
    bool WaitEndAnimation();
    void CheckPlayigCount();

    static void Bind(engine::ClassInfo<AnimationOnBullerOrExprosive>& c);

    /// Share of an action cycle at which a repeat is counted.
    static constexpr float kCountAt = 0.9f;
};
