/*
 * Makes a mark hop between points of a circle in an endless coroutine of pauses and jumps.
 * Initialize places the mark and SetParams sets the timing, but the cycle itself is started by
 * OnEnable, and StartJumpCycle or JumpNow replaces the one that runs. JumpCycle sets the pace: it
 * waits, has Jump build a tween sequence and then waits for that sequence to end. Sequences carry
 * the mark as their id, which ties them to it for clean-up.
 */
#include "game/weapons/SuperHeadShot/MoveLogic/TweenLogicMove.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_CLASS(TweenLogicMove)

using engine::Ease;
using engine::Tweens;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRise = 0.3f;  // share of a pulse spent growing

}  // namespace

void TweenLogicMove::OnEnable() { StartJumpCycle(); }

void TweenLogicMove::OnDestroy() { KillTweens(); }

void TweenLogicMove::KillTweens() {
    if (_currentTween) _currentTween->Kill();
    _currentTween.reset();
    // The pulse played during a pause is not held in _currentTween, so it is stopped through the
    // mark.
    if (engine::Transform* mark = _moveObject.get()) Tweens::Kill(mark);
}

void TweenLogicMove::Initialize(engine::Transform* objectTransform, float radius, float) {
    _moveObject = objectTransform;
    _circleRadius = radius;
    _centerPos = engine::Vector2::zero();
    const float angle = engine::Random::Range(0.0f, 2 * kPi);
    const engine::Vector2 at{std::cos(angle) * radius, std::sin(angle) * radius};
    if (objectTransform != nullptr) objectTransform->setLocalPosition({at.x, at.y, 0});
    _previousTarget = at;
}

void TweenLogicMove::SetParams(float waitTime, float jumpDuration, Ease ease, bool randomizeWaitTime, float minWaitTime,
                               float maxWaitTime, bool useScalePulse, float pulseScale, bool useRotation) {
    _waitTime = waitTime;
    _jumpDuration = jumpDuration;
    _jumpEase = ease;
    _randomizeWaitTime = randomizeWaitTime;
    _minWaitTime = minWaitTime;
    _maxWaitTime = maxWaitTime;
    _useScalePulse = useScalePulse;
    _pulseScale = pulseScale;
    _useRotation = useRotation;
}

void TweenLogicMove::StartJumpCycle() {
    // Nothing starts on an inactive object; OnEnable starts the cycle once it is active.
    if (!gameObject()->activeInHierarchy()) return;
    // The old coroutine is stopped first, or two cycles would drive the same mark.
    if (_jumpRoutine) StopCoroutine(_jumpRoutine);
    _jumpRoutine = StartCoroutine(JumpCycle(false));
}

// Skips only the first pause; after that jump the normal rhythm goes on.
void TweenLogicMove::JumpNow() {
    if (!gameObject()->activeInHierarchy()) return;
    if (_jumpRoutine) StopCoroutine(_jumpRoutine);
    _jumpRoutine = StartCoroutine(JumpCycle(true));
}

// Growing and shrinking together fill exactly the given time: for 1 second, 0.3 up and 0.7 down,
// so the mark is back at scale 1 as the pause ends.
engine::Tween::Ptr TweenLogicMove::Pulse(float seconds) {
    engine::Transform* mark = _moveObject.get();
    auto pulse = Tweens::NewSequence();
    pulse->Append(Tweens::Scale(mark, _pulseScale, seconds * kRise)->SetEase(Ease::OutQuad));
    pulse->Append(Tweens::Scale(mark, 1, seconds * (1 - kRise))->SetEase(Ease::InQuad));
    pulse->SetId(mark);
    return pulse;
}

engine::Routine TweenLogicMove::JumpCycle(bool jumpFirst) {
    for (;;) {
        if (!jumpFirst) {
            // Read anew for each pause, so values from SetParams count from the next one.
            const float pause = _randomizeWaitTime ? engine::Random::Range(_minWaitTime, _maxWaitTime) : _waitTime;
            // The very first pause runs before the set-up gave a mark: nothing to pulse then.
            if (_useScalePulse && _moveObject) Pulse(pause);
            co_await engine::WaitForSeconds(pause);
        }
        jumpFirst = false;
        Jump();
        // With no mark, Jump builds no tween, and waiting a frame keeps the loop yielding.
        if (!_currentTween)
            co_await engine::NextFrame{};
        else
            co_await _currentTween->WaitForCompletion();
    }
}

void TweenLogicMove::Jump() {
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    const engine::Vector3 now = mark->localPosition();
    _previousTarget = {now.x, now.y};
    // The jump goes a half or a quarter turn on, give or take 45 degrees. From angle 0 that means
    // 135 to 225 or 45 to 135, so the mark does not land close to where it was.
    const float across = engine::Random::value() > 0.5f ? kPi : kPi / 2;
    const float angle =
        std::fmod(std::atan2(now.y, now.x) + across + engine::Random::Range(-kPi / 4, kPi / 4), 2 * kPi);
    _currentTarget = {std::cos(angle) * _circleRadius, std::sin(angle) * _circleRadius};

    // JumpNow can cut in during a jump; the former sequence is ended so that two do not pull at
    // the mark.
    if (_currentTween) _currentTween->Kill();
    auto jump = Tweens::NewSequence();
    jump->Append(Tweens::LocalMove(mark, {_currentTarget.x, _currentTarget.y, 0}, _jumpDuration)->SetEase(_jumpEase));
    if (_useRotation) {
        const float spin = engine::Random::value() > 0.5f ? 360.0f : -360.0f;
        // Adding a full turn along the local axis spins the mark and leaves it facing as before.
        jump->Join(Tweens::LocalRotate(mark, {0, 0, spin}, _jumpDuration, engine::RotateMode::LocalAxisAdd)
                       ->SetEase(_jumpEase));
    }
    if (_useScalePulse) {
        // Insert uses times from the start of the sequence, so the scaling runs beside the move.
        // For a jump of 1 second the mark grows until 0.3 and shrinks until 1.
        jump->Insert(0, Tweens::Scale(mark, _pulseScale, _jumpDuration * kRise)->SetEase(Ease::OutQuad));
        jump->Insert(_jumpDuration * kRise, Tweens::Scale(mark, 1, _jumpDuration * (1 - kRise))->SetEase(Ease::InQuad));
    }
    jump->SetId(mark);
    _currentTween = jump;
}

// The mark, radius and targets are not registered, because Initialize and Jump set them at run
// time.
void TweenLogicMove::Bind(engine::ClassInfo<TweenLogicMove>& c) {
    c.Field("_waitTime", &TweenLogicMove::_waitTime);
    c.Field("_jumpDuration", &TweenLogicMove::_jumpDuration);
    c.Field("_jumpEase", &TweenLogicMove::_jumpEase);
    c.Field("_randomizeWaitTime", &TweenLogicMove::_randomizeWaitTime);
    c.Field("_minWaitTime", &TweenLogicMove::_minWaitTime);
    c.Field("_maxWaitTime", &TweenLogicMove::_maxWaitTime);
    c.Field("_useScalePulse", &TweenLogicMove::_useScalePulse);
    c.Field("_useRotation", &TweenLogicMove::_useRotation);
    c.Field("_pulseScale", &TweenLogicMove::_pulseScale);
    c.Method("JumpNow", &TweenLogicMove::JumpNow);
    c.Method("StartJumpCycle", &TweenLogicMove::StartJumpCycle);
}
