#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

/// Hidden host of the consent library's routines: one object that survives scene loads, so the
/// flow, its waits and the analytics retries run on the main thread through the frame loop. Made on
/// first use; World::Reset removes it with everything else.
class UserConsentRunner : public engine::Component {
public:
    static constexpr const char* ObjectName = "[UserConsent]";

    /// The host, created (and kept across scene loads) when there is none.
    static UserConsentRunner& Host();

    static void Bind(engine::ClassInfo<UserConsentRunner>&) {}
};
