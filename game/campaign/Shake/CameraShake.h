#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// A small random jitter of the main camera (a grenade bursting near the hero in cover): with the
/// defaults 15 frames, then the camera is put back where it was.
class CameraShake : public engine::Component {
public:
    float shakeDecayStart = 0.002f;     ///< Intensity lost per frame.
    float shakeIntensityStart = 0.03f;  ///< Intensity at the start (metres of jitter).
    float shakeDecay = 0;
    float shakeIntensity = 0;
    engine::Vector3 originPosition;     ///< Local position before the jitter.
    engine::Quaternion originRotation;  ///< Local rotation before the jitter.
    bool shaking = false;
    engine::Ref<engine::Transform> transformAtOrigin;  ///< Its own object, taken when enabled.

    void OnEnable() override;
    void Update() override;

    /// Starts the jitter (noting the origin unless one is running).
    void Shake();

    static void Bind(engine::ClassInfo<CameraShake>& c);
};
