/*
 * Gathers the level's folders under this object, builds the navigation mesh on the surface found
 * here, then releases the folders that belong to LevelManager. LevelManager starts this at the
 * head of its loading coroutine.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/FolderList.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::FolderList, "Deathmatch.FolderList")

namespace Deathmatch {

void FolderList::AddFolders() {
    const LevelManager* manager = LevelManager::Instance.get();
    // isAdd stays false on this path, so the next bake looks for the manager again.
    if (manager == nullptr) return;
    navBakeFolderList.insert(navBakeFolderList.end(), manager->navBakeFolders.begin(), manager->navBakeFolders.end());
    isAdd = true;
}

void FolderList::BakeNavMesh() {
    if (!isAdd) AddFolders();
    // Parenting comes before the build so that the surface sees the folders as its children. Empty
    // references are skipped, and a missing surface skips only the build, not the regrouping.
    for (const engine::Ref<engine::GameObject>& folder : navBakeFolderList)
        if (folder) folder->transform()->SetParent(transform(), true);
    if (auto* surface = GetComponent<engine::NavMeshSurface>()) (void)surface->BuildNavMesh();
    // The manager's folders go back to the root; the baker's own stay under it.
    if (const LevelManager* manager = LevelManager::Instance.get())
        for (const engine::Ref<engine::GameObject>& folder : manager->navBakeFolders)
            if (folder) folder->transform()->SetParent(nullptr, true);
}

void FolderList::Bind(engine::ClassInfo<FolderList>& c) {
    c.Field("navBakeFolderList", &FolderList::navBakeFolderList);
    c.Field("isAdd", &FolderList::isAdd);
    c.Method("AddFolders", &FolderList::AddFolders);
    c.Method("BakeNavMesh", &FolderList::BakeNavMesh);
}

}  // namespace Deathmatch
