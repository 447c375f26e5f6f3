#include "game/foundation/AppsFlyerObjectScriptMy.h"

#include "engine/core/Object.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(AppsFlyerObjectScriptMy)

void AppsFlyerObjectScriptMy::Awake() {
    Instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AppsFlyerObjectScriptMy::Init() {
    isDebug = StaticSetting::DevMenuEnable;
    StartCoroutine(StartLater());
}

engine::Routine AppsFlyerObjectScriptMy::StartLater() {
    co_await engine::WaitForSeconds(2);
    startAllowed = true;
    StartService();
}

void AppsFlyerObjectScriptMy::Bind(engine::ClassInfo<AppsFlyerObjectScriptMy>& c) {
    c.Base<AppsFlyerObjectScript>();
    c.Method("Init", &AppsFlyerObjectScriptMy::Init);
}
