/*
 * Sweeps a ball forward each physics step and, on the first hit that counts, sets off one
 * explosion. FixedUpdate finds the hit, marks the ball as spent and hands the hit to Explode.
 * Explode shows the effect, then sorts the colliders in the blast by body, tag and name to decide
 * who is damaged, triggered or pushed. The people struck are gathered on the way and reported
 * together at the end.
 */
#include "game/weapons/Weapon/CannonBullet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/KillBoxCollider.h"
#include "game/weapons/traps/SaveArea.h"
#include "game/weapons/traps/TrapsActivation.h"

ENGINE_REGISTER_CLASS(CannonBullet)

namespace {

// Only bit 2 is cleared, which makes the value -5; unlike the flight probe, the blast names its
// layers itself.
constexpr std::int32_t kBlastMask = ~(1 << 2);  // every layer but the one rays ignore

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

// This timer runs from the start of the flight. A ball that hits after 0.5 s is gone at 2 s,
// before the timer set in Explode would end at 2.5 s.
void CannonBullet::Start() { engine::Object::Destroy(gameObject(), 2); }

void CannonBullet::FixedUpdate() {
    if (isHit) return;
    // The sweep covers exactly the distance the ball is about to move, so a fast ball can't skip a
    // thin wall: at speed 50 and a step of 0.02 s it probes 1 m ahead.
    const float step = speed * engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    const auto found = engine::Physics::SphereCastAll(t->position(), kRadius, t->forward(), step,
                                                      engine::Physics::kDefaultRaycastLayers);
    const std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider.get();
        engine::Log::Info("CannonBullet " + (collider != nullptr ? collider->gameObject()->name() : std::string()));
        if (HitScanRule::IsIgnoredHit(hit, true)) continue;
        // Set before Explode, since the object lives on for a while and later steps must neither
        // move it nor explode it again.
        isHit = true;
        Explode(hit);
        return;
    }
    t->setPosition(t->position() + t->forward() * step);
}

void CannonBullet::Explode(const engine::RaycastHit& hit) {
    // Only the first child is hidden; the object itself must stay active until its timer ends.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    if (engine::GameObject* vfx = explosionVFX.get()) {
        // A zero normal gives no direction to look along, so the effect is then left unrotated.
        const engine::Quaternion facing = engine::Vector3::ApproximatelyZero(hit.normal)
                                              ? engine::Quaternion::identity()
                                              : engine::Quaternion::LookRotation(hit.normal);
        engine::GameObject* made = engine::Object::Instantiate(vfx, transform()->position(), facing);
        if (made->transform()->childCount() > 0)
            if (auto* particles = made->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>())
                particles->Play();
        engine::Object::Destroy(made, 2);
    }
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Explosions/explosion-" + std::to_string(engine::Random::Range(1, 4)));

    // The blast is centred on the point of contact, while the effect and the camera shake use the
    // ball's own position, which is still that of before this step.
    const auto found = engine::Physics::OverlapSphere(hit.point, radiusExplosiv, kBlastMask);
    // The loop gets its own list, which stays the same while the handlers below run.
    const std::vector<engine::Collider*> colliders(found.begin(), found.end());
    std::vector<engine::GameObject*> struck;
    std::vector<const void*> listed;  // each person once, however many limbs lie in the blast
    // True only the first time a person is seen. Someone with five limb bodies in the blast is
    // damaged once and listed once, yet each limb is still pushed below.
    auto firstTime = [&listed](const void* person) {
        if (std::find(listed.begin(), listed.end(), person) != listed.end()) return false;
        listed.push_back(person);
        return true;
    };
    // Needed because the ball's own collider can lie in its blast; comparing bodies keeps it from
    // pushing itself.
    const engine::Rigidbody* own = GetComponent<engine::Rigidbody>();
    for (engine::Collider* collider : colliders) {
        engine::GameObject* object = collider->gameObject();
        // Looked up on the collider's own object, not its parents, so a collider whose body sits
        // higher up is handled as one without a body.
        engine::Rigidbody* rb = object->GetComponent<engine::Rigidbody>();
        if (rb == nullptr || rb == own) {
            if (object->tag() == "traps")
                StaticSetting::ActivationTraps(object, 2);
            else if (Contains(object->name(), "killBoxExplosiv")) {
                if (auto* zone = object->GetComponent<KillBoxCollider>()) zone->activation();
            } else if (Contains(object->name(), "saveArea")) {
                if (auto* zone = object->GetComponent<SaveArea>()) zone->activation();
            }
            // Nothing here has a body to push, so the force at the end of the loop is skipped.
            continue;
        }
        // Other projectiles are told by name and are neither damaged nor pushed.
        if (Contains(object->name(), "Bullet")) continue;
        if (rb->gameObject()->tag() == "human") {
            if (Human* human = object->GetComponentInParent<Human>()) {
                if (firstTime(human)) {
                    struck.push_back(human->gameObject());
                    human->addDamageExplosuv(false, hit.point);
                }
            } else if (CivilHumans* civil = object->GetComponentInParent<CivilHumans>()) {
                if (firstTime(civil)) {
                    struck.push_back(civil->gameObject());
                    civil->AddDamageExplosuv();
                }
            }
        } else if (rb->gameObject()->tag() == "explosiv") {
            if (auto* barrel = object->GetComponent<Barrel_explosiv>()) barrel->startExolosivTime();
        } else if (object->tag() == "collectebles") {
            if (auto* collectible = object->GetComponentInParent<CollectebleObject>()) collectible->HitExplosive();
        } else if (object->GetComponentInParent<TrapsActivation>() == nullptr) {
            rb->setIsKinematic(false);
        }
        // Reached by people, barrels and collectibles too, after their own reaction, so damage
        // comes before the push.
        rb->AddExplosionForce(power, hit.point, radiusExplosiv, upWards, engine::ForceMode::Impulse);
    }
    if (KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get())
        labels->CheckExplosiv(struck);
    if (CamShake* shake = CamShake::Instance.get()) shake->Shake(ShakeType::Explosion, true, transform()->position());
    engine::Object::Destroy(gameObject(), 2);
}

// The bound values are per ball; the probe radius is a constant and can't be set here.
void CannonBullet::Bind(engine::ClassInfo<CannonBullet>& c) {
    c.Field("speed", &CannonBullet::speed);
    c.Field("radiusExplosiv", &CannonBullet::radiusExplosiv);
    c.Field("power", &CannonBullet::power);
    c.Field("upWards", &CannonBullet::upWards);
    c.Field("explosionVFX", &CannonBullet::explosionVFX);
    c.Field("isHit", &CannonBullet::isHit);
}
