#pragma once
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

/// Warms the glyph atlases of the listed fonts at creation: one printable ASCII character per
/// frame and font, at the font's own size in the normal style, so the first HUD texts do not
/// stall a frame.
class FontCache : public engine::Component {
public:
    /// One font to warm.
    struct CacheFont {
        engine::Ref<engine::Font> theFont;
        int size = 0;
        engine::Text::FontStyle style = engine::Text::FontStyle::Normal;
    };

    /// The 95 printable ASCII characters, letters and digits first, the space last.
    static constexpr std::string_view kPrecacheFontGlyphsString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";

    std::vector<engine::Ref<engine::Font>> fonts;  ///< Set in the editor.

    void Awake() override;

    static void Bind(engine::ClassInfo<FontCache>& c);

private:
    engine::Routine Warm(CacheFont font);
};
