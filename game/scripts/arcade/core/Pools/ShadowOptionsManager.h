#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

/// Scene-wide shadow overrides applied while the scene runs (restored on destroy).
class ShadowOptionsManager : public engine::Component {
public:
    engine::Ref<engine::Light> mainDirectionalLight;        ///< The sun.
    float shadowDistance = 50, defaultShadowDistance = 50;  ///< Units.
    bool overrideShadowDistance = false;
    int shadowResolution = 1, defaultShadowResolution = 1;  ///< Engine shadow resolution setting.
    bool overrideShadowResolution = false;
    int shadowQuality = 1, defaultShadowQuality = 1;  ///< None 0, hard 1, soft 2.
    bool overrideShadowQuality = false;
    int shadowProjection = 1, defaultShadowProjection = 1;  ///< Engine shadow projection.
    bool overrideShadowProjection = false;
    bool resetSettingsOnDestroy = true;  ///< Put the defaults back when the scene ends.

    void Awake() override;
    void OnDestroy() override;

    static void Bind(engine::ClassInfo<ShadowOptionsManager>& c);
};
