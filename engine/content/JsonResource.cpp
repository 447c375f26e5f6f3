/*
 * Loads a resource file as JSON, logging unreadable and malformed files with different messages.
 */
#include "engine/content/JsonResource.h"

#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<nlohmann::json> ReadJsonResource(const ResourceFile& file) {
    std::optional<std::string> text = content::ReadFileText(file.file);
    if (!text) {
        Log::Error(file.display + ": cannot read the file");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which must be tested
    // before use.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error(file.display + ": not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace engine
