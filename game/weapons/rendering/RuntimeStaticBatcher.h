#pragma once
#include <array>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/weapons/rendering/EditorLines.h"

namespace engine {
class BoxCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

/// Cuts the draw calls of a level's static scenery when the scene starts: walks its box chunk by
/// chunk and, in each chunk, merges the listed meshes that share a material and the same shadow
/// settings into new world-space meshes of at most 65,534 vertices (objects "Renderer" at the
/// scene root), switching the sources' renderers off. A source belongs to the chunk holding its
/// pivot; chunks are half-open (a pivot on a shared face belongs to the chunk above it), so
/// nothing is merged twice. Sources whose pivot is outside the box, and a single mesh too big
/// for one batch, keep drawing themselves.
class RuntimeStaticBatcher : public engine::Component {
public:
    engine::Ref<engine::BoxCollider>
        boundsCollider;  ///< The area: its centre + the object's position, its size (no rotation, no scale).
    engine::Vector3 stepSize{10, 10, 10};                          ///< Chunk size along x, y, z, metres; each above 0.
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;      ///< The sources.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;  ///< Entry k draws meshFilters[k].
    std::vector<engine::Bounds> allBounds;                         ///< The chunk boxes, for the editor view.
    /// The order in which the shadow groups are merged.
    static constexpr std::array<engine::ShadowCastingMode, 4> shadowCastModes = {
        engine::ShadowCastingMode::On, engine::ShadowCastingMode::Off, engine::ShadowCastingMode::ShadowsOnly,
        engine::ShadowCastingMode::TwoSided};

    void Start() override;

    /// Merges one chunk, from its minimum corner to its maximum corner (metres, world).
    void CombineChunck(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
    /// Merges `filters` (drawn by `renderers`, entry by entry) per material in batches of at most
    /// 65,534 vertices; returns the new renderers.
    std::vector<engine::MeshRenderer*> Combine(const std::vector<engine::MeshFilter*>& filters,
                                               const std::vector<engine::MeshRenderer*>& renderers);
    /// The editor view: every chunk box as a red wire cube.
    [[nodiscard]] std::vector<EditorLine> EditorView() const;

    static void Bind(engine::ClassInfo<RuntimeStaticBatcher>& c);

private:
    engine::Bounds box_;  // the whole area, set at the start
};
