#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"

/// Scene-wide shadow overrides applied while the scene runs (put back when it ends).
class ShadowOptionsManager : public engine::Component {
public:
    engine::Ref<engine::Light> mainDirectionalLight;  ///< The sun; its own settings follow the overrides.
    float shadowDistance = 40;                        ///< Metres.
    float defaultShadowDistance = 40;                 ///< Remembered at start.
    bool overrideShadowDistance = false;
    engine::ShadowResolution shadowResolution = engine::ShadowResolution::Medium;
    engine::ShadowResolution defaultShadowResolution = engine::ShadowResolution::Medium;
    bool overrideShadowResolution = false;
    engine::LightShadows shadowQuality = engine::LightShadows::Hard;  ///< None, hard or soft.
    engine::LightShadows defaultShadowQuality = engine::LightShadows::Hard;
    bool overrideShadowQuality = false;
    engine::ShadowProjection shadowProjection = engine::ShadowProjection::StableFit;
    engine::ShadowProjection defaultShadowProjection = engine::ShadowProjection::StableFit;
    bool overrideShadowProjection = false;
    bool resetSettingsOnDestroy = true;  ///< Put the remembered settings back when destroyed.

    void Start() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<ShadowOptionsManager>& c);
};
