#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class TweenAlpha;

/// A splash logo: fades in (the editor's first fade), stays 2 s of game time, fades out, then
/// shows `loadObj` and hides itself.
class StydioLogo : public engine::Component {
public:
    static constexpr float HoldSeconds = 2;

    engine::Ref<engine::GameObject> loadObj;  ///< Shown after the logo.
    engine::Ref<TweenAlpha> _tween;           ///< The logo's fade, on its own object.

    void Start() override;

    static void Bind(engine::ClassInfo<StydioLogo>& c);

private:
    void FirstFadeDone();
    void SecondFadeDone();
    engine::Routine Hold();
};
