/*
 * Sets up a soldier's bar once: it chooses the label's colour and text, then places the bar
 * through the base class and decides what stays visible. Later health changes run entirely in the
 * base class.
 */
#include "game/campaign/HealthBar2.h"

#include <algorithm>
#include <string>

#include "engine/core/MathFields.h"
#include "engine/render/TextMesh.h"
#include "game/campaign/GameController.h"

ENGINE_REGISTER_CLASS(HealthBar2)

void HealthBar2::Init(engine::Camera* camera, engine::Transform* root, int level, bool isMaxLevel, int hitsToKill) {
    if (levelLabelText && !levelLabelColors.empty()) {
        // With three colours, 5 hits gives index 2. With a single colour the upper bound drops to
        // 0, so every count uses it.
        const int index = std::clamp(hitsToKill, 0, std::min(2, static_cast<int>(levelLabelColors.size()) - 1));
        levelLabelText->color = levelLabelColors[static_cast<std::size_t>(index)];
    }
    if (isMaxLevel) {
        if (levelLabel) levelLabel->SetActive(false);
        if (maxLvlLabel) maxLvlLabel->SetActive(true);
    } else if (levelLabelText) {
        levelLabelText->text = std::to_string(std::max(level, 1));
    }
    InitPlacement(camera, root);
    // The strips are hidden only for now: the first SetHealthAmount switches them back on.
    if (hitsToKill <= 1 && progressBarBody) progressBarBody->SetActive(false);
    const GameController* gc = GameController::gameController.get();
    if (gc != nullptr && gc->gameType == GameController::GameTypes::SlowBullet) gameObject()->SetActive(false);
}

void HealthBar2::Bind(engine::ClassInfo<HealthBar2>& c) {
    c.Base<HealthBarBase>();
    c.Field("levelLabelColors", &HealthBar2::levelLabelColors);
    c.Field("maxLvlLabel", &HealthBar2::maxLvlLabel);
    c.Field("levelLabel", &HealthBar2::levelLabel);
    c.Field("levelLabelText", &HealthBar2::levelLabelText);
}
