/*
 * Turns code points into rectangles of one coverage image, rasterising each glyph when it is first
 * asked for. Load accepts a font and empties the atlas; Get then packs glyphs left to right in
 * rows and caches every result, and Measure adds up the advances Get returns. Each change to the
 * image sets dirty, which nothing here clears.
 */
#include "desktop/GlyphAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace sniper {

// stbtt_fontinfo points into the font bytes without owning them, so it is usable only while font_
// keeps its buffer.
struct GlyphAtlas::Info {
    stbtt_fontinfo font;
};

// Members change only after the font is accepted, so a failed load leaves the earlier font and its
// glyphs in place.
engine::Result<void> GlyphAtlas::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail(engine::ErrorCode::NotFound, "cannot read the font " + path);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto info = std::make_shared<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&info->font, bytes.data(), offset))
        return engine::Fail(engine::ErrorCode::Damaged, path + " is not a TrueType font");
    font_ = std::move(bytes);
    info->font.data = font_.data();  // the same buffer after the move
    info_ = std::move(info);
    scale_ = stbtt_ScaleForMappingEmToPixels(&info_->font, kRasterPx);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &asc, &desc, &gap);
    ascent_ = static_cast<float>(asc) * scale_;
    // The font gives the descent as a negative number below the baseline; it is stored as a
    // positive distance.
    descent_ = static_cast<float>(-desc) * scale_;
    pixels_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    dirty = true;
    return engine::Ok();
}

// The reference stays valid until the next Load clears the map. Blank results are cached too.
const GlyphAtlas::Glyph& GlyphAtlas::Get(std::uint32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    Glyph g;
    if (info_) {
        const int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp));
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info_->font, index, &adv, &lsb);
        g.advance = static_cast<float>(adv) * scale_;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info_->font, index, scale_, scale_, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A glyph without an outline, such as a space, keeps just its advance.
        if (w > 0 && h > 0 && w < kSize - 2 && h < kSize - 2) {
            // At penX_ 1000 a glyph 30 wide reaches 1031, past 1024, so it starts a new row below
            // the tallest glyph of this one.
            if (penX_ + w + 1 >= kSize) {
                penX_ = 1;
                penY_ += rowHeight_ + 1;
                rowHeight_ = 0;
            }
            if (penY_ + h + 1 < kSize) {  // a full atlas draws further glyphs as blanks
                stbtt_MakeGlyphBitmap(&info_->font, &pixels_[static_cast<std::size_t>(penY_) * kSize + penX_], w, h,
                                      kSize, scale_, scale_, index);
                const float s = 1.0f / kSize;
                g.u0 = static_cast<float>(penX_) * s;
                g.v0 = static_cast<float>(penY_) * s;
                g.u1 = static_cast<float>(penX_ + w) * s;
                g.v1 = static_cast<float>(penY_ + h) * s;
                g.x0 = static_cast<float>(x0);
                g.y0 = static_cast<float>(y0);
                g.x1 = static_cast<float>(x1);
                g.y1 = static_cast<float>(y1);
                penX_ += w + 1;
                rowHeight_ = std::max(rowHeight_, h);
                dirty = true;
            }
        }
    }
    return glyphs_.emplace(cp, g).first->second;
}

float GlyphAtlas::Measure(std::string_view text) {
    float w = 0;
    for (std::size_t i = 0; i < text.size();) w += Get(NextCodePoint(text, i)).advance;
    return w;
}

// Needs i < s.size(). Bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9. A byte that breaks a sequence
// is not consumed, so the next call starts from it.
std::uint32_t GlyphAtlas::NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace sniper
