#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A list of options of which one is chosen; a click opens the list (state only headless), and
/// the caption shows the chosen option's text and image.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        static void Bind(ClassInfo<OptionData>& c);
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<RectTransform> templateRect;  ///< The list shown when open.
    UIEvent<int> onValueChanged;

    /// Index of the chosen option (clamped to the options); a change raises onValueChanged.
    int value() const { return value_; }
    void setValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option in the caption.
    void RefreshShownValue();
    /// Opens and closes the list.
    void Show();
    void Hide();
    bool expanded() const { return expanded_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    static void Bind(ClassInfo<Dropdown>& c);

private:
    void Set(int v, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
