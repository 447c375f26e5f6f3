#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The quest marker's trigger: the hero standing in it completes a "go to" quest.
class ArrowQuestCollider : public engine::Component {
public:
    engine::Ref<engine::GameObject> _arrow;  ///< The marker's arrow model.

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ArrowQuestCollider>& c);
};
