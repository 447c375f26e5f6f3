#pragma once
#include <cstdint>
#include <string_view>

/// The lobby upgrades: the enum the game knows as `NewUpgradeBtnUi.TypeUpgradeEnum`. It lives at
/// namespace scope so the saved record and the upgrade button share it; the button names it as
/// `using TypeUpgradeEnum = ::TypeUpgradeEnum;`.
enum class TypeUpgradeEnum : std::int32_t { none = 0, rewBonus = 1, fortuneCrit = 2 };

/// Type name the save files carry for the enum.
constexpr std::string_view RecordTypeName(TypeUpgradeEnum) { return "NewUpgradeBtnUi+TypeUpgradeEnum"; }
