/*
 * Finds what the slow-motion bullet runs into by casting a ray ahead each frame, once the flight
 * rig reports its animation ended. Update sorts the hits by distance, drops ignored ones and
 * passes the others to Handle, which picks the reaction by tag and name. The Walk value it returns
 * decides whether the flight stops, the frame ends or the next hit is looked at. Update draws the
 * impact effect only for results that ask for it; the other branches make their own where they
 * need one.
 */
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/BulletCooliderTrigger.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/GrenadeLogic.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/RagdollController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "game/weapons/Weapon/HitScanRule.h"
#include "game/weapons/traps/Barrel_explosiv.h"
#include "game/weapons/traps/BottleTrap.h"

ENGINE_REGISTER_CLASS(BulletCooliderTrigger)

using engine::Vector3;

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Lower(std::string_view text) {
    std::string s(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Sound(std::string_view name) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(name, 0.4f, 0, nullptr, 0.55f);
}

// Null both for a dead human and for an object with no Human above it, so Handle treats the two
// alike.
Human* LivingHuman(const engine::GameObject& object) {
    Human* human = object.GetComponentInParent<Human>();
    return human != nullptr && !human->IsDeadF() ? human : nullptr;
}

engine::Quaternion FacingNormal(const engine::RaycastHit& hit) { return engine::Quaternion::LookRotation(hit.normal); }

}  // namespace

// Case does not matter, so "SlowBullet(Clone)" matches. Update uses this to let the ray pass such
// objects.
bool BulletCooliderTrigger::IsBulletName(std::string_view name) { return Contains(Lower(name), "bullet"); }

void BulletCooliderTrigger::Awake() {
    _sm = SlowmoBulletFlyController::Instanse;
    _gc = GameController::gameController;
    if (EntitiesLocator* locator = EntitiesLocator::Instance()) _hc = locator->heroController;
    // -257 has every bit set except bit 8, so the ray hits all layers but layer 8.
    layerMask = -257;
    _rb = GetComponent<engine::Rigidbody>();
}

// Gives null when the effect cannot be loaded. The effect hangs two levels above the bullet, so it
// does not follow this object's own movement, and it is destroyed after one second.
engine::GameObject* BulletCooliderTrigger::EffectBulletHit(Vector3 point, engine::Quaternion rotation) {
    auto effect = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire");
    if (!effect) return nullptr;
    engine::Transform* parent = transform()->parent();
    parent = parent != nullptr ? parent->parent() : nullptr;
    engine::GameObject* made = engine::Object::Instantiate(effect.get(), point, rotation, parent);
    engine::Object::Destroy(made, 1);
    return made;
}

void BulletCooliderTrigger::PlaySoundImpact() {
    Sound("sound/Impact_walls/bullet_impact_" + std::to_string(engine::Random::Range(1, 5)));
}

void BulletCooliderTrigger::PlayBodySound() { Sound("sound/Impact_hero/bullet_impact_body_flesh_1"); }

void BulletCooliderTrigger::Update() {
    // Clears whatever velocity physics has given the body, in every frame, also before the ray is
    // in use.
    if (_rb) _rb->setVelocity(Vector3::zero());
    SlowmoBulletFlyController* rig = _sm.get();
    if (rig == nullptr) {
        // The rig may not have existed yet in Awake, so the lookup is repeated until it succeeds.
        _sm = SlowmoBulletFlyController::Instanse;
        rig = _sm.get();
    }
    if (rig == nullptr || !rig->IsEndAnim()) return;

    const auto found = engine::Physics::RaycastAll(transform()->position(), transform()->forward(), _lenghtRaycast,
                                                   layerMask, engine::QueryTriggerInteraction::Collide);
    std::vector<engine::RaycastHit> hits(found.begin(), found.end());
    // The walk relies on nearest first, since a stopping hit must shield everything behind it.
    // Hits at equal distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });

    for (std::size_t i = 0; i < hits.size(); ++i) {
        const engine::RaycastHit& hit = hits[i];
        engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
        if (object == nullptr) continue;
        if (HitScanRule::IsIgnoredHit(hit) || IsBulletName(object->name())) continue;
        const Walk walk = Handle(hit, *object);
        if (walk == Walk::Stop) {
            // Read again because the reactions in Handle can change the scene, the rig included.
            if (SlowmoBulletFlyController* r = _sm.get()) r->StopBullet(false);
            return;
        }
        // The flight goes on and the ray is cast again next frame. With a living human in front of
        // a wall, this frame only deals the damage; if he died and his part lets the bullet
        // through, the wall stops it in the next one.
        if (walk == Walk::EndFrame) return;
        if (walk != Walk::NextWithEffect) continue;
        // One impact effect per frame: on the nearest hit, or the one behind a wall's "collider".
        const bool nearest =
            i == 0 || (i == 1 && hits[0].collider && hits[0].collider->gameObject()->name() == "collider");
        if (!nearest) continue;
        engine::GameObject* effect = EffectBulletHit(hit.point, FacingNormal(hit));
        // The tag alone is not enough: the head-shot mark is passed on only when a Human stands
        // above the hit object.
        if (effect != nullptr && object->CompareTag("human") && object->GetComponentInParent<Human>() != nullptr)
            StaticSetting::BulletEffectNew(effect, Human::IsHeadShotHit(hit));
    }
}

// The first matching test wins, so the order is part of the rule: an object named "props" is
// pushed even if it is tagged "explosiv".
BulletCooliderTrigger::Walk BulletCooliderTrigger::Handle(const engine::RaycastHit& hit, engine::GameObject& object) {
    SlowmoBulletFlyController* rig = _sm.get();
    const engine::Camera* chase = rig != nullptr ? rig->CameraBullet() : nullptr;
    // The chase camera, when there is one, counts as the source of the shot, both for damage and
    // for the direction of a push.
    const Vector3 origin = chase != nullptr ? chase->transform()->position() : transform()->position();
    const std::string& name = object.name();

    if (object.CompareTag("human")) {
        if (Human* human = LivingHuman(object)) {
            const HeroController* hero = _hc.get();
            // A damage power of 3 gives 300. Without a hero the amount is 0, but the human is
            // still told of the hit.
            human->addDamage(hit, origin, (hero != nullptr ? hero->GetDamagePower() : 0) * 100, false, true, false);
            PlayBodySound();
            // Comes after the damage so that the win check sees its result.
            if (GameController* gc = _gc.get()) gc->ChechWinSlowBullet();
            if (rig != nullptr) rig->KillCount_ += 1;
            return Walk::EndFrame;
        }
        // Reached for a body that is already dead or has no Human above it.
        StaticSetting::ShotToCivil(hit, origin, true);
        PlayBodySound();
        // Such a part gets its effect here, unrotated, and ends the frame; other parts let the
        // bullet pass and leave the effect to Update.
        if (Contains(Lower(name), "brake")) {
            EffectBulletHit(hit.point, engine::Quaternion::identity());
            return Walk::EndFrame;
        }
        return Walk::NextWithEffect;
    }
    // Tag and name must both fit; another object tagged "Player" goes on to the tests below.
    if (object.CompareTag("Player") && name == "Hero") {
        EffectBulletHit(hit.point, FacingNormal(hit));
        if (GameController* gc = _gc.get()) gc->heroDead();
        if (auto* ragdoll = object.GetComponentInChildren<RagdollController>(true)) ragdoll->EnablePhysics();
        PlaySoundImpact();
        return Walk::Stop;
    }
    if (object.CompareTag("grenate")) {
        if (auto* grenade = object.GetComponentInParent<GrenadeLogic>()) grenade->Hit();
        PlaySoundImpact();
        return Walk::NextWithEffect;
    }
    // The "props" and "bottle" tests are case-sensitive, unlike those for "bullet" and "brake".
    if (Contains(name, "props")) {
        // The direction is not normalised, so distance adds force: a body 3 units from the origin
        // gets an impulse of 30. A prop without a rigidbody still stops the bullet.
        if (engine::Rigidbody* body = hit.rigidbody.get())
            body->AddForce((body->position() - origin) * 10.0f, engine::ForceMode::Impulse);
        // Made here because Update returns on Stop before it reaches its own effect code.
        EffectBulletHit(hit.point, FacingNormal(hit));
        PlaySoundImpact();
        return Walk::Stop;
    }
    if (Contains(name, "bottle")) {
        // A bottle does not stop the bullet; the walk goes on to the hit behind it, as it does for
        // a grenade.
        if (auto* bottle = object.GetComponentInParent<BottleTrap>()) bottle->startEffect();
        PlaySoundImpact();
        return Walk::NextWithEffect;
    }
    if (object.CompareTag("explosiv")) {
        if (auto* barrel = object.GetComponentInParent<Barrel_explosiv>()) barrel->startExolosiv();
        PlaySoundImpact();
        // A blast that won the level has already stopped the flight as a win.
        return rig != nullptr && rig->IsStarted() ? Walk::Stop : Walk::EndFrame;
    }
    if (object.CompareTag("traps")) {
        StaticSetting::ActivationTraps(&object, 1);
        PlaySoundImpact();
        return Walk::Stop;
    }
    // Whatever matched no test above, such as a plain wall, ends the flight.
    EffectBulletHit(hit.point, FacingNormal(hit));
    PlaySoundImpact();
    return Walk::Stop;
}

void BulletCooliderTrigger::Bind(engine::ClassInfo<BulletCooliderTrigger>& c) {
    c.Field("_lenghtRaycast", &BulletCooliderTrigger::_lenghtRaycast);
    c.Method("PlaySoundImpact", &BulletCooliderTrigger::PlaySoundImpact);
}
