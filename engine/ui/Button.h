#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A control that raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Replace it whole (`button->onClick = {}`) to drop every listener, the editor's included.
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks it from code (as a click would: only while active and interactable).
    void Press();

    static void Bind(ClassInfo<Button>& c);
};

}  // namespace engine
