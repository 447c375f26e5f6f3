#include "game/campaign/newEnemy/GrenadeLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_CLASS(GrenadeLogic)

void GrenadeLogic::SetData(engine::Transform* end, engine::Ease, float, float) { _endPoint = end; }
void GrenadeLogic::Hit() {}
void GrenadeLogic::EndFly() {}

void GrenadeLogic::Bind(engine::ClassInfo<GrenadeLogic>& c) {
    c.Field("_endPoint", &GrenadeLogic::_endPoint);
    c.Field("_effect", &GrenadeLogic::_effect);
    c.Field("_visual", &GrenadeLogic::_visual);
    c.Field("_duration", &GrenadeLogic::_duration);
    c.Field("_uid", &GrenadeLogic::_uid);
    c.Method("Hit", &GrenadeLogic::Hit);
    c.Method("EndFly", &GrenadeLogic::EndFly);
}
