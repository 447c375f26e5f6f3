#include "game/scripts/arcade/core/Pools/EffectPools.h"

ENGINE_REGISTER_CLASS(EffectPools)

void EffectPools::Awake() { instance = this; }
void EffectPools::PlayEffectResurs(ResursTypeEnum type, engine::Vector3 pos) {
    (void)type;
    (void)pos;
}
void EffectPools::AddWood() {}
void EffectPools::AddRock() {}
void EffectPools::AddMainMoney() {}

void EffectPools::Bind(engine::ClassInfo<EffectPools>& c) {
    c.Field("_startCountEffect", &EffectPools::_startCountEffect);
    c.Field("_effectWood", &EffectPools::_effectWood);
    c.Field("_effectRock", &EffectPools::_effectRock);
    c.Field("_effectMainMoney", &EffectPools::_effectMainMoney);
}
