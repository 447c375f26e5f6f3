/*
 * Swaps arcade money for main money while the hero stands in the wagon's trigger zone.
 * VagonSaleCollider decides on each trigger callback whether to sell a unit, ask for the sell
 * window or do nothing, and VagonSale moves the balances and plays the pieces. The balances change
 * at once; the flight in and the flight back only show it. Start must fill the references first,
 * as SellArcadeMoney refuses without a controller or a rate.
 */
#include "game/scripts/arcade/core/Wagon/VagonSale.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSetting.h"
#include "game/scripts/arcade/core/Buildings/BuildingHelpers.h"
#include "game/scripts/arcade/core/Pools/ResursPartPools.h"
#include "game/scripts/arcade/core/Producers/PieceFlight.h"
#include "game/scripts/arcade/hero/HeroControllerArcade.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"

ENGINE_REGISTER_CLASS(VagonSale)
ENGINE_REGISTER_CLASS(VagonSaleCollider)

void VagonSale::Start() {
    _gc = ArcadeGameController::Instance;
    _setting = ArcadeSetting::Instanse;
    _poolResurs = ResursPartPools::Instance;
    _inPoint = transform()->Find("Pivot_Res_In");
    _outPoint = transform()->Find("Pivot_Res_Out");
    if (engine::Transform* b = transform()->Find("Build_animated"))
        _animBuild = b->gameObject()->GetComponent<engine::Animator>();
    if (Rate() <= 0) engine::Log::Warning("VagonSale: the tuning has no arcade money rate; nothing is exchanged");
}

// A missing tuning object reads as rate 0, which SellArcadeMoney refuses.
int VagonSale::Rate() const { return _setting ? _setting->GetCostResurs(ResursTypeEnum::arcadeMoney) : 0; }

bool VagonSale::SellArcadeMoney(HeroControllerArcade& hero) {
    ArcadeGameController* gc = _gc.get();
    // Without a rate a unit would be taken for nothing.
    if (!gc || gc->GetResurse(ResursTypeEnum::arcadeMoney) <= 0 || Rate() <= 0) {
        // The refused path also stops the building, since the zone may call again once the money
        // is used up.
        StopAnim();
        return false;
    }
    StartAnim();
    gc->SpendResurse(ResursTypeEnum::arcadeMoney, 1, true, false);
    // With a rate of 5, one arcade unit becomes 5 main units here, before any piece has flown.
    gc->SetResurse(ResursTypeEnum::mainMoney, Rate(), true);
    ReportQuest(QuestData::QuestTypeEnum::SELL_RESURS, "", 1, ResursTypeEnum::arcadeMoney);
    // The landing callback runs later, so it keeps Refs and looks the wagon up again rather than
    // using `this`.
    const engine::Ref<VagonSale> self(this);
    const engine::Ref<HeroControllerArcade> heroRef(&hero);
    JumpGatedPieceTo(ResursTypeEnum::arcadeMoney, HeroResursPoint(hero).position(),
                     _inPoint ? _inPoint->position() : transform()->position(), [self, heroRef] {
                         if (VagonSale* w = self.get()) w->StartCoroutine(w->SendMoneyLater(heroRef));
                     });
    return true;
}

engine::Routine VagonSale::SendMoneyLater(engine::Ref<HeroControllerArcade> hero) {
    co_await engine::WaitForSeconds(0.2f);
    HeroControllerArcade* h = hero.get();
    ResursPartPools* pools = _poolResurs.get();
    ArcadeSetting* setting = _setting.get();
    // The hero, pools or tuning may be gone after the wait; leaving here costs the player nothing
    // because the balance is already paid.
    if (!h || !pools || !setting) co_return;
    engine::GameObject* piece = pools->GetPoolPart(ResursTypeEnum::mainMoney);
    if (!piece) co_return;
    // Placed before it is activated, so it does not show for a moment at its old position.
    piece->transform()->setPosition(_outPoint ? _outPoint->position() : transform()->position());
    piece->SetActive(true);
    const engine::Ref<engine::GameObject> pieceRef(piece);
    const engine::Ref<ResursPartPools> poolRef(pools);
    setting->MyDoJump(*piece, HeroResursPoint(*h), [pieceRef, poolRef] {
        if (ResursPartPools* p = poolRef.get(); p && pieceRef) p->SetToPool(ResursTypeEnum::mainMoney, *pieceRef.get());
    });
}

void VagonSale::StartAnim() {
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(true);
}

void VagonSale::StopAnim() {
    if (engine::Animator* a = _animBuild.get()) a->setEnabled(false);
}

void VagonSaleCollider::Start() {
    if (engine::Transform* parent = transform()->parent()) _vagon = parent->gameObject()->GetComponent<VagonSale>();
}

void VagonSaleCollider::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    // Fetched on contact while still unset, so the zone does not depend on the order of Start
    // calls.
    if (!_hero) _hero = HeroControllerArcade::instance;
    if (!_gc) _gc = ArcadeGameController::Instance;
    HeroControllerArcade* hero = _hero.get();
    ArcadeGameController* gc = _gc.get();
    VagonSale* wagon = _vagon.get();
    if (!hero || !gc || !wagon || !hero->CanSpendResurs()) return;
    if (gc->HaveOnlyArcadeMoneyResurs()) {
        wagon->SellArcadeMoney(*hero);
    } else if (gc->CanShowSellWindows()) {
        wagon->StopAnim();
        // Trigger callbacks repeat, so the flag limits this to one request until OnTriggerExit
        // clears it.
        if (!_sellWindowsIsOpen) {
            _sellWindowsIsOpen = true;
            ++_sellWindowRequests;
            if (ArcadeMainUi* ui = ArcadeMainUi::Instanse.get()) ui->ShowSellBackPack();
        }
    }
}

void VagonSaleCollider::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Hero")) return;
    _sellWindowsIsOpen = false;
    if (VagonSale* wagon = _vagon.get()) wagon->StopAnim();
}
