#include "game/weapons/Weapon/HitScanRule.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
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

GameObject* ObjectOf(const RaycastHit& hit) { return hit.gameObject(); }

void PushProp(const RaycastHit& hit, Vector3 gunPos) {
    // A "props" object without a body only stops the shot.
    if (engine::Rigidbody* body = hit.rigidbody.get())
        body->AddForce((body->transform()->position() - gunPos) * HitScanRule::kPropImpulse,
                       engine::ForceMode::Impulse);
}

// What the rule reads from a hit object's name and tag, derived once per name and tag and kept on
// the object (a burst reads it for every hit). "killBox" covers "killBoxExplosiv".
enum HitClass : std::uint32_t {
    kClassified = 1u << 0,  // set on every derived value, so 0 means "not derived yet"
    kMarker = 1u << 1,      // named "collider"
    kZoneOrWeapon = 1u << 2,
    kBullet = 1u << 3,
    kHat = 1u << 4,
    kProps = 1u << 5,
    kTagHuman = 1u << 6,
    kTagGrenade = 1u << 7,
    kTagExplosive = 1u << 8,
    kTagTraps = 1u << 9,
    kTagCollectible = 1u << 10,
    kPassesShot = kTagHuman | kTagExplosive | kTagTraps,  // bodies, barrels and traps let it on
};

std::uint32_t Derive(std::string_view name, std::string_view tag) {
    std::uint32_t c = kClassified;
    if (name == "collider") c |= kMarker;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        switch (name[i]) {
            case 'k':
                if (rest.starts_with("killBox")) c |= kZoneOrWeapon;
                break;
            case 's':
                if (rest.starts_with("saveArea")) c |= kZoneOrWeapon;
                break;
            case 'E':
                if (rest.starts_with("Escape_Zone")) c |= kZoneOrWeapon;
                break;
            case 'R':
                if (rest.starts_with("Riffle") || rest.starts_with("Revolver")) c |= kZoneOrWeapon;
                break;
            case 'B':
                if (rest.starts_with("Bullet")) c |= kBullet;
                break;
            case 'H':
                if (rest.starts_with("Hat")) c |= kHat;
                break;
            case 'p':
                if (rest.starts_with("props")) c |= kProps;
                break;
            default:
                break;
        }
    }
    if (tag == "human")
        c |= kTagHuman;
    else if (tag == "grenate")
        c |= kTagGrenade;
    else if (tag == "explosiv")
        c |= kTagExplosive;
    else if (tag == "traps")
        c |= kTagTraps;
    else if (tag == "collectebles")
        c |= kTagCollectible;
    return c;
}

std::uint32_t ClassOf(const GameObject& object) {
    std::uint32_t c = object.nameClass();
    if (c == 0) {
        c = Derive(object.name(), object.tag());
        object.setNameClass(c);
    }
    return c;
}

bool Ignored(std::uint32_t c, bool alsoIgnoreBullets) {
    if ((c & (kMarker | kZoneOrWeapon)) != 0 || (alsoIgnoreBullets && (c & kBullet) != 0)) return true;
    return (c & kHat) != 0 && (c & kTagHuman) == 0;
}

bool IgnoredObject(const GameObject* object, bool alsoIgnoreBullets) {
    return object == nullptr || Ignored(ClassOf(*object), alsoIgnoreBullets);
}

// A shot's few hits, nearest first, equal distances kept in the engine's order: an insertion sort
// (no buffer to allocate, unlike std::stable_sort) while they are few.
void SortNearestFirst(std::vector<RaycastHit>& hits) {
    if (hits.size() > 32) {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return;
    }
    for (std::size_t i = 1; i < hits.size(); ++i) {
        if (!(hits[i].distance < hits[i - 1].distance)) continue;
        RaycastHit moving = std::move(hits[i]);
        std::size_t j = i;
        for (; j > 0 && moving.distance < hits[j - 1].distance; --j) hits[j] = std::move(hits[j - 1]);
        hits[j] = std::move(moving);
    }
}

// The Human on `object` or above it (active objects only), as GetComponentInParent<Human> finds
// it. Human has several bases, so a failed dynamic_cast walks them all; each component class is
// asked once and its answer (the cast's pointer offset, or none) kept by its registered class,
// which each component knows without a look-up (unregistered classes are asked by cast).
Human* HumanAbove(const GameObject& object) {
    struct Answer {
        const engine::ClassInfoBase* info;
        std::ptrdiff_t offset;  // from the Component to its Human; kNotHuman when it is none
    };
    static constexpr std::ptrdiff_t kNotHuman = PTRDIFF_MIN;
    static std::vector<Answer> answers;  // main thread only
    const auto offsetOf = [](engine::Component* c) {
        Human* human = dynamic_cast<Human*>(c);
        return human != nullptr ? reinterpret_cast<char*>(human) - reinterpret_cast<char*>(c) : kNotHuman;
    };
    for (const engine::Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        for (int i = 1; i < go->componentCount(); ++i) {  // 0 is the Transform
            engine::Component* c = go->componentAt(i);
            if (c == nullptr) continue;
            const engine::ClassInfoBase* info = c->classInfo();
            std::ptrdiff_t offset = kNotHuman;
            if (info == nullptr) {
                offset = offsetOf(c);
            } else {
                auto known =
                    std::find_if(answers.begin(), answers.end(), [&](const Answer& a) { return a.info == info; });
                if (known == answers.end()) known = answers.insert(answers.end(), {info, offsetOf(c)});
                offset = known->offset;
            }
            if (offset != kNotHuman) return reinterpret_cast<Human*>(reinterpret_cast<char*>(c) + offset);
        }
    }
    return nullptr;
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
    hits.clear();
    // The tracers of a burst's earlier shots fly along the same line: the shot does not see them
    // at all, nor any other flying bullet (neither as a stop nor as the nearest hit that would
    // cost it its impact effect).
    for (const RaycastHit& h : found)
        if (const GameObject* o = ObjectOf(h); o == nullptr || (ClassOf(*o) & kBullet) == 0) hits.push_back(h);
    SortNearestFirst(hits);

    KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get();
    bool counts = false;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const RaycastHit& hit = hits[i];
        GameObject* object = ObjectOf(hit);
        if (object == nullptr) continue;
        const std::uint32_t c = ClassOf(*object);
        if (Ignored(c, false)) continue;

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

        Human* human = (c & kTagHuman) != 0 ? HumanAbove(*object) : nullptr;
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
        } else if ((c & kTagHuman) != 0) {
            StaticSetting::ShotToCivil(hit, shot.gunPos, true);
        } else if ((c & kTagGrenade) != 0 && shot.hitsGrenades) {
            if (auto* grenade = object->GetComponent<GrenadeLogic>()) grenade->Hit();
        } else if ((c & kProps) != 0) {
            PushProp(hit, shot.gunPos);
        } else if ((c & kTagExplosive) != 0) {
            // The barrel answers by name; an "explosiv" object without one still lets the shot through.
            object->SendMessage("startExolosiv", engine::SendMessageOptions::DontRequireReceiver);
            counts = true;
        } else if ((c & kTagTraps) != 0) {
            StaticSetting::ActivationTraps(object, 1);
            counts = true;
        } else if ((c & kTagCollectible) != 0 && shot.hitsCollectibles) {
            auto* collectible = object->GetComponentInParent<CollectebleObject>();
            if (collectible != nullptr) collectible->HitShot(hit, true, true);
        }

        if ((c & kPassesShot) == 0) break;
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
