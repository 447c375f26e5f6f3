#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace arcade {

/// The run-time bake the modes' folder lists share: `folders` are gathered under `baker`, its
/// navigation-mesh surface is baked, and `sceneFolders` (the level manager's, which belong to the
/// scene rather than the room) go back to the scene root afterwards.
void BakeFolders(engine::Component& baker, const std::vector<engine::Ref<engine::GameObject>>& folders,
                 const std::vector<engine::Ref<engine::GameObject>>& sceneFolders);

}  // namespace arcade
