#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class CanvasGroup;
}  // namespace engine
class ArcadeGameController;
class QuestController;

/// The hero upgrade window: four rows ("Slot_Upgrade_1" to 4) for the entries of the arcade
/// save's HeroUpgrade list, bought with campaign money.
class HeroUpgradeWindowsUI : public engine::Component {
public:
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<QuestController> _questContr;
    bool _init = false;

    /// Fills the rows, shows the window and the quest fingers of an open UPGRADE_LEVEL quest.
    void Open();
    /// Plays "OUT_window" and deactivates 0.2 s later; nothing when already inactive.
    void Hide();
    /// Refills the four rows.
    void SetDataAll();
    /// Hides "FingerBackPack" and "FingerTools".
    void HideFingers();

    static void Bind(engine::ClassInfo<HeroUpgradeWindowsUI>& c);

private:
    void Init();
    engine::Routine DeactivateLater();
    int _openSerial = 0;  ///< Bumped by Open, so a pending hide leaves a reopened window up.
};
