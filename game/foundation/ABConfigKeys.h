#pragma once
#include <array>
#include <cstdint>
#include <string_view>

/// The remote-configuration keys. Each key's text is its member name; the numbers are fixed.
enum class ABConfigKeys : std::int32_t {
    interstitial_timer = 0,        ///< int, default 20 (developer console only).
    pit_boss_growth_rate = 1,      ///< float, default 0.56: the pit boss's hit-point growth.
    first_interstitial_level = 2,  ///< int, default 3 (developer console only).
    escape_arrow_enabled = 3,      ///< bool, default true: the arrow over a fleeing target.
    combo_labels_on = 4,           ///< bool, default true: the combo kill labels.
    money_particles_on = 5,        ///< bool, default true (developer console only).
    gold_upgrades_on = 6,          ///< bool, default true (developer console only).
    death_match_on = 7,            ///< bool, default false: whether the deathmatch is offered.
};

/// Every key, in number order.
inline constexpr std::array<ABConfigKeys, 8> AllABConfigKeys = {
    ABConfigKeys::interstitial_timer,   ABConfigKeys::pit_boss_growth_rate, ABConfigKeys::first_interstitial_level,
    ABConfigKeys::escape_arrow_enabled, ABConfigKeys::combo_labels_on,      ABConfigKeys::money_particles_on,
    ABConfigKeys::gold_upgrades_on,     ABConfigKeys::death_match_on,
};

/// The key's text, the name the remote-configuration service knows it by ("" for no key).
constexpr std::string_view ToString(ABConfigKeys key) {
    switch (key) {
        case ABConfigKeys::interstitial_timer:
            return "interstitial_timer";
        case ABConfigKeys::pit_boss_growth_rate:
            return "pit_boss_growth_rate";
        case ABConfigKeys::first_interstitial_level:
            return "first_interstitial_level";
        case ABConfigKeys::escape_arrow_enabled:
            return "escape_arrow_enabled";
        case ABConfigKeys::combo_labels_on:
            return "combo_labels_on";
        case ABConfigKeys::money_particles_on:
            return "money_particles_on";
        case ABConfigKeys::gold_upgrades_on:
            return "gold_upgrades_on";
        case ABConfigKeys::death_match_on:
            return "death_match_on";
    }
    return "";
}
