/*
 * Reparents the live folders under the baker, bakes its surface once they are all in place, then
 * sends the scene's folders back to the root.
 */
#include "game/Arcade/Navigation/BakeFolders.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"

namespace arcade {

void BakeFolders(engine::Component& baker, const std::vector<engine::Ref<engine::GameObject>>& folders,
                 const std::vector<engine::Ref<engine::GameObject>>& sceneFolders) {
    for (const engine::Ref<engine::GameObject>& folder : folders)
        if (folder) folder->transform()->SetParent(baker.transform(), true);
    if (auto* surface = baker.GetComponent<engine::NavMeshSurface>()) (void)surface->BuildNavMesh();
    // Done even when there was no surface to bake: folders left under the room would be destroyed
    // along with it.
    for (const engine::Ref<engine::GameObject>& folder : sceneFolders)
        if (folder) folder->transform()->SetParent(nullptr, true);
}

}  // namespace arcade
