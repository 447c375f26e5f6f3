#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

/// One flying currency icon: an interface image moved by its particle system. Units are the
/// canvas's; times are seconds of game time.
class UiImageBasedParticle : public engine::Component {
public:
    float remainingLifetime = 0;  ///< Seconds left before it times out (and counts as arrived).
    engine::Vector2 velocity;     ///< Canvas units per second.
    float startLifetime = 0;      ///< Seconds it was given at emission.
    float angularVelocity = 0;    ///< Degrees per second about z.
    float physicalPlaneY = 0;     ///< Set at emission; not read.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;

    /// Takes its own rectangle and image.
    void Init();
    /// Its local x and y.
    engine::Vector2 position() const;
    /// Sets local x and y, with z at 0.
    void setPosition(engine::Vector2 p);
    /// Its image colour's alpha (1 without an image).
    float alpha() const;
    /// Sets the alpha, keeping red, green and blue.
    void setAlpha(float a);

    static void Bind(engine::ClassInfo<UiImageBasedParticle>& c);
};
