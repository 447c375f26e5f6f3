/*
 * Flies the sniper's tracer at a constant push and pins it near the wall it is about to hit. A
 * setVector form starts the flight and its one second lifetime; FixedUpdate then looks for a wall
 * by ray, or by distance under `_oldLogic`. WallHit ends the flight, records the holding position
 * and leaves FixedUpdate to keep the body there until it is destroyed.
 */
#include "game/weapons/BulletTrailEffectSniper.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(BulletTrailEffectSniper)

void BulletTrailEffectSniper::Start() { _rb = GetComponent<engine::Rigidbody>(); }

void BulletTrailEffectSniper::setVector(engine::GameObject* target) {
    isStart = true;
    _target = target;
    if (target != nullptr) {
        _targetForEffect = target->transform()->position();
        _vec = _targetForEffect - transform()->position();
        // This flag matters to the `_oldLogic` branch, where it allows the distance test; the ray
        // test ignores it.
        if (target->name().find("col") != std::string::npos) _isCollTocka = true;
    }
    // Also set for a null target, so a tracer without an aim still goes away.
    engine::Object::Destroy(gameObject(), 1);
}

void BulletTrailEffectSniper::setVector(engine::Vector3 point) {
    // The scatter follows the world x and y axes and leaves z exact: a point at (0, 0, 30) may
    // become (1.2, -0.7, 30).
    const float dx = engine::Random::Range(-1.5f, 1.5f);
    const float dy = engine::Random::Range(-1.5f, 1.5f);
    _targetForEffect = point + engine::Vector3(dx, dy, 0);
    isStart = true;
    _vec = _targetForEffect - transform()->position();
    engine::Object::Destroy(gameObject(), 1);
}

void BulletTrailEffectSniper::FixedUpdate() {
    if (!_rb) _rb = GetComponent<engine::Rigidbody>();
    if (isStart) {
        const engine::Vector3 from = transform()->position();
        // Normalised, so the push is the same at any distance. The length test gives a zero vector
        // no push instead of normalising it.
        const engine::Vector3 push = _vec.sqrMagnitude() > 0 ? _vec.normalized() * Speed : engine::Vector3();
        // Every layer but the one rays ignore.
        const auto hits = engine::Physics::RaycastAll(from, _vec, 10, engine::Physics::kDefaultRaycastLayers);
        if (_oldLogic) {
            if (_rb) _rb->AddForce(push, engine::ForceMode::Impulse);
            // The old rule does not look at the ray hits: coming within 7 units of the target
            // counts as the impact.
            if (_isCollTocka && _target && engine::Vector3::Distance(from, _target->transform()->position()) < 7)
                WallHit(_target->transform()->position());
        } else {
            // The ray reaches 10 units ahead, so a wall is noticed before the body gets to it.
            for (const engine::RaycastHit& hit : hits) {
                const engine::GameObject* object = hit.gameObject();
                if (object != nullptr && object->name().find("collider") != std::string::npos) {
                    WallHit(hit.point);
                    // One impact per flight; a second matching hit would repeat the sound and the
                    // effect.
                    break;
                }
            }
            if (_rb && _vec.sqrMagnitude() > 0) _rb->AddForce(push, engine::ForceMode::Impulse);
        }
    }
    // Outside the `isStart` block because WallHit clears that flag, while the hold has to go on in
    // the following steps.
    if (_onHitWall) {
        // Held at the wall: the push of this step must not carry it on.
        transform()->setPosition(_hitWallPos);
        if (_rb) _rb->setVelocity({});
    }
}

void BulletTrailEffectSniper::WallHit(engine::Vector3 q) {
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Impact_walls/bullet_impact_" + std::to_string(engine::Random::Range(1, 5)), 1, 0,
                         nullptr, 1, true);
    // Stops the probing and pushing in later steps, so WallHit is not entered again for this
    // flight.
    isStart = false;
    _onHitWall = true;
    if (_rb) _rb->setVelocity({});
    const engine::Vector3 from = transform()->position();
    // Covers 95% of the remaining way: a wall point 10 units off leaves the tracer 0.5 short of
    // it.
    transform()->setPosition(engine::Vector3::Lerp(from, q, 0.95f));
    _hitWallPos = transform()->position();
    if (auto effect = engine::Resources::Load<engine::GameObject>("VFX/Enem_bull_exp/B_enemy")) {
        engine::GameObject* made =
            engine::Object::Instantiate(effect.get(), q, engine::Quaternion::identity(), transform()->parent());
        if (auto* particles = made->GetComponent<engine::ParticleSystem>()) particles->Play();
        engine::Object::Destroy(made, 1);
    }
    engine::Object::Destroy(gameObject(), 0.2f);
}

void BulletTrailEffectSniper::Bind(engine::ClassInfo<BulletTrailEffectSniper>& c) {
    c.Field("isStart", &BulletTrailEffectSniper::isStart);
    c.Field("_oldLogic", &BulletTrailEffectSniper::_oldLogic);
    c.Field("_isCollTocka", &BulletTrailEffectSniper::_isCollTocka);
    c.Field("_onHitWall", &BulletTrailEffectSniper::_onHitWall);
    c.Field("_target", &BulletTrailEffectSniper::_target);
    c.Field("Speed", &BulletTrailEffectSniper::Speed);
    c.Field("_vec", &BulletTrailEffectSniper::_vec);
    c.Field("_targetForEffect", &BulletTrailEffectSniper::_targetForEffect);
    c.Field("_hitWallPos", &BulletTrailEffectSniper::_hitWallPos);
    c.Field("_rb", &BulletTrailEffectSniper::_rb);
}
