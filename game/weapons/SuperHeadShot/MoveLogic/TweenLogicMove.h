#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Easing.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/weapons/SuperHeadShot/MoveLogic/IMovementStrategy.h"

/// The jumping mark: pauses, then jumps across the circle of radius R (half a turn, or a quarter,
/// give or take 45 degrees) with an eased move, a spin and a scale pulse; over and over. The
/// cycle starts as soon as the mover is enabled, before its set-up: the first pause is a random
/// 0.5 to 2 s, without a pulse as there is no mark to scale yet.
class TweenLogicMove : public engine::Component, public IMovementStrategy {
public:
    float _waitTime = 1;         ///< The pause without randomising, seconds.
    float _jumpDuration = 0.5f;  ///< Seconds.
    engine::Ease _jumpEase = engine::Ease::OutQuad;
    bool _randomizeWaitTime = true;  ///< Pause drawn from _minWaitTime to _maxWaitTime.
    float _minWaitTime = 0.5f;
    float _maxWaitTime = 2;
    bool _useScalePulse = true;
    bool _useRotation = true;
    float _pulseScale = 1.2f;
    float _circleRadius = 0;  ///< R.
    engine::Ref<engine::Transform> _moveObject;
    engine::Vector2 _centerPos;
    engine::Tween::Ptr _currentTween;  ///< The running jump.
    engine::Coroutine _jumpRoutine;    ///< The running cycle.
    engine::Vector2 _currentTarget;
    engine::Vector2 _previousTarget;

    void OnEnable() override;
    void OnDestroy() override;

    /// Takes the mark and R (the speed is not used) and puts the mark on the circle at a random angle.
    void Initialize(engine::Transform* objectTransform, float radius, float speed) override;
    void UpdateMovement() override {}
    void SetParams(float waitTime, float jumpDuration, engine::Ease ease, bool randomizeWaitTime, float minWaitTime,
                   float maxWaitTime, bool useScalePulse, float pulseScale, bool useRotation);
    /// Restarts the cycle at once with a jump.
    void JumpNow();
    /// (Re)starts the cycle with a pause, while the object is active.
    void StartJumpCycle();

    static void Bind(engine::ClassInfo<TweenLogicMove>& c);

private:
    engine::Routine JumpCycle(bool jumpFirst);
    engine::Tween::Ptr Pulse(float seconds);
    void Jump();
    void KillTweens();
};
