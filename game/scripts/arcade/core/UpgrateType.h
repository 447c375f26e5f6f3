#pragma once
#include <cstdint>
#include <string_view>

/// The arcade hero's upgrade kinds: the enum the game knows as `ArcadeSetting.UpgrateType`, at
/// namespace scope so the arcade save and the arcade tuning share it.
enum class UpgrateType : std::int32_t { Tools = 0, Speed = 1, Weapon = 2, BackPack = 3 };

/// Type name the save files carry for the enum.
constexpr std::string_view RecordTypeName(UpgrateType) { return "ArcadeSetting+UpgrateType"; }
