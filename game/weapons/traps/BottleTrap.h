#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// A breakable bottle (object name with "bottle"), with a body, a box collider and the children
/// "visualObject" and "effect": shot, it breaks with a barrel's picture and sound, and hurts and
/// pushes nothing.
class BottleTrap : public engine::Component {
public:
    bool _start = false;  ///< Broken.

    /// Breaks the bottle, once.
    void startEffect();
    /// The sound and the removal of the bottle 3 s later.
    void boom();

    static void Bind(engine::ClassInfo<BottleTrap>& c);
};
