/*
 * Creates, moves and ages icons for one launch at a time. Init sets the template and callback,
 * Emit adds icons, and Update moves them until they time out or the effect destroys them. Both
 * ways out go through DestroyParticle, but only a timeout runs the callback; the effect counts its
 * own arrivals.
 */
#include "game/UI/UiImageBasedParticleSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/UI/UiImageBasedParticle.h"

ENGINE_REGISTER_CLASS(UiImageBasedParticleSystem)

void UiImageBasedParticleSystem::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void UiImageBasedParticleSystem::Init(UiImageBasedParticle* particlePrefab, std::function<void()> onLifetimeEnd,
                                      engine::Vector2 canvasSize, engine::Vector2 angularRandom, float velocityRandom) {
    prefab = particlePrefab;
    onParticleLifetimeEnd = std::move(onLifetimeEnd);
    canvasPixelSize = canvasSize;
    angularVelocityRandom = angularRandom;
    velocityRandomMult = velocityRandom;
    // Only forgets the icons without destroying them, so Init belongs on an idle system.
    _particles.clear();
}

void UiImageBasedParticleSystem::Emit(int count, std::optional<engine::Vector2> velocity) {
    const UiImageBasedParticle* original = prefab.get();
    if (original == nullptr) return;
    const float height = canvasPixelSize.y;
    for (int i = 0; i < count; ++i) {
        auto* particle = engine::Object::Instantiate(original, transform());
        particle->setPosition({0, 0});
        particle->Init();
        // A given velocity of zero still counts as given and is not replaced by a random one.
        const engine::Vector2 v = velocity ? *velocity : engine::Random::insideUnitCircle() * velocityRandomMult;
        // Scaled by height so that the look is the same on every canvas: 0.7 on a height of 1000
        // is 700 units per second.
        particle->velocity = v * height;
        particle->startLifetime = particle->remainingLifetime = Lifetime;
        particle->angularVelocity = engine::Random::Range(angularVelocityRandom.x, angularVelocityRandom.y);
        particle->physicalPlaneY = engine::Random::Range(-0.09f, 0.015f) * height;
        _particles.emplace_back(particle);
    }
}

void UiImageBasedParticleSystem::DestroyParticle(UiImageBasedParticle* particle) {
    // Off the list first, so loops and IsIdle no longer see the icon even while its destruction is
    // pending.
    std::erase_if(_particles, [particle](const engine::Ref<UiImageBasedParticle>& p) { return p.get() == particle; });
    if (particle) engine::Object::Destroy(particle->gameObject());
}

bool UiImageBasedParticleSystem::IsIdle() const {
    // References to icons already gone count as empty, so the list need not be pruned first.
    return !reserved && std::none_of(_particles.begin(), _particles.end(), [](const auto& p) { return bool(p); });
}

void UiImageBasedParticleSystem::Update() {
    std::erase_if(_particles, [](const engine::Ref<UiImageBasedParticle>& p) { return !p; });
    const float dt = engine::Time::deltaTime();
    // A copy: a timed-out icon leaves the list, and its callback may end the launch.
    const std::vector<engine::Ref<UiImageBasedParticle>> live = _particles;
    for (const auto& ref : live) {
        UiImageBasedParticle* p = ref.get();
        if (p == nullptr || p->destroyPending()) continue;
        p->transform()->Rotate({0, 0, p->angularVelocity * dt});
        p->setPosition(p->position() + p->velocity * dt);
        p->remainingLifetime -= dt;
        if (p->remainingLifetime <= 0) {
            // Removed before the callback, which may end the launch and should find this icon
            // gone.
            DestroyParticle(p);
            if (onParticleLifetimeEnd) onParticleLifetimeEnd();
        }
    }
}

void UiImageBasedParticleSystem::Bind(engine::ClassInfo<UiImageBasedParticleSystem>& c) {
    c.Field("rectTransform", &UiImageBasedParticleSystem::rectTransform);
    c.Field("angularVelocityRandom", &UiImageBasedParticleSystem::angularVelocityRandom);
    c.Field("velocityRandomMult", &UiImageBasedParticleSystem::velocityRandomMult);
}
