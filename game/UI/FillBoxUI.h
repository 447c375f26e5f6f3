#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VictoryUI;

/// On the bundle bar: passes the bar's clip events to the VictoryUI of its grandparent.
class FillBoxUI : public engine::Component {
public:
    engine::Ref<VictoryUI> _victUI;  ///< The VictoryUI of the bar's grandparent, found at scene start.

    void Start() override;
    /// Event at the end of the fill clip.
    void FilledAnimEnd();
    /// Event at the end of the burst clip.
    void ExplosivAnimEnd();

    static void Bind(engine::ClassInfo<FillBoxUI>& c);
};
