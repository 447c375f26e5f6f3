#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

/// A trigger that fades an information object in while the hero stands in it.
class HideObjectCollider : public engine::Component {
public:
    engine::Ref<engine::GameObject> _object;
    engine::Ref<engine::Animator> _anim;
    engine::Coroutine _corHide;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<HideObjectCollider>& c);

private:
    engine::Routine HideLater();
};
