#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// A room template's bake list, on the object with the room's navigation-mesh surface: the
/// room's own folders plus the arena controller's scene folders are gathered under it for the
/// run-time bake, and the controller's go back to the scene root afterwards.
class FolderList : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> navBakeFolderList;  ///< The room's folders (+ the manager's).
    bool isAdd = false;                                              ///< The manager's folders have been added.

    /// AddFolders.
    void Awake() override;
    /// Adds LevelManager's navBakeFolders to the list once (nothing without a live manager).
    void AddFolders();
    /// Gathers the folders under this object, bakes its surface, detaches the manager's folders.
    void BakeNavMesh();

    static void Bind(engine::ClassInfo<FolderList>& c);
};
