#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

/// The exit button of curve-bullet scenes: back to the campaign level.
class SlowBulletExitBtn : public engine::Component {
public:
    engine::Ref<engine::Button> _clickBtn;  ///< Its own button.

    void Start() override;
    void Exit();

    static void Bind(engine::ClassInfo<SlowBulletExitBtn>& c);
};
