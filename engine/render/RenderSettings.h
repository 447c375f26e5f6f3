#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

/// How fog thickens with distance.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Scene-wide render settings that game code switches. The desktop drawer reads them; each
/// camera's render record keeps the fog state it saw. Back to the defaults on World::Reset.
struct RenderSettings {
    static inline bool fog = false;  ///< Whether fog is drawn.
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;       ///< Exponential modes.
    static inline float fogStartDistance = 0.0f;  ///< Metres, linear mode.
    static inline float fogEndDistance = 300.0f;  ///< Metres, linear mode.
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    /// What a camera clearing to the skybox shows behind everything: a gradient from "_SkyColor"
    /// (straight up) through "_HorizonColor" to "_GroundColor" (straight down), with a sun disc of
    /// "_SunSize" (0..1) towards the directional light. None (or a colour it lacks): the default
    /// sky, its horizon brightened from the ambient light.
    static inline Ref<Material> skybox;

    /// Restores every setting above to its default.
    static void ResetToDefaults();
};

}  // namespace engine
