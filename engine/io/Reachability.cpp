#include "engine/io/Reachability.h"

#include <atomic>

namespace engine::io {
namespace {

std::atomic<NetworkReachability>& Current() {
    static std::atomic<NetworkReachability> value{NetworkReachability::ReachableViaLocalAreaNetwork};
    return value;
}

}  // namespace

NetworkReachability Reachability::Get() { return Current().load(); }

void Reachability::Set(NetworkReachability value) { Current().store(value); }

std::optional<NetworkReachability> Reachability::Parse(std::string_view text) {
    if (text == "none" || text == "NotReachable") return NetworkReachability::NotReachable;
    if (text == "carrier" || text == "ReachableViaCarrierDataNetwork") {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    if (text == "lan" || text == "ReachableViaLocalAreaNetwork")
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

}  // namespace engine::io
