#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// On a horseman's loop point: the seconds the horse stands there on every pass.
class WaitPointHorse : public engine::Component {
public:
    float Wait = 0;  ///< Seconds of game time; 0 rides on.

    static void Bind(engine::ClassInfo<WaitPointHorse>& c);
};
