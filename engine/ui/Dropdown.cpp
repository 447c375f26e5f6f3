/*
 * Keeps a chosen index into a list of options, mirrors that option in the caption and shows or
 * hides the list object. Both value setters go through Set, which clamps, stores, refreshes the
 * caption and then optionally notifies. A click toggles between Show and Hide according to
 * expanded_.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/PointerEventData.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::Dropdown)

namespace engine {

void Dropdown::OptionData::Bind(ClassInfo<OptionData>& c) {
    c.Field("text", &OptionData::text);
    c.Field("image", &OptionData::image);
}

void Dropdown::Bind(ClassInfo<Dropdown>& c) {
    c.Base<Selectable>();
    c.Field("options", &Dropdown::options);
    c.Field("captionText", &Dropdown::captionText);
    c.Field("captionImage", &Dropdown::captionImage);
    c.Field("template", &Dropdown::templateRect);
    // Bound straight to the stored index, so a value written through this field skips the clamping
    // and the event in Set.
    c.Field("value", &Dropdown::value_);
    c.Field("onValueChanged", &Dropdown::onValueChanged);
    c.Method("Show", &Dropdown::Show);
    c.Method("Hide", &Dropdown::Hide);
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, which also avoids
    // clamping to an upper bound of -1.
    const int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (next == value_) return;
    value_ = next;
    // The caption is updated before the event, so listeners see it already showing the new choice.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::setValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The index returns to 0 without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index can lie outside the list, for example 0 while it is empty; the caption is then
    // blanked.
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : Ref<Sprite>();
        // Without a sprite the image component is disabled, not left on with nothing to show.
        i->setEnabled(static_cast<bool>(i->sprite));
    }
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    expanded_ = true;
    if (RectTransform* t = templateRect.get()) t->gameObject()->SetActive(true);
}

void Dropdown::Hide() {
    expanded_ = false;
    if (RectTransform* t = templateRect.get()) t->gameObject()->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Brings the caption in line with a value or options that were filled in without going through
    // Set.
    RefreshShownValue();
}

}  // namespace engine
