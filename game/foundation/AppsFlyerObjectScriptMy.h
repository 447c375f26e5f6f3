#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/AppsFlyerObjectScript.h"

/// Starts install attribution after consent: the start-up calls Init, and the service starts
/// 2 s of game time later. Survives scene loads.
class AppsFlyerObjectScriptMy : public AppsFlyerObjectScript {
public:
    /// The latest created instance.
    static inline engine::Ref<AppsFlyerObjectScriptMy> Instance;

    void Awake() override;
    /// Sets the debug switch from StaticSetting.DevMenuEnable and starts the service 2 s later.
    void Init();

    static void Bind(engine::ClassInfo<AppsFlyerObjectScriptMy>& c);

private:
    engine::Routine StartLater();
};
