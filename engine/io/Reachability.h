#pragma once
#include <optional>
#include <string_view>

namespace engine::io {

/// What kind of network the device has.
enum class NetworkReachability {
    NotReachable,                    ///< No network.
    ReachableViaCarrierDataNetwork,  ///< Mobile data.
    ReachableViaLocalAreaNetwork,    ///< Wi-Fi or cable.
};

/// The device's reachability. There is no phone radio to ask here, so it is a setting (default
/// local area network) that tests and the command line change. While it is NotReachable,
/// HTTP requests fail at once with a connection error. Thread-safe.
class Reachability {
public:
    static NetworkReachability Get();
    static void Set(NetworkReachability value);
    /// Reads a command-line value: "none", "carrier" or "lan", or the enumerator's own name.
    static std::optional<NetworkReachability> Parse(std::string_view text);
};

}  // namespace engine::io
