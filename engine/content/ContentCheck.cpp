/*
 * Walks the build list, then the resource index, parsing and building each entry and gathering the
 * problems in one list. A bad entry is recorded and the loop moves on, so one run reports as much
 * as it can. Built scenes and data assets are dropped at once, while templates stay in a scratch
 * scene until the function returns.
 */
#include "engine/content/ContentCheck.h"

#include <filesystem>

#include "engine/content/BuildList.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentParser.h"
#include "engine/core/DataAsset.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"

namespace engine {

ContentErrors CheckContent() {
    namespace fs = std::filesystem;
    ContentErrors errors;
    const fs::path& root = Resources::contentRoot();
    const std::string rootName = root.filename().string();

    // An unreadable list has already added its errors inside Load; the resources below are still
    // checked.
    if (std::optional<BuildList> list = BuildList::Load(root, rootName, errors)) {
        for (const BuildEntry& entry : list->entries()) {
            std::error_code ec;
            if (!fs::is_regular_file(root / entry.path, ec)) {
                errors.push_back(
                    {rootName + "/build.json", "", "", "", "scene '" + entry.name + "': no file '" + entry.path + "'"});
                continue;
            }
            content::BuildSceneFromFile(root / entry.path, {entry.name, entry.buildIndex, entry.path}, errors);
        }
    }

    const ContentIndex& index = Resources::index();
    ContentErrors conflicts = index.Conflicts();
    errors.insert(errors.end(), conflicts.begin(), conflicts.end());

    // Templates need a scene to be created in. They share this one without mixing up their
    // references, because BuildTemplate uses a new Builder, with its own path map, for each.
    Scene scratch("content check", -1, "", Scene::Kind::Templates);
    for (const ResourceFile& file : index.files()) {
        if (file.kind == ResourceKind::Other) continue;
        std::optional<std::string> text = content::ReadFileText(file.file);
        if (!text) {
            errors.push_back({file.display, "", "", "", "cannot read the file"});
            continue;
        }
        if (file.kind == ResourceKind::Template) {
            if (auto desc = content::ParseTemplate(*text, file.display, errors)) {
                content::BuildTemplate(*desc, file.path, &scratch, content::ResourceTemplates(), nullptr, errors);
            }
        } else if (auto desc = content::ParseAsset(*text, file.display, errors)) {
            content::BuildAsset(*desc, file.path, nullptr, errors);
        }
    }
    return errors;
}

}  // namespace engine
