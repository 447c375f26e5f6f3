/*
 * Runs a collectible from its ambient sounds to its removal. Awake looks up the helpers on the
 * object and starts SoundRandom, which loops until a hit stops it. Weapon shots enter through
 * HitByShot and blasts through HitExplosive; both end in HitShot, where `_isHit` lets one hit
 * through. That hit plays its feedback, stops a chicken or mover, credits the gold and hides the
 * model, while the root object stays active until the delayed Destroy.
 */
#include "game/weapons/collectebles/CollectebleObject.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/campaign/GameController.h"
#include "game/campaign/LootSystemController.h"
#include "game/campaign/MovementScripts/WaypointMovementBase.h"
#include "game/foundation/SoundControll.h"
#include "game/weapons/collectebles/ChickenNPSLogicV2.h"

ENGINE_REGISTER_CLASS(CollectebleObject)

namespace {

constexpr std::string_view kFlesh = "sound/Impact_hero/bullet_impact_body_flesh_1";
constexpr std::string_view kMagic = "sound/Hero_riffle/Magic_hit";

// Does nothing while no SoundControll exists, so callers need no check of their own.
void Play(std::string_view path, float volume, engine::GameObject* at, float pitch, bool randomize) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(path, volume, 0, at, pitch, randomize);
}

// Layers the same clip at normal pitch and at 0.6, so the two are heard as one heavier impact.
void Flesh() {
    Play(kFlesh, 0.44f, nullptr, 1, false);
    Play(kFlesh, 0.44f, nullptr, 0.6f, false);
}

}  // namespace

void CollectebleObject::Awake() {
    // The references are taken before the coroutine starts, because SoundRandom reads `_npcV2`.
    _npcV2 = GetComponent<ChickenNPSLogicV2>();
    _wmb = GetComponent<WaypointMovementBase>();
    StartCoroutine(SoundRandom(true));
}

void CollectebleObject::HitShot(const engine::RaycastHit& hit, bool playShotEffect, bool playSound) {
    // The model hides at once but the object lives 3 s more: a second shot or blast in that time
    // must not pay again.
    if (_isHit) return;
    _isHit = true;

    // A wandering chicken gets neither the fire effect nor the magic sound, and a medal gets no
    // flesh sound; a bird or golden chicken gets all of them when both flags are set.
    const bool withEffect = playShotEffect && Type != CollectebleTypeEnum::chickenNps;
    if (withEffect) {
        if (auto effect = engine::Resources::Load<engine::GameObject>("prebaf/VFX/Bullet_Explosion_Fire"))
            engine::Object::Instantiate(effect.get(), hit.point, engine::Quaternion::identity(), transform());
    }
    if (playSound) {
        if (Type != CollectebleTypeEnum::Medal) Flesh();
        if (Type != CollectebleTypeEnum::chickenNps) Play(kMagic, 1, nullptr, 1, true);
    }
    // The effect moves under the root before the body and model are switched off below; left under
    // either of them it would vanish with it.
    if (engine::ParticleSystem* effect = EffectShot.get()) {
        effect->transform()->SetParent(transform(), true);
        effect->Play();
    }
    if (Type == CollectebleTypeEnum::chickenNps)
        if (ChickenNPSLogicV2* chicken = _npcV2.get()) chicken->SetDead();

    if (GoldCount > 0) ThrowGold(hit);
    // A body on the root itself is left alone: switching the root off would also hide the hit
    // effect just started.
    if (engine::Rigidbody* body = Rb.get(); body != nullptr && body->gameObject() != gameObject())
        body->gameObject()->SetActive(false);
    if (WaypointMovementBase* mover = _wmb.get()) mover->setEnabled(false);
    if (engine::GameObject* visual = VisualObjetct.get()) visual->SetActive(false);
    // Ends SoundRandom, which would otherwise go on making sounds during the seconds before
    // removal.
    StopAllCoroutines();
    engine::Object::Destroy(gameObject(), kRemovalSeconds);
}

// The tag is tested on the hit object itself, while the component may sit higher up. A collectible
// that was already hit still returns true, although HitShot then does nothing.
bool CollectebleObject::HitByShot(const engine::RaycastHit& hit) {
    engine::GameObject* object = hit.gameObject();
    if (object == nullptr || !object->CompareTag("collectebles")) return false;
    auto* collectible = object->GetComponentInParent<CollectebleObject>(true);
    if (collectible == nullptr) return false;
    collectible->HitShot(hit, true, true);
    return true;
}

// Builds a hit that carries only a point; ThrowGold receives this same hit.
void CollectebleObject::HitExplosive() {
    engine::RaycastHit here;
    here.point = transform()->position();
    HitShot(here, false, false);
}

void CollectebleObject::ThrowGold(const engine::RaycastHit& hit) {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return;
    // The whole amount is credited here, before the pickups fly, so the gold counts even when
    // there is no loot system to show it.
    gc->SetCollectebleGold(GoldCount);
    if (LootSystemController* gold = gc->LootSystemGold()) {
        const float flight = engine::Random::Range(0.3f, 0.35f);
        gold->OnDeathCustom(gameObject(), GoldCount, &hit, std::nullopt, 1, flight);
    }
}

void CollectebleObject::Cluck() {
    Play("sound/Birds/Chicken_" + std::to_string(engine::Random::Range(1, 4)), 0.4f, gameObject(), 1, true);
}

// One cycle after another while the collectible lives; a hit stops it.
engine::Routine CollectebleObject::SoundRandom(bool startWait) {
    // `first` is true in the opening cycle at most, and only the wandering chicken uses it: its
    // random delay of 0 to 6 s keeps chickens created together from clucking in unison.
    for (bool first = startWait;; first = false) {
        switch (Type) {
            case CollectebleTypeEnum::bird: {
                // With the wait after the cry, a hawk is heard every 6.5 to 10.5 s.
                co_await engine::WaitForSeconds(engine::Random::Range(2.5f, 4.5f));
                const float volume = 0.4f + engine::Random::Range(-0.1f, 0.1f);
                const float pitch = 1 + engine::Random::Range(-0.1f, 0.1f);
                Play("sound/Birds/Hawk", volume, gameObject(), pitch, false);
                co_await engine::WaitForSeconds(engine::Random::Range(4.0f, 6.0f));
                break;
            }
            case CollectebleTypeEnum::chickenGold:
                // Together with the wait after the cluck this gives 3 to 5.5 s between clucks.
                co_await engine::WaitForSeconds(engine::Random::Range(2.5f, 4.5f));
                Cluck();
                co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.0f));
                break;
            case CollectebleTypeEnum::chickenNps: {
                if (first) co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 6.0f));
                Cluck();
                const ChickenNPSLogicV2* chicken = _npcV2.get();
                // The alarm is read once per cycle, so an alarm raised during a calm wait speeds
                // up the clucking only after that wait, up to 12 s later.
                const bool alarmed = chicken != nullptr && chicken->IsAlarmed();
                co_await engine::WaitForSeconds(alarmed ? engine::Random::Range(1.0f, 4.0f)
                                                        : engine::Random::Range(6.0f, 12.0f));
                break;
            }
            case CollectebleTypeEnum::Medal:
            default:
                // A medal is silent, so its coroutine ends at once.
                co_return;
        }
    }
}

// `_wmb`, `_npcV2` and `_isHit` are not registered: Awake fills the first two and HitShot sets the
// last.
void CollectebleObject::Bind(engine::ClassInfo<CollectebleObject>& c) {
    c.Field("Type", &CollectebleObject::Type);
    c.Field("EffectShot", &CollectebleObject::EffectShot);
    c.Field("VisualObjetct", &CollectebleObject::VisualObjetct);
    c.Field("Rb", &CollectebleObject::Rb);
    c.Field("GoldCount", &CollectebleObject::GoldCount);
    c.Method("HitExplosive", &CollectebleObject::HitExplosive);
}
