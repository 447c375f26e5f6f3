#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Animation-event targets of a fade clip.
class FadeEscape : public engine::Component {
public:
    /// Does nothing.
    void FadeBlack();
    /// Destroys its own object.
    void Delete();

    static void Bind(engine::ClassInfo<FadeEscape>& c);
};
