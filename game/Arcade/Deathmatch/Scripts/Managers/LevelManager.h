#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/EventParameters.h"
#include "game/foundation/Save.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Deathmatch {

/// The deathmatch scene's controller: the scene's copy of the save, the difficulty of this match
/// and its lookups, the scene set-up, the booking of the next match, the interstitial before the
/// return and the return to the campaign, and the mode's own analytics sender.
class LevelManager : public engine::Component {
public:
    /// The live controller: the last created one.
    static inline engine::Ref<LevelManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> navBakeFolders;  ///< Scene folders baked at the start.
    Save saveMainGame;                                            ///< This scene's copy of the save.
    engine::Ref<engine::AudioSource> backMusic;                   ///< The source of "soundBack", or null.
    int _deathMatch_frequency = 5;  ///< Campaign levels between the end of a match and the next.

    const std::vector<engine::Ref<engine::GameObject>>& NavBakeFolders() const { return navBakeFolders; }
    /// The save copy (loaded first when there is none yet).
    Save& GetSaveMainGame();
    const engine::Ref<engine::AudioSource>& BackMusic() const { return backMusic; }

    /// Instance and the save copy.
    void Awake() override;
    /// The music on "soundBack", the fade cover, LoadLevel.
    void Start() override;
    void OnDestroy() override;

    /// The save copy through SaveFile (a new record when missing; a damaged or unreadable file
    /// follows SaveFile's rules), then SetDifficultyLevel.
    void LoadData();
    /// Writes the save copy whole (refused, and logged, after an unreadable file).
    void SaveData();
    /// difficultyIO from the 13-step table by currentIOLevel; out of 0..12 it keeps its value.
    void SetDifficultyLevel();
    /// The hunter bot's lead by difficulty, -1 for no hunter.
    int GetHunterLead();
    /// The fight zone's radius by difficulty, m.
    float GetFightRadiusSize();
    /// Seconds between two power-ups handed to bots off screen.
    float GetEnemyPowerUpInterval();
    /// Counts the finished match (wrapping 12 to 2 with a loop) and books the next one.
    void UpdateNextLevelData();
    /// The deathmatch record list becomes the one record of the next match.
    void SaveNextLevelDeathMatch();
    /// Back to the campaign, with an interstitial first when `showInter` and the pacing allow it.
    void LoadMainGame(bool showInter);
    /// Whether the interstitial unit is loaded; sends "video_ads_available" either way.
    bool IsInterstitialReady();
    /// Shows the interstitial, then returns to the campaign when it closes or fails.
    void ShowInterstitialEndGame(std::string placement);
    /// Loads the campaign scene of the saved level, folded into 1..75.
    void LoadMainGameAfrerAds();
    /// The mode's direct sender: values as text in insertion order, no common parameters; an
    /// exception is logged with the analytics error prefix and play goes on.
    void SendEvent(std::string_view eventName, const EventParameters* parameters);
    void SendEvent(std::string_view eventName, const EventParameters& parameters) { SendEvent(eventName, &parameters); }
    /// Scene set-up: bake, hero, coins, fade in.
    engine::Routine LoadLevel();

    /// The lookups for a given difficulty (the table; other values as the default row).
    static int HunterLeadFor(int difficulty);
    static float FightRadiusFor(int difficulty);
    static float EnemyPowerUpIntervalFor(int difficulty);
    /// The table's difficulty at `currentIOLevel` 0..12; -1 outside.
    static int DifficultyAt(int currentIOLevel);

    static void Bind(engine::ClassInfo<LevelManager>& c);

private:
    struct InterstitialShow;
    bool loaded_ = false;  // saveMainGame holds the file's record
    std::shared_ptr<InterstitialShow> show_;
};

}  // namespace Deathmatch
