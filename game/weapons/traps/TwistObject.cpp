/*
 * Turns its object by one signed step each Update, about one of its own axes.
 */
#include "game/weapons/traps/TwistObject.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(TwistObject)

void TwistObject::Update() {
    // With `_speedRotation` 20, left gives 20 and right gives -20; `speed` is overwritten every
    // frame, so a value set from outside does not last.
    speed = directionRotation == DirectionRotation::left ? _speedRotation : -_speedRotation;
    const engine::Vector3 about = axis == Axis::x   ? engine::Vector3::right()
                                  : axis == Axis::z ? engine::Vector3::forward()
                                                    : engine::Vector3::up();
    transform()->Rotate(about, speed, engine::Space::Self);
}

void TwistObject::Bind(engine::ClassInfo<TwistObject>& c) {
    c.Field("directionRotation", &TwistObject::directionRotation);
    c.Field("_speedRotation", &TwistObject::_speedRotation);
    c.Field("axis", &TwistObject::axis);
    c.Field("speed", &TwistObject::speed);
}
