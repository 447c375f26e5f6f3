#pragma once
#include <map>
#include <string>
#include <variant>

#include "game/foundation/ABConfigKeys.h"
#include "platform/analytics/RemoteConfig.h"

/// One remote value as the game holds it: the key's own type.
using ABConfigValue = std::variant<int, float, std::string, bool>;

/// The built-in defaults of the remote-configuration keys.
class ABConfigDefaults {
public:
    /// Key to default, filled by GetDefaultValues (empty before the first call).
    static inline std::map<ABConfigKeys, ABConfigValue> Dictionary;

    /// Fills Dictionary and returns the same defaults keyed by the keys' texts, as the service takes them.
    static std::map<std::string, platform::RemoteDefault> GetDefaultValues();
    /// The default of one key (from the built-in table; Dictionary need not be filled).
    static ABConfigValue DefaultOf(ABConfigKeys key);
};
