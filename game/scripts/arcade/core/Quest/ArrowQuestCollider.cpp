/*
 * Shows or hides the marker's arrow as the hero enters and leaves the trigger, and reports arrival
 * to QuestController.
 */
#include "game/scripts/arcade/core/Quest/ArrowQuestCollider.h"

#include "engine/physics/Collider.h"
#include "game/scripts/arcade/core/Quest/QuestController.h"

ENGINE_REGISTER_CLASS(ArrowQuestCollider)

void ArrowQuestCollider::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("Hero")) {
        return;
    }
    if (_arrow) {
        _arrow->SetActive(false);
    }
    // Repeated reports while the hero stays are harmless: TrySetValue drops them once the quest is
    // complete or of another type.
    if (QuestController::Instance) {
        QuestController::Instance->TrySetValue(QuestData::QuestTypeEnum::GO_TO_POINT, "", 1, ResursTypeEnum::none);
    }
}

void ArrowQuestCollider::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Hero") && _arrow) {
        _arrow->SetActive(true);
    }
}

void ArrowQuestCollider::Bind(engine::ClassInfo<ArrowQuestCollider>& c) {
    c.Field("_arrow", &ArrowQuestCollider::_arrow);
}
