/*
 * Interpolates a 3D vector on the base class's clock and leaves the result in vector3Results. Both
 * Begin forms restart the leg, or mirror it when a SingleAndSwitch play is under way.
 */
#include "game/UI/tweens/TweenVector.h"

#include <utility>

#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(TweenVector)

void TweenVector::Update() {
    TweenBase::Update();
    if (isPlaying && delayOver) vector3Results = startingVector + (endVector - startingVector) * Weight();
}

void TweenVector::Begin() {
    if (isPlaying && myTweenType == playStyles::SingleAndSwitch) {
        // Taken before Reverse overwrites percentComplete, so the log can show both figures.
        const float was = percentComplete;
        Reverse();
        engine::Log::Info("I was " + std::to_string(was * 100) + "% complete. After switching I will be " +
                          std::to_string(percentComplete * 100) + " % complete");
    } else {
        Reset();
    }
    isPlaying = true;
}

void TweenVector::Begin(engine::Vector3 start, engine::Vector3 end) {
    if (isPlaying && myTweenType == playStyles::SingleAndSwitch) {
        // Mirrors the progress without swapping the ends, since the caller supplies both: at 30%
        // of a 1 s leg the timer goes to 0.7 s.
        percentComplete = std::abs(percentComplete - 1);
        timer = totalTime * percentComplete;
    } else {
        Reset();
    }
    startingVector = start;
    endVector = end;
    isPlaying = true;
}

void TweenVector::SwitchTargets() { std::swap(startingVector, endVector); }

void TweenVector::Completed() {
    TweenBase::Completed();
    // Lands on the exact end, because the last Update before it may have stopped short.
    vector3Results = endVector;
}

void TweenVector::Bind(engine::ClassInfo<TweenVector>& c) {
    c.Base<TweenBase>();
    c.Field("startingVector", &TweenVector::startingVector);
    c.Field("endVector", &TweenVector::endVector);
}
