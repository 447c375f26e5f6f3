#pragma once
#include <exception>
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Hidden host of the consent library's routines: one object that survives scene loads, so the
/// flow, its waits and the analytics retries run on the main thread through the frame loop. Made on
/// first use; World::Reset removes it with everything else.
class UserConsentRunner : public engine::Component {
public:
    static constexpr const char* ObjectName = "[UserConsent]";

    /// The host, created (and kept across scene loads) when there is none.
    static UserConsentRunner& Host();
    /// Rethrows what ended `routine` when it threw, so an error in an awaited routine is an
    /// error of its caller too, up to the flow, which ends on it.
    static void RethrowIfThrew(const engine::Coroutine& routine);
    /// The text of a thrown error ("unknown error" when it is no std::exception).
    static std::string ErrorText(const std::exception_ptr& error);

    static void Bind(engine::ClassInfo<UserConsentRunner>&) {}
};
