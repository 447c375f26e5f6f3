#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class EnemyListUI;
class LeadBoardUI;
namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Deathmatch {

class TopVeiwHeader;

/// The deathmatch canvas: the match timer with its start and final counts, the fade layer, the
/// last-health warning, the touch hint, the coin counter, the exit and settings windows, the
/// results layer and the kill feed with the leader list.
class MainUI : public engine::Component {
public:
    /// The live canvas: the last created one.
    static inline engine::Ref<MainUI> Instance;

    engine::Ref<engine::Transform> loseLayer;
    engine::Ref<engine::GameObject> winLayer;  ///< The results layer.
    engine::Ref<engine::Transform> lastHpLayer;
    engine::Ref<engine::GameObject> fadeLayer;  ///< Full-screen black, with a canvas group.
    engine::Ref<engine::GameObject> healthBars;
    engine::Ref<TopVeiwHeader> header;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> helper;  ///< The touch hint.
    engine::Ref<engine::GameObject> settingWindows;
    engine::Ref<engine::Transform> exitLayer;
    engine::Ref<engine::Text> moneyText;
    int oldTimer = 0;
    bool isTimerOn = false;
    float timer = 0;  ///< Seconds left.
    bool isEndTimerOn = false;
    engine::Ref<::EnemyListUI> enemyListUI;
    engine::Ref<::LeadBoardUI> leadBoardUI;

    engine::GameObject* HealthBars() const { return healthBars.get(); }
    engine::GameObject* Helper() const { return helper.get(); }
    engine::GameObject* WinLayer() const { return winLayer.get(); }

    void Awake() override;
    /// The match timer.
    void Update() override;

    void StartCount();
    void ShowEndGame();
    /// Fades the layer from `from` to `fadeValue` over `time` s (hidden at the end when clear).
    void Fade(float fadeValue, float from, float time);
    void SetLastHPLayer(bool state);
    void SetHelperState(bool state);
    /// The counter from the hero's kills × the coin value.
    void UpdateMoneyText();
    void UpdateMoneyTextValue(std::string text);
    void AddEnemyName(std::string enemyName, std::string killedEnemyName, float displayTime);
    void OpenExitWindow();
    void CloseExitWindow();
    /// The exit's confirm: back to the campaign without reward or saving.
    void LoadMainGame();
    void ShowSettingUI();
    /// The lose layer 1 s later (nothing calls it: the hero never loses).
    void ShowLose();
    void ShowLoseDelay();

    /// "mm:ss" of `seconds` rounded half to even.
    static std::string TimerText(float seconds);
    /// The coin value of one kill: max(10, 10 × r), r from the level money of `multiMoney`.
    static int CoinsPerKill(float multiMoney);

    static void Bind(engine::ClassInfo<MainUI>& c);
};

}  // namespace Deathmatch
