/*
 * Turns a screen position into pointer data, raycasts it through the UI and clicks the first
 * button-layer object found, so asking whether a button lies there also presses it.
 */
#include "game/Arcade/Joystick/RaycastUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

bool RaycastUtilities::PointerIsOverUI(engine::Vector2 screenPos, engine::GameObject*) {
    return UIRaycast(ScreenPosToPointerData(screenPos)) != nullptr;
}

engine::PointerEventData RaycastUtilities::ScreenPosToPointerData(engine::Vector2 screenPos) {
    engine::PointerEventData data;
    data.eventSystem = engine::EventSystem::current();
    data.position = screenPos;
    return data;
}

engine::GameObject* RaycastUtilities::UIRaycast(const engine::PointerEventData& pointerData) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointerData, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        // Hits on other layers are passed over rather than treated as blocking, so a button
        // beneath another graphic is still reached.
        if (go == nullptr || go->layer() != _uiBtnLayer) continue;
        // An object on the layer counts as hit even when it has no Button to invoke.
        if (auto* button = go->GetComponent<engine::Button>()) button->onClick.Invoke();
        return go;
    }
    return nullptr;
}
