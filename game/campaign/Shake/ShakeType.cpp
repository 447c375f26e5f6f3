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

bool ShakeTemplateNameMatches(std::string_view templateName, ShakeType type) {
    const std::string_view wanted = ShakeTypeName(type);
    if (wanted.empty() || templateName.size() != wanted.size()) return false;
    // Designers write "Hero gun shoot"; a blank stands for the underscore.
    return std::equal(templateName.begin(), templateName.end(), wanted.begin(),
                      [](char a, char b) { return (a == ' ' ? '_' : a) == b; });
}
