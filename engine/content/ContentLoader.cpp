/*
 * Turns parsed descriptions into live scenes, templates and data assets. For scenes and templates,
 * placed templates are expanded first, then Builder creates the whole object tree, and only then
 * are component fields set, so a reference may name an object that comes later in the file. Data
 * assets share the field-reading step but cannot refer to scene objects. Problems are appended to
 * the caller's list, and a build that adds one returns null.
 */
#include "engine/content/ContentLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/FieldCodec.h"
#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine::content {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested. An empty file sets the fail bit on `text`, because no
    // characters were inserted, yet it correctly yields an empty string rather than nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

TemplateSource ResourceTemplates() {
    return [](const std::string& path, ContentErrors& errors) { return Resources::FindTemplate(path, errors); };
}

namespace {

using PathMap = std::unordered_map<std::string, std::vector<GameObject*>>;

/// Answers the references of one field value: object paths through the value's file scope,
/// assets through Resources. Remembers why the last lookup failed, for the message.
class Resolver final : public ReferenceResolver {
public:
    // The map is borrowed, not owned. Null means there are no objects to name, which is how
    // BuildAsset uses it.
    explicit Resolver(const PathMap* paths) : paths_(paths) {}

    // Has to run before each value is read. Without the reset, a miss from an earlier field would
    // be given as the reason for a later, unrelated refusal.
    void Begin(const ContentScope* scope) {
        scope_ = scope;
        failure_.clear();
    }
    [[nodiscard]] const std::string& failure() const { return failure_; }

    GameObject* ResolveObject(std::string_view path) override {
        const std::string written(path);
        if (!paths_) {
            failure_ = "no object at path '" + written + "' (a data asset holds no objects)";
            return nullptr;
        }
        // A value without a scope has its path looked up exactly as written.
        std::optional<std::string> full = scope_ ? scope_->Resolve(written) : std::optional<std::string>(written);
        if (!full) {
            failure_ = "no object at path '" + written + "' (paths in a template start with its root '" +
                       scope_->rootName + "')";
            return nullptr;
        }
        auto it = paths_->find(*full);
        if (it == paths_->end()) {
            failure_ = "no object at path '" + written + "'";
            return nullptr;
        }
        // Objects may share a path, for example two siblings with the same name. Building them is
        // allowed; only a reference to that path is refused, because it cannot tell which one is
        // meant.
        if (it->second.size() > 1) {
            failure_ = "path '" + written + "' names " + std::to_string(it->second.size()) + " objects";
            return nullptr;
        }
        return it->second.front();
    }

    Object* ResolveAsset(std::string_view resourcePath) override {
        Object* found = Resources::Load(resourcePath).object();
        if (!found) failure_ = "no asset at resource path '" + std::string(resourcePath) + "'";
        return found;
    }

private:
    const PathMap* paths_;
    const ContentScope* scope_ = nullptr;
    std::string failure_;
};

/// The resolver knows why a reference missed, the codec every other reason; a list element's
/// position ("[2]: ") that the codec put in front is kept.
std::string Explain(const std::string& refused, const std::string& failure) {
    if (failure.empty()) return refused;
    // For a refusal beginning "[2]: object 'A'", the match is at 5, so "[2]: " is kept and the
    // resolver's reason follows it. If neither word is found, the reason replaces the whole text.
    std::size_t at = refused.rfind("object '");
    if (at == std::string::npos) at = refused.rfind("asset '");
    return (at == std::string::npos ? std::string() : refused.substr(0, at)) + failure;
}

/// Sets `fields` on `instance` (an object of `info`'s class), the last value of a name winning.
/// Returns false after adding an error per refused field.
bool ReadFields(const ClassInfoBase& info, void* instance, const std::vector<FieldValue>& fields, Resolver& resolver,
                const std::string& objectPath, const std::string& fallbackFile, ContentErrors& errors) {
    bool ok = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldValue& f = fields[i];
        bool overridden = false;
        // Looks ahead for a later value of the same name. With fields a, b, a the first a is
        // skipped, then b and the last a are read. A skipped value is never decoded, so mistakes
        // in it are not reported.
        for (std::size_t j = i + 1; j < fields.size() && !overridden; ++j) overridden = fields[j].name == f.name;
        if (overridden) continue;

        // The file comes from the value itself, since a component declared in one file can carry
        // values written in another.
        const std::string file = f.scope ? f.scope->file : fallbackFile;
        const FieldInfo* field = info.FindField(f.name);
        if (!field) {
            errors.push_back({file, objectPath, info.name(), f.name, "unknown field"});
            ok = false;
            continue;
        }
        resolver.Begin(f.scope.get());
        // An empty string means the value was accepted; other text is the reason for refusal.
        std::string refused = field->read(instance, f.value, resolver);
        if (!refused.empty()) {
            errors.push_back({file, objectPath, info.name(), f.name, Explain(refused, resolver.failure())});
            ok = false;
        }
    }
    return ok;
}

// Used in two steps: Object for each root, then Fields once. The pending entries point into the
// descriptions given to Object, so these must stay alive and unmoved until Fields has finished.
class Builder {
public:
    explicit Builder(ContentErrors& errors) : errors_(errors) {}

    GameObject* Object(const ObjectDesc& d, Scene* scene, Transform* parent, const std::string& parentPath) {
        const std::string path = JoinPath(parentPath, d.name);
        const std::string file = d.scope ? d.scope->file : std::string();
        GameObject* go = parent ? GameObject::Create(d.name, parent) : GameObject::Create(d.name, scene);
        paths_[path].push_back(go);

        if (d.tag) go->setTag(*d.tag);
        if (d.layer) {
            int layer = d.layer->number;
            if (!d.layer->name.empty()) {
                layer = Layers::NameToLayer(d.layer->name);
                if (layer < 0) {
                    errors_.push_back({file, path, "", "", "unknown layer '" + d.layer->name + "'"});
                    // Falls back to layer 0 so the rest of the tree is still built and checked;
                    // the recorded error makes the build fail at the end anyway.
                    layer = 0;
                }
            }
            go->setLayer(layer);
        }
        if (d.isStatic) go->setStatic(*d.isStatic);
        Transform* t = go->transform();
        if (d.position) t->setLocalPosition(*d.position);
        if (d.rotation) t->setLocalRotation(Quaternion::Euler(*d.rotation));
        if (d.scale) t->setLocalScale(*d.scale);

        for (const ComponentDesc& c : d.components) {
            const std::string cfile = c.scope ? c.scope->file : file;
            const ClassInfoBase* info = ClassRegistry::Find(c.type);
            if (!info) {
                // A bad component is skipped, not fatal here, so the remaining components and
                // children can report their own errors in the same run.
                errors_.push_back({cfile, path, c.type, "", "unknown component type"});
                continue;
            }
            if (!info->isComponent() || !info->canCreate()) {
                errors_.push_back({cfile, path, c.type, "", "not a component class that content can create"});
                continue;
            }
            Component* comp = go->AddComponent(*info);
            if (!comp) {
                errors_.push_back({cfile, path, c.type, "", "could not be added"});
                continue;
            }
            if (!c.enabled) comp->setEnabled(false);
            pending_.push_back({comp, info, &c, path});
        }
        for (const ObjectDesc& child : d.children) Object(child, scene, go->transform(), path);
        // Inactive last, so building children never depends on the flag.
        if (d.active && !*d.active) go->SetActive(false);
        return go;
    }

    /// Second pass: field values, now that every object a reference may name exists.
    void Fields() {
        Resolver resolver(&paths_);
        for (const Pending& p : pending_) {
            // The field readers take an untyped pointer to the component's own class, so the
            // conversion goes through its class info rather than straight from the base pointer.
            void* instance = p.info->Cast(p.component);
            ReadFields(*p.info, instance, p.desc->fields, resolver, p.path, p.desc->scope ? p.desc->scope->file : "",
                       errors_);
        }
    }

private:
    struct Pending {
        Component* component;
        const ClassInfoBase* info;
        const ComponentDesc* desc;
        std::string path;
    };
    ContentErrors& errors_;
    // A list per path, so that duplicates are kept and a reference to them can be recognised as
    // ambiguous.
    PathMap paths_;
    std::vector<Pending> pending_;
};

}  // namespace

std::unique_ptr<Scene> BuildScene(const SceneDesc& desc, const SceneOrigin& origin, const TemplateSource& templates,
                                  ContentErrors& errors) {
    // The caller's list may already hold errors from other files, so failure is judged by growth.
    // With 3 errors on entry, a good scene leaves 3 and is returned.
    const std::size_t before = errors.size();
    // Expansion works on a copy because `desc` is const. The builder keeps pointers into this
    // copy, so it must not be changed between Object and Fields.
    std::vector<ObjectDesc> roots = desc.roots;
    if (!ExpandTemplates(roots, "", templates, errors)) return nullptr;

    auto scene = std::make_unique<Scene>(origin.name, origin.buildIndex, origin.path);
    Builder builder(errors);
    for (const ObjectDesc& o : roots) builder.Object(o, scene.get(), nullptr, "");
    builder.Fields();
    // Returning null also destroys the partly built scene, which `scene` still owns.
    if (errors.size() != before) return nullptr;
    return scene;
}

std::unique_ptr<Scene> BuildSceneFromText(std::string_view text, const std::string& file, const SceneOrigin& origin,
                                          ContentErrors& errors) {
    std::optional<SceneDesc> desc = ParseScene(text, file, errors);
    if (!desc) return nullptr;
    return BuildScene(*desc, origin, ResourceTemplates(), errors);
}

std::unique_ptr<Scene> BuildSceneFromFile(const std::filesystem::path& file, const SceneOrigin& origin,
                                          ContentErrors& errors) {
    const std::string display = Resources::DisplayName(file);
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        errors.push_back({display, "", "", "", "cannot read the scene file"});
        return nullptr;
    }
    return BuildSceneFromText(*text, display, origin, errors);
}

GameObject* BuildTemplate(const TemplateDesc& desc, const std::string& resourcePath, Scene* into,
                          const TemplateSource& templates, const std::function<void(GameObject*)>& created,
                          ContentErrors& errors) {
    const std::size_t before = errors.size();
    std::optional<ObjectDesc> root = ExpandTemplate(desc, resourcePath, templates, errors);
    if (!root) return nullptr;
    Builder builder(errors);
    GameObject* go = builder.Object(*root, into, nullptr, "");
    // Runs once the tree exists but before its fields are set, so the callback sees components
    // without their content values. If a field then fails, the object is destroyed, so a pointer
    // kept by the callback must be dropped when this function returns null.
    if (created) created(go);
    builder.Fields();
    if (errors.size() != before) {
        // The scene belongs to the caller and lives on, so the failed tree has to be removed from
        // it explicitly.
        Object::DestroyImmediate(go);
        return nullptr;
    }
    return go;
}

std::unique_ptr<DataAsset> BuildAsset(const AssetDesc& desc, const std::string& resourcePath,
                                      const std::function<void(DataAsset*)>& created, ContentErrors& errors) {
    const ClassInfoBase* info = ClassRegistry::Find(desc.className);
    if (!info) {
        errors.push_back({desc.file, "", desc.className, "", "unknown data asset class"});
        return nullptr;
    }
    if (!info->isDataAsset() || !info->canCreate()) {
        errors.push_back({desc.file, "", desc.className, "", "not a data asset class that content can create"});
        return nullptr;
    }
    std::unique_ptr<Object> made = info->Create();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) {
        errors.push_back({desc.file, "", desc.className, "", "not a data asset class that content can create"});
        return nullptr;
    }
    // Ownership moves only after the cast has succeeded; on the failure path above, `made` still
    // frees the object.
    std::unique_ptr<DataAsset> owned(static_cast<DataAsset*>(made.release()));
    // The asset is named after the last path segment: "skins/Knight" gives "Knight", and a path
    // without a slash is used whole.
    std::size_t slash = resourcePath.rfind('/');
    owned->setName(slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
    owned->setResourcePath(resourcePath);
    // As with templates, the callback gets the asset before its fields are read, and the pointer
    // dies with `owned` if reading fails.
    if (created) created(owned.get());

    // With no path map, object references are refused with a message, while asset references still
    // resolve through Resources.
    Resolver resolver(nullptr);
    if (!ReadFields(*info, info->Cast(owned.get()), desc.fields, resolver, "", desc.file, errors)) return nullptr;
    return owned;
}

}  // namespace engine::content
