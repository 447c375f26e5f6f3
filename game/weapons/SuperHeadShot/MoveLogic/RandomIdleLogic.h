#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weapons/SuperHeadShot/MoveLogic/IMovementStrategy.h"

/// The still mark: put once at a random point of the circle 0.35 inside R, and left there.
class RandomIdleLogic : public engine::Component, public IMovementStrategy {
public:
    engine::Ref<engine::Transform> _moveObject;
    float _radius = 0;  ///< R − 0.35: the circle the mark rests on.

    void Initialize(engine::Transform* objectTransform, float radius, float speed) override;
    void UpdateMovement() override {}
    /// Puts the mark at a random point of the circle of radius `_radius`.
    void SetRandomPosition();

    static void Bind(engine::ClassInfo<RandomIdleLogic>& c);
};
