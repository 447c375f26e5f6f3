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

class Chest;
namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

/// The arena shooter's scene controller: keeps the scene's copy of the save, plays the rooms of
/// the current contract one after another under its own transform (so a room change removes
/// everything spawned in it), books the next arena mission at the contract's end, restarts after
/// a defeat and returns to the campaign, pacing interstitials between rooms and before the
/// return. It also keeps the unfinished-level report in the preferences ("levelStart",
/// "skarrow_json", "progress", "hp_for_close") that the campaign sends at its next start.
///
/// Contracts run 0, 1, 2, 1, 2, ...: contract 0 once, each wrap from 2 to 1 counts a loop.
class LevelManager : public engine::Component {
public:
    /// The live controller: the last created one.
    static inline engine::Ref<LevelManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> navBakeFolders;  ///< Scene folders baked with every room.
    engine::Ref<engine::GameObject> level;                        ///< The room now loaded; null before the first load.
    engine::Ref<engine::Transform> enterGates;   ///< Child 0 holds the two wings; has a child "StartPoint".
    int moneyLoot = 0;                           ///< Money of this contract so far (10 per coin), memory only.
    int currentLevel = 0;                        ///< Room index within the contract, 0-based.
    float gameTimer = 0;                         ///< Game seconds since the room's intro ended.
    bool doNotLoad = false;                      ///< Development: play the room already in the scene.
    std::vector<engine::Ref<Chest>> chests;      ///< The room's chests; each adds itself.
    Save saveMainGame;                           ///< This scene's copy of the save.
    bool isInterShowing = false;                 ///< A between-room interstitial is on screen.
    engine::Ref<engine::AudioSource> backMusic;  ///< The source of "soundBack", or null.
    int _skarrow_frequency = 5;                  ///< Campaign levels between two arena missions.

    const engine::Ref<engine::GameObject>& Level() const { return level; }
    const std::vector<engine::Ref<engine::GameObject>>& NavBakeFolders() const { return navBakeFolders; }
    int MoneyLoot() const { return moneyLoot; }
    const engine::Ref<engine::AudioSource>& BackMusic() const { return backMusic; }
    int CurrentLevel() const { return currentLevel; }
    std::vector<engine::Ref<Chest>>& Chests() { return chests; }
    Save& SaveMainGame() { return saveMainGame; }

    /// 60 frames a second, Instance, the save copy, the music switch on "soundBack".
    void Awake() override;
    /// Covers the screen, clears the revive count, loads the first room (never an interstitial)
    /// and sends "main_window".
    void Start() override;
    /// The room's game clock.
    void Update() override;
    /// Stores the report's "progress" and "hp_for_close" (paused or resumed alike).
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    /// Drops the handlers of an interstitial still on screen.
    void OnDestroy() override;

    /// The save copy from the file through SaveFile (a new record when missing; a damaged file is
    /// moved aside; an unreadable one is kept and this run does not write over it).
    void LoadData();
    /// Writes the save copy whole (refused, and logged, after an unreadable file).
    void SaveData();
    /// Room load: report, the interstitial between rooms, template, bake, hero, intro, HUD, enemies.
    engine::Routine LoadLevel(bool tryToShowInter);
    /// Room intro: gates open, hero at the gate, walk in, gates close, "shooter_start".
    engine::Routine LevelStartCor();
    /// Room exit (the hero runs it on entering "OutZone"): the next room or the contract's end.
    engine::Routine LoadNext();
    /// Defeat: "lose_kill", darken, reload the arena scene of the contract index.
    engine::Routine RestartContract();
    /// Starts RestartContract (editor bindings).
    void RestartConrtNoCorut();
    /// Back to the campaign, with an interstitial first when `showInter` and the pacing allow it.
    void LoadMainGame(bool showInter, std::string placement);
    /// Loads the campaign scene of the saved level, folded into 1..75 (below 1 counts as 1).
    void LoadMainGameAfrerAds();
    /// Whether the interstitial unit is loaded; sends "video_ads_available" either way.
    bool IsInterstitialReady();
    /// Shows an interstitial, then returns to the campaign when it closes or fails.
    void ShowInterstitialEndGame(std::string placement);
    /// Shows an interstitial between rooms; isInterShowing falls when it closes or fails.
    void ShowInterstitialBetweenSmallLevel();
    /// currentContract + StaticSetting::SkarrowBuildIndexStart.
    int GetShooterBuildIndexToLoad() const;
    /// Rooms of the current contract in LevelList::Instance (0 without a list).
    int GetCurrentContractLevelsNumber() const;
    /// One coin: moneyLoot += 10 and the HUD counter.
    void AddMoney();
    /// Forwards to StaticSetting::SendEvent without a save (the builder takes this one's).
    void SendEvent(std::string_view name, EventParameters parameters);
    void SendEventLevelStartShooter();
    /// "shooter_finish" with `result`, then "levelStart" = "false".
    void SendEventLevelFinishShooter(std::string result);
    /// Counts the room start, saves, and stores the unfinished-level report.
    void PackForAnalitic();
    /// Resource path of a room template: the asset path without the resource folder and extension.
    static std::string CutPath(std::string path);
    /// The room's name for analytics: the asset path's base name.
    static std::string CutPathForAnalytics(std::string path);

    /// The campaign build index for a saved level: above 75 lowered by 45 until 75 or less,
    /// below 1 raised to 1 (the arena, deathmatch and arcade returns share it).
    static int CampaignBuildIndex(int currLevel);
    /// Fades to the campaign scene of `currLevel` by its name; a build list without that scene is
    /// logged as `who`'s error and nothing loads (the arena and the deathmatch returns).
    static void LoadCampaignScene(int currLevel, std::string_view who);
    /// The room progress in percent for the report: (100 / N) × currentLevel, half to even.
    int ProgressPercent() const;

    static void Bind(engine::ClassInfo<LevelManager>& c);

private:
    struct InterstitialShow;
    void ShowInterstitial(std::shared_ptr<InterstitialShow> show);
    void StoreCloseReport();
    EventParameters LevelParameters() const;
    std::string RoomPath() const;
    std::shared_ptr<InterstitialShow> show_;  // the latest show, whose handlers may still be attached
};
