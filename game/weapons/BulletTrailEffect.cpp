#include "game/weapons/BulletTrailEffect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_CLASS(BulletTrailEffect)

void BulletTrailEffect::Start() {}
void BulletTrailEffect::FixedUpdate() {}
void BulletTrailEffect::setVector(engine::GameObject* target) { _target = target; }
void BulletTrailEffect::setVector(engine::Vector3 point) { _targetForEffect = point; }
void BulletTrailEffect::OnTriggerEnter(engine::Collider&) {}

void BulletTrailEffect::Bind(engine::ClassInfo<BulletTrailEffect>& c) {
    c.Field("isStart", &BulletTrailEffect::isStart);
    c.Field("_target", &BulletTrailEffect::_target);
    c.Field("Speed", &BulletTrailEffect::Speed);
    c.Field("_vec", &BulletTrailEffect::_vec);
    c.Field("_targetForEffect", &BulletTrailEffect::_targetForEffect);
    c.Field("_rb", &BulletTrailEffect::_rb);
}
