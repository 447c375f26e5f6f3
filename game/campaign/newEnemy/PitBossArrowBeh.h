#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The pulsing marker over an escaping target: follows it at a fixed offset without being its
/// child, faces the camera on the horizontal plane and pulses between 1 and 1.2 on real time.
class PitBossArrowBeh : public engine::Component {
public:
    engine::Ref<engine::Transform> root;     ///< The followed object.
    engine::Vector3 offset;                  ///< Marker position − root position at Init.
    engine::Ref<engine::GameObject> camera;  ///< The sniper camera's main camera.

    /// Starts following `root` from where the marker stands; detaches it from its parent.
    void Init(engine::Transform* root);
    /// Follows, faces the camera and pulses.
    void LateUpdate() override;

    static void Bind(engine::ClassInfo<PitBossArrowBeh>& c);

private:
    float _startRealtime = 0;
};
