#pragma once
// A campaign level as a player at that level meets it, up to one second after the alarm (the scene
// the level benchmarks time, headless and in the window).
#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/campaign/GameController.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace bench {

inline bool LoadLevelAfterTheAlarm(int level) {
    using namespace engine;
    constexpr float kFrame = 1.0f / 60.0f;
    World::Reset();
    platform::Services::Install(platform::PlatformSettings{});
    Save save;
    save.currLevel = level;
    if (!SaveFile::Write(save)) return false;
    auto* curve = GameObject::Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
    for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
    if (!SceneManager::LoadScene(level)) return false;
    for (int i = 0; i < 60; ++i) World::Step(kFrame);  // the lobby
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) return false;
    gc->AttamptEnemy();
    for (int i = 0; i < 60; ++i) World::Step(kFrame);  // everyone on the move
    return true;
}

}  // namespace bench
