#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HumanHideEnemy;

/// Sits on the pop-up bandit's animated model and relays its animation events to the
/// HumanHideEnemy on itself or above it.
class AnimationProvisingHideEnemy : public engine::Component {
public:
    engine::Ref<HumanHideEnemy> _hum;

    void Awake() override;
    void ReadyToShot();
    void LeftShot();
    void RightShot();
    void RightEnd();
    void ScaleToHide();
    void PlayEffectShowed();

    static void Bind(engine::ClassInfo<AnimationProvisingHideEnemy>& c);
};
