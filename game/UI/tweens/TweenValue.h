#pragma once
#include "engine/core/ClassInfo.h"
#include "game/UI/tweens/TweenBase.h"

/// A number from `startValue` to `endValue`; read it with getValueResults().
class TweenValue : public TweenBase {
public:
    float startValue = 1;
    float endValue = 0;
    float value = 0;  ///< The current result.

    void Update() override;
    void Begin() override;
    /// Sets both ends and plays (the timer is not touched).
    void Begin(float start, float end);
    void SwitchTargets() override;
    void Completed() override;
    float getValueResults() const { return value; }

    static void Bind(engine::ClassInfo<TweenValue>& c);
};
