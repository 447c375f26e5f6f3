#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/ContentIndex.h"

namespace engine {

/// The JSON document of a resource file that a registered loader claims (controllers, meshes,
/// sprites); none, with the reason logged against the file's name, when it cannot be read or parsed.
std::optional<nlohmann::json> ReadJsonResource(const ResourceFile& file);

}  // namespace engine
