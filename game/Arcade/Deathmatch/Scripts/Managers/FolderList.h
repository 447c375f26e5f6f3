#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Deathmatch {

/// The scene's navigation-mesh baker: its own folders plus the level manager's are gathered
/// under it for the bake, and the manager's go back to the scene root afterwards.
class FolderList : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> navBakeFolderList;  ///< Own folders (+ the manager's).
    bool isAdd = false;                                              ///< The manager's folders were added.

    /// Adds the level manager's navBakeFolders once (nothing without a live manager).
    void AddFolders();
    /// Gathers the folders under this object, bakes its surface, detaches the manager's folders.
    void BakeNavMesh();

    static void Bind(engine::ClassInfo<FolderList>& c);
};

}  // namespace Deathmatch
