#pragma once
#include <cstdint>
#include <string_view>

/// The arcade's resource kinds: the enum the game knows as `ResursController.ResursTypeEnum`. It
/// lives at namespace scope so the arcade save's records and the resource controller share it;
/// the controller names it as `using ResursTypeEnum = ::ResursTypeEnum;`.
enum class ResursTypeEnum : std::int32_t {
    none = 0,         ///< No resource; never held.
    wood = 1,         ///< Logs from trees.
    rock = 2,         ///< Stone from rocks.
    woodBoard = 3,    ///< Boards made from logs.
    arcadeMoney = 4,  ///< The arcade's own coins.
    mainMoney = 5,    ///< The campaign's money (Save.money).
    MoneyCoin = 6,    ///< A second coin kind.
};

/// Type name the save files carry for the enum.
constexpr std::string_view RecordTypeName(ResursTypeEnum) { return "ResursController+ResursTypeEnum"; }
