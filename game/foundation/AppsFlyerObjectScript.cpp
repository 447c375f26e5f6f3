#include "game/foundation/AppsFlyerObjectScript.h"

#include "platform/Services.h"

ENGINE_REGISTER_CLASS(AppsFlyerObjectScript)

void AppsFlyerObjectScript::Start() {
    if (startAllowed) StartService();
}

void AppsFlyerObjectScript::StartService() {
    const platform::KeySettings& keys = platform::Services::settings().keys;
    platform::Attribution::Service().Start(
        {.devKey = keys.attributionDevKey, .appId = keys.attributionAppId, .debug = isDebug});
}

void AppsFlyerObjectScript::Bind(engine::ClassInfo<AppsFlyerObjectScript>& c) {
    c.Field("isDebug", &AppsFlyerObjectScript::isDebug);
    c.Method("StartService", &AppsFlyerObjectScript::StartService);
}
