#pragma once
#include <string_view>

namespace engine::io {

/// Whether no array or object in the JSON text is nested deeper than `maxDepth` (the outermost
/// is depth 1). A scan of the bytes (strings and escapes skipped) that allocates nothing, so a
/// hostile file is refused before a parser builds anything of it. Says nothing of validity.
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace engine::io
