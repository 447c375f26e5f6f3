#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VictoryUI;

/// Animation-event target of the win window's bird clip.
class BirdCompliteUI : public engine::Component {
public:
    engine::Ref<VictoryUI> _victUI;  ///< VictoryUI of "VICTORY_window" under the grandparent.

    /// Finds the win window's VictoryUI.
    void Awake() override;
    /// Animation event; does nothing.
    void birComplite();

    static void Bind(engine::ClassInfo<BirdCompliteUI>& c);
};
