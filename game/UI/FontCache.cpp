/*
 * Starts a separate coroutine for each listed font, so the fonts warm side by side rather than in
 * turn.
 */
#include "game/UI/FontCache.h"

ENGINE_REGISTER_CLASS(FontCache)

void FontCache::Awake() {
    for (const auto& font : fonts)
        if (engine::Font* f = font.get()) StartCoroutine(Warm({font, f->fontSize, engine::Text::FontStyle::Normal}));
}

engine::Routine FontCache::Warm(CacheFont font) {
    for (const char c : kPrecacheFontGlyphsString) {
        // Looked up again for each character because the font may go away between frames, which
        // ends the coroutine.
        engine::Font* f = font.theFont.get();
        if (f == nullptr) co_return;
        f->RequestCharactersInTexture(std::string_view(&c, 1), font.size, static_cast<int>(font.style));
        co_await engine::NextFrame();
    }
}

void FontCache::Bind(engine::ClassInfo<FontCache>& c) { c.Field("fonts", &FontCache::fonts); }
