#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;
class ResursPartPools;

/// The sale wagon: exchanges arcade money for the campaign's money, one unit per physics step.
class VagonSale : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<ResursPartPools> _poolResurs;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<engine::Transform> _inPoint;   ///< "Pivot_Res_In".
    engine::Ref<engine::Transform> _outPoint;  ///< "Pivot_Res_Out".
    engine::Ref<engine::Animator> _animBuild;  ///< "Build_animated"'s animator.

    void Start() override;

    /// Exchanges one arcade-money unit; false when nothing was exchanged.
    bool SellArcadeMoney(HeroControllerArcade& hero);
    void StartAnim();
    void StopAnim();
    /// mainMoney per arcade-money unit (0 when the tuning has no rate).
    int Rate() const;

    static void Bind(engine::ClassInfo<VagonSale>&) {}

private:
    engine::Routine SendMoneyLater(engine::Ref<HeroControllerArcade> hero);
};

/// The wagon's zone: exchanges arcade money, or asks once per visit for the sell window while
/// goods are held.
class VagonSaleCollider : public engine::Component {
public:
    engine::Ref<VagonSale> _vagon;
    bool _sellWindowsIsOpen = false;  ///< The sell window was asked for during this visit.
    engine::Ref<HeroControllerArcade> _hero;
    engine::Ref<ArcadeGameController> _gc;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Times the sell window was asked for.
    int SellWindowRequests() const { return _sellWindowRequests; }

    static void Bind(engine::ClassInfo<VagonSaleCollider>& c) {
        c.Field("_sellWindowsIsOpen", &VagonSaleCollider::_sellWindowsIsOpen);
    }

private:
    int _sellWindowRequests = 0;
};
