/*
 * Turns shake kinds into their text names and tests designer-written names against them, which is
 * how a template is matched to a kind. A value outside the enum yields an empty name, and an empty
 * name matches nothing.
 */
#include "game/campaign/Shake/ShakeType.h"

#include <algorithm>

std::string_view ShakeTypeName(ShakeType type) {
    switch (type) {
        case ShakeType::Hero_gun_shoot:
            return "Hero_gun_shoot";
        case ShakeType::Explosion:
            return "Explosion";
        case ShakeType::ScopeUI:
            return "ScopeUI";
        case ShakeType::Hero_hit:
            return "Hero_hit";
        case ShakeType::Cannon_shot:
            return "Cannon_shot";
        case ShakeType::HeroHitShooter:
            return "HeroHitShooter";
        case ShakeType::empty:
            return "empty";
    }
    return {};
}

bool KindNameMatches(std::string_view entryName, std::string_view kindName) {
    // The size test must stay ahead of std::equal, which reads kindName for the full length of
    // entryName.
    if (kindName.empty() || entryName.size() != kindName.size()) return false;
    // Designers write "Hero gun shoot"; a blank stands for the underscore.
    return std::equal(entryName.begin(), entryName.end(), kindName.begin(),
                      [](char a, char b) { return (a == ' ' ? '_' : a) == b; });
}

bool ShakeTemplateNameMatches(std::string_view templateName, ShakeType type) {
    return KindNameMatches(templateName, ShakeTypeName(type));
}
