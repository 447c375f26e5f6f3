#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class UiImageBasedParticle;

/// A particle system made of interface images, on the root of "prebaf/UI/ImageBasedParticleSystem".
/// Every frame (game time) each live icon spins, moves by its velocity and ages; one that reaches
/// the end of its lifetime runs the launch's lifetime-end callback and is destroyed. The effect
/// (UIResourceParticlesFx) steers the icons from its own routines.
class UiImageBasedParticleSystem : public engine::Component {
public:
    static constexpr float Lifetime = 5;        ///< Seconds an icon may fly.
    static constexpr float RandomSpeed = 0.7f;  ///< Radius of the random start velocity, in canvas heights per second.

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<UiImageBasedParticle> prefab;          ///< The icon template's particle.
    std::function<void()> onParticleLifetimeEnd;       ///< Runs for each icon that times out.
    engine::Vector2 canvasPixelSize;                   ///< Canvas width and height.
    engine::Vector2 angularVelocityRandom{-360, 360};  ///< Least and greatest spin, degrees per second.
    float velocityRandomMult = RandomSpeed;
    /// Held by a launch from its start until it has ended, so a launch between two emissions
    /// (briefly without live icons) keeps its system.
    bool reserved = false;

    /// The live icons, in emission order.
    std::vector<engine::Ref<UiImageBasedParticle>>& particles() { return _particles; }
    const std::vector<engine::Ref<UiImageBasedParticle>>& particles() const { return _particles; }

    void Awake() override;
    void Update() override;
    /// Resets the system for a new launch with a new empty particle list.
    void Init(UiImageBasedParticle* particlePrefab, std::function<void()> onLifetimeEnd, engine::Vector2 canvasSize,
              engine::Vector2 angularRandom, float velocityRandom);
    /// Creates `count` icons at the system's origin; each gets `velocity` (else a random point of
    /// the unit disc × velocityRandomMult), times the canvas height.
    void Emit(int count, std::optional<engine::Vector2> velocity = std::nullopt);
    /// Destroys the icon and takes it off the list.
    void DestroyParticle(UiImageBasedParticle* particle);
    /// Idle: not reserved by a launch and without live icons.
    bool IsIdle() const;

    static void Bind(engine::ClassInfo<UiImageBasedParticleSystem>& c);

private:
    std::vector<engine::Ref<UiImageBasedParticle>> _particles;
};
