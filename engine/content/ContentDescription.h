#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// The file a value was written in, and how object paths written there map onto the built tree.
/// Scene files name objects from their top level ("Level_stuff/human"); template files name them
/// from their root, root name first ("Enemy/Body"), and the root lands at `mountPath`.
struct ContentScope {
    std::string file;       ///< Display name of the file, for messages.
    std::string rootName;   ///< Template files: the root's name as written; empty for scene files.
    std::string mountPath;  ///< Template files: path of the placed root in the built tree.

    /// The built-tree path of `path` as written in this file; nullopt when it cannot name
    /// anything here (a template path that does not start with the root's name).
    [[nodiscard]] std::optional<std::string> Resolve(const std::string& path) const;
};
using ScopePtr = std::shared_ptr<const ContentScope>;

/// One field value as written, with the file it came from.
struct FieldValue {
    std::string name;      ///< Field name as the class binds it.
    nlohmann::json value;  ///< Raw JSON value, decoded by the field's codec.
    ScopePtr scope;        ///< Where the value was written (for references and messages).
};

/// A component: its class name and field values.
struct ComponentDesc {
    std::string type;                ///< Registered class name: "WaveManager".
    bool enabled = true;             ///< Initial enabled flag.
    std::vector<FieldValue> fields;  ///< Values in file order; later ones win.
    ScopePtr scope;                  ///< The file that declared the component.
};

/// The layer of an object as written: a number, or a name resolved when the object is built.
struct LayerValue {
    int number = 0;    ///< Used when `name` is empty.
    std::string name;  ///< Layer name ("Human"), looked up in the layer table.
};

/// A change to one object inside a placed template, by path relative to the placed root ("" is
/// the root itself).
struct OverrideDesc {
    /// Field values for one component of the overridden object.
    struct Component {
        std::string type;                ///< Class name of the component to change.
        int index = 0;                   ///< Which one, when the object has several of that type.
        std::optional<bool> enabled;     ///< New enabled flag, if given.
        std::vector<FieldValue> fields;  ///< Values replacing the template's.
    };
    std::string path;                   ///< Relative path under the placed root; "" = the root.
    std::optional<bool> active;         ///< New own active flag, if given.
    std::optional<std::string> tag;     ///< New tag, if given.
    std::optional<LayerValue> layer;    ///< New layer, if given.
    std::optional<Vector3> position;    ///< New local position, if given.
    std::optional<Vector3> rotation;    ///< New local Euler angles in degrees, if given.
    std::optional<Vector3> scale;       ///< New local scale, if given.
    std::vector<Component> components;  ///< Field changes, in file order.
    ScopePtr scope;                     ///< The file holding the override.
};

/// An object as written: plain, or a placed template (`templatePath` set) with its own name, pose
/// and overrides. Components and children listed on a placed template are added to it.
struct ObjectDesc {
    std::string name;                       ///< Object name; for a placed template, empty = the template root's.
    std::optional<std::string> tag;         ///< Tag; "Untagged" when not given.
    std::optional<LayerValue> layer;        ///< Layer; 0 when not given.
    std::optional<bool> active;             ///< Own active flag; true when not given.
    std::optional<bool> isStatic;           ///< The editor's static flag; false when not given.
    std::optional<Vector3> position;        ///< Local position in metres.
    std::optional<Vector3> rotation;        ///< Local Euler angles in degrees (applied z, x, y).
    std::optional<Vector3> scale;           ///< Local scale; (1, 1, 1) when not given.
    std::vector<ComponentDesc> components;  ///< Components after the Transform, in order.
    std::vector<ObjectDesc> children;       ///< Children in order.
    std::string templatePath;               ///< Resource path of the template placed here, or "".
    std::vector<OverrideDesc> overrides;    ///< Changes to the placed template's objects.
    ScopePtr scope;                         ///< The file that declared the object.
};

/// A parsed scene file: its top-level objects.
struct SceneDesc {
    std::string file;               ///< Display name of the file.
    std::vector<ObjectDesc> roots;  ///< Top-level objects in order.
};

/// A parsed template file: one root object.
struct TemplateDesc {
    std::string file;  ///< Display name of the file.
    ObjectDesc root;   ///< The root object.
};

/// A parsed data asset file: its class and field values.
struct AssetDesc {
    std::string file;                ///< Display name of the file.
    std::string className;           ///< Registered data asset class: "HeroSkin".
    std::vector<FieldValue> fields;  ///< Values in file order.
    ScopePtr scope;                  ///< The file.
};

}  // namespace engine
