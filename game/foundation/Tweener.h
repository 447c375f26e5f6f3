#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class AdsCheckerOnButton;

/// The delayed reveal of a button: keeps it disabled (and an ad-gated button blocked) for
/// `TimeWaitToStart` seconds of game time, then fades or scales it in over `TimeWork` seconds of
/// real time and enables it. Runs once, from creation.
class Tweener : public engine::Component {
public:
    enum class TweenTypeEnim : std::int32_t { ALPHA = 0, SCALE = 1 };

    TweenTypeEnim TweenType = TweenTypeEnim::ALPHA;  ///< Kind of reveal.
    bool StartAlhpaZero = true;                      ///< Transparent before the wait.
    float TimeWaitToStart = 2;                       ///< Seconds of game time before the reveal.
    float TimeWork = 0.4f;                           ///< Seconds of the reveal, real time.
    engine::Ref<AdsCheckerOnButton> _forBlock;       ///< Ad button blocked during the reveal, or none.
    engine::Ref<engine::CanvasGroup> _canvasGroop;   ///< This object's canvas group.
    engine::Ref<engine::Button> _btn;                ///< This object's button.

    void Awake() override;

    static void Bind(engine::ClassInfo<Tweener>& c);

private:
    engine::Routine Reveal();
    void Revealed();
};
