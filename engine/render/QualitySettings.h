#pragma once

namespace engine {

/// Which shadows are drawn at all.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
/// Shadow map size.
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
/// How directional shadow maps follow the camera.
enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

/// Global quality switches the game sets per device. Back to the defaults on World::Reset.
struct QualitySettings {
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline ShadowProjection shadowProjection = ShadowProjection::StableFit;
    static inline float shadowDistance = 40.0f;  ///< Metres from the camera.
    static inline int shadowCascades = 1;        ///< 1, 2 or 4.

    static void ResetToDefaults();
};

}  // namespace engine
