#pragma once
#include "engine/base/Result.h"

namespace engine {

class GameObject;

/// Combines the meshes of static children into fewer meshes, as levels do once they are built.
class StaticBatchingUtility {
public:
    /// Every active MeshFilter + enabled MeshRenderer below `root` (root included) whose object is
    /// marked static is merged, per shared material, into meshes in root's local space, each at
    /// most Mesh::kMaxVertices vertices. Each merged mesh goes on a new child of root named
    /// "Combined Mesh (root: <name>)"; the original renderers are disabled. Returns the number
    /// of meshes made; fails for a null root (ErrorCode::InvalidArgument) and with
    /// Mesh::CombineMeshes's error.
    static Result<int> Combine(GameObject* root);
};

}  // namespace engine
