#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// The rich text widget (the text renderer): tags such as `<color=#RRGGBB>`, `<size=70%>` and
/// `<voffset=0.16em>` are kept literally in `text` and take effect when drawn; measuring leaves
/// them out. Auto-sizing picks the largest size in [fontSizeMin, fontSizeMax] that fits.
class RichText : public Graphic {
public:
    enum class Overflow : std::int32_t { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3 };

    std::string text;
    Ref<Font> font;
    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool enableWordWrapping = true;
    Overflow overflowMode = Overflow::Overflow;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;

    /// Raised before the text is drawn (mesh effects shift glyphs here).
    Event<RichText&> preRender;

    /// The text as drawn, without tags (when richText).
    std::string parsedText() const;
    /// The size drawn (auto-sized or fontSize).
    float fontSizeUsed() const;
    /// The lines drawn.
    std::vector<std::string> lines() const;
    float preferredWidth() const;
    float preferredHeight() const;

    static void Bind(ClassInfo<RichText>& c);
};

}  // namespace engine
