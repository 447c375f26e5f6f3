#pragma once
#include <cstdint>
#include <string_view>

/// What a daily reward gives.
enum class RewardType : std::int32_t { Money = 0, Gold = 1, Card = 2, Skin = 3 };

/// Type name the save files carry for the enum.
constexpr std::string_view RecordTypeName(RewardType) { return "RewardType"; }
