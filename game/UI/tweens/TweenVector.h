#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/math/Vector3.h"
#include "game/UI/tweens/TweenBase.h"

/// A 3D vector from `startingVector` to `endVector`; read it with getVector3Results().
class TweenVector : public TweenBase {
public:
    engine::Vector3 startingVector;
    engine::Vector3 endVector;
    engine::Vector3 vector3Results;  ///< The current result.

    void Update() override;
    void Begin() override;
    /// Restarts (or mirrors a playing SingleAndSwitch), sets both ends and plays.
    void Begin(engine::Vector3 start, engine::Vector3 end);
    void SwitchTargets() override;
    void Completed() override;
    engine::Vector3 getVector3Results() const { return vector3Results; }

    static void Bind(engine::ClassInfo<TweenVector>& c);
};
