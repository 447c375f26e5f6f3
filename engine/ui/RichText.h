#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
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

    /// One laid-out character of the drawn text and its quad (bottom-left, top-left, top-right,
    /// bottom-right, in the graphic's local space, on the TextLayout advance model).
    struct CharacterInfo {
        std::string character;  ///< The code point, UTF-8.
        bool isVisible = true;  ///< False for blanks.
        std::array<Vector3, 4> vertices{};
    };
    /// The characters of the last ForceMeshUpdate, in text order.
    std::vector<CharacterInfo> characterInfo;
    /// Times UpdateVertexData was called (the quads were changed and must be uploaded again).
    int vertexUploads = 0;

    /// Raised before the text is drawn (mesh effects shift glyphs here), after the quads are laid out.
    Event<RichText&> preRender;

    /// Lays out the character quads of the drawn text, then raises preRender. The desktop program
    /// calls it before it draws the text; tests call it directly.
    void ForceMeshUpdate();
    /// Marks the changed quads for upload.
    void UpdateVertexData() { ++vertexUploads; }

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
