/*
 * Registers the light component and binds its settings by name, with no lighting work of its own.
 */
#include "engine/render/Light.h"

#include "engine/core/MathFields.h"

ENGINE_REGISTER_CLASS(engine::Light)

namespace engine {

// The strings are the names that ClassInfo knows the fields by, so renaming a C++ member need not
// change them.
void Light::Bind(ClassInfo<Light>& c) {
    c.Field("type", &Light::type);
    c.Field("color", &Light::color);
    c.Field("intensity", &Light::intensity);
    c.Field("range", &Light::range);
    c.Field("spotAngle", &Light::spotAngle);
    c.Field("shadows", &Light::shadows);
    c.Field("shadowStrength", &Light::shadowStrength);
    c.Field("shadowBias", &Light::shadowBias);
    c.Field("shadowNormalBias", &Light::shadowNormalBias);
    c.Field("shadowResolution", &Light::shadowResolution);
    c.Field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
