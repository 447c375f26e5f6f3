#include "game/UI/UiImageBasedParticleSystem.h"

ENGINE_REGISTER_CLASS(UiImageBasedParticleSystem)

#include "game/UI/UiImageBasedParticle.h"

void UiImageBasedParticleSystem::Awake() {}
void UiImageBasedParticleSystem::Update() {}
void UiImageBasedParticleSystem::Init(UiImageBasedParticle*, std::function<void()>, engine::Vector2, engine::Vector2,
                                      float) {}
void UiImageBasedParticleSystem::Emit(int, std::optional<engine::Vector2>) {}
void UiImageBasedParticleSystem::DestroyParticle(UiImageBasedParticle*) {}
bool UiImageBasedParticleSystem::IsIdle() const { return !reserved && _particles.empty(); }

void UiImageBasedParticleSystem::Bind(engine::ClassInfo<UiImageBasedParticleSystem>& c) {
    c.Field("rectTransform", &UiImageBasedParticleSystem::rectTransform);
}
