/*
 * Turns the hero's presence in three kinds of trigger zone into a building payment, a contract
 * button or an upgrade window. Each handler first drops colliders without the "Hero" tag. The
 * paying and upgrade zones act on stay events and also ask the hero whether spending is allowed,
 * while the contract zone only reacts to entering and leaving.
 */
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/Buildings/BuildingConstruction.h"
#include "game/scripts/arcade/core/Buildings/ColliderBuildConstructor.h"
#include "game/scripts/arcade/core/Buildings/ColliderToContract.h"
#include "game/scripts/arcade/core/Buildings/ColliderToUpgrade.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(ColliderBuildConstructor)
ENGINE_REGISTER_CLASS(ColliderToContract)
ENGINE_REGISTER_CLASS(ColliderToUpgrade)

namespace {
bool IsHero(engine::Collider& other) { return other.gameObject()->CompareTag("Hero"); }
// A zone's cached hero may be gone after a reload: take the current one.
HeroControllerArcade* Hero(engine::Ref<HeroControllerArcade>& cached) {
    if (!cached) cached = HeroControllerArcade::instance;
    return cached.get();
}
}  // namespace

void ColliderBuildConstructor::Awake() { _hero = HeroControllerArcade::instance; }

void ColliderBuildConstructor::Start() {
    // The site is looked up on the parent object, so this zone has to be its direct child. Without
    // a parent, _constrictor keeps the value it already had.
    if (engine::Transform* parent = transform()->parent())
        _constrictor = parent->gameObject()->GetComponent<BuildingConstruction>();
}

void ColliderBuildConstructor::OnTriggerStay(engine::Collider& other) {
    if (!IsHero(other)) return;
    HeroControllerArcade* hero = Hero(_hero);
    BuildingConstruction* site = _constrictor.get();
    if (!hero || !site || !hero->CanSpendResurs()) return;
    site->GetResursToBuild(*hero);
}

void ColliderBuildConstructor::Bind(engine::ClassInfo<ColliderBuildConstructor>& c) {
    c.Field("_constrictor", &ColliderBuildConstructor::_constrictor);
}

void ColliderToContract::OnTriggerEnter(engine::Collider& other) {
    if (!IsHero(other)) return;
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->ShowBtnContract();
}

void ColliderToContract::OnTriggerExit(engine::Collider& other) {
    if (!IsHero(other)) return;
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->HideBtnContract();
}

void ColliderToUpgrade::Awake() { _hero = HeroControllerArcade::instance; }

// Using stay rather than enter lets a hero who cannot spend on arrival still get the window in a
// later step of the same visit. _showing then stops the repeats until OnTriggerExit clears it.
void ColliderToUpgrade::OnTriggerStay(engine::Collider& other) {
    if (!IsHero(other) || _showing) return;
    HeroControllerArcade* hero = Hero(_hero);
    if (!hero || !hero->CanSpendResurs()) return;
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->ShowBtnUpgradeHero();
    _showing = true;
}

void ColliderToUpgrade::OnTriggerExit(engine::Collider& other) {
    if (!IsHero(other)) return;
    if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->HideUpgradeHeroUi();
    _showing = false;
}

void ColliderToUpgrade::Bind(engine::ClassInfo<ColliderToUpgrade>& c) {
    c.Field("_showing", &ColliderToUpgrade::_showing);
}
