/*
 * Turns JSON text into scene, template and asset descriptions, and flattens placed templates into
 * plain object trees. Reading goes through one Reader per file, which recurses from objects into
 * components, children and overrides; it adds problems to the caller's list and mostly carries on,
 * so one pass can report several mistakes although the result is dropped. Expansion is a separate
 * step on parsed descriptions: it copies a template, expands what the copy places, then lays the
 * placing node's values over it. Scopes shared by pointer tie values to their file, and expansion
 * swaps them so that template paths map to where the copy ends up.
 */
#include "engine/content/ContentParser.h"

#include <algorithm>

#include "engine/content/ContentIndex.h"
#include "engine/core/FieldCodec.h"

namespace engine {

// Maps a path written in a file to its place in the built tree. With root "Orc" mounted at
// "Level/Boss", "Orc" gives "Level/Boss" and "Orc/Hand" gives "Level/Boss/Hand"; "Orcs/Hand" gives
// nullopt, because the character after the root name must be '/'.
std::optional<std::string> ContentScope::Resolve(const std::string& path) const {
    // A scope without a root name, as the Reader makes it, leaves paths as written.
    if (rootName.empty()) return path;
    if (path == rootName) return mountPath;
    if (path.size() > rootName.size() && path.compare(0, rootName.size(), rootName) == 0 &&
        path[rootName.size()] == '/') {
        return mountPath + path.substr(rootName.size());
    }
    return std::nullopt;
}

namespace content {

using nlohmann::json;

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

namespace {

const char* KindName(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::string:
            return "a string";
        case json::value_t::boolean:
            return "a boolean";
        // The parser stores 5 as unsigned and -5 as signed, so both cases are needed; 3.0 is a
        // float and reads as "a number".
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "a whole number";
        case json::value_t::number_float:
            return "a number";
        default:
            return "a value";
    }
}

/// Reads one file's JSON, keeping the error context in one place.
class Reader {
public:
    // What is read from one file shares this one scope object. Rescope later finds those values by
    // comparing the pointer, so a second scope made for the same file would be missed.
    Reader(const std::string& file, ContentErrors& errors) : file_(file), errors_(errors) {
        scope_ = std::make_shared<ContentScope>(ContentScope{file, "", ""});
    }

    void Fail(const std::string& object, std::string message, const std::string& component = {}) {
        errors_.push_back({file_, object, component, "", std::move(message)});
    }

    std::optional<json> ParseJson(std::string_view text) {
        try {
            return json::parse(text);
        } catch (const json::exception& e) {
            Fail("", std::string("invalid JSON: ") + e.what());
            return std::nullopt;
        }
    }

    /// Expects an object whose keys are all in `allowed`.
    bool CheckKeys(const json& v, std::initializer_list<std::string_view> allowed, const std::string& object,
                   const std::string& what, const std::string& component = {}) {
        // Checked before the loop because items() also walks arrays, using the index as key: [5]
        // would be reported as an unknown key '0'.
        if (!v.is_object()) {
            Fail(object, what + " must be an object, not " + KindName(v), component);
            return false;
        }
        bool ok = true;
        for (const auto& [key, value] : v.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(object, "unknown key '" + key + "' in " + what, component);
                ok = false;
            }
        }
        return ok;
    }

    // An empty string passes; callers that need text, such as "template", test for that
    // themselves.
    std::optional<std::string> String(const json& v, const char* key, const std::string& object) {
        if (!v.is_string()) {
            Fail(object, std::string("\"") + key + "\" must be a string, not " + KindName(v));
            return std::nullopt;
        }
        return v.get<std::string>();
    }

    std::optional<bool> Bool(const json& v, const char* key, const std::string& object) {
        if (!v.is_boolean()) {
            Fail(object, std::string("\"") + key + "\" must be true or false, not " + KindName(v));
            return std::nullopt;
        }
        return v.get<bool>();
    }

    /// Reads a vector the way a Vector3 field reads it ([x, y, z] or {"x": .., "y": .., "z": ..}).
    std::optional<Vector3> Vec3(const json& v, const char* key, const std::string& object) {
        Vector3 out;
        // ReadJsonValue returns the reason for a refusal, and an empty reason means `out` was
        // filled.
        std::string refused = ReadJsonValue(v, out);
        if (refused.empty()) return out;
        Fail(object, std::string("\"") + key + "\": " + refused);
        return std::nullopt;
    }

    // A number gives {7, ""}, a name gives {0, "Water"}; the name is not looked up here. An
    // integer outside 0 to 31 falls through to the shared error at the end, as do 7.0 and "".
    std::optional<LayerValue> Layer(const json& v, const std::string& object) {
        if (v.is_number_integer()) {
            long long n = v.get<long long>();
            if (n >= 0 && n <= 31) return LayerValue{static_cast<int>(n), ""};
        } else if (v.is_string() && !v.get<std::string>().empty()) {
            return LayerValue{0, v.get<std::string>()};
        }
        Fail(object, "\"layer\" must be a layer number from 0 to 31 or a layer name");
        return std::nullopt;
    }

    // Values are kept as raw JSON, unchecked against the component's class. Each carries its own
    // scope because an override's fields can end up in a component that came from another file.
    bool Fields(const json& v, std::vector<FieldValue>& out, const std::string& object, const std::string& component) {
        if (!v.is_object()) {
            Fail(object, std::string("\"fields\" must be an object, not ") + KindName(v), component);
            return false;
        }
        for (const auto& [key, value] : v.items()) out.push_back({key, value, scope_});
        return true;
    }

    std::optional<ComponentDesc> Component(const json& v, const std::string& object) {
        if (!CheckKeys(v, {"type", "enabled", "fields"}, object, "a component")) return std::nullopt;
        ComponentDesc c;
        c.scope = scope_;
        auto type = v.find("type");
        if (type == v.end() || !type->is_string() || type->get<std::string>().empty()) {
            Fail(object, "a component needs a \"type\" naming its class");
            return std::nullopt;
        }
        c.type = type->get<std::string>();
        bool ok = true;
        if (auto e = v.find("enabled"); e != v.end()) {
            auto b = Bool(*e, "enabled", object);
            if (b)
                c.enabled = *b;
            else
                ok = false;
        }
        // Fields stands left of && so that it still runs, and reports, when "enabled" was already
        // refused.
        if (auto f = v.find("fields"); f != v.end()) ok = Fields(*f, c.fields, object, c.type) && ok;
        if (!ok) return std::nullopt;
        return c;
    }

    // Reads one change to an object inside a placed template. `instancePath` only serves messages;
    // the target is looked up later by Apply, where an empty path means the placed root itself.
    std::optional<OverrideDesc> Override(const json& v, const std::string& instancePath) {
        if (!CheckKeys(v, {"path", "active", "tag", "layer", "position", "rotation", "scale", "components"},
                       instancePath, "an override")) {
            return std::nullopt;
        }
        OverrideDesc o;
        o.scope = scope_;
        bool ok = true;
        if (auto p = v.find("path"); p != v.end()) {
            if (auto s = String(*p, "path", instancePath))
                o.path = *s;
            else
                ok = false;
        }
        std::string where = JoinPath(instancePath, o.path);
        // Each line assigns first and then folds into `ok`, so a bad tag does not stop the
        // position from being checked. A key that is absent leaves its optional empty, which Apply
        // takes as "keep the template's value".
        if (auto p = v.find("active"); p != v.end()) ok = (o.active = Bool(*p, "active", where)).has_value() && ok;
        if (auto p = v.find("tag"); p != v.end()) ok = (o.tag = String(*p, "tag", where)).has_value() && ok;
        if (auto p = v.find("layer"); p != v.end()) ok = (o.layer = Layer(*p, where)).has_value() && ok;
        if (auto p = v.find("position"); p != v.end())
            ok = (o.position = Vec3(*p, "position", where)).has_value() && ok;
        if (auto p = v.find("rotation"); p != v.end())
            ok = (o.rotation = Vec3(*p, "rotation", where)).has_value() && ok;
        if (auto p = v.find("scale"); p != v.end()) ok = (o.scale = Vec3(*p, "scale", where)).has_value() && ok;
        if (auto p = v.find("components"); p != v.end()) {
            if (!p->is_array()) {
                Fail(where, "\"components\" of an override must be an array");
                ok = false;
            } else {
                for (const json& cv : *p) {
                    if (!CheckKeys(cv, {"type", "index", "enabled", "fields"}, where, "a component override")) {
                        ok = false;
                        continue;
                    }
                    OverrideDesc::Component c;
                    auto type = cv.find("type");
                    if (type == cv.end() || !type->is_string() || type->get<std::string>().empty()) {
                        Fail(where, "a component override needs a \"type\"");
                        ok = false;
                        continue;
                    }
                    c.type = type->get<std::string>();
                    // The index counts only components of the same type, from 0 (see Apply).
                    if (auto i = cv.find("index"); i != cv.end()) {
                        if (!i->is_number_integer() || i->get<long long>() < 0) {
                            Fail(where, "\"index\" must be a whole number of 0 or more", c.type);
                            ok = false;
                            continue;
                        }
                        c.index = i->get<int>();
                    }
                    if (auto e = cv.find("enabled"); e != cv.end()) {
                        // `enabled` stays an optional here, so that an override that doesn't
                        // mention it leaves the component's state alone.
                        if (!(c.enabled = Bool(*e, "enabled", where))) ok = false;
                    }
                    if (auto f = cv.find("fields"); f != cv.end()) ok = Fields(*f, c.fields, where, c.type) && ok;
                    o.components.push_back(std::move(c));
                }
            }
        }
        if (!ok) return std::nullopt;
        return o;
    }

    // Reads an object and, by recursion, its children. A failure anywhere below makes this object
    // fail too, but siblings are still read so that their errors are collected.
    std::optional<ObjectDesc> Object(const json& v, const std::string& parentPath) {
        if (!v.is_object()) {
            Fail(parentPath, std::string("an object must be a JSON object, not ") + KindName(v));
            return std::nullopt;
        }
        ObjectDesc o;
        o.scope = scope_;
        bool ok = true;
        if (auto t = v.find("template"); t != v.end()) {
            if (auto s = String(*t, "template", parentPath); s && !s->empty())
                o.templatePath = *s;
            else {
                // A value that isn't a string was already reported by String; only the empty
                // string still needs a message.
                if (s) Fail(parentPath, "\"template\" must name a resource path");
                ok = false;
            }
        }
        if (auto n = v.find("name"); n != v.end()) {
            if (auto s = String(*n, "name", parentPath))
                o.name = *s;
            else
                ok = false;
        }
        // A placed template may go unnamed, as it can take the name of the template's root.
        // Messages then show its path in brackets: "enemies/orc" under "Level" becomes
        // "Level/[enemies/orc]".
        std::string path =
            JoinPath(parentPath, o.name.empty() && !o.templatePath.empty() ? "[" + o.templatePath + "]" : o.name);
        if (o.name.empty() && o.templatePath.empty()) {
            Fail(path, "an object needs a \"name\"");
            ok = false;
        } else if (o.name.find('/') != std::string::npos) {
            // Paths are split at '/', so an object named "Arm/L" would be searched for as a child
            // "L" of "Arm" and never found.
            Fail(path, "an object name must not hold '/'");
            ok = false;
        }

        const bool placed = !o.templatePath.empty();
        if (placed) {
            ok = CheckKeys(v,
                           {"template", "name", "tag", "layer", "active", "static", "position", "rotation", "scale",
                            "components", "children", "overrides"},
                           path, "a placed template") &&
                 ok;
        } else {
            ok = CheckKeys(v,
                           {"name", "tag", "layer", "active", "static", "position", "rotation", "scale", "components",
                            "children"},
                           path, "an object") &&
                 ok;
        }
        if (auto p = v.find("tag"); p != v.end()) ok = (o.tag = String(*p, "tag", path)).has_value() && ok;
        if (auto p = v.find("layer"); p != v.end()) ok = (o.layer = Layer(*p, path)).has_value() && ok;
        if (auto p = v.find("active"); p != v.end()) ok = (o.active = Bool(*p, "active", path)).has_value() && ok;
        if (auto p = v.find("static"); p != v.end()) ok = (o.isStatic = Bool(*p, "static", path)).has_value() && ok;
        if (auto p = v.find("position"); p != v.end()) ok = (o.position = Vec3(*p, "position", path)).has_value() && ok;
        if (auto p = v.find("rotation"); p != v.end()) ok = (o.rotation = Vec3(*p, "rotation", path)).has_value() && ok;
        if (auto p = v.find("scale"); p != v.end()) ok = (o.scale = Vec3(*p, "scale", path)).has_value() && ok;

        if (auto p = v.find("components"); p != v.end()) {
            if (!p->is_array()) {
                Fail(path, "\"components\" must be an array");
                ok = false;
            } else {
                for (const json& cv : *p) {
                    if (auto c = Component(cv, path))
                        o.components.push_back(std::move(*c));
                    else
                        ok = false;
                }
            }
        }
        if (auto p = v.find("children"); p != v.end()) {
            if (!p->is_array()) {
                Fail(path, "\"children\" must be an array");
                ok = false;
            } else {
                for (const json& cv : *p) {
                    if (auto c = Object(cv, path))
                        o.children.push_back(std::move(*c));
                    else
                        ok = false;
                }
            }
        }
        // Without a template, "overrides" has already been refused as an unknown key, so it is not
        // read.
        if (auto p = v.find("overrides"); p != v.end() && placed) {
            if (!p->is_array()) {
                Fail(path, "\"overrides\" must be an array");
                ok = false;
            } else {
                for (const json& ov : *p) {
                    if (auto c = Override(ov, path))
                        o.overrides.push_back(std::move(*c));
                    else
                        ok = false;
                }
            }
        }
        if (!ok) return std::nullopt;
        return o;
    }

    // For ParseAsset, whose description holds fields without an object around them.
    [[nodiscard]] ScopePtr scope() const { return scope_; }

private:
    // Held by reference, so the name and the error list must outlive the Reader; the parse
    // functions keep one only for the length of a call.
    const std::string& file_;
    ContentErrors& errors_;
    ScopePtr scope_;
};

}  // namespace

std::optional<SceneDesc> ParseScene(std::string_view text, const std::string& file, ContentErrors& errors) {
    Reader r(file, errors);
    auto root = r.ParseJson(text);
    if (!root) return std::nullopt;
    if (!r.CheckKeys(*root, {"objects"}, "", "a scene file")) return std::nullopt;
    SceneDesc scene;
    scene.file = file;
    auto objects = root->find("objects");
    // A file without "objects" is a valid, empty scene, while "objects" of another kind is an
    // error.
    if (objects == root->end()) return scene;
    if (!objects->is_array()) {
        r.Fail("", "\"objects\" must be an array");
        return std::nullopt;
    }
    bool ok = true;
    for (const json& v : *objects) {
        if (auto o = r.Object(v, ""))
            scene.roots.push_back(std::move(*o));
        else
            ok = false;
    }
    if (!ok) return std::nullopt;
    return scene;
}

std::optional<TemplateDesc> ParseTemplate(std::string_view text, const std::string& file, ContentErrors& errors) {
    Reader r(file, errors);
    auto root = r.ParseJson(text);
    if (!root) return std::nullopt;
    if (!r.CheckKeys(*root, {"root"}, "", "a template file")) return std::nullopt;
    auto rootObject = root->find("root");
    if (rootObject == root->end()) {
        r.Fail("", "a template file needs its \"root\" object");
        return std::nullopt;
    }
    auto o = r.Object(*rootObject, "");
    if (!o) return std::nullopt;
    // Object accepts a nameless node if it places a template, but a template's root name is also
    // its scope's root name; left empty, Resolve would return the template's paths unmapped.
    if (o->name.empty()) {
        r.Fail("", "the root of a template needs a \"name\"");
        return std::nullopt;
    }
    return TemplateDesc{file, std::move(*o)};
}

// Checks the shape only: the class name must be non-empty text, and whether such a class exists is
// not tested here.
std::optional<AssetDesc> ParseAsset(std::string_view text, const std::string& file, ContentErrors& errors) {
    Reader r(file, errors);
    auto root = r.ParseJson(text);
    if (!root) return std::nullopt;
    if (!r.CheckKeys(*root, {"class", "fields"}, "", "a data asset file")) return std::nullopt;
    AssetDesc asset;
    asset.file = file;
    asset.scope = r.scope();
    auto cls = root->find("class");
    if (cls == root->end() || !cls->is_string() || cls->get<std::string>().empty()) {
        r.Fail("", "a data asset needs a \"class\" naming its class");
        return std::nullopt;
    }
    asset.className = cls->get<std::string>();
    if (auto f = root->find("fields"); f != root->end()) {
        if (!r.Fields(*f, asset.fields, "", asset.className)) return std::nullopt;
    }
    return asset;
}

namespace {

// Swaps pointers instead of editing the scope, because copies of a template share it and each
// placement needs its own mount path. `from` must not refer to a scope inside `o`: the first swap
// would change it and later comparisons would miss.
void Rescope(ObjectDesc& o, const ScopePtr& from, const ScopePtr& to) {
    auto swap = [&](ScopePtr& s) {
        if (s == from) s = to;
    };
    swap(o.scope);
    for (ComponentDesc& c : o.components) {
        swap(c.scope);
        for (FieldValue& f : c.fields) swap(f.scope);
    }
    for (OverrideDesc& ov : o.overrides) {
        swap(ov.scope);
        for (auto& c : ov.components) {
            for (FieldValue& f : c.fields) swap(f.scope);
        }
    }
    for (ObjectDesc& child : o.children) Rescope(child, from, to);
}

/// The object at `relPath` under `root` ("" = root), or nullptr; sets `ambiguous` when a step
/// matches several siblings.
ObjectDesc* FindRelative(ObjectDesc& root, const std::string& relPath, bool& ambiguous) {
    // For "Hand/Sword" the first step is "Hand" and `start` moves to 5, then "Sword" moves it to
    // 10, the length, which ends the loop. An empty path skips the loop and gives the root.
    ObjectDesc* at = &root;
    std::size_t start = 0;
    while (at && start < relPath.size()) {
        std::size_t slash = relPath.find('/', start);
        std::string step = relPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? relPath.size() : slash + 1;
        ObjectDesc* next = nullptr;
        for (ObjectDesc& child : at->children) {
            if (child.name != step) continue;
            // The search goes on down the first match, so a non-null result may still be ambiguous
            // and callers have to test the flag as well.
            if (next)
                ambiguous = true;
            else
                next = &child;
        }
        at = next;
    }
    return at;
}

// Expands nodes depth first. `stack` holds the templates whose own contents are being expanded at
// this moment, which is how a loop through several templates is noticed.
struct Expander {
    const TemplateSource& source;
    ContentErrors& errors;
    std::vector<std::string> stack;  // lower-cased template paths being placed

    // Replaces `node` in place by its expanded form. A plain object only passes the call on to its
    // children; `parentPath` has to be the final built path, since template scopes are mounted on
    // it.
    bool Node(ObjectDesc& node, const std::string& parentPath) {
        if (node.templatePath.empty()) {
            std::string path = JoinPath(parentPath, node.name);
            bool ok = true;
            for (ObjectDesc& child : node.children) ok = Node(child, path) && ok;
            return ok;
        }

        const std::string file = node.scope ? node.scope->file : std::string();
        const std::string shownPath =
            JoinPath(parentPath, node.name.empty() ? "[" + node.templatePath + "]" : node.name);
        std::string key = ToLowerAscii(node.templatePath);
        // Catches indirect loops too: if "a" places "b" and "b" places "A", the lower-cased key
        // "a" is already on the stack. Without this the recursion would not end.
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
            errors.push_back({file, shownPath, "", "", "template '" + node.templatePath + "' places itself"});
            return false;
        }
        const std::size_t before = errors.size();
        const TemplateDesc* tmpl = source(node.templatePath, errors);
        if (!tmpl) {
            // The source may have explained the failure itself, for instance with parse errors;
            // the general message is added only when it stayed silent.
            if (errors.size() == before) {
                errors.push_back({file, shownPath, "", "", "no template at resource path '" + node.templatePath + "'"});
            }
            return false;
        }

        const std::string name = node.name.empty() ? tmpl->root.name : node.name;
        const std::string path = JoinPath(parentPath, name);
        // Works on a copy, as the source's template can be placed again. `tmpl` is not used once
        // the copy is rescoped and named, so nested calls to the source cannot disturb it.
        ObjectDesc placed = tmpl->root;
        Rescope(placed, tmpl->root.scope,
                std::make_shared<ContentScope>(ContentScope{tmpl->file, tmpl->root.name, path}));
        placed.name = name;

        // The key is on the stack only while the template's own contents expand. Children listed
        // by the placing node come after the pop, so one of them may place the same template
        // again.
        stack.push_back(key);
        bool ok = Node(placed, parentPath);
        stack.pop_back();

        // Only values the placement gives replace the template's: one that sets just a tag keeps
        // the template's position.
        if (node.tag) placed.tag = node.tag;
        if (node.layer) placed.layer = node.layer;
        if (node.active) placed.active = node.active;
        if (node.isStatic) placed.isStatic = node.isStatic;
        if (node.position) placed.position = node.position;
        if (node.rotation) placed.rotation = node.rotation;
        if (node.scale) placed.scale = node.scale;
        // The root object now counts as written in the placing file, while the template's
        // components and fields keep the template's scope for their references.
        placed.scope = node.scope;
        // Added components follow the template's own, so with one Light in the template and one
        // added here, the added one has index 1.
        for (ComponentDesc& c : node.components) placed.components.push_back(std::move(c));
        for (ObjectDesc& child : node.children) {
            ok = Node(child, path) && ok;
            placed.children.push_back(std::move(child));
        }
        // Applied last, so overrides can reach objects from nested templates as well as the
        // children and components just added.
        for (OverrideDesc& ov : node.overrides) ok = Apply(placed, path, ov) && ok;

        node = std::move(placed);
        return ok;
    }

    // Changes one object of the placed copy. The override's field values are moved out, so each
    // override can be applied only once.
    bool Apply(ObjectDesc& placed, const std::string& path, OverrideDesc& ov) {
        const std::string file = ov.scope ? ov.scope->file : std::string();
        const std::string target = JoinPath(path, ov.path);
        bool ambiguous = false;
        ObjectDesc* o = FindRelative(placed, ov.path, ambiguous);
        if (!o) {
            errors.push_back(
                {file, target, "", "", "override: no object at path '" + ov.path + "' in the placed template"});
            return false;
        }
        if (ambiguous) {
            errors.push_back({file, target, "", "", "override: path '" + ov.path + "' names more than one object"});
            return false;
        }
        if (ov.active) o->active = ov.active;
        if (ov.tag) o->tag = ov.tag;
        if (ov.layer) o->layer = ov.layer;
        if (ov.position) o->position = ov.position;
        if (ov.rotation) o->rotation = ov.rotation;
        if (ov.scale) o->scale = ov.scale;
        bool ok = true;
        for (auto& c : ov.components) {
            int seen = 0;
            ComponentDesc* hit = nullptr;
            for (ComponentDesc& have : o->components) {
                // `seen` grows only on a type match: among Light, Mesh, Light, index 1 picks the
                // third component.
                if (have.type == c.type && seen++ == c.index) {
                    hit = &have;
                    break;
                }
            }
            if (!hit) {
                errors.push_back({file, target, c.type, "",
                                  "override: the object has no component of this type" +
                                      (c.index ? " at index " + std::to_string(c.index) : std::string())});
                ok = false;
                continue;
            }
            if (c.enabled) hit->enabled = *c.enabled;
            // Appended behind the template's values, not merged by name, so the same field can
            // appear twice in the list, the override's entry last.
            for (FieldValue& f : c.fields) hit->fields.push_back(std::move(f));
        }
        return ok;
    }
};

}  // namespace

// Works in place and carries on after a failure, so when it returns false the roots may be partly
// expanded and should be discarded.
bool ExpandTemplates(std::vector<ObjectDesc>& roots, const std::string& parentPath, const TemplateSource& source,
                     ContentErrors& errors) {
    Expander e{source, errors, {}};
    bool ok = true;
    for (ObjectDesc& o : roots) ok = e.Node(o, parentPath) && ok;
    return ok;
}

std::optional<ObjectDesc> ExpandTemplate(const TemplateDesc& tmpl, const std::string& resourcePath,
                                         const TemplateSource& source, ContentErrors& errors) {
    // The stack starts with the template's own path, so that "enemies/orc" placing "Enemies/Orc"
    // is caught at the first level.
    Expander e{source, errors, {ToLowerAscii(resourcePath)}};
    ObjectDesc root = tmpl.root;
    // The root is mounted on its own name: "Orc/Hand" resolves to itself, and a path that leaves
    // the template resolves to nullopt.
    Rescope(root, tmpl.root.scope,
            std::make_shared<ContentScope>(ContentScope{tmpl.file, tmpl.root.name, tmpl.root.name}));
    if (!e.Node(root, "")) return std::nullopt;
    return root;
}

}  // namespace content
}  // namespace engine
