#include "game/UI/FontCache.h"

ENGINE_REGISTER_CLASS(FontCache)

void FontCache::Awake() {}
engine::Routine FontCache::Warm(CacheFont) { co_return; }

void FontCache::Bind(engine::ClassInfo<FontCache>& c) { c.Field("fonts", &FontCache::fonts); }
