#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

/// A tutorial overlay: darkens the screen and draws a working copy of one button (or of the group
/// holding it) over the real one, following it every frame, with a bobbing pointer. A tap on the
/// copy raises OnClickBtnEvent and hides the overlay. An overlay that cannot make a usable copy
/// logs why and deactivates itself instead of blocking the screen.
class TutorialBlockWindow : public engine::Component {
public:
    using onClickBtn = engine::Event<>;  ///< No arguments.

    engine::Ref<engine::Button> buttonToPress;      ///< The real button.
    engine::Ref<engine::RectTransform> objToClone;  ///< Optional group holding the button, copied whole.
    engine::Ref<engine::RectTransform> tip;         ///< The pointer.
    engine::Vector2 animAxis{0, 1};                 ///< Direction the pointer bobs along.
    engine::Ref<engine::Button> cloneBtn;           ///< The working copy of the button.
    engine::Ref<engine::RectTransform> cloneBtnRt;  ///< Its rectangle.
    engine::Ref<engine::RectTransform> cloneObj;    ///< The copy of the group, when one is set.
    onClickBtn OnClickBtnEvent;                     ///< Raised when the copy is tapped.

    /// Sets the button; takes effect only before the overlay starts.
    void OverrideButtonToPress(engine::Button* btn);
    /// Sets the group to copy; takes effect only before the overlay starts.
    void OverrideObjToHighlight(engine::RectTransform* obj);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Pointer offset along the axis at game time `t`: sin(3.1 t) × 30 + 15 canvas units.
    static float Bob(float t);

    static void Bind(engine::ClassInfo<TutorialBlockWindow>& c);

private:
    bool _built = false;
    /// Makes the copy; false (with the error logged) when no usable copy could be made.
    bool BuildCopy();
    void OnCopyClicked();
};
