/*
 * Gives the particle system and the effect simple access to an icon's place and opacity, with
 * positions relative to the system that is its parent.
 */
#include "game/UI/UiImageBasedParticle.h"

ENGINE_REGISTER_CLASS(UiImageBasedParticle)

void UiImageBasedParticle::Init() {
    rectTransform = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::Image>();
}

engine::Vector2 UiImageBasedParticle::position() const {
    const engine::Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void UiImageBasedParticle::setPosition(engine::Vector2 p) { transform()->setLocalPosition({p.x, p.y, 0}); }

float UiImageBasedParticle::alpha() const {
    const engine::Image* i = image.get();
    // Reporting 1 keeps an icon without an image from being taken for fully faded.
    return i ? i->color.a : 1.0f;
}

void UiImageBasedParticle::setAlpha(float a) {
    if (engine::Image* i = image.get()) i->color.a = a;
}

void UiImageBasedParticle::Bind(engine::ClassInfo<UiImageBasedParticle>& c) {
    c.Field("rectTransform", &UiImageBasedParticle::rectTransform);
    c.Field("image", &UiImageBasedParticle::image);
}
