#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

/// Shows an info object while a button is held, and hides it `hideTimer` seconds after release.
class ButtonHoldAndShowInfo : public engine::Component {
public:
    engine::Ref<engine::GameObject> _info;       ///< Shown while held.
    engine::Ref<engine::GameObject> _infoOther;  ///< Optional, faded out through its canvas group.
    engine::Ref<engine::Button> targetButton;    ///< The held button.
    float hideTimer = 2;                         ///< Seconds of game time after release.

    void Start() override;
    void OnDisable() override;
    void StartHolding() { ShopInfo(); }
    void ShopInfo();
    void StopHolding();

    static void Bind(engine::ClassInfo<ButtonHoldAndShowInfo>& c);

private:
    engine::Routine HideLater();
};
