#include "game/UI/UiImageBasedParticle.h"

ENGINE_REGISTER_CLASS(UiImageBasedParticle)

void UiImageBasedParticle::Init() {}
engine::Vector2 UiImageBasedParticle::position() const { return {}; }
void UiImageBasedParticle::setPosition(engine::Vector2) {}
float UiImageBasedParticle::alpha() const { return 1; }
void UiImageBasedParticle::setAlpha(float) {}

void UiImageBasedParticle::Bind(engine::ClassInfo<UiImageBasedParticle>& c) {
    c.Field("rectTransform", &UiImageBasedParticle::rectTransform);
    c.Field("image", &UiImageBasedParticle::image);
}
