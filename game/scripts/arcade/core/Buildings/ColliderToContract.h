#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Shows the HUD's contract button (the way back to the campaign) while the hero is inside.
class ColliderToContract : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderToContract>&) {}
};
