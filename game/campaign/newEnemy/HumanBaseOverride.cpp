#include "game/campaign/newEnemy/HumanBaseOverride.h"

ENGINE_REGISTER_CLASS(HumanBaseOverride)

void HumanBaseOverride::Start() {}

void HumanBaseOverride::Bind(engine::ClassInfo<HumanBaseOverride>& c) { c.Base<Human>(); }
