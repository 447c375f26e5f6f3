/*
 * Ties a building's trigger to the shared HUD popup. Start finds the HUD and the building
 * interfaces on the parents, entering fills the popup, Update keeps it over the building, and
 * leaving hides it. The _showing flag links these steps.
 */
#include "game/scripts/arcade/ui/ColliderForUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/Buildings/IUpgradeBuild.h"
#include "game/scripts/arcade/core/Producers/IFreeResursBtn.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(ColliderForUi)

void ColliderForUi::Start() {
    _mainUi = ArcadeMainUi::Instanse;
    _upgradeBuild = gameObject()->GetComponentInParent<IUpgradeBuild>(true);
    _freeAdsBuild = gameObject()->GetComponentInParent<IFreeResursBtn>(true);
}

engine::Transform* ColliderForUi::Anchor() const {
    engine::Transform* parent = transform()->parent();
    // A trigger without a parent serves as its own anchor, so callers can dereference the result.
    return parent ? parent : transform();
}

void ColliderForUi::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Hero") || !_mainUi) {
        return;
    }
    _mainUi->SetPositionUpdateUi(*Anchor());
    if (IFreeResursBtn* offer = _freeAdsBuild.get(); offer && offer->CanShowAds()) {
        _mainUi->ShowAdsBtnUniversal(*offer);
    } else {
        // The HUD is shared between buildings, so an offer left from another one must be cleared
        // here.
        _mainUi->HideAdsBtnUniversal();
    }
    if (IUpgradeBuild* build = _upgradeBuild.get()) {
        _mainUi->ShowUpdateUi(*build);
    }
    // Set even when the HUD is locked, so the popup keeps following until the hero leaves.
    _showing = true;
}

void ColliderForUi::Update() {
    if (_showing && _mainUi) {
        _mainUi->SetPositionUpdateUi(*Anchor());
    }
}

void ColliderForUi::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Hero")) {
        return;
    }
    if (_mainUi) {
        _mainUi->HideUpdateUi();
    }
    // Cleared outside the HUD check, so Update stops following even if the HUD has gone.
    _showing = false;
}

// Nothing is registered because Start and the trigger events fill the fields at run time.
void ColliderForUi::Bind(engine::ClassInfo<ColliderForUi>&) {}
