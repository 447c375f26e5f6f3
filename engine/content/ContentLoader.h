#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentDescription.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentParser.h"

namespace engine {

class DataAsset;
class GameObject;
class Scene;

namespace content {

/// Where a scene being built comes from, for the Scene it makes.
struct SceneOrigin {
    std::string name;     ///< Scene name ("level_12").
    int buildIndex = -1;  ///< Build index, -1 when not from the build list.
    std::string path;     ///< Content path ("scenes/level_12.scene.json"), or "".
};

/// The templates placed in content, read through Resources (by resource path, case ignored).
TemplateSource ResourceTemplates();

/// Builds a scene off-line from a parsed scene file: placed templates are expanded, objects and
/// components created (no callbacks run), fields set through their class codecs, and every
/// reference checked. On any error (unknown component type or field, a value of the wrong kind,
/// a broken reference, an unknown layer name) nothing is kept and null is returned.
std::unique_ptr<Scene> BuildScene(const SceneDesc& desc, const SceneOrigin& origin, const TemplateSource& templates,
                                  ContentErrors& errors);

/// Reads and builds a scene from JSON text; `file` names it in messages.
std::unique_ptr<Scene> BuildSceneFromText(std::string_view text, const std::string& file, const SceneOrigin& origin,
                                          ContentErrors& errors);
/// Reads and builds a scene file (inside or outside the content folder).
std::unique_ptr<Scene> BuildSceneFromFile(const std::filesystem::path& file, const SceneOrigin& origin,
                                          ContentErrors& errors);

/// Builds a template root into `into` (normally World::templates()). `created` is called with the
/// root once the objects exist and before fields are set, so references back to the template
/// itself resolve (Resources caches it there). On error the objects are destroyed and null returned.
GameObject* BuildTemplate(const TemplateDesc& desc, const std::string& resourcePath, Scene* into,
                          const TemplateSource& templates, const std::function<void(GameObject*)>& created,
                          ContentErrors& errors);

/// Builds a data asset of the class the file names (a registered DataAsset class). `created` is
/// called before fields are set (see BuildTemplate). Null on error.
std::unique_ptr<DataAsset> BuildAsset(const AssetDesc& desc, const std::string& resourcePath,
                                      const std::function<void(DataAsset*)>& created, ContentErrors& errors);

/// Reads a whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace content
}  // namespace engine
