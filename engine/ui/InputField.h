#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A one-line text entry. A click (or ActivateInputField) focuses it; while focused it takes the
/// frame's typed text (Input::inputString, "\b" deletes), Return or a press elsewhere ends the
/// edit (onEndEdit). The shown text and the placeholder follow `text`.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : std::int32_t { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Shown while the text is empty.
    int characterLimit = 0;    ///< 0: no limit (code points).
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit); a change raises onValueChanged.
    void setText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    /// Focuses the field (and selects it).
    void ActivateInputField();
    /// Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Bind(ClassInfo<InputField>& c);

private:
    bool Accepts(char32_t c) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
