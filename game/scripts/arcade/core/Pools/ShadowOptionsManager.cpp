#include "game/scripts/arcade/core/Pools/ShadowOptionsManager.h"

#include "engine/render/Light.h"

ENGINE_REGISTER_CLASS(ShadowOptionsManager)

void ShadowOptionsManager::Awake() {}
void ShadowOptionsManager::OnDestroy() {}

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
