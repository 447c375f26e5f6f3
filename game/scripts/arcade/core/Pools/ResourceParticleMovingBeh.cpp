#include "game/scripts/arcade/core/Pools/ResourceParticleMovingBeh.h"

#include "game/scripts/arcade/core/ArcadeSetting.h"

ENGINE_REGISTER_CLASS(ResourceParticleMovingBeh)

void ResourceParticleMovingBeh::Update() {}

void ResourceParticleMovingBeh::Init(engine::Transform& fromT, engine::Transform& toT, std::function<void()> done,
                                     bool accelerate) {
    from = fromT.position();
    to = &toT;
    onComplete = std::move(done);
    withAcceleration = accelerate;
}

void ResourceParticleMovingBeh::Bind(engine::ClassInfo<ResourceParticleMovingBeh>&) {}
