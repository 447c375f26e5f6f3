#include "game/campaign/Shake/ObjectShaker.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(ObjectShaker)

void ObjectShaker::Awake() { startPos = transform()->localPosition(); }

void ObjectShaker::Update() {}

void ObjectShaker::Shake(ShakeType) {}

void ObjectShaker::Bind(engine::ClassInfo<ObjectShaker>& c) {
    c.Field("startPos", &ObjectShaker::startPos);
    c.Field("channels", &ObjectShaker::channels);
}
