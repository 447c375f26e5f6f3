#pragma once
#include "engine/core/ClassInfo.h"
#include "game/scripts/arcade/ui/FadeTrigger.h"

/// A trigger that fades an information object in while the hero stands in it.
class HideObjectCollider : public FadeTrigger {
public:
    engine::Ref<engine::GameObject> _object;

    static void Bind(engine::ClassInfo<HideObjectCollider>& c);

protected:
    engine::GameObject* Target() const override { return _object.get(); }
    bool Accepts(engine::Collider& other) const override;
};
