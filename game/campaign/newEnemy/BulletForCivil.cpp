/*
 * Flies a bullet in a straight line and resolves its hit by a ray cast ahead of it, not by
 * contact. setVector supplies direction, shooter position and damage share; FixedUpdate then
 * drives the body and sorts what the ray meets into shelter, person or anything else. All three
 * cases end in PlayEffect, which marks the bullet as spent and destroys it.
 */
#include "game/campaign/newEnemy/BulletForCivil.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/campaign/newEnemy/CivilHitFx.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/campaign/newEnemy/Shelters.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(BulletForCivil)

using engine::Vector3;

namespace {
// At the default Speed of 2 this is 1.25 s of flight, so a hit can register well before the bullet
// visibly arrives.
constexpr float kLookAhead = 2.5f;  // units the bullet looks ahead each physics step
}

void BulletForCivil::Awake() { _rb = GetComponent<engine::Rigidbody>(); }

void BulletForCivil::Start() {
    // The prefab reference is static: the first bullet loads it and later ones find it set.
    if (!_explosionPrefab)
        _explosionPrefab = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire");
    // Upper limit for a bullet that is never aimed; setVector schedules an earlier end.
    engine::Object::Destroy(gameObject(), 3);
}

void BulletForCivil::setVector(Vector3 target, Vector3 positionShot, int proc) {
    _positionShot = positionShot;
    transform()->setLocalScale({2, 2, 2});
    isStart = true;
    _procentDamage = proc;
    const Vector3 toTarget = target - transform()->position();
    // A target practically at the bullet's own position has no usable direction, so the vector
    // becomes zero instead of being normalized from almost nothing.
    _vec = toTarget.magnitude() <= 1e-5f ? Vector3::zero() : toTarget.normalized();
    engine::Object::Destroy(gameObject(), 2);
}

void BulletForCivil::FixedUpdate() {
    // Once an impact is handled, a further physics step must not deal damage again.
    if (_delete || !_rb) return;
    // Set anew each step, so outside forces do not build up and bend the path.
    if (isStart) _rb->setVelocity(_vec * Speed);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_rb->position(), _vec, hit, kLookAhead)) return;
    engine::GameObject* struck = hit.gameObject();
    // The shelter test needs the object that carries the collider, which can differ from the one
    // the hit reports; the tag test below uses the latter.
    engine::GameObject* colliderObject = hit.collider ? hit.collider->gameObject() : struck;
    if (colliderObject != nullptr && colliderObject->name() == "colliderShelter") {
        PlayEffect(hit, true, false);
        DamageText(hit.point);
        return;
    }
    if (struck != nullptr && struck->CompareTag("human")) {
        bool person = false;
        // Civilians are tried first and take no damage figure from here; the percentage applies to
        // a Human_v2 alone. A tagged object with neither component gets the impact without the
        // person effect.
        if (auto* civil = struck->GetComponentInParent<CivilHumans>(true)) {
            civil->AddDamage(hit, _positionShot);
            person = true;
        } else if (auto* soldier = struck->GetComponentInParent<Human_v2>(true)) {
            // The cast cuts off the fraction: 10 percent of 55 hit points is 5.5 and deals 5.
            const int damage =
                static_cast<int>(static_cast<float>(_procentDamage) / 100.0f * static_cast<float>(soldier->MaxHP()));
            soldier->addDamage(hit, _positionShot, damage, false, false, true);
            person = true;
        }
        PlayEffect(hit, false, person);
        return;
    }
    PlayEffect(hit, false, false);
}

void BulletForCivil::PlayEffect(const engine::RaycastHit& hit, bool checkShelter, bool isDamageHuman) {
    // Set before anything else, since FixedUpdate relies on it to stop.
    _delete = true;
    engine::GameObject* struck = hit.gameObject();
    if (checkShelter && hit.collider) {
        // The Shelters component is looked for on the direct parent of the collider's object, not
        // on the collider's object itself.
        if (engine::Transform* parent = hit.collider->transform()->parent())
            if (auto* shelter = parent->gameObject()->GetComponent<Shelters>()) shelter->SetDamage();
    }
    if (SoundControll::sound)
        SoundControll::sound->playSound(
            "sound/Impact_walls/bullet_impact_" + std::to_string(engine::Random::Range(1, 5)), 0.8f, 0, struck, 1,
            false);
    if (_explosionPrefab) {
        // Parented beside the bullet rather than under it, so the effect outlives the bullet
        // destroyed below and runs for its own second.
        engine::GameObject* effect = engine::Object::Instantiate(_explosionPrefab.get(), transform()->parent());
        effect->transform()->setPosition(hit.point);
        effect->transform()->setRotation(engine::Quaternion::identity());
        if (isDamageHuman) StaticSetting::BulletEffectNew(effect, false, nullptr);
        engine::Object::Destroy(effect, 1);
    }
    engine::Object::Destroy(gameObject());
}

void BulletForCivil::DamageText(Vector3 hitPoint) { CivilHitFx::ShowDamageText(transform()->parent(), hitPoint); }

void BulletForCivil::Bind(engine::ClassInfo<BulletForCivil>& c) {
    c.Field("Speed", &BulletForCivil::Speed);
    c.Field("_procentDamage", &BulletForCivil::_procentDamage);
}
