#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Two layers (by name) that pass through each other.
struct IgnoredLayerPair {
    std::string a;  ///< First layer's name.
    std::string b;  ///< Second layer's name.
    static void Bind(ClassInfo<IgnoredLayerPair>& c);
};

/// The project's physics settings as content: layer names, the collision matrix and gravity.
/// Loaded from the resource "PhysicsSettings" (resources/PhysicsSettings.asset.json) when it
/// exists, at start-up and on every World::Reset:
///
///     { "class": "PhysicsSettings", "fields": {
///         "layerNames": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Human"],
///         "ignoredPairs": [ { "a": "Human", "b": "UI" } ],
///         "gravity": [0, -9.81, 0] } }
class PhysicsSettings : public DataAsset {
public:
    std::vector<std::string> layerNames;         ///< Name of layer i; empty entries keep the built-in name.
    std::vector<IgnoredLayerPair> ignoredPairs;  ///< Pairs that do not collide; every other pair does.
    Vector3 gravity{0, -9.81f, 0};               ///< Global gravity, m/s^2.

    /// Names the layers, sets the matrix (all pairs collide but the listed ones) and gravity.
    /// Returns false (logging each) when a pair names an unknown layer; the other pairs still apply.
    bool Apply() const;
    /// Applies the content's "PhysicsSettings" when there is one; true when none or applied cleanly.
    static bool ApplyFromContent();

    static void Bind(ClassInfo<PhysicsSettings>& c);
};

}  // namespace engine
