#include "game/weapons/BulletTrailEffectSniper.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_CLASS(BulletTrailEffectSniper)

void BulletTrailEffectSniper::Start() {}
void BulletTrailEffectSniper::FixedUpdate() {}
void BulletTrailEffectSniper::setVector(engine::GameObject* target) { _target = target; }
void BulletTrailEffectSniper::setVector(engine::Vector3 point) { _targetForEffect = point; }
void BulletTrailEffectSniper::WallHit(engine::Vector3) {}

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
