#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

/// Lets a drag that starts on a button inside a scroll list scroll the list instead of pressing it.
class ButtonScrollHandler : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    engine::Ref<engine::Button> button;                ///< Its own button.
    engine::Ref<engine::ScrollRect> parentScrollRect;  ///< The nearest scroll view above.

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Bind(engine::ClassInfo<ButtonScrollHandler>& c);
};
