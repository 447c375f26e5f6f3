/*
 * Shakes its own object with templates borrowed from the scene's CamShake. Shake only starts the
 * channels; Update moves the object and brings it back to the position noted in Awake, so Awake
 * has to come first.
 */
#include "game/campaign/Shake/ObjectShaker.h"

#include "engine/core/Transform.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(ObjectShaker)

void ObjectShaker::Awake() { startPos = transform()->localPosition(); }

void ObjectShaker::Update() { channels.Step(*transform(), startPos); }

void ObjectShaker::Shake(ShakeType shakeType) {
    const CamShake* service = CamShake::Instance.get();
    const CamShake::ShakeTemplates* t = service != nullptr ? service->FindTemplate(shakeType) : nullptr;
    if (t == nullptr) return;
    // Passing `stream` makes the channels advance this component's own random state instead of the
    // shared one.
    channels.Start(t->power, t->speed, t->time, StaticSetting::GetPowerRot(t->powerRot.x, t->powerRot.y, t->powerRot.z),
                   t->speedRot, t->timeRot, true, &stream);
}

void ObjectShaker::Bind(engine::ClassInfo<ObjectShaker>& c) {
    c.Field("startPos", &ObjectShaker::startPos);
    c.Field("channels", &ObjectShaker::channels);
    c.Field("stream", &ObjectShaker::stream);
}
