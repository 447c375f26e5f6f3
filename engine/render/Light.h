#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
/// A light's own shadow map size; FromQualitySettings follows QualitySettings.
enum class LightShadowResolution { FromQualitySettings = -1, Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

/// A light source; directional lights shine along their object's forward axis.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      ///< Metres (point and spot).
    float spotAngle = 30.0f;  ///< Degrees (spot).
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;  ///< 0..1.
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
    int cullingMask = -1;  ///< Layers lit (bit per layer).

    static void Bind(ClassInfo<Light>& c);
};

}  // namespace engine
