#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Result.h"

namespace sniper {

/// Glyphs of one TrueType font rasterised on demand (stb_truetype) into one 8-bit coverage
/// image, shelf-packed. Sizes are in pixels at the atlas's raster size; the drawer scales them.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;         ///< Atlas width and height, pixels.
    static constexpr float kRasterPx = 48.0f;  ///< Em height glyphs are rasterised at.
    /// The font the desktop uses when content names none (Debian's fonts-dejavu-core).
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< Atlas corners, 0..1 (v0 at the glyph's top).
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< Box from the pen at the baseline, y down, raster px.
        float advance = 0;                     ///< Raster px.
    };

    /// Reads the font file; ErrorCode::NotFound when it cannot be read, Damaged when it is not a
    /// font.
    engine::Result<void> Load(const std::string& path);
    bool loaded() const { return !font_.empty(); }
    /// The glyph of a code point, rasterised on first use (a missing one reads as the font's box).
    const Glyph& Get(std::uint32_t codePoint);
    /// Ascent and line gap at the raster size, px.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    /// Width of UTF-8 text at the raster size, px.
    float Measure(std::string_view text);
    /// Coverage bytes, kSize × kSize, row 0 at the top; `dirty` is set whenever glyphs were added.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool dirty = true;

    /// Next code point of UTF-8 text at `i` (advanced); malformed bytes read as U+FFFD.
    static std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);

private:
    std::vector<unsigned char> font_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    struct Info;
    std::shared_ptr<Info> info_;
    float scale_ = 0, ascent_ = 0, descent_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

}  // namespace sniper
