/*
 * Undoes a scale pop by a fixed step per frame, not per second, so its length follows the frame
 * rate; x alone decides when it stops.
 */
#include "game/UI/MoneyUISetTextAndScale.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(MoneyUISetTextAndScale)

void MoneyUISetTextAndScale::Update() {
    engine::Transform* t = transform();
    engine::Vector3 scale = t->localScale();
    if (scale.x <= 1) return;
    t->setLocalScale({scale.x - _speed, scale.y - _speed, scale.z - _speed});
}

void MoneyUISetTextAndScale::Bind(engine::ClassInfo<MoneyUISetTextAndScale>& c) {
    c.Field("_speed", &MoneyUISetTextAndScale::_speed);
}
