#include "game/UI/UIResourceParticlesFx.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(UIResourceParticlesFx)

#include "game/UI/UiImageBasedParticleSystem.h"

struct UIResourceParticlesFx::Launch {};

engine::WaitUntil UIResourceParticlesFx::SpawnParticles(EffectType, SpawnData) {
    return engine::WaitUntil([] { return true; });
}
void UIResourceParticlesFx::InitializeOther(const SpawnData&) {}
UiImageBasedParticleSystem* UIResourceParticlesFx::GetParticleSystem() { return nullptr; }
engine::GameObject* UIResourceParticlesFx::GetParticlePrefab(CurrencyType) { return nullptr; }
void UIResourceParticlesFx::InvokeAfterTime(std::function<void()>, float) {}
void UIResourceParticlesFx::WaitForCondition(std::function<bool()>, std::function<void()>) {}
const float* UIResourceParticlesFx::LabelContent(const engine::Text*) const { return nullptr; }
void UIResourceParticlesFx::Update() {}

void UIResourceParticlesFx::Bind(engine::ClassInfo<UIResourceParticlesFx>& c) {
    c.Field("speedMult", &UIResourceParticlesFx::speedMult);
    c.Field("destRadius", &UIResourceParticlesFx::destRadius);
    c.Field("speedCurve", &UIResourceParticlesFx::speedCurve);
    c.Field("canvas", &UIResourceParticlesFx::canvas);
}
