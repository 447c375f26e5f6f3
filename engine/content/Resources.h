#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentIndex.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TextAsset.h"

namespace engine {

struct TemplateDesc;

/// Content loaded by resource path: "prebaf/Canvas_fade", "json/contracts",
/// "ScriptableObjects/HeroSkin/HeroSkin_1", "sound/...". A path names a file under
/// <content root>/resources/ without its suffix and is matched without regard to letter case.
/// Loaded objects are cached until World::Reset, Refresh or SetContentRoot; Resources owns them.
/// A missing path, or content that fails its checks (errors logged once), gives an empty Ref.
class Resources {
public:
    /// Makes an Object from a file a registered loader claims (e.g. an audio clip from a .wav);
    /// null (after logging why) when the file cannot be read.
    using Loader = std::function<std::unique_ptr<Object>(const ResourceFile& file)>;
    /// Builds a template root into World::templates() from a file no JSON describes (a model);
    /// null, with errors added, when the file is refused (nothing of it may stay built).
    using TemplateLoader = std::function<GameObject*(const ResourceFile& file, ContentErrors& errors)>;

    /// The content folder: scenes/, resources/ and build.json. Defaults to the first of
    /// ContentRootCandidates() that holds a build.json, else ./content.
    static const std::filesystem::path& contentRoot();
    /// Where the default content folder is looked for, in order: $SNIPER_SOURCE_DIR/content, then
    /// a "content" folder beside the executable or in one of the four folders above it.
    static std::vector<std::filesystem::path> ContentRootCandidates();
    /// Uses another content folder (tests, --data-dir); drops the cache and the index.
    static void SetContentRoot(std::filesystem::path folder);
    /// Rescans the resources folder and drops every cached object (World::Reset does the same).
    static void Refresh();
    /// Registers the reset that drops the cache, once per process. Engine::Init calls it in the
    /// module order.
    static void Install();

    /// Changes whenever SetContentRoot or Refresh runs; caches of content compare it.
    static unsigned contentGeneration();

    /// The index of <content root>/resources/ (scanned on first use).
    static const ContentIndex& index();
    /// Name of a file in messages: "content/scenes/x.scene.json" for files in the content folder
    /// (the folder's own name first), the path as given for others.
    static std::string DisplayName(const std::filesystem::path& file);

    /// The object at `path` of kind T, or an empty Ref. T = GameObject: a template root (clone it
    /// with Object::Instantiate); T a Component: that component on a template root; T a DataAsset
    /// subclass: a data asset of that class; T = TextAsset: a file no loader claims, as text;
    /// any other T: what a registered loader made of the file.
    template <class T>
    static Ref<T> Load(std::string_view path);
    /// Whatever `path` names, of any kind (the first when spellings collide), or an empty Ref.
    static Ref<Object> Load(std::string_view path);

    /// Makes files with these extensions (".wav", ".ogg"; case ignored) load through `loader`
    /// instead of as text. A later registration for the same extension replaces the earlier one;
    /// an empty loader gives the extensions back to text.
    static void RegisterLoader(const std::vector<std::string>& extensions, const Loader& loader);

    /// Makes files with these extensions load as templates through `loader` (Load<GameObject>
    /// and Load<T> of a component on their root find them). An empty loader removes it.
    static void RegisterTemplateLoader(const std::vector<std::string>& extensions, const TemplateLoader& loader);

    /// The parsed template file at `path`, for placing it in other content; null (errors added)
    /// when missing or unreadable.
    static const TemplateDesc* FindTemplate(const std::string& path, ContentErrors& errors);

private:
    enum class Want { Any, Template, DataAsset, Text, Loaded };
    static Object* LoadMatching(std::string_view path, Want want, const std::function<bool(Object*)>& accept);
};

template <class T>
Ref<T> Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Ref<T>::FromObject(LoadMatching(path, Want::Template, nullptr));
    } else if constexpr (std::is_base_of_v<Component, T>) {
        auto* root = dynamic_cast<GameObject*>(LoadMatching(path, Want::Template, nullptr));
        return Ref<T>(root ? root->GetComponent<T>() : nullptr);
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        return Ref<T>::FromObject(
            LoadMatching(path, Want::DataAsset, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        return Ref<T>::FromObject(LoadMatching(path, Want::Text, nullptr));
    } else if constexpr (std::is_same_v<T, Object>) {
        return Load(path);
    } else {
        return Ref<T>::FromObject(
            LoadMatching(path, Want::Loaded, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }
}

}  // namespace engine
