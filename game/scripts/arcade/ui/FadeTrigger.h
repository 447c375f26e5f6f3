#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

/// A trigger that fades an object in while a collider it accepts stays inside and out 0.6 s after
/// one leaves. The labels and information signs of the base share it.
class FadeTrigger : public engine::Component {
public:
    engine::Ref<engine::Animator> _anim;
    engine::Coroutine _corHide;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    virtual engine::GameObject* Target() const = 0;
    virtual bool Accepts(engine::Collider& other) const = 0;

private:
    engine::Routine HideLater();
};
