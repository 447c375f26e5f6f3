/*
 * Turns the frame's typed text into edits of one UTF-8 string and reports them. Update builds the
 * new text in a local copy and hands it to setText, which cuts it, stores it, refreshes the shown
 * text and raises onValueChanged. The focus flag gates all of this: typing counts only while it is
 * set, and each way of ending an edit goes through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/PointerEventData.h"

#include "engine/input/Input.h"
#include "engine/ui/TextLayout.h"

ENGINE_REGISTER_CLASS(engine::InputField)

namespace engine {

void InputField::Bind(ClassInfo<InputField>& c) {
    c.Base<Selectable>();
    c.Field("text", &InputField::text_);
    c.Field("textComponent", &InputField::textComponent);
    c.Field("placeholder", &InputField::placeholder);
    c.Field("characterLimit", &InputField::characterLimit);
    c.Field("contentType", &InputField::contentType);
    c.Field("readOnly", &InputField::readOnly);
    c.Field("onValueChanged", &InputField::onValueChanged);
    c.Field("onEndEdit", &InputField::onEndEdit);
    c.Method("ActivateInputField", &InputField::ActivateInputField);
    c.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {
// Drops whole code points from the end until at most `limit` remain.
void Cut(std::string& s, int limit) {
    // From here on the limit is at least 1, so a string that is still too long has a last byte to
    // read.
    if (limit <= 0) return;
    while (TextLayout::CodePoints(s) > limit) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, so the cut falls between
        // characters: "aé" is 3 bytes, i goes from 2 to 1 and "a" remains.
        std::size_t i = s.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
        s.resize(i);
    }
}
}  // namespace

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string value) {
    Cut(value, characterLimit);
    text_ = std::move(value);
    Show();
}

void InputField::setText(std::string value) {
    // Cutting comes before the comparison so that typing into a full field is no change: with a
    // limit of 3, "abcd" becomes "abc" again and no event is raised.
    Cut(value, characterLimit);
    if (value == text_) return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at the check above,
    // and a Return followed by a deselect or disable raises onEndEdit once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // text_ can be filled through its binding, which does not call Show.
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::Accepts(char32_t c) const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
        // With "1.5" in text_, a second point and a minus are refused while a 7 is taken.
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text_.empty()) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::Standard:
            return c >= 0x20 && c != 0x7F;
    }
    // Reached by a contentType value the enum does not have, such as 1.
    return false;
}

void InputField::Update() {
    if (!focused_) return;
    if (!readOnly) {
        std::string next = text_;
        const std::string& typed = Input::inputString();
        for (std::size_t i = 0; i < typed.size();) {
            const unsigned char b = static_cast<unsigned char>(typed[i]);
            // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is
            // 14, so 3.
            std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
            n = std::min(n, typed.size() - i);
            if (b == '\b') {
                std::string tmp = next;
                if (!tmp.empty()) {
                    std::size_t j = tmp.size() - 1;
                    while (j > 0 && (static_cast<unsigned char>(tmp[j]) & 0xC0) == 0x80) --j;
                    tmp.resize(j);
                }
                next = tmp;
            } else if (b == '\n' || b == '\r') {
                // Stores what was typed before the line break so onEndEdit carries it; the rest is
                // dropped, so "ab\ncd" adds only "ab".
                setText(next);
                DeactivateInputField();
                return;
            } else if (n > 1 || Accepts(b)) {
                next += typed.substr(i, n);
            }
            i += n;
        }
        if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) next.pop_back();
        // One call for the whole frame, so several typed characters raise a single onValueChanged.
        setText(next);
    }
    // Outside the readOnly test, so Return also ends the focus of a read-only field.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine
