#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

namespace engine {
class Animator;
class Collider;
class Text;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class FreeResurs;
class HeroControllerArcade;
class ResursPartPools;

/// A cart's pack ("Res_pack"): hands its units to the hero, one per physics step in its zone.
class AdsResursViever : public engine::Component {
public:
    ResursTypeEnum _resType = ResursTypeEnum::none;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<ResursPartPools> _poolResurs;
    engine::Ref<FreeResurs> _main;             ///< The cart among the parents.
    engine::Ref<engine::Animator> _animBuild;  ///< "Canvas_pack"'s animator.
    engine::Ref<HeroControllerArcade> _hero;
    int _count = 0;                   ///< Units left.
    engine::Ref<engine::Text> _text;  ///< "Text_count" of "Canvas_pack".

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Fills the pack with `val` units of `type`.
    void SetData(ResursTypeEnum type, int val);
    /// Gives one unit; false when nothing was given.
    bool GetOutResursToHero(HeroControllerArcade& hero);

    static void Bind(engine::ClassInfo<AdsResursViever>& c);

private:
    void Find();
    void Redraw();
    engine::Routine AnimOffLater();
    bool _found = false;
    bool _animOffPending = false;
};
