/*
 * Turns loaded project settings into live engine state: layer names, the collision matrix and
 * gravity. ApplyFromContent finds and loads the asset, then Apply pushes its fields out, names
 * first because the ignored pairs are looked up by name. A missing asset counts as success, while
 * one that fails to load or names an unknown layer gives false.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/content/Resources.h"
#include "engine/physics/Physics.h"

namespace engine {

bool PhysicsSettings::Apply() const {
    for (std::size_t i = 0; i < layerNames.size() && i < static_cast<std::size_t>(Layers::kCount); ++i) {
        if (!layerNames[i].empty()) Layers::SetName(static_cast<int>(i), layerNames[i]);
    }
    // Clears the whole matrix first, so pairs ignored by an earlier Apply do not linger. Starting
    // b at a visits each unordered pair once, a layer with itself included.
    for (int a = 0; a < Layers::kCount; ++a) {
        for (int b = a; b < Layers::kCount; ++b) Physics::IgnoreLayerCollision(a, b, false);
    }
    bool clean = true;
    for (const IgnoredLayerPair& p : ignoredPairs) {
        const int a = Layers::NameToLayer(p.a), b = Layers::NameToLayer(p.b);
        if (a < 0 || b < 0) {
            Log::Error("PhysicsSettings: ignored pair '" + p.a + "' / '" + p.b +
                       "' names a layer that has no name; add it to layerNames");
            clean = false;
            continue;
        }
        Physics::IgnoreLayerCollision(a, b, true);
    }
    Physics::setGravity(gravity);
    return clean;
}

bool PhysicsSettings::ApplyFromContent() {
    if (Resources::index().Find("PhysicsSettings").empty()) return true;
    Ref<PhysicsSettings> settings = Resources::Load<PhysicsSettings>("PhysicsSettings");
    if (!settings) return false;
    return settings->Apply();
}

void IgnoredLayerPair::Bind(ClassInfo<IgnoredLayerPair>& c) {
    c.Field("a", &IgnoredLayerPair::a);
    c.Field("b", &IgnoredLayerPair::b);
}

void PhysicsSettings::Bind(ClassInfo<PhysicsSettings>& c) {
    c.Field("layerNames", &PhysicsSettings::layerNames);
    c.Field("ignoredPairs", &PhysicsSettings::ignoredPairs);
    c.Field("gravity", &PhysicsSettings::gravity);
}

ENGINE_REGISTER_CLASS(PhysicsSettings)

}  // namespace engine
