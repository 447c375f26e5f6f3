/*
 * Hands a pack's units to the hero while the hero stands in its trigger zone. SetData fills the
 * pack, and each OnTriggerStay call then passes on at most one unit through GetOutResursToHero.
 * The unit is credited at once, and the flying piece is only its visual. The canvas animator is
 * enabled by a gift and disabled a second after giving stops or the hero leaves.
 */
#include "game/scripts/arcade/core/Producers/AdsResursViever.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/FreeResurs.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"

ENGINE_REGISTER_CLASS(AdsResursViever)

void AdsResursViever::Awake() { Find(); }

// Runs its lookups once. SetData calls it as well as Awake, so a pack can be filled before its own
// Awake has run.
void AdsResursViever::Find() {
    if (_found) return;
    _found = true;
    _setting = ArcadeSetting::Instanse;
    _gc = ArcadeGameController::Instance;
    _poolResurs = ResursPartPools::Instance;
    // The search starts at the parent and stops at the nearest ancestor that has a FreeResurs.
    for (engine::Transform* p = transform()->parent(); p && !_main; p = p->parent())
        _main = p->gameObject()->GetComponent<FreeResurs>();
    if (engine::Transform* canvas = transform()->Find("Canvas_pack")) {
        _animBuild = canvas->gameObject()->GetComponent<engine::Animator>();
        if (engine::Transform* count = canvas->Find("Text_count"))
            _text = count->gameObject()->GetComponent<engine::Text>();
    }
}

void AdsResursViever::SetData(ResursTypeEnum type, int val) {
    Find();
    _resType = type;
    _count = val;
    if (engine::Transform* icon = transform()->Find("Canvas_pack/ikon"))
        PaintResursIcon(icon->gameObject()->GetComponent<engine::Image>(), type, _setting.get());
    Redraw();
}

void AdsResursViever::Redraw() {
    if (engine::Text* t = _text.get()) t->text = std::to_string(_count);
}

bool AdsResursViever::GetOutResursToHero(HeroControllerArcade& hero) {
    if (_count <= 0) return false;
    --_count;
    if (ArcadeGameController* gc = _gc.get()) gc->SetResurse(_resType, 1, true);
    Redraw();
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(true);
    // The start point is fixed before the cart is told that the pack is empty, so nothing the cart
    // does then can shift it.
    const engine::Vector3 start = transform()->position() + engine::Vector3{0, 1, 0};
    if (_count == 0)
        if (FreeResurs* cart = _main.get()) cart->IsResursEmpty();
    // With the gate shut the unit is taken without a piece.
    FlyGatedPieceTo(_resType, start, HeroResursPoint(hero));
    return true;
}

void AdsResursViever::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    if (!_hero) _hero = HeroControllerArcade::instance;
    HeroControllerArcade* hero = _hero.get();
    // All conditions must hold for a gift; otherwise control falls through to the delayed
    // switch-off, even with the hero still inside.
    if (hero && hero->CanSpendResurs() && !hero->BackPackIsFull(ResursTypeEnum::none) && _count > 0) {
        GetOutResursToHero(*hero);
        return;
    }
    // This can run on every physics step, so the pending flag keeps it to one waiting coroutine at
    // a time.
    if (!_animOffPending && gameObject()->activeInHierarchy()) StartCoroutine(AnimOffLater());
}

void AdsResursViever::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    if (!_animOffPending && gameObject()->activeInHierarchy()) StartCoroutine(AnimOffLater());
}

engine::Routine AdsResursViever::AnimOffLater() {
    _animOffPending = true;
    co_await engine::WaitForSeconds(1);
    // Clearing the flag after the wait lets a later stop schedule a new switch-off.
    _animOffPending = false;
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(false);
}

void AdsResursViever::Bind(engine::ClassInfo<AdsResursViever>& c) {
    c.Field("_resType", &AdsResursViever::_resType);
    c.Field("_count", &AdsResursViever::_count);
}
