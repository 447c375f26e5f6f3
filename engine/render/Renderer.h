#pragma once
#include <memory>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// Whether a renderer casts shadows.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

/// Base of everything drawn in the world: materials per slot, a per-renderer property block,
/// shadow flags and world bounds. `material()` / `materials()` give this renderer's own copies
/// (made on first use, so editing them leaves other renderers alone); the shared ones are the
/// content's. The enabled flag is the component's.
class Renderer : public Component {
public:
    Renderer() = default;
    ~Renderer() override;

    std::vector<Ref<Material>> sharedMaterials;  ///< One per sub-mesh slot.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    /// Slot 0's shared material (null when none).
    Material* sharedMaterial() const;
    void setSharedMaterial(Material* m);
    /// This renderer's own copy of slot 0 (made from the shared one on first use; null when none).
    Material* material();
    void setMaterial(Material* m);
    /// Own copies of every slot.
    std::vector<Material*> materials();
    /// Own copy of slot `index` (null when out of range).
    Material* GetMaterial(int index);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    /// Copies this renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// The value the drawer uses for slot `index`: the block's when set, else the material's.
    Color EffectiveColor(int index, std::string_view name = "_Color");
    float EffectiveFloat(int index, std::string_view name);

    /// Bounds in local space (the mesh's; a point at the origin when there is nothing to draw).
    virtual Bounds localBounds() const { return {}; }
    /// World-space box around localBounds under the object's transform.
    Bounds bounds() const;

    static void Bind(ClassInfo<Renderer>& c);

private:
    void EnsureInstances();
    std::vector<Ref<Material>> instances_;  // own copies, parallel to sharedMaterials
    MaterialPropertyBlock block_;
};

}  // namespace engine
