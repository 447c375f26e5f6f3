/*
 * Holds the table of built-in defaults and converts it for the remote-configuration service.
 * DefaultOf is the single source; GetDefaultValues walks AllABConfigKeys, copies each default into
 * Dictionary with its game type and returns the same values in the service's types.
 */
#include "game/foundation/ABConfigDefaults.h"

#include <charconv>

#include "engine/core/World.h"

namespace {
// 0.56f handed over as 0.56, not 0.5600000023841858: the service keeps the number as text.
double ShortestDouble(float v) {
    // std::to_chars writes the shortest text that reads back as the same float, and 32 characters
    // are enough for that.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    double d = 0;
    std::from_chars(text, end, d);
    return d;
}
}  // namespace

// Dictionary is static and would otherwise keep its entries across a world reset.
[[maybe_unused]] static const engine::HookId abConfigDefaultsReset =
    engine::World::AddResetHook([] { ABConfigDefaults::Dictionary.clear(); });

// The type of each returned literal picks the variant's alternative, and ABConfig's typed reads
// match it exactly: 20 can be read only as int, 0.56f only as float.
ABConfigValue ABConfigDefaults::DefaultOf(ABConfigKeys key) {
    switch (key) {
        case ABConfigKeys::interstitial_timer:
            return 20;
        case ABConfigKeys::pit_boss_growth_rate:
            return 0.56f;
        case ABConfigKeys::first_interstitial_level:
            return 3;
        case ABConfigKeys::escape_arrow_enabled:
        case ABConfigKeys::combo_labels_on:
        case ABConfigKeys::money_particles_on:
        case ABConfigKeys::gold_upgrades_on:
            return true;
        case ABConfigKeys::death_match_on:
            return false;
    }
    return std::string();
}

std::map<std::string, platform::RemoteDefault> ABConfigDefaults::GetDefaultValues() {
    std::map<std::string, platform::RemoteDefault> byName;
    for (ABConfigKeys key : AllABConfigKeys) {
        ABConfigValue value = DefaultOf(key);
        Dictionary[key] = value;
        platform::RemoteDefault boxed = std::visit(
            [](const auto& v) -> platform::RemoteDefault {
                using V = std::decay_t<decltype(v)>;
                // Exact type tests keep a bool from being widened as an int; bools and strings
                // pass unchanged.
                if constexpr (std::is_same_v<V, int>)
                    return std::int64_t{v};
                else if constexpr (std::is_same_v<V, float>)
                    return ShortestDouble(v);
                else
                    return v;
            },
            value);
        byName.emplace(std::string(ToString(key)), std::move(boxed));
    }
    return byName;
}
