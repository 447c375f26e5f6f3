#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scripts/arcade/core/HeroUpgradeData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroUpgradeWindowsUI;

/// One row of the hero upgrade window: the value now, the value one level up, the price.
class HeroUpdateSlotUi : public engine::Component {
public:
    HeroUpgradeData* _data = nullptr;         ///< The save's list entry itself.
    engine::Ref<engine::Text> _currData;      ///< "Text_param".
    engine::Ref<engine::Text> _nextData;      ///< "Text_nextParam".
    engine::Ref<engine::Button> _upgradeBtn;  ///< "Btn_upgrade" (its "Txt" shows the price).
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<HeroUpgradeWindowsUI> _mainWindows;

    /// Fills the row from `data` (kept, not copied).
    void SetData(HeroUpgradeData& data, HeroUpgradeWindowsUI& windows);
    /// Buys the next level when the money is there; bound to "Btn_upgrade".
    void Upgrade();
    /// Speed is capped at this level; the other upgrades rise without limit.
    static constexpr int kMaxSpeedLevel = 6;

    static void Bind(engine::ClassInfo<HeroUpdateSlotUi>& c);

private:
    bool _bound = false;
};
