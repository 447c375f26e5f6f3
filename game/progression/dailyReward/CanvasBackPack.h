#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Easing.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine
class GameController;
class UIResourceParticlesFx;

/// The reward backpack ("prebaf/NEW_WINDOWS_UI/Canvas_Backpack"): slides in from the top with the
/// money, gold and card totals and receives the daily window's flights. Registered in the locator.
class CanvasBackPack : public engine::Component {
public:
    static constexpr float kHiddenY = 100;  ///< "Back"'s anchored y out of view.
    static constexpr float kShownY = -168;  ///< Its anchored y in view.

    engine::Ref<GameController> _gc;                        ///< Taken when first needed.
    engine::Ref<engine::RectTransform> _main;               ///< The rectangle "Back".
    std::vector<engine::Ref<engine::GameObject>> _allSlot;  ///< "money_1", "gold", "card", "money_2".
    engine::Ref<engine::Animator> _anim;                    ///< "Back_claim", "Back_claim2", "Back_Idle".
    int _animType = 1;                                      ///< 1: "Back_claim2" on arrival; else "Back_claim".
    float _tweenTime = 0.5f;                                ///< Slide seconds.
    float _timeToWaitHide = 0.5f;                           ///< Wait before sliding out, game time.
    engine::Ease _tweenHelper = engine::Ease::OutCubic;     ///< Easing of the slide out.
    engine::Ref<UIResourceParticlesFx> particlesFx;         ///< The flight effect on this canvas.

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the chosen slots with their totals and slides in.
    void ShowBackPack(bool money_1, bool gold, bool card, bool money_2);
    /// The slot of that name, or none.
    engine::GameObject* GetContainerTo(std::string_view name) const;
    /// The arrival animation.
    void StartAnim();
    /// Slides out after a wait, then deactivates (stays registered).
    void Hide();

    static void Bind(engine::ClassInfo<CanvasBackPack>& c);

private:
    engine::Routine HideRoutine();
    void PlaceBack(float y);
    void Slide(float y, engine::Ease ease, bool deactivateAtEnd);
};
