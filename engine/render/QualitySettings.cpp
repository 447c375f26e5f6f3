/*
 * Rewrites the static shadow settings with their in-class initial values, so change both places
 * together.
 */
#include "engine/render/QualitySettings.h"

namespace engine {

void QualitySettings::ResetToDefaults() {
    shadows = ShadowQuality::All;
    shadowResolution = ShadowResolution::Medium;
    shadowProjection = ShadowProjection::StableFit;
    shadowDistance = 40.0f;
    shadowCascades = 1;
}

}  // namespace engine
