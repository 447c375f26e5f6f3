/*
 * Manages the material slots, property block and world bounds shared by the drawable components.
 * Editing a material goes through EnsureInstances, which puts private copies into both instances_
 * and sharedMaterials, so the Effective lookups, which read sharedMaterials, see the edits.
 * Derived classes supply localBounds, and bounds carries that box into world space.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(engine::Renderer)

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }

// Slot 0 is created when the list is empty, and other slots are left alone. A null m empties the
// slot but keeps it in the list.
void Renderer::setSharedMaterial(Material* m) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials[0] = Ref<Material>(m);
}

void Renderer::EnsureInstances() {
    // A slot's own copy replaces its shared material (as the drawer then uses it); content that
    // later puts another shared material in the slot gets a fresh copy on the next use.
    instances_.resize(sharedMaterials.size());
    // After the first pass both lists hold the same pointer for a slot, so repeated calls make no
    // further copies. Without writing the copy back to sharedMaterials, each call would see a
    // difference and instantiate again, losing earlier edits.
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        Material* shared = sharedMaterials[i].get();
        if (!shared) {
            instances_[i].reset();
        } else if (instances_[i].get() != shared) {
            instances_[i] = Ref<Material>(Material::Instantiate(shared));
            sharedMaterials[i] = instances_[i];
        }
    }
}

Material* Renderer::material() { return GetMaterial(0); }

void Renderer::setMaterial(Material* m) { setSharedMaterial(m); }

std::vector<Material*> Renderer::materials() {
    EnsureInstances();
    std::vector<Material*> out;
    // Empty slots stay in the result as null, so positions still match the sub-mesh slots.
    for (const auto& m : instances_) out.push_back(m.get());
    return out;
}

Material* Renderer::GetMaterial(int index) {
    EnsureInstances();
    return index >= 0 && index < static_cast<int>(instances_.size()) ? instances_[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

// The property block is asked before the index is checked, so its value applies to whatever slot
// is named. With no block value, an empty or out-of-range slot gives white; EffectiveFloat gives 0
// in that case.
Color Renderer::EffectiveColor(int index, std::string_view n) {
    if (block_.HasColor(n)) return block_.GetColor(n);
    const Material* m = index >= 0 && index < static_cast<int>(sharedMaterials.size())
                            ? sharedMaterials[static_cast<std::size_t>(index)].get()
                            : nullptr;
    if (!m) return Color::white();
    return n == "_Color" ? m->color() : m->GetColor(n);
}

float Renderer::EffectiveFloat(int index, std::string_view n) {
    if (block_.HasFloat(n)) return block_.GetFloat(n);
    const Material* m = index >= 0 && index < static_cast<int>(sharedMaterials.size())
                            ? sharedMaterials[static_cast<std::size_t>(index)].get()
                            : nullptr;
    return m ? m->GetFloat(n) : 0.0f;
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    const Vector3 lo = local.min(), hi = local.max();
    // The box starts as a point at the transformed centre, which lies inside the result, so the
    // world origin is not drawn in by accident.
    Bounds world(t->TransformPoint(local.center), Vector3{});
    // The three low bits of i choose low or high per axis: i = 5 (binary 101) takes hi.x, lo.y,
    // hi.z. All eight corners are needed because rotation can make any of them the extreme; a 2 by
    // 2 square turned 45 degrees about z needs a box about 2.83 wide.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

void Renderer::Bind(ClassInfo<Renderer>& c) {
    c.Field("sharedMaterials", &Renderer::sharedMaterials);
    c.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    c.Field("receiveShadows", &Renderer::receiveShadows);
    c.Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace engine
