/*
 * Resolves a body part to the living person it belongs to and applies explosion damage to that
 * person. Lookup and damage are separate steps, so a caller can drop duplicates between them;
 * KillByExplosion joins the two for callers that need no such check.
 */
#include "game/weapons/traps/BlastVictims.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"

engine::Component* BlastVictims::PersonOf(engine::GameObject* part) {
    if (part == nullptr || !part->CompareTag("human")) return nullptr;
    // A dead person is left alone: it is not killed twice, nor counted for the blast's label.
    if (Human* human = part->GetComponentInParent<Human>(true); human != nullptr && !human->_isDead) return human;
    // Also reached when the Human above is dead.
    if (auto* civil = part->GetComponentInParent<CivilHumans>(true); civil != nullptr && !civil->_isDead) return civil;
    return nullptr;
}

void BlastVictims::Kill(engine::Component* person, std::optional<engine::Vector3> from) {
    // A null person fails both casts, so nothing happens. The civilian's call takes no blast
    // origin.
    if (auto* human = dynamic_cast<Human*>(person)) {
        human->addDamageExplosuv(false, from);
    } else if (auto* civil = dynamic_cast<CivilHumans*>(person)) {
        civil->AddDamageExplosuv();
    }
}

engine::GameObject* BlastVictims::KillByExplosion(engine::GameObject* part, std::optional<engine::Vector3> from) {
    engine::Component* person = PersonOf(part);
    if (person == nullptr) return nullptr;
    Kill(person, from);
    return person->gameObject();
}
