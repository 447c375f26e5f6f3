/*
 * Turns content paths into objects and remembers the result per file, so that repeated loads share
 * one object. A path is looked up in an index of the resources folder, built on first use; the
 * files found are narrowed by the kind wanted, then built as a template, as a data asset, by a
 * registered loader or as plain text. Failures are remembered as well. The functions share a
 * single State with no locking of its own. Changing the root or refreshing drops both cache and
 * index, while a world reset drops the cache and keeps the index.
 */
#include "engine/content/Resources.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentParser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct CacheEntry {
    std::unique_ptr<Object> owned;  ///< Data assets, texts and loader results (templates live in World::templates()).
    Ref<Object> object;             ///< What the path loaded to; empty after a failure.
    bool failed = false;            ///< Errors were logged once; later loads answer empty quietly.
};

struct ParsedTemplate {
    std::optional<TemplateDesc> desc;
    ContentErrors errors;  ///< Kept so every scene placing a broken template reports why.
};

struct State {
    fs::path root;
    bool rootChosen = false;
    std::optional<ContentIndex> index;
    std::map<std::string, Resources::Loader> loaders;                  // by lower-case extension
    std::map<std::string, Resources::TemplateLoader> templateLoaders;  // by lower-case extension
    std::unordered_map<std::string, CacheEntry> cache;                 // by file
    std::unordered_map<std::string, ParsedTemplate> templates;         // by file
    // Raised when the root changes or the content is refreshed, but not by a world reset.
    unsigned generation = 0;
};

// The first candidate holding a build.json wins. If none does, the answer is "content" in the
// working directory, whether or not it exists.
fs::path DefaultRoot() {
    std::error_code ec;
    for (const fs::path& candidate : Resources::ContentRootCandidates())
        if (fs::is_regular_file(candidate / "build.json", ec)) return candidate;
    return fs::current_path(ec) / "content";
}

// Works on the text of the path and resolves no symbolic links: "/a/b/../content/" becomes
// "/a/content". The trailing slash has to go because filename() of the root is used in display
// names.
fs::path Normalise(fs::path p) {
    std::error_code ec;
    p = fs::absolute(p, ec).lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p;
}

void DropCache(State& s) {
    // Release owned objects last: their destructors may look at the world, never at this cache.
    std::unordered_map<std::string, CacheEntry> old;
    // After the swap the shared cache is already empty, so code run by the destructions below
    // cannot disturb the map being walked.
    old.swap(s.cache);
    s.templates.clear();
    for (auto& [file, entry] : old) {
        // Entries without an owner can be template roots, which live in World::templates() and
        // have to be destroyed explicitly. Failed entries hold no object, and the cast gives null.
        if (!entry.owned) {
            if (auto* go = dynamic_cast<GameObject*>(entry.object.object())) Object::DestroyImmediate(go);
        }
    }
    old.clear();
}

State& S() {
    // Never destroyed: cached objects must not outlive the world they belong to at exit.
    static State* state = new State();
    return *state;
}

bool HasLoader(const State& s, const ResourceFile& file) { return s.loaders.count(ToLowerAscii(file.extension)) != 0; }
bool HasTemplateLoader(const State& s, const ResourceFile& file) {
    return file.kind == ResourceKind::Other && s.templateLoaders.count(ToLowerAscii(file.extension)) != 0;
}

// Gives registered extensions one form: "PNG" and ".Png" both become ".png". An empty string stays
// empty.
std::string LowerExtension(std::string e) {
    std::string key = ToLowerAscii(e);
    if (!key.empty() && key[0] != '.') key.insert(key.begin(), '.');
    return key;
}

void LogErrors(const ContentErrors& errors) {
    for (const ContentError& e : errors) Log::Error(e.ToString());
}

// Each file is parsed once until the cache is dropped, and a failure is kept too. The reference
// survives later insertions, since an unordered_map does not move its elements, but not DropCache.
ParsedTemplate& Parse(State& s, const ResourceFile& file) {
    auto [it, added] = s.templates.try_emplace(file.file.string());
    if (added) {
        if (std::optional<std::string> text = content::ReadFileText(file.file)) {
            it->second.desc = content::ParseTemplate(*text, file.display, it->second.errors);
        } else {
            it->second.errors.push_back({file.display, "", "", "", "cannot read the template file"});
        }
    }
    return it->second;
}

// Returns null for a file that failed or is still being loaded. Building may load further files
// and come back here, which is why the entry is looked up by key each time.
Object* LoadFile(State& s, const ResourceFile& file) {
    const std::string key = file.file.string();
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second.object.object();

    s.cache.try_emplace(key);  // marks the file as loading: a loop back to it answers empty
    ContentErrors errors;
    std::size_t slash = file.path.rfind('/');
    const std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);

    switch (file.kind) {
        case ResourceKind::Template: {
            ParsedTemplate& parsed = Parse(s, file);
            if (!parsed.desc) {
                // Copied, not moved: the parsed entry keeps its errors for other callers.
                errors = parsed.errors;
                break;
            }
            // The cache entry is filled before fields are read, so a template naming itself
            // resolves to its own root (a clone then points at the clone).
            content::BuildTemplate(
                *parsed.desc, file.path, World::templates(), content::ResourceTemplates(),
                [&s, &key](GameObject* root) { s.cache[key].object = Ref<Object>(root); }, errors);
            break;
        }
        case ResourceKind::DataAsset: {
            std::optional<std::string> text = content::ReadFileText(file.file);
            if (!text) {
                errors.push_back({file.display, "", "", "", "cannot read the data asset file"});
                break;
            }
            std::optional<AssetDesc> desc = content::ParseAsset(*text, file.display, errors);
            if (!desc) break;
            std::unique_ptr<DataAsset> asset = content::BuildAsset(
                *desc, file.path, [&s, &key](DataAsset* a) { s.cache[key].object = Ref<Object>(a); }, errors);
            if (asset) s.cache[key].owned = std::move(asset);
            break;
        }
        case ResourceKind::Other: {
            // Template loaders come first, so an extension registered in both maps goes to this
            // one. LoadMatching decides by the same rule.
            if (auto built = s.templateLoaders.find(ToLowerAscii(file.extension)); built != s.templateLoaders.end()) {
                if (GameObject* root = built->second(file, errors); root && errors.empty()) {
                    s.cache[key].object = Ref<Object>(root);
                } else {
                    if (root) Object::DestroyImmediate(root);
                    // Makes sure a refusal without a message still ends as a failed entry below.
                    if (errors.empty()) errors.push_back({file.display, "", "", "", "the model loader refused it"});
                }
                break;
            }
            if (auto loader = s.loaders.find(ToLowerAscii(file.extension)); loader != s.loaders.end()) {
                std::unique_ptr<Object> made = loader->second(file);
                if (made) {
                    made->setName(name);
                    // The pointer must be taken before the next line moves `made` and leaves it
                    // null.
                    s.cache[key].object = Ref<Object>(made.get());
                    s.cache[key].owned = std::move(made);
                } else {
                    errors.push_back(
                        {file.display, "", "", "", "the loader for '" + file.extension + "' files refused it"});
                }
                break;
            }
            std::optional<std::string> text = content::ReadFileText(file.file);
            if (!text) {
                errors.push_back({file.display, "", "", "", "cannot read the file"});
                break;
            }
            auto asset = std::make_unique<TextAsset>(name, std::move(*text));
            asset->setResourcePath(file.path);
            s.cache[key].object = Ref<Object>(asset.get());
            s.cache[key].owned = std::move(asset);
            break;
        }
    }

    CacheEntry& done = s.cache[key];  // the map may have rehashed while building
    // One error is enough to refuse the file, even if an object was built. The entry stays, so the
    // next load returns null without logging again. The reference is cleared before the owner
    // destroys the object.
    if (!errors.empty()) {
        LogErrors(errors);
        done.object.reset();
        done.owned.reset();
        done.failed = true;
        return nullptr;
    }
    return done.object.object();
}

}  // namespace

std::vector<fs::path> Resources::ContentRootCandidates() {
    std::vector<fs::path> out;
    if (const char* source = std::getenv("SNIPER_SOURCE_DIR"); source && *source)
        out.push_back(fs::path(source) / "content");
    // Beside the executable, or in a folder above it (a build tree inside the checkout).
    std::error_code ec;
    // For /a/b/bin/game this adds /a/b/bin/content, /a/b/content, /a/content and /content. If the
    // link cannot be read, the folder is empty and the loop adds nothing.
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (int up = 0; up < 5 && !dir.empty(); ++up) {
        out.push_back(dir / "content");
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return out;
}

// The default search runs at most once, and not at all if SetContentRoot came first.
const fs::path& Resources::contentRoot() {
    State& s = S();
    if (!s.rootChosen) {
        s.root = Normalise(DefaultRoot());
        s.rootChosen = true;
    }
    return s.root;
}

// The flag keeps a second call from adding the reset hook twice.
void Resources::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    World::AddResetHook([] { DropCache(S()); });
}

void Resources::SetContentRoot(fs::path folder) {
    State& s = S();
    DropCache(s);
    s.root = Normalise(std::move(folder));
    s.rootChosen = true;
    s.index.reset();
    ++s.generation;
}

unsigned Resources::contentGeneration() { return S().generation; }

// Files changed on disk are noticed only after this call, as index and parsed templates are
// otherwise reused.
void Resources::Refresh() {
    State& s = S();
    DropCache(s);
    s.index.reset();
    ++s.generation;
}

// The reference, and pointers to files found through it, hold until SetContentRoot or Refresh.
// Conflicts are logged once per scan.
const ContentIndex& Resources::index() {
    State& s = S();
    if (!s.index) {
        const fs::path& root = contentRoot();
        s.index = ContentIndex::Scan(root / "resources", root.filename().string() + "/resources");
        // Loads still answer (exact spelling first), but the content should be mended.
        for (const ContentError& e : s.index->Conflicts()) Log::Warning(e.ToString());
    }
    return *s.index;
}

std::string Resources::DisplayName(const fs::path& file) {
    const fs::path& root = contentRoot();
    fs::path full = Normalise(file);
    fs::path rel = full.lexically_relative(root);
    // With root /g/content, the file /g/content/resources/a.json is shown as
    // "content/resources/a.json". A file outside the root is shown as it was passed in.
    if (!rel.empty() && *rel.begin() != "..") return root.filename().string() + "/" + rel.generic_string();
    return file.generic_string();
}

Ref<Object> Resources::Load(std::string_view path) { return Ref<Object>(LoadMatching(path, Want::Any, nullptr)); }

// An empty loader removes the registration. Files already cached keep their result until the cache
// is dropped.
void Resources::RegisterTemplateLoader(const std::vector<std::string>& extensions, const TemplateLoader& loader) {
    State& s = S();
    for (const std::string& e : extensions) {
        if (loader) {
            s.templateLoaders[LowerExtension(e)] = loader;
        } else {
            s.templateLoaders.erase(LowerExtension(e));
        }
    }
}

void Resources::RegisterLoader(const std::vector<std::string>& extensions, const Loader& loader) {
    State& s = S();
    for (const std::string& e : extensions) {
        const std::string key = LowerExtension(e);
        if (loader) {
            s.loaders[key] = loader;
        } else {
            s.loaders.erase(key);
        }
    }
}

// Gives the description without building objects. Null with no new errors means the path has no
// template; null with errors means the first one found is broken. The pointer holds until the
// cache is dropped.
const TemplateDesc* Resources::FindTemplate(const std::string& path, ContentErrors& errors) {
    State& s = S();
    for (const ResourceFile* file : index().Find(path)) {
        if (file->kind != ResourceKind::Template) continue;
        ParsedTemplate& parsed = Parse(s, *file);
        if (!parsed.desc) {
            errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
            return nullptr;
        }
        return &*parsed.desc;
    }
    return nullptr;
}

// Several files can answer to one path. The first that fits the wanted kind, loads and passes
// `accept` is returned; a failed or rejected one moves the search on, and a rejected object stays
// cached.
Object* Resources::LoadMatching(std::string_view path, Want want, const std::function<bool(Object*)>& accept) {
    State& s = S();
    for (const ResourceFile* file : index().Find(path)) {
        bool kindFits = false;
        switch (want) {
            case Want::Any:
                kindFits = true;
                break;
            case Want::Template:
                kindFits = file->kind == ResourceKind::Template || HasTemplateLoader(s, *file);
                break;
            case Want::DataAsset:
                kindFits = file->kind == ResourceKind::DataAsset;
                break;
            case Want::Text:
                // Text is what remains: files that no registered loader claims.
                kindFits = file->kind == ResourceKind::Other && !HasLoader(s, *file) && !HasTemplateLoader(s, *file);
                break;
            case Want::Loaded:
                kindFits = file->kind == ResourceKind::Other && HasLoader(s, *file) && !HasTemplateLoader(s, *file);
                break;
        }
        if (!kindFits) continue;
        Object* o = LoadFile(s, *file);
        if (o && (!accept || accept(o))) return o;
    }
    return nullptr;
}

}  // namespace engine
