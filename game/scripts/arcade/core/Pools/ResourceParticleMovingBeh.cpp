/*
 * Moves an object along an arc towards a target that may itself be moving, then runs a callback.
 * Init stores the start, target and tuning and enables the component; Update does nothing until
 * then and afterwards advances the flight once per call. Arrival or loss of the target ends the
 * flight and disables the component, but only arrival runs the callback.
 */
#include "game/scripts/arcade/core/Pools/ResourceParticleMovingBeh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"

ENGINE_REGISTER_CLASS(ResourceParticleMovingBeh)

void ResourceParticleMovingBeh::Init(engine::Transform& fromT, engine::Transform& toT, std::function<void()> done,
                                     bool accelerate) {
    from = fromT.position();
    to = &toT;
    onComplete = std::move(done);
    withAcceleration = accelerate;
    setEnabled(true);
    _setting = ArcadeSetting::Instanse;
    if (const ArcadeSetting* s = _setting.get()) {
        speed = s->PartToHeroSpeed;
        completeRadius = s->PartToHeroComplRad;
        height = s->PartToHeroHeight;
    }
    transform()->setPosition(from);
    initialDistance = engine::Vector3::Distance(from, toT.position());
    startTime = engine::Time::time();
    _init = true;
}

void ResourceParticleMovingBeh::Update() {
    if (!_init) return;
    engine::Transform* target = to.get();
    if (!target) {  // the target went away: the flight ends where it is
        _init = false;
        setEnabled(false);
        return;
    }
    const engine::Vector3 t = target->position();
    const engine::Vector3 c = transform()->position();
    // The factor stays 1 for the first second and then equals the seconds flown, so speed 7 acts
    // as 21 at 3 s.
    const float k = withAcceleration ? std::max(engine::Time::time() - startTime, 1.0f) : 1.0f;
    const float step = speed * engine::Time::deltaTime() * k;
    float x = c.x, z = c.z;
    const float dx = t.x - c.x, dz = t.z - c.z;
    const float remaining = std::sqrt(dx * dx + dz * dz);
    // Snapping to the target prevents overshoot, and the zero test keeps the division below
    // defined.
    if (remaining == 0 || (step >= 0 && remaining <= step)) {
        x = t.x;
        z = t.z;
    } else {
        x += dx / remaining * step;
        z += dz / remaining * step;
    }
    // Progress is measured against the target's current place, so the arc adapts as the target
    // moves.
    const float whole = std::hypot(t.x - from.x, t.z - from.z);
    const float done = std::hypot(x - from.x, z - from.z);
    const float f = whole > 0 ? done / whole : 1.0f;
    // A parabola: 0 at both ends, 0.75 at f = 0.25 and 1 halfway. With height 0.2 and a start
    // distance of 10 the peak adds 2 units.
    const float arc = std::clamp(4 * f * (1 - f), 0.0f, 1.0f);
    const float y = from.y + std::min(f, 1.0f) * (t.y - from.y) + arc * height * initialDistance;
    transform()->setPosition({x, y, z});
    if (engine::Vector3::Distance({x, y, z}, t) < completeRadius) {
        setEnabled(false);
        _init = false;
        if (onComplete) {
            // State is cleared and the callback moved out before the call, so the callback may
            // start a new flight here without having it wiped.
            auto done = std::move(onComplete);
            onComplete = nullptr;
            done();
        }
    }
}

void ResourceParticleMovingBeh::Bind(engine::ClassInfo<ResourceParticleMovingBeh>& c) {
    c.Field("speed", &ResourceParticleMovingBeh::speed);
    c.Field("completeRadius", &ResourceParticleMovingBeh::completeRadius);
    c.Field("height", &ResourceParticleMovingBeh::height);
}
