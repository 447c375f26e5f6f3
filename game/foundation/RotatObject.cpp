#include "game/foundation/RotatObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(RotatObject)

void RotatObject::Update() {
    const float sign = directionRotation == DirectionRotation::left ? 1.0f : -1.0f;
    const float angle = sign * _speedRotation * engine::Time::deltaTime() * 60.0f;
    engine::Vector3 turn;
    switch (axis) {
        case Axis::x:
            turn = {angle, 0, 0};
            break;
        case Axis::y:
            turn = {0, angle, 0};
            break;
        case Axis::z:
            turn = {0, 0, angle};
            break;
        default:
            return;
    }
    transform()->Rotate(turn, engine::Space::Self);
}

void RotatObject::Bind(engine::ClassInfo<RotatObject>& c) {
    c.Field("directionRotation", &RotatObject::directionRotation);
    c.Field("_speedRotation", &RotatObject::_speedRotation);
    c.Field("axis", &RotatObject::axis);
}
