/*
 * Keeps one component on an object that outlives scene changes to run routines on, and turns
 * errors stored in routines back into exceptions or text.
 */
#include "game/consent/UserConsentRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(UserConsentRunner)

namespace {
engine::Ref<UserConsentRunner>& Current() {
    static engine::Ref<UserConsentRunner> host;
    return host;
}
[[maybe_unused]] const bool resetRegistered = (engine::World::AddResetHook([] { Current() = nullptr; }), true);
}  // namespace

void UserConsentRunner::RethrowIfThrew(const engine::Coroutine& routine) {
    if (std::exception_ptr error = routine.exception()) std::rethrow_exception(error);
}

std::string UserConsentRunner::ErrorText(const std::exception_ptr& error) {
    try {
        // A stored error reveals its type only when thrown, so it is rethrown and caught right
        // here.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

UserConsentRunner& UserConsentRunner::Host() {
    engine::Ref<UserConsentRunner>& host = Current();
    // A host already marked for destruction can still be referenced, so it is replaced too, before
    // new routines are started on it.
    if (!host || host->destroyPending()) {
        engine::GameObject* object = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(object);
        host = object->AddComponent<UserConsentRunner>();
    }
    return *host.get();
}
