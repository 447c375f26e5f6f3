#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/content/AsyncOperation.h"
#include "engine/content/BuildList.h"
#include "engine/content/ContentError.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

/// Knobs of scene loading.
struct SceneLoadSettings {
    int asyncLoadFrames = 3;  ///< Frames a background load takes to reach progress 0.9 (at least 1).
};

/// Loads scenes from the build list (content/build.json) by build index or name.
///
/// A load reads and builds the new scene off-line (no callbacks run for its objects), then the
/// World activates it in the frame's scene-activation phase, the last of the frame: the old scene's
/// objects are destroyed (those marked DontDestroyOnLoad survive) and the new ones get Awake and
/// OnEnable. So after LoadScene the current scene runs to the end of the frame, and the new scene
/// is the active one from the next frame on. A load that fails its content checks logs every
/// error, reports them, and leaves the current scene in place.
///
/// The loads give a Result<void>: ok when the scene was read and built and will be activated;
/// otherwise its message holds the content errors, one line each (as ToString(ContentErrors)),
/// and its code says which kind: ErrorCode::NotFound for a scene the build list does not name or
/// whose file is not there, ErrorCode::Damaged for a file that fails its content checks,
/// ErrorCode::InvalidArgument for reloading a scene built in code.
class SceneManager {
public:
    /// Registers the scene-activation phase hook and the reset (pending loads fail) once per
    /// process. Engine::Init calls it in the module order.
    static void Install();
    /// Loads the scene with this build index; it is activated at the end of this frame (or of
    /// the next frame, when called outside one).
    static Result<void> LoadScene(int buildIndex);
    /// Loads the scene with this name ("level_arcade_1") or build-list path.
    static Result<void> LoadScene(std::string_view nameOrPath);

    /// Starts a background load; see AsyncOperation for how progress and activation go. Never
    /// null; an unknown scene gives an operation that has already failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath);

    /// Loads a scene file that need not be in the build list (tests: tests/data/...). Its build
    /// index is -1 and its name the file name.
    static Result<void> LoadSceneFromFile(const std::filesystem::path& file);
    /// Loads a scene from JSON text (tests); `name` is the scene's name and appears in messages.
    static Result<void> LoadSceneFromText(std::string_view json, const std::string& name = "Test");
    /// Builds a scene off-line from JSON text without activating it; hand it to
    /// World::ActivateScene. Null (errors filled and logged) on failure.
    static std::unique_ptr<Scene> BuildSceneFromText(std::string_view json, const std::string& name,
                                                     ContentErrors& errors);

    /// Loads the active scene again: by its build index, else by the file it came from. Fails
    /// (ErrorCode::InvalidArgument) for a scene built in code.
    static Result<void> ReloadActiveScene();

    /// The active scene (never null): name(), buildIndex().
    static Scene* GetActiveScene();
    /// Number of loaded scenes, the persistent one not counted (1 here: one scene at a time).
    static int sceneCount();
    /// Number of scenes in the build list.
    static int sceneCountInBuildSettings();
    /// The build list of the current content folder (read on first use; empty when unreadable,
    /// with the errors logged).
    static const BuildList& buildList();

    /// Raised after a scene was activated, with the new active scene.
    static Event<Scene*>& sceneLoaded();
    /// Settings used by later loads.
    static SceneLoadSettings& settings();
};

/// Build-list lookups by path.
class SceneUtility {
public:
    /// Scene file path of a build index ("scenes/level_12.scene.json"), "" when there is none.
    /// BuildList::SceneNameFromPath cuts the scene name from it.
    static std::string GetScenePathByBuildIndex(int buildIndex);
    /// Build index of a scene path, -1 when it is not in the build list.
    static int GetBuildIndexByScenePath(std::string_view path);
};

}  // namespace engine
