#include "game/Arcade/Shooter/FolderList.h"

#include "game/Arcade/Shooter/LevelManager.h"

ENGINE_REGISTER_CLASS(FolderList)

void FolderList::Awake() { AddFolders(); }

void FolderList::AddFolders() {}

void FolderList::BakeNavMesh() {}

void FolderList::Bind(engine::ClassInfo<FolderList>& c) {
    c.Field("navBakeFolderList", &FolderList::navBakeFolderList);
    c.Field("isAdd", &FolderList::isAdd);
    c.Method("AddFolders", &FolderList::AddFolders);
    c.Method("BakeNavMesh", &FolderList::BakeNavMesh);
}
