#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/MathFields.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Tints of a control's graphic per state. The tint shown is the state's colour × colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  ///< Seconds (drawn instantly headless).

    static void Bind(ClassInfo<ColorBlock>& c);
};

/// Base of the controls: interactable flag, the state (normal, highlighted, pressed, selected,
/// disabled) and its colour tint on the target graphic. Canvas groups above that are not
/// interactable make it non-interactable too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : std::int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;           ///< Changes show from the next state change or frame.
    Ref<Graphic> targetGraphic;  ///< Tinted by the transition.

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    /// Interactable here and in every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    /// Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Applies the current state's tint to the target graphic now.
    void RefreshTransition();

    static void Bind(ClassInfo<Selectable>& c);

protected:
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;

private:
    bool interactable_ = true;
};

}  // namespace engine
