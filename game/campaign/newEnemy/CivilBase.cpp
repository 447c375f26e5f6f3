/*
 * Moves a bystander between waypoints in two phases, relaxed and alarmed, with _isAttempt choosing
 * which step Update runs. Walking is steered by destination and top speed: GoTo sets the first,
 * SetSpeed the second, and Arrived tells the steps when to go on. AttemptStart stops the walk and
 * plays the startle, and FearEnd must follow to begin cowering or running. A level pause freezes
 * animation and movement and keeps the current speed in _speedForPausd until it ends.
 */
#include "game/campaign/newEnemy/CivilBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(CivilBase)

namespace {
constexpr float kArrived = 0.7f;  // remaining path distance that counts as arrival
}

void CivilBase::Start() {
    _gc = GameController::gameController;
    if (_gc) _gc->OnAttemptEvent.Add(this, &CivilBase::AttemptStart);
    _anim = GetComponent<engine::Animator>();
    _ai = GetComponent<engine::PathFollower>();
    _se = GetComponent<engine::Seeker>();
    _forSetTarget = GetComponent<engine::DestinationSetter>();
    const bool walker = CivilRelaxType != CivilRelaxTypeEnum::civil_idle;
    // A walker whose list is empty, or whose first point is unset, is treated as standing, so
    // index 0 is not read from an empty list.
    if (walker && !wayPointsRelax.empty() && wayPointsRelax[0]) {
        if (_ai) _ai->maxSpeed = speedRelax;
        GoTo(wayPointsRelax[0].get());
    } else {
        _isIdle = true;
        if (_ai) _ai->maxSpeed = 0;
    }
    // BackToStartHeight returns to this height at waypoints.
    _yStart = transform()->position().y;
}

void CivilBase::Update() {
    if (_isDead) return;
    // Runs ahead of the pause test, because it is also what notices that the pause is over.
    CheckPause();
    if (_pausedEnabled) return;
    if (!_isAttempt)
        RelaxStep();
    else
        AttemptStep();
}

void CivilBase::OnDestroy() {
    // Unsubscribes so that the alarm does not call a destroyed object. AttemptStart may already
    // have done this.
    if (_gc) _gc->OnAttemptEvent.Remove(this, &CivilBase::AttemptStart);
}

void CivilBase::dead() {
    if (_isDead) return;
    _isDead = true;
}

// _isSearche covers the time just after a new destination, when the remaining distance may still
// belong to the old path and would pass as an arrival.
bool CivilBase::Arrived() const { return _ai && _ai->remainingDistance() < kArrived && !_isIdle && !_isSearche; }

void CivilBase::RelaxStep() {
    if (CivilRelaxType == CivilRelaxTypeEnum::civil_idle || !Arrived()) return;
    BackToStartHeight();
    ++wayPointRelaxInner;
    // With three points the index runs 0, 1, 2; arriving at the last one makes it 3, which ends
    // the walk.
    if (wayPointRelaxInner >= static_cast<int>(wayPointsRelax.size())) {
        Stand("idle");
        if (CivilRelaxType == CivilRelaxTypeEnum::civil_walk_loop) {
            wayPointRelaxInner = 0;
            // Stand has set _isIdle, so Arrived stays false during the rest and the coroutine is
            // not started again each frame.
            StartCoroutine(RestThenWalk());
        }
        return;
    }
    GoTo(wayPointsRelax[static_cast<std::size_t>(wayPointRelaxInner)].get());
    SuspendArrival(stayWaitSecond);
}

void CivilBase::AttemptStep() {
    if (CivilAttemptType != CivilAttemptTypeEnum::run || !Arrived()) return;
    BackToStartHeight();
    ++wayPointAttemptInner;
    // The alarm route has no loop: after its last point the civilian stays there in fear.
    if (wayPointAttemptInner >= static_cast<int>(wayPointsAttempt.size())) {
        Stand("fear");
        return;
    }
    GoTo(wayPointsAttempt[static_cast<std::size_t>(wayPointAttemptInner)].get());
    SuspendArrival(stayWaitSecond);
}

void CivilBase::AttemptStart() {
    if (_isAttempt) return;
    if (_gc) _gc->OnAttemptEvent.Remove(this, &CivilBase::AttemptStart);
    if (_anim) _anim->SetTrigger("attempt");
    // Halts the walk so the startle plays on the spot; FearEnd gives the speed back to a runner.
    SetSpeed(0);
    _isAttempt = true;
}

void CivilBase::FearEnd() {
    if (CivilAttemptType == CivilAttemptTypeEnum::idle) {
        if (_ai) _ai->maxSpeed = 0;
        if (_anim) _anim->SetTrigger("fear");
        return;
    }
    // A runner without alarm points stays where it was startled.
    if (wayPointsAttempt.empty()) return;
    wayPointAttemptInner = 0;
    // Needed for someone who was standing before the alarm, as Arrived is false while _isIdle is
    // set and the route would stop at its first point.
    _isIdle = false;
    if (_anim) _anim->SetTrigger("run");
    GoTo(wayPointsAttempt[0].get());
    SetSpeed(speedWhenGoToAttempt);
    SuspendArrival(1);
}

void CivilBase::CheckPause() {
    const bool paused = _gc && _gc->pause;
    // Acts on a change of state alone. Saving again during a pause would overwrite the stored
    // speed with 0.
    if (paused == _pausedEnabled) return;
    _pausedEnabled = paused;
    if (paused) {
        _speedForPausd = _ai ? _ai->maxSpeed : 0;
        if (_anim) _anim->speed = 0;
        if (_ai) _ai->maxSpeed = 0;
    } else {
        if (_anim) _anim->speed = 1;
        if (_ai) _ai->maxSpeed = _speedForPausd;
    }
}

// Example: an alarm during a pause stores 0, so the civilian stays put on resuming instead of
// picking up its old walking speed.
void CivilBase::SetSpeed(float value) {
    // While the level is paused the speed waits in the saved slot.
    if (_pausedEnabled)
        _speedForPausd = value;
    else if (_ai)
        _ai->maxSpeed = value;
}

void CivilBase::Stand(const char* state) {
    _isIdle = true;
    if (_anim) _anim->Play(state);
    SetSpeed(0);
}

void CivilBase::GoTo(engine::GameObject* point) {
    // An unset point leaves the current destination in place.
    if (point == nullptr || !_forSetTarget) return;
    _forSetTarget->target = point->transform();
    // The new target has to be applied before the search, so that the path leads to it.
    _forSetTarget->Apply();
    if (_ai) _ai->SearchPath();
}

void CivilBase::SuspendArrival(float seconds) {
    _isSearche = true;
    StartCoroutine(ClearSearchAfter(seconds));
}

// Removes height gained or lost along the path; x and z stay as they are.
void CivilBase::BackToStartHeight() {
    engine::Vector3 position = transform()->position();
    position.y = _yStart;
    transform()->setPosition(position);
}

engine::Routine CivilBase::ClearSearchAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _isSearche = false;
}

engine::Routine CivilBase::RestThenWalk() {
    co_await engine::WaitForSeconds(stayWaitSecond);
    // Things may have changed during the rest: after an alarm, going on would send a startled
    // civilian back to its relaxed walk.
    if (_isDead || !_ai || _isAttempt) co_return;
    SetSpeed(speedRelax);
    _isIdle = false;
    if (_anim) _anim->Play("Walk");
    // The loop returns to point 0, matching the index that RelaxStep reset before the rest.
    if (!wayPointsRelax.empty()) GoTo(wayPointsRelax[0].get());
    SuspendArrival(stayWaitSecond);
}

void CivilBase::Bind(engine::ClassInfo<CivilBase>& c) {
    c.Field("CivilRelaxType", &CivilBase::CivilRelaxType);
    c.Field("CivilAttemptType", &CivilBase::CivilAttemptType);
    c.Field("IdleType", &CivilBase::IdleType);
    c.Field("speedRelax", &CivilBase::speedRelax);
    c.Field("stayWaitSecond", &CivilBase::stayWaitSecond);
    c.Field("wayPointsRelax", &CivilBase::wayPointsRelax);
    c.Field("speedWhenGoToAttempt", &CivilBase::speedWhenGoToAttempt);
    c.Field("wayPointsAttempt", &CivilBase::wayPointsAttempt);
    c.Method("AttemptStart", &CivilBase::AttemptStart);
    // Registered by name so that the animation event at the end of the startle can reach it.
    c.Method("FearEnd", &CivilBase::FearEnd);
}
