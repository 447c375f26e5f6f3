#pragma once
#include "engine/core/ClassInfo.h"
#include "game/scripts/arcade/ui/FadeTrigger.h"

/// A trigger that fades a world-space label in while anything stands in it.
class ColliderShowCanvas : public FadeTrigger {
public:
    engine::Ref<engine::GameObject> ObjectToShow;

    static void Bind(engine::ClassInfo<ColliderShowCanvas>& c);

protected:
    engine::GameObject* Target() const override { return ObjectToShow.get(); }
    // Any collider counts: the labels answer to whatever passes, the physics layers decide what reaches them.
    bool Accepts(engine::Collider&) const override { return true; }
};
