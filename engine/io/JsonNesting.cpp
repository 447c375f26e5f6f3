#include "engine/io/JsonNesting.h"

#include <string>

namespace engine::io {

bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool within = true;
    ScanJsonStructure(text, [&](std::size_t, char c) {
        if (c == '[' || c == '{') {
            within = ++depth <= maxDepth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        return within;
    });
    return within;
}

std::string ByteCountText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string JsonLimitsError(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) return "larger than " + ByteCountText(limits.maxBytes);
    if (!JsonNestingWithin(text, limits.maxDepth))
        return "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    return {};
}

}  // namespace engine::io
