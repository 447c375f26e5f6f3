#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "game/campaign/HealthBarBase.h"

namespace engine {
class TextMesh;
}

/// The world health bar of a soldier, target or boss, with a level label coloured by the hits
/// the hero needs. Part of the soldier's template; the soldier calls Init once.
class HealthBar2 : public HealthBarBase {
public:
    std::vector<engine::Color> levelLabelColors{engine::Color::white(), engine::Color::white(),
                                                engine::Color::white()};  ///< By hits to kill: ≤0, 1, ≥2.
    engine::Ref<engine::GameObject> maxLvlLabel;   ///< Shown instead of the number at the maximum level.
    engine::Ref<engine::GameObject> levelLabel;    ///< The numbered label.
    engine::Ref<engine::TextMesh> levelLabelText;  ///< The numbered label's text.

    /// Set-up: label colour (index clamp(hitsToKill, 0, 2)) and text (max(level, 1), or the
    /// maximum-level label), full health, detached at its place; strips hidden for one-hit
    /// enemies; the whole bar off in a slow-bullet level.
    void Init(engine::Camera* mainCamera, engine::Transform* humanRoot, int level, bool isMaxLevel, int hitsToKill);

    static void Bind(engine::ClassInfo<HealthBar2>& c);
};
