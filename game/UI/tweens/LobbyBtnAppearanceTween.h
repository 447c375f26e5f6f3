#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// A lobby button's entrance (tweening library, game time): 0.6 s after it starts, a 15° punch,
/// a pop to 1.3 and a nudge 80 units left, then back.
class LobbyBtnAppearanceTween : public engine::Component {
public:
    static constexpr float StartWait = 0.6f;

    void Start() override;

    static void Bind(engine::ClassInfo<LobbyBtnAppearanceTween>& c);

private:
    engine::Routine Appear();
};
