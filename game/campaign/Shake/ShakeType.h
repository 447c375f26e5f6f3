#pragma once
#include <cstdint>
#include <string_view>

/// The kinds of shake the scene's shake templates serve; a template is found by this name.
enum class ShakeType : std::int32_t {
    Hero_gun_shoot = 0,  ///< The sniper shot.
    Explosion = 1,       ///< Barrels and cannon balls (with vibration and the blast's position).
    ScopeUI = 2,         ///< The scope graphic, through the recoil record.
    Hero_hit = 3,        ///< A hit on the hero.
    Cannon_shot = 4,     ///< The cannon's shot.
    HeroHitShooter = 5,  ///< A hit on the arena and deathmatch heroes.
    empty = 6,           ///< No shake.
};

/// The kind's name as written ("Hero_gun_shoot"); empty for a value outside the list.
std::string_view ShakeTypeName(ShakeType type);
/// True when an editor entry's name, with every blank read as "_", is `kindName` (the shake and
/// recoil lists are searched this way).
bool KindNameMatches(std::string_view entryName, std::string_view kindName);
/// True when a template name, with every blank read as "_", names `type`.
bool ShakeTemplateNameMatches(std::string_view templateName, ShakeType type);
