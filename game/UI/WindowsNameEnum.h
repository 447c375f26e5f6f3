#pragma once
#include <cstdint>

/// Names of the lobby popups in the level controller's popup queue. A window opened through the
/// queue removes its own name when it closes.
struct WindowsNameEnum {
    enum class Name : std::int32_t {
        bonus_level_pop_up = 0,
        chalange_pop_up = 1,
        leader_board = 2,
        daily_reward = 3,
    };
};
