#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

/// One scene in the build list.
struct BuildEntry {
    int buildIndex = -1;  ///< 0..MaxBuildIndex, or -1 for a scene loaded by name only.
    std::string path;     ///< Scene file relative to the content folder: "scenes/start.scene.json".
    std::string name;     ///< Scene name cut from `path`: "start".
};

/// The build list (content/build.json): which scene file each build index and name loads.
///
///     { "scenes": [ { "index": 0, "path": "scenes/start.scene.json" },
///                   { "path": "scenes/level_arcade_1.scene.json" } ] }
///
/// "index" is optional (scenes reached by name only); a scene's name is always its file name.
class BuildList {
public:
    static constexpr int MaxBuildIndex = 254;  ///< Largest build index accepted.

    /// Reads a build list from JSON text; `file` names it in messages. Errors (bad JSON, unknown
    /// keys, an index out of range or used twice, two scenes with one name) leave it nullopt.
    static std::optional<BuildList> Parse(std::string_view text, const std::string& file, ContentErrors& errors);

    /// Reads `folder`/build.json. A missing file is an error.
    static std::optional<BuildList> Load(const std::filesystem::path& folder, const std::string& displayRoot,
                                         ContentErrors& errors);

    /// The scene with this build index, or nullptr.
    [[nodiscard]] const BuildEntry* ByIndex(int buildIndex) const;
    /// The scene with this name ("level_arcade_1") or path ("scenes/level_arcade_1.scene.json"), or nullptr.
    [[nodiscard]] const BuildEntry* ByName(std::string_view nameOrPath) const;
    /// Scene file path of a build index, "" when there is none.
    [[nodiscard]] std::string ScenePathByBuildIndex(int buildIndex) const;

    /// Every entry, in file order.
    [[nodiscard]] const std::vector<BuildEntry>& entries() const { return entries_; }

    /// The name of a scene from its path: the text after the last '/' without the extension;
    /// ".scene.json" counts as one extension ("scenes/level_31(b).scene.json" -> "level_31(b)").
    static std::string SceneNameFromPath(std::string_view path);

private:
    std::vector<BuildEntry> entries_;
};

}  // namespace engine
