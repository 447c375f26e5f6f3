/*
 * Replaces global shadow settings at Start and restores them in OnDestroy. Each of the four
 * settings has its own override flag, and a setting whose flag is off is neither saved nor
 * written. The saved values live in the default fields, so the flags should not change between the
 * two calls.
 */
#include "game/scripts/arcade/core/Pools/ShadowOptionsManager.h"

ENGINE_REGISTER_CLASS(ShadowOptionsManager)

using engine::QualitySettings;

void ShadowOptionsManager::Start() {
    engine::Light* light = mainDirectionalLight.get();
    if (overrideShadowDistance) {
        // The old value must be saved before the write, or the override itself would be restored
        // later. The blocks below keep the same order.
        defaultShadowDistance = QualitySettings::shadowDistance;
        QualitySettings::shadowDistance = shadowDistance;
    }
    if (overrideShadowResolution) {
        defaultShadowResolution = QualitySettings::shadowResolution;
        QualitySettings::shadowResolution = shadowResolution;
        // This makes the light take its resolution from the global setting just written instead of
        // one of its own.
        if (light) light->shadowResolution = engine::LightShadowResolution::FromQualitySettings;
    }
    if (overrideShadowQuality) {
        // The light's kinds (none, hard, soft) and the global ones (off, hard only, all) line up.
        defaultShadowQuality = static_cast<engine::LightShadows>(QualitySettings::shadows);
        QualitySettings::shadows = static_cast<engine::ShadowQuality>(shadowQuality);
        // Unlike resolution, the kind is set on the light directly, in the light's own enum.
        if (light) light->shadows = shadowQuality;
    }
    if (overrideShadowProjection) {
        defaultShadowProjection = QualitySettings::shadowProjection;
        QualitySettings::shadowProjection = shadowProjection;
    }
}

void ShadowOptionsManager::OnDestroy() {
    // The global settings are static and outlive this component, so with the flag off the
    // overrides stay in force after it is gone.
    if (!resetSettingsOnDestroy) return;
    if (overrideShadowDistance) QualitySettings::shadowDistance = defaultShadowDistance;
    if (overrideShadowResolution) QualitySettings::shadowResolution = defaultShadowResolution;
    // The saved value is held as the light's enum, so it is cast back by the same numeric match as
    // in Start.
    if (overrideShadowQuality) QualitySettings::shadows = static_cast<engine::ShadowQuality>(defaultShadowQuality);
    if (overrideShadowProjection) QualitySettings::shadowProjection = defaultShadowProjection;
}

void ShadowOptionsManager::Bind(engine::ClassInfo<ShadowOptionsManager>& c) {
    c.Field("mainDirectionalLight", &ShadowOptionsManager::mainDirectionalLight);
    c.Field("shadowDistance", &ShadowOptionsManager::shadowDistance);
    c.Field("overrideShadowDistance", &ShadowOptionsManager::overrideShadowDistance);
    c.Field("shadowResolution", &ShadowOptionsManager::shadowResolution);
    c.Field("overrideShadowResolution", &ShadowOptionsManager::overrideShadowResolution);
    c.Field("shadowQuality", &ShadowOptionsManager::shadowQuality);
    c.Field("overrideShadowQuality", &ShadowOptionsManager::overrideShadowQuality);
    c.Field("shadowProjection", &ShadowOptionsManager::shadowProjection);
    c.Field("overrideShadowProjection", &ShadowOptionsManager::overrideShadowProjection);
    c.Field("resetSettingsOnDestroy", &ShadowOptionsManager::resetSettingsOnDestroy);
}
