#pragma once
#include <memory>

#include "engine/core/World.h"

namespace platform {

/// The one instance of a platform service the game calls: the one a test or the app set, else a
/// process-wide default implementation (the recording service of this build). World::Reset
/// clears both: the set service goes and the default starts afresh.
template <class Interface, class Default>
class ServiceSlot {
public:
    static Interface& Get() {
        auto& service = State().service;
        return service ? *service : Fallback();
    }
    /// nullptr goes back to the default.
    static void Set(std::shared_ptr<Interface> service) { State().service = std::move(service); }
    static Default& Fallback() {
        auto& fallback = State().fallback;
        if (!fallback) fallback = std::make_unique<Default>();
        return *fallback;
    }

private:
    struct Slot {
        std::shared_ptr<Interface> service;
        std::unique_ptr<Default> fallback;
    };
    static Slot& State() {
        static Slot* slot = [] {
            engine::World::AddResetHook([] {
                State().service.reset();
                State().fallback.reset();
            });
            return new Slot();
        }();
        return *slot;
    }
};

}  // namespace platform
