#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Rigidbody;
}

/// The slow visible bullet that bandits fire at civilians, shelters and allies: flies at `Speed`
/// along its direction, looks 2.5 units ahead each physics step, and ends at its first hit or
/// after 2 s.
class BulletForCivil : public engine::Component {
public:
    bool isStart = false;             ///< Aimed; flies.
    float Speed = 2;                  ///< Units per second.
    engine::Vector3 _vec{};           ///< Unit direction.
    engine::Vector3 _positionShot{};  ///< Where the shooter stood (the death push of a civilian).
    engine::Ref<engine::Rigidbody> _rb;
    bool _delete = false;     ///< Hit something.
    int _procentDamage = 10;  ///< Damage to an ally, percent of its maximum hit points.
    /// The impact effect "prebaf/VFX/Bullet_Explosion_Fire", loaded once for every bullet.
    static inline engine::Ref<engine::GameObject> _explosionPrefab;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    /// Aims at `target` from where it is, remembers the shooter, and ends itself 2 s later.
    void setVector(engine::Vector3 target, engine::Vector3 positionShot, int proc);
    /// The impact: shelter damage when asked, sound, effect (with blood on a person), destruction.
    void PlayEffect(const engine::RaycastHit& hit, bool checkShelter, bool isDamageHuman);

    static void Bind(engine::ClassInfo<BulletForCivil>& c);

private:
    void DamageText(engine::Vector3 hitPoint);
};
