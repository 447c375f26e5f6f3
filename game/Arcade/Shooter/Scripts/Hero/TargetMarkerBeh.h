#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

/// The spinning ring under the current target (arena and deathmatch heroes): a base spin, and a
/// punch with a faster spin that decays when the target changes.
class TargetMarkerBeh : public engine::Component {
public:
    float idleRotSpeed = 90;                    ///< Base spin, degrees per second.
    engine::Ref<engine::Transform> markerBody;  ///< The graphic punched in scale on a new target.
    float additionalSpeed = 0;                  ///< Extra spin, degrees per second, decaying by 360/s.

    /// OnSelectionChanged.
    void OnEnable() override;
    void Update() override;
    /// A new target: rewinds markerBody's tweens, punches its scale, spins faster.
    void OnSelectionChanged();

    static void Bind(engine::ClassInfo<TargetMarkerBeh>& c);
};
