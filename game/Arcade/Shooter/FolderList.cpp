/*
 * Merges the scene's bake folders into the room's list at Awake and bakes them on request;
 * LevelManager calls BakeNavMesh after it has created the room.
 */
#include "game/Arcade/Shooter/FolderList.h"

#include "game/Arcade/Navigation/BakeFolders.h"
#include "game/Arcade/Shooter/LevelManager.h"

ENGINE_REGISTER_CLASS(FolderList)

void FolderList::Awake() { AddFolders(); }

void FolderList::AddFolders() {
    const LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    navBakeFolderList.insert(navBakeFolderList.end(), manager->navBakeFolders.begin(), manager->navBakeFolders.end());
    // Reached only with a live manager, so a failed attempt in Awake leaves the flag false and
    // BakeNavMesh tries again.
    isAdd = true;
}

void FolderList::BakeNavMesh() {
    if (!isAdd) AddFolders();
    static const std::vector<engine::Ref<engine::GameObject>> none;
    // With no manager the room's own folders are still baked and nothing is detached.
    const LevelManager* manager = LevelManager::Instance.get();
    arcade::BakeFolders(*this, navBakeFolderList, manager ? manager->navBakeFolders : none);
}

void FolderList::Bind(engine::ClassInfo<FolderList>& c) {
    c.Field("navBakeFolderList", &FolderList::navBakeFolderList);
    c.Field("isAdd", &FolderList::isAdd);
    c.Method("AddFolders", &FolderList::AddFolders);
    c.Method("BakeNavMesh", &FolderList::BakeNavMesh);
}
