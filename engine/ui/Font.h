#pragma once
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"

namespace engine {

/// A typeface: its name and the TrueType file its glyphs come from (the desktop program
/// rasterises them; headless texts measure with TextLayout's advance model).
class Font : public DataAsset {
public:
    Font() = default;
    Font(std::string name, std::string file) : path(std::move(file)) { setName(std::move(name)); }

    std::string path;   ///< TrueType file, relative to the content folder or absolute.
    int fontSize = 16;  ///< The font's own size (glyph pixels), used when warming its atlas.

    /// One glyph asked for ahead of use: code point, size and style (Text::FontStyle as int).
    using GlyphKey = std::tuple<char32_t, int, int>;
    /// Asks for the glyphs of `characters` (one per byte: warm-up strings are ASCII) at `size`
    /// and `style` ahead of the texts that need them. The request is noted; the desktop
    /// rasteriser still draws each glyph when a text first shows it.
    void RequestCharactersInTexture(std::string_view characters, int size, int style);
    /// Every glyph asked for so far.
    [[nodiscard]] const std::set<GlyphKey>& requestedGlyphs() const { return requested_; }

    static void Bind(ClassInfo<Font>& c);

private:
    std::set<GlyphKey> requested_;
};

}  // namespace engine
