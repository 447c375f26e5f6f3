#include "game/weapons/Weapon/HitScanRule.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/campaign/GameController.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/BulletTrailEffect.h"
#include "game/weapons/collectebles/CollectebleObject.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

GameObject* ObjectOf(const RaycastHit& hit) { return hit.gameObject(); }

void PushProp(const RaycastHit& hit, Vector3 gunPos) {
    // A "props" object without a body only stops the shot.
    if (engine::Rigidbody* body = hit.rigidbody.get())
        body->AddForce((body->transform()->position() - gunPos) * HitScanRule::kPropImpulse,
                       engine::ForceMode::Impulse);
}

bool IgnoredObject(const GameObject* object, bool alsoIgnoreBullets) {
    if (object == nullptr) return true;
    const std::string& name = object->name();
    if (name == "collider") return true;
    for (std::string_view part : {"killBoxExplosiv", "saveArea", "Escape_Zone", "Riffle", "Revolver", "killBox"})
        if (Contains(name, part)) return true;
    if (alsoIgnoreBullets && Contains(name, "Bullet")) return true;
    return Contains(name, "Hat") && object->tag() != "human";
}

}  // namespace

bool HitScanRule::IsIgnoredHit(const RaycastHit& hit, bool alsoIgnoreBullets) {
    return IgnoredObject(ObjectOf(hit), alsoIgnoreBullets);
}

Vector3 HitScanRule::AimWithSpread(const engine::Transform& camera, const engine::Transform& muzzle, float aimRayLength,
                                   float spreadDegrees) {
    RaycastHit hit;
    Vector3 aim = muzzle.forward();
    if (engine::Physics::Raycast(camera.position(), camera.forward(), hit, aimRayLength))
        aim = hit.point - muzzle.position();
    const float a = engine::Random::Range(-spreadDegrees, spreadDegrees);
    const float b = engine::Random::Range(-spreadDegrees, spreadDegrees);
    return Quaternion::Euler(a, b, 0) * aim;
}

bool HitScanRule::ResolveShot(const HitScanShot& shot, engine::Ref<GameObject>& pendingEffect) {
    pendingEffect = nullptr;
    const auto found = engine::Physics::RaycastAll(shot.origin, shot.direction, kRayLength, kShotMask);
    // One buffer reused across shots: a burst allocates nothing once warm (main thread only).
    static std::vector<RaycastHit> hits;
    hits.assign(found.begin(), found.end());
    // The tracers of a burst's earlier shots fly along the same line: the shot does not see them
    // at all, nor any other flying bullet (neither as a stop nor as the nearest hit that would cost it its impact effect).
    std::erase_if(hits, [](const RaycastHit& h) {
        const GameObject* o = ObjectOf(h);
        return o != nullptr && Contains(o->name(), "Bullet");
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });

    KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get();
    bool counts = false;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const RaycastHit& hit = hits[i];
        GameObject* object = ObjectOf(hit);
        if (IgnoredObject(object, false)) continue;
        const std::string& tag = object->tag();
        const std::string& name = object->name();

        if (i == 0) {
            if (auto effect = engine::Resources::Load<GameObject>(kImpactEffect)) {
                const Quaternion facing = shot.effectFacesNormal && !Vector3::ApproximatelyZero(hit.normal)
                                              ? Quaternion::LookRotation(hit.normal)
                                              : Quaternion::identity();
                GameObject* made = engine::Object::Instantiate(effect.get(), hit.point, facing, shot.effectParent);
                engine::Object::Destroy(made, 1);
                pendingEffect = made;
            }
        }

        Human* human = tag == "human" ? object->GetComponentInParent<Human>() : nullptr;
        if (human != nullptr) {
            const bool wasRunning = shot.marksRunningKills && human->IsRun();
            human->addDamage(hit, shot.gunPos, shot.damage, false, true, false);
            if (GameObject* effect = pendingEffect.get()) {
                StaticSetting::BulletEffectNew(effect, Human::IsHeadShotHit(hit));
                pendingEffect = nullptr;
            }
            if (wasRunning && human->IsDead() && labels != nullptr)
                labels->SetParams(KillAchiveDate::TypeEventEnum::gotYa);
            counts = true;
        } else if (tag == "human") {
            StaticSetting::ShotToCivil(hit, shot.gunPos, true);
        } else if (tag == "grenate" && shot.hitsGrenades) {
            if (auto* grenade = object->GetComponent<GrenadeLogic>()) grenade->Hit();
        } else if (Contains(name, "props")) {
            PushProp(hit, shot.gunPos);
        } else if (tag == "explosiv") {
            // The barrel answers by name; an "explosiv" object without one still lets the shot through.
            object->SendMessage("startExolosiv", engine::SendMessageOptions::DontRequireReceiver);
            counts = true;
        } else if (tag == "traps") {
            StaticSetting::ActivationTraps(object, 1);
            counts = true;
        } else if (tag == "collectebles" && shot.hitsCollectibles) {
            auto* collectible = object->GetComponentInParent<CollectebleObject>();
            if (collectible != nullptr) collectible->HitShot(hit, true, true);
        }

        if (tag != "human" && tag != "explosiv" && tag != "traps") break;
    }
    return counts;
}

bool HitScanRule::BonusWeaponShot(const engine::Transform& camera, const engine::Transform& muzzle,
                                  engine::Transform* tracerParent, float spreadDegrees, bool tracerCollider,
                                  HitScanShot shot, engine::Ref<GameObject>& pendingEffect) {
    const Vector3 direction = AimWithSpread(camera, muzzle, 50, spreadDegrees);
    const Vector3 from = muzzle.position();
    if (auto tracer = engine::Resources::Load<GameObject>(kTracer)) {
        GameObject* made = engine::Object::Instantiate(tracer.get(), from, Quaternion::identity(), tracerParent);
        if (!tracerCollider)
            if (auto* box = made->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
        if (auto* trail = made->GetComponent<BulletTrailEffect>())
            trail->setVector(Vector3::ApproximatelyZero(direction) ? from
                                                                   : from + direction.normalized() * kTracerLength);
    }
    if (GameController* gc = GameController::gameController.get()) gc->AttamptEnemy();
    shot.origin = from;
    shot.direction = direction;
    shot.gunPos = from;
    return ResolveShot(shot, pendingEffect);
}
