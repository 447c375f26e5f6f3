#pragma once
#include <memory>

namespace platform {

/// The one instance of a platform service the game calls: the one a test or the app set, else a
/// process-wide default implementation (the recording service of this build).
template <class Interface, class Default>
class ServiceSlot {
public:
    static Interface& Get() {
        auto& service = Current();
        return service ? *service : Fallback();
    }
    /// nullptr goes back to the default.
    static void Set(std::shared_ptr<Interface> service) { Current() = std::move(service); }
    static Default& Fallback() {
        static Default fallback;
        return fallback;
    }

private:
    static std::shared_ptr<Interface>& Current() {
        static std::shared_ptr<Interface> service;
        return service;
    }
};

}  // namespace platform
