/*
 * Runs an explosion in two stages: the prop is first turned into a broken one, then a sphere query
 * around it decides what the blast does to each collider found. A shot enters through
 * startExolosiv and a neighbouring blast through startExolosivTime, which only schedules the
 * former, so both end at the same _start check. Inside boom, colliders with a body of their own
 * are hurt, triggered or pushed, while the rest are matched by tag or name as traps and volumes.
 * Label, camera shake and removal follow once the whole list has been visited.
 */
#include "game/weapons/traps/Barrel_explosiv.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/GameController.h"
#include "game/campaign/KillWindowsController.h"
#include "game/campaign/Shake/CamShake.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "game/weapons/traps/BlastVictims.h"
#include "game/weapons/traps/KillBoxCollider.h"
#include "game/weapons/traps/SaveArea.h"
#include "game/weapons/traps/TrapsActivation.h"

ENGINE_REGISTER_CLASS(Barrel_explosiv)

namespace {

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kEffectSeconds = 2;
constexpr float kRemovalSeconds = 3;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

// Works on the component passed in, so other props with the same children can use it. Each child
// or component that is absent is skipped.
void Barrel_explosiv::BreakOpen(engine::Component& prop) {
    engine::Transform* root = prop.transform();
    if (engine::Transform* visual = root->Find("visualObject")) engine::Object::Destroy(visual->gameObject());
    if (engine::Transform* effect = root->Find("effect")) {
        // The effect moves up to the prop's own parent, keeping its world position, so that it no
        // longer depends on the prop's lifetime. Clearing the rotation keeps the particles upright
        // when the prop has toppled.
        effect->SetParent(root->parent(), true);
        effect->setRotation(engine::Quaternion::identity());
        if (auto* particles = effect->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
        engine::Object::Destroy(effect->gameObject(), kEffectSeconds);
    }
    // With its box collider off the body would fall through the floor, and being kinematic holds
    // it in place until the removal.
    if (auto* body = prop.GetComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    if (auto* box = prop.GetComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void Barrel_explosiv::PlayExplosionSound() {
    // The upper end of the integer range is excluded, so the suffix is 1, 2 or 3. Without a sound
    // controller the blast is silent.
    if (SoundControll* sound = SoundControll::sound.get())
        sound->playSound("sound/Explosions/explosion-" + std::to_string(engine::Random::Range(1, 4)), 1, 0, nullptr, 1,
                         false);
}

void Barrel_explosiv::startExolosiv() {
    if (_start) return;
    // Set before the blast runs, so that anything in it that leads back to this barrel finds it
    // already gone off.
    _start = true;
    BreakOpen(*this);
    boom();
}

void Barrel_explosiv::startExolosivTime() {
    // _start stays false during the delay: a shot in that time still explodes the barrel at once,
    // and the pending call then returns at the check in startExolosiv. Two neighbouring blasts may
    // both schedule a call, and the later one does nothing.
    if (_start) return;
    Invoke("startExolosiv", kChainDelay);
}

void Barrel_explosiv::boom() {
    PlayExplosionSound();
    const engine::Vector3 centre = transform()->position();
    const engine::Rigidbody* own = GetComponent<engine::Rigidbody>();
    GameController* gc = GameController::gameController.get();

    // The query's answer is copied and held weakly: the visits below kill people, set off traps
    // and remove parts, and may run queries of their own.
    const auto found = engine::Physics::OverlapSphere(centre, radiusExplosiv, ~(1 << kIgnoreRaycastLayer));
    const std::vector<engine::Ref<engine::Collider>> colliders(found.begin(), found.end());
    std::vector<engine::Component*> hurt;
    std::vector<engine::GameObject*> victims;

    for (const engine::Ref<engine::Collider>& ref : colliders) {
        engine::Collider* collider = ref.get();
        if (collider == nullptr) continue;
        engine::GameObject* object = collider->gameObject();
        engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
        // The body is looked up on the collider's own object. This barrel's body is excluded, so
        // the blast does not push its own source.
        if (body != nullptr && body != own) {
            if (object->CompareTag("human")) {
                engine::Component* person = BlastVictims::PersonOf(object);
                // One person has many tagged parts, and PersonOf filters out only the dead. The
                // list matters for someone who survives the hit, such as a boss, who would
                // otherwise be hit once for each part in range.
                if (person != nullptr && std::find(hurt.begin(), hurt.end(), person) == hurt.end()) {
                    hurt.push_back(person);
                    victims.push_back(person->gameObject());
                    BlastVictims::Kill(person, centre);
                    if (gc != nullptr && gc->gameType == GameController::GameTypes::SlowBullet)
                        gc->ChechWinSlowBullet();
                }
            } else if (object->CompareTag("explosiv")) {
                if (auto* other = object->GetComponentInParent<Barrel_explosiv>(true);
                    other != nullptr && other != this)
                    other->startExolosivTime();
            }
            // This test is separate from the one above, so parts of people and other barrels reach
            // it too and are released for the push.
            if (object->CompareTag("collectebles")) {
                if (auto* collectible = object->GetComponentInParent<CollectebleObject>(true))
                    collectible->HitExplosive();
            } else if (object->GetComponentInParent<TrapsActivation>(true) == nullptr) {
                // A piece a trap still holds keeps hanging: only the trap lets it fall.
                body->setIsKinematic(false);
            }
            // The force comes last because a kinematic body ignores it: the release above has to
            // happen first.
            body->AddExplosionForce(power, centre, radiusExplosiv, upWards);
        } else if (object->CompareTag("traps")) {
            StaticSetting::ActivationTraps(object,
                                           static_cast<int>(TrapsActivation::TrapsActivationTypeEnum::explosiv));
        } else if (Contains(object->name(), "killBoxExplosiv")) {
            if (auto* box = object->GetComponent<KillBoxCollider>()) box->activation();
        } else if (Contains(object->name(), "saveArea")) {
            if (auto* area = object->GetComponent<SaveArea>()) area->activation();
        }
    }

    if (KillWindowsController* labels = EntitiesLocator::Instance()->killWindowsController.get())
        labels->CheckExplosiv(victims);
    if (CamShake* shake = CamShake::Instance.get()) shake->Shake(ShakeType::Explosion, true, centre);
    engine::Object::Destroy(gameObject(), kRemovalSeconds);
}

void Barrel_explosiv::Bind(engine::ClassInfo<Barrel_explosiv>& c) {
    c.Field("radiusExplosiv", &Barrel_explosiv::radiusExplosiv);
    c.Field("power", &Barrel_explosiv::power);
    c.Field("upWards", &Barrel_explosiv::upWards);
    c.Field("_start", &Barrel_explosiv::_start);
    // startExolosivTime passes this same name to Invoke, so the two strings have to stay equal.
    c.Method("startExolosiv", &Barrel_explosiv::startExolosiv);
    c.Method("startExolosivTime", &Barrel_explosiv::startExolosivTime);
    c.Method("boom", &Barrel_explosiv::boom);
}
