#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh;  ///< Content's mesh; swapping it swaps what is drawn.

    /// This filter's own copy of the shared mesh (made on first use and then drawn instead).
    Mesh* mesh();

    static void Bind(ClassInfo<MeshFilter>& c);

private:
    Ref<Mesh> own_;  // kept by the render module until World::Reset
};

}  // namespace engine
