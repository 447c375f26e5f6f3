#pragma once
#include <cstdint>
#include <string_view>

/// What a skin perk changes: the enum the game knows as `PerkData.PerkTypeEnum`. It lives at
/// namespace scope so the saved perk (`PerkDataSave`) and the skin asset's `PerkData` share one
/// type; `PerkData` names it as `using PerkTypeEnum = ::PerkTypeEnum;`.
enum class PerkTypeEnum : std::int32_t {
    NONE = 0,
    EXSTRA_HP = 1,
    AIM_BONUS = 2,
    RELOAD_SPEED = 3,
    EXSTRA_BULLET = 4,
    CRIT_DMG = 5,
    CRIT_CHANCE = 6,
    GUN_DAMAGE = 7,
    MORE_GOLD = 8,
    MORE_MONEY = 9,
    MORE_CARD = 10,
    LUCK = 11,
    EXPLOSIV_RADIUS = 12,
};

/// Type name the save files carry for the enum.
constexpr std::string_view RecordTypeName(PerkTypeEnum) { return "PerkData+PerkTypeEnum"; }
