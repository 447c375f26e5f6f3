#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentDescription.h"
#include "engine/content/ContentError.h"

namespace engine::content {

/// Reads a scene file: { "objects": [ object, ... ] }. `file` names it in messages. Unknown keys,
/// values of the wrong kind and names holding '/' are errors; nullopt when there was any.
std::optional<SceneDesc> ParseScene(std::string_view text, const std::string& file, ContentErrors& errors);

/// Reads a template file: { "root": object }.
std::optional<TemplateDesc> ParseTemplate(std::string_view text, const std::string& file, ContentErrors& errors);

/// Reads a data asset file: { "class": "HeroSkin", "fields": { ... } }.
std::optional<AssetDesc> ParseAsset(std::string_view text, const std::string& file, ContentErrors& errors);

/// Finds a parsed template by resource path; nullptr (after adding an error) when there is none.
using TemplateSource = std::function<const TemplateDesc*(const std::string& path, ContentErrors& errors)>;

/// Replaces every placed template under `roots` by a copy of the template's objects: the placed
/// name, pose and flags win, listed components and children are added, overrides are applied.
/// Template paths are mapped onto their place, so references inside a template keep working.
/// `parentPath` is the built path the roots sit under ("" for a scene). Returns false on errors
/// (unknown template, a template placing itself, an override naming a missing object or component).
bool ExpandTemplates(std::vector<ObjectDesc>& roots, const std::string& parentPath, const TemplateSource& source,
                     ContentErrors& errors);

/// Expands one template file's root as it stands on its own (its root keeps its name);
/// `resourcePath` is the template's own path, so a template placing itself is caught.
std::optional<ObjectDesc> ExpandTemplate(const TemplateDesc& tmpl, const std::string& resourcePath,
                                         const TemplateSource& source, ContentErrors& errors);

/// Joins a parent path and a name: ("A", "b") -> "A/b", ("", "b") -> "b".
std::string JoinPath(const std::string& parent, const std::string& name);

}  // namespace engine::content
