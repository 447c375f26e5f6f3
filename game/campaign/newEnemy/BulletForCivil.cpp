#include "game/campaign/newEnemy/BulletForCivil.h"

#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_CLASS(BulletForCivil)

void BulletForCivil::Awake() {}
void BulletForCivil::Start() {}
void BulletForCivil::FixedUpdate() {}
void BulletForCivil::setVector(engine::Vector3, engine::Vector3, int) {}
void BulletForCivil::PlayEffect(const engine::RaycastHit&, bool, bool) {}
void BulletForCivil::DamageText(engine::Vector3) {}

void BulletForCivil::Bind(engine::ClassInfo<BulletForCivil>& c) {
    c.Field("Speed", &BulletForCivil::Speed);
    c.Field("_procentDamage", &BulletForCivil::_procentDamage);
}
