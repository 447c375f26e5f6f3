#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// An on/off control; its check-mark graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  ///< The check mark.
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the value; a change raises onValueChanged.
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

    static void Bind(ClassInfo<Toggle>& c);

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
