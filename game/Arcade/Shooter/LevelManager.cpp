#include "game/Arcade/Shooter/LevelManager.h"

#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(LevelManager)

void LevelManager::Awake() { Instance = this; }

void LevelManager::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), nullptr);
}
