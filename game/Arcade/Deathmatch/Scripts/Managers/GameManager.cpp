/*
 * Moves the match through its states and tells the HUD and the hero about each change. Start asks
 * the HUD for its count, StartGame opens play, and EndGame closes it and brings up the end
 * display.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"

#include "engine/core/Time.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::GameManager, "Deathmatch.GameManager")

namespace Deathmatch {

void GameManager::Awake() {
    Instance = this;
    engine::Time::setTargetFrameRate(60);
}

void GameManager::Start() {
    if (MainUI* ui = MainUI::Instance.get()) ui->StartCount();
}

void GameManager::StartGame() {
    // The state changes before the hero is called, so code run from StartLevel already sees InGame
    // as true.
    gameState = GameStates::ingame;
    if (HeroController* hero = HeroController::instance.get()) hero->StartLevel();
}

void GameManager::EndGame() {
    gameState = GameStates::endGame;
    if (MainUI* ui = MainUI::Instance.get()) ui->ShowEndGame();
}

void GameManager::Bind(engine::ClassInfo<GameManager>& c) {
    c.Field("gameTime", &GameManager::gameTime);
    c.Field("gameState", &GameManager::gameState);
    c.Method("StartGame", &GameManager::StartGame);
    c.Method("EndGame", &GameManager::EndGame);
}

}  // namespace Deathmatch
