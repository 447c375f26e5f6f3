/*
 * Flies a bullet tracer and ends it at a wall. One of the setVector forms fixes the flight vector
 * and sets `isStart`; from then on FixedUpdate pushes the body along that vector, and
 * OnTriggerEnter turns contact with a wall into sound, effect and destruction.
 */
#include "game/weapons/BulletTrailEffect.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SoundControll.h"

ENGINE_REGISTER_CLASS(BulletTrailEffect)

namespace {

bool IsWall(const engine::GameObject* object) {
    return object != nullptr && object->name().find("collider") != std::string::npos;
}

std::string WallImpactSound() {
    return "sound/Impact_walls/bullet_impact_" + std::to_string(engine::Random::Range(1, 5));
}

}  // namespace

void BulletTrailEffect::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    engine::Object::Destroy(gameObject(), 3);
}

void BulletTrailEffect::setVector(engine::GameObject* target) {
    isStart = true;
    _target = target;
    // The flight counts as started even without a target; it then keeps whatever vector was there
    // before.
    if (target == nullptr) return;
    _targetForEffect = target->transform()->position();
    // Measured once, so a target that moves afterwards is not followed.
    _vec = _targetForEffect - transform()->position();
}

void BulletTrailEffect::setVector(engine::Vector3 point) {
    _targetForEffect = point;
    Speed = 3;
    transform()->setLocalScale({2, 2, 2});
    isStart = true;
    _vec = point - transform()->position();
    engine::Object::Destroy(gameObject(), 2);  // the earlier of the two destructions wins
}

void BulletTrailEffect::FixedUpdate() {
    if (!isStart) return;
    // Covers a physics step that comes before Start has fetched the body.
    if (!_rb) _rb = GetComponent<engine::Rigidbody>();
    // The vector keeps its length, so a farther aim gets a harder push: 10 units away at Speed 2
    // gives an impulse of 20, added again on each step.
    if (_rb) _rb->AddForce(_vec * Speed, engine::ForceMode::Impulse);
}

void BulletTrailEffect::OnTriggerEnter(engine::Collider& other) {
    if (!IsWall(other.gameObject())) return;
    const GameController* gc = GameController::gameController.get();
    // Without a controller the sound plays with its normal values.
    const bool slowLaunch = gc != nullptr && gc->SlowBulletBonusLevelStart;
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound(WallImpactSound(), slowLaunch ? 0.25f : 1.0f, 0, nullptr, slowLaunch ? 0.4f : 1.0f);
    if (auto effect = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire")) {
        // Placed under the tracer's parent, not the tracer, so it survives the tracer's
        // destruction below and lasts its own second.
        engine::GameObject* made = engine::Object::Instantiate(effect.get(), _targetForEffect,
                                                               engine::Quaternion::identity(), transform()->parent());
        engine::Object::Destroy(made, 1);
    }
    engine::Object::Destroy(gameObject());
}

void BulletTrailEffect::Bind(engine::ClassInfo<BulletTrailEffect>& c) {
    c.Field("isStart", &BulletTrailEffect::isStart);
    c.Field("_target", &BulletTrailEffect::_target);
    c.Field("Speed", &BulletTrailEffect::Speed);
    c.Field("_vec", &BulletTrailEffect::_vec);
    c.Field("_targetForEffect", &BulletTrailEffect::_targetForEffect);
    c.Field("_rb", &BulletTrailEffect::_rb);
}
