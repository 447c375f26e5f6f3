#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GameController;

/// The lobby's challenge button: opens the challenge window (made once from the registry's
/// CHALANGE template under the level canvas), or the no-internet window without a network.
class SlowBulletBtnUi : public engine::Component {
public:
    engine::Ref<engine::Button> _clickBtn;             ///< The button.
    engine::Ref<engine::GameObject> _chalangeWindows;  ///< The challenge window once made.
    engine::Ref<engine::GameObject> _attempt;          ///< Attention mark.
    engine::Ref<engine::GameObject> _maskFlash;        ///< Attention flash.
    engine::Ref<GameController> _gc;                   ///< The level controller.
    engine::Ref<engine::GameObject> _mask;             ///< Not read.
    engine::Ref<engine::GameObject> _pointsCont;       ///< Not read.

    void Start() override;
    void ClickBnt();

    /// Whether a mode's first record is open at `currLevel` (the deathmatch by its record alone).
    static bool AnyModeOpen(const GameController& gc);

    static void Bind(engine::ClassInfo<SlowBulletBtnUi>& c);

private:
    engine::Routine LatePromoImpression();
};
