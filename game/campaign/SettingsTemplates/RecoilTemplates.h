#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Easing.h"
#include "game/campaign/Shake/ShakeType.h"
#include "game/campaign/SettingsTemplates/RecoilType.h"

/// The scene's recoil records, one per recoil kind, looked up by the kind's name. The sniper shot
/// plays the hero's record: the camera's kick, the scope graphic's growth and shake and the
/// field-of-view punch. How far the muzzle jumps comes from the rifle's stability, not from here.
class RecoilTemplates : public engine::Component {
public:
    /// One editor record (times in real seconds: the recoil ignores slow motion).
    struct RecoilTemplate {
        std::string name;          ///< The RecoilType name it serves; blanks count as "_".
        float tossUpTime = 0.05f;  ///< Duration of the muzzle's jump.
        engine::Ease tossUpEase = engine::Ease::OutQuart;
        float tossReturnTime = 0.3f;  ///< Duration of the return.
        engine::Ease tossReturnEase = engine::Ease::InQuad;
        bool returnToCenter = true;     ///< The return also takes back the sideways part.
        bool bypassToss = false;        ///< No jump: the camera only turns back to rest.
        float scopeRecoilTime = 0.05f;  ///< Duration of the scope graphic's growth.
        float scopeScaleMultipl = 1;    ///< Scale it grows to (through GetScaleMultipl).
        engine::Ease scopeInEase = engine::Ease::OutQuart;
        float scopeReturnTime = 0.3f;
        engine::Ease scopeReturnEase = engine::Ease::InQuad;
        bool bypassScopeScale = false;             ///< No scope growth.
        ShakeType shakeType = ShakeType::ScopeUI;  ///< Shake of the scope graphic.
        bool bypassScopeShake = false;             ///< No scope shake.
        float fovRecoilTime = 0.05f;               ///< Duration of the field-of-view punch out.
        float fovDelta = 26;                       ///< Size of the punch, degrees.
        engine::Ease fovRecoilEase = engine::Ease::OutQuart;
        float fovReturnTime = 0.3f;  ///< Duration of its return.
        engine::Ease fovReturnEase = engine::Ease::InQuad;
        bool bypassFov = false;  ///< No punch (it still plays after a win).

        static void Bind(engine::ClassInfo<RecoilTemplate>& c);
    };

    /// The scene's records: the last created instance.
    static inline engine::Ref<RecoilTemplates> Instance;

    std::vector<RecoilTemplate> Templates;  ///< Editor list.

    void Awake() override;

    /// The first record whose name (blanks read as "_") is the name of `type`, or null.
    const RecoilTemplate* GetTemplateByType(RecoilType type) const;

    static void Bind(engine::ClassInfo<RecoilTemplates>& c);
};
