#include "game/campaign/Shake/CamShake.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(CamShake)

void CamShake::Awake() { Instance = this; }

void CamShake::Update() {}

void CamShake::Shake(ShakeType, bool, engine::Vector3) {}

void CamShake::Vibrate() {}

void CamShake::ResetShakeObjectPosition() {}

void CamShake::TestShake() {}

const CamShake::ShakeTemplates* CamShake::FindTemplate(ShakeType type) const {
    if (type == ShakeType::empty) return nullptr;
    for (const ShakeTemplates& t : shakeTemplates)
        if (ShakeTemplateNameMatches(t.name, type)) return &t;
    return nullptr;
}

engine::Transform* CamShake::ShakeTransform() const {
    engine::GameObject* object = shakeObject ? shakeObject.get() : gameObject();
    return object->transform();
}

void CamShake::ShakeTemplates::Bind(engine::ClassInfo<ShakeTemplates>& c) {
    c.Field("name", &ShakeTemplates::name);
    c.Field("power", &ShakeTemplates::power);
    c.Field("speed", &ShakeTemplates::speed);
    c.Field("time", &ShakeTemplates::time);
    c.Field("powerRot", &ShakeTemplates::powerRot);
    c.Field("speedRot", &ShakeTemplates::speedRot);
    c.Field("timeRot", &ShakeTemplates::timeRot);
    c.Field("useDistance", &ShakeTemplates::useDistance);
    c.Field("maxDistance", &ShakeTemplates::maxDistance);
}

void CamShake::Bind(engine::ClassInfo<CamShake>& c) {
    c.Field("shakeObject", &CamShake::shakeObject);
    c.Field("startPos", &CamShake::startPos);
    c.Field("channels", &CamShake::channels);
    c.Field("shakeTemplates", &CamShake::shakeTemplates);
    c.Field("shakeTypeTest", &CamShake::shakeTypeTest);
    c.Field("power", &CamShake::power);
    c.Field("speed", &CamShake::speed);
    c.Field("time", &CamShake::time);
    c.Field("powerRot", &CamShake::powerRot);
    c.Field("speedRot", &CamShake::speedRot);
    c.Field("timeRot", &CamShake::timeRot);
    c.Field("isRandomOn", &CamShake::isRandomOn);
    c.Method("TestShake", &CamShake::TestShake);
    c.Method("Vibrate", &CamShake::Vibrate);
    c.Method("ResetShakeObjectPosition", &CamShake::ResetShakeObjectPosition);
}
