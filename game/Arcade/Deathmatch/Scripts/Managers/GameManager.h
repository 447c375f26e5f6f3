#pragma once
#include <cstdint>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Deathmatch {

/// The match state and length: init until the start count ends, ingame for the match, endGame
/// from the time-out on, once per scene.
class GameManager : public engine::Component {
public:
    enum class GameStates : std::int32_t { init = 0, ingame = 1, lose = 2, win = 3, endGame = 4 };

    /// The live manager: the last created one.
    static inline engine::Ref<GameManager> Instance;

    float gameTime = 60;  ///< Match length, s.
    GameStates gameState = GameStates::init;

    float GameTime() const { return gameTime; }
    GameStates GameState() const { return gameState; }
    void GameState(GameStates state) { gameState = state; }
    /// True while the match runs.
    bool InGame() const { return gameState == GameStates::ingame; }

    /// Instance and 60 frames a second.
    void Awake() override;
    /// The HUD's start count.
    void Start() override;

    /// ingame, and the hero stands idle.
    void StartGame();
    /// endGame, and the HUD's end display.
    void EndGame();

    static void Bind(engine::ClassInfo<GameManager>& c);
};

}  // namespace Deathmatch
