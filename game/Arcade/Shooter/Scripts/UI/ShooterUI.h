#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

/// The arena canvas: header with the mission label and the room strip, the loot counter, the
/// movement hint, the low-health overlay, the fade layer, and the lose, win, exit and settings
/// windows. LevelManager drives the fade, strip, counter and win window; the hero the rest.
class ShooterUI : public engine::Component {
public:
    /// The live canvas: the last created one.
    static inline engine::Ref<ShooterUI> Instance;

    engine::Ref<engine::Transform> loseLayer;     ///< The lose window; has a canvas group.
    engine::Ref<engine::Transform> lastHpLayer;   ///< Low-health overlay.
    engine::Ref<engine::Transform> exitLayer;     ///< The exit (pause) window.
    engine::Ref<engine::GameObject> fadeLayer;    ///< Full-screen cover with a canvas group.
    engine::Ref<engine::GameObject> helperLayer;  ///< The movement hint.
    engine::Ref<engine::GameObject> winLayer;     ///< The win window.
    engine::Ref<engine::GameObject> headerLayer;  ///< Its child 1 is the room strip.
    engine::Ref<engine::GameObject> settingWindows;
    engine::Ref<engine::Text> moneyCount;
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Sprite> missionPassed;              ///< Marker look of a finished room.
    engine::Ref<engine::Sprite> missionNotPassed;           ///< Marker look of a room to come.
    engine::Ref<engine::GameObject> missionPrefab;          ///< One room marker (the strip's child 0).
    std::vector<engine::Ref<engine::Image>> missionImages;  ///< One marker per room.

    engine::Text* MoneyCount() const { return moneyCount.get(); }

    /// Becomes Instance.
    void Awake() override;
    /// InitHeader.
    void Start() override;

    /// The strip's markers (copies past the first two) and "MISSION n".
    void InitHeader();
    /// Shows the fade layer at alpha `from` and tweens it to `fadeValue` over `time` s; hidden
    /// at the end unless `fadeValue` is 1.
    void Fade(float fadeValue, float from, float time);
    void UpdateMoneyText();
    /// Markers below `currentLevel` finished, the others to come.
    void UpdateMissionsStates(int currentLevel);
    void WinGame();
    /// The lose window 1 s of game time later.
    void ShowLose();
    void ShowLoseDelay();
    void SetLastHPLayer(bool state);
    void SetHelperState(bool state);
    /// Hides the lose window (its retry).
    void Restart();
    /// The lose window's quit: back to the campaign without a finish event.
    void DefeatQuit();
    /// Leave: "shooter_finish" "leave", then back to the campaign.
    void LoadMainGame();
    void ShowSettingUI();
    void OpenExitWindow();
    void CloseExitWindow();

    static void Bind(engine::ClassInfo<ShooterUI>& c);
};
