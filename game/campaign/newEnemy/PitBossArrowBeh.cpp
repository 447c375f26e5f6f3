#include "game/campaign/newEnemy/PitBossArrowBeh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(PitBossArrowBeh)

void PitBossArrowBeh::Init(engine::Transform* r) { root = r; }
void PitBossArrowBeh::LateUpdate() {}

void PitBossArrowBeh::Bind(engine::ClassInfo<PitBossArrowBeh>& c) {
    c.Field("root", &PitBossArrowBeh::root);
    c.Field("offset", &PitBossArrowBeh::offset);
    c.Field("camera", &PitBossArrowBeh::camera);
}
