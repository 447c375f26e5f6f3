#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// On the kill label template: its animation calls AnimEnd by name at the end, which returns the
/// label to the controller's pool.
class EventEnd : public engine::Component {
public:
    /// Puts this label back into the kill-label pool (deactivated).
    void AnimEnd();

    static void Bind(engine::ClassInfo<EventEnd>& c);
};
