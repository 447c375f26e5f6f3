#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// The attribution service's start-up component: starts the service with the build's keys and a
/// debug switch, only once `startAllowed` is set. The keys (developer key, app id) are platform
/// settings, never fields of the scene and never logged.
class AppsFlyerObjectScript : public engine::Component {
public:
    bool isDebug = false;       ///< The service's debug mode.
    bool startAllowed = false;  ///< The service may start; the automatic start at scene start waits for it.

    /// The automatic start: starts the service when `startAllowed` is already set.
    void Start() override;
    /// Switches the service's debug mode to `isDebug`, initialises it with the keys and starts it.
    void StartService();

    static void Bind(engine::ClassInfo<AppsFlyerObjectScript>& c);
};
