/*
 * Rests a mark at a random spot on a circle; Initialize must run before SetRandomPosition, as it
 * supplies both mark and radius.
 */
#include "game/weapons/SuperHeadShot/MoveLogic/RandomIdleLogic.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/weapons/SuperHeadShot/SuperHeadShotLogic.h"

ENGINE_REGISTER_CLASS(RandomIdleLogic)

void RandomIdleLogic::Initialize(engine::Transform* objectTransform, float radius, float) {
    _moveObject = objectTransform;
    _radius = radius - SuperHeadShotLogic::kIdleInset;
}

void RandomIdleLogic::SetRandomPosition() {
    engine::Transform* mark = _moveObject.get();
    if (mark == nullptr) return;
    const engine::Vector2 p = engine::Random::insideUnitCircle() * _radius;
    // Only the direction of the random point counts. A point almost at the centre has none, and
    // the mark then goes to (0, 0).
    const engine::Vector2 direction = p.magnitude() < 0.00001f ? engine::Vector2::zero() : p.normalized();
    mark->setLocalPosition({direction.x * _radius, direction.y * _radius, 0});
}

void RandomIdleLogic::Bind(engine::ClassInfo<RandomIdleLogic>& c) { c.Field("_radius", &RandomIdleLogic::_radius); }
