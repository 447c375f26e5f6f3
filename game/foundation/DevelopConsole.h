#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/DevMenuModel.h"

/// The developer console of a level (only while StaticSetting::DevMenuEnable is true): level
/// jumps, an auto-win switch, the dithering time, the drop-back wait, the camera sensitivity, the
/// aim hints and the ads switch. Its state is plain fields a front end draws through Panel().
/// The developer preferences it writes are read by the game only through the readers below, which
/// give the game's own values while the menu is off.
class DevelopConsole : public engine::Component {
public:
    static constexpr const char* AUTOWIN_KEY = "Debug_auto_win";          ///< int: 1 on, -1 off.
    static constexpr const char* DITHERING_KEY = "DEBUG_DITHERING_TIME";  ///< float seconds.
    static constexpr const char* FILL_BOX_KEY = "typeAnimFillBox";        ///< int: 1 hide, 2 fire, 3 last chance.

    /// True while the menu is on and "Debug_auto_win" is above 0: the first raise of the rifle wins.
    static bool DebugAutoWin();
    /// The dithering fade's duration: "DEBUG_DITHERING_TIME" while the menu is on, else `own`.
    static float DitheringTime(float own);
    /// The bundle window's cancel animation: "typeAnimFillBox" while the menu is on, else 0.
    static int TypeAnimFillBox();

    engine::Ref<engine::GameObject> windows;  ///< The console window (optional template part).
    bool windowsOpen = false;
    bool autowin = false;                       ///< Toggle "autowin".
    bool offAdsToggle = false;                  ///< Toggle "offAds".
    bool offJostik = false;                     ///< Toggle "offJostik".
    bool fpsShown = false;                      ///< The frame-rate display was created.
    int dropdownLevel = 0;                      ///< Selection of "DropdownLevel" (level − 1).
    std::vector<std::string> levelOptions;      ///< "Level_1" … "Level_75".
    std::string ditheringText;                  ///< "TimeTest" / "val".
    float backTimeSlider = 0.1f;                ///< Slider "Scrollbar".
    std::string backTimeText;                   ///< "Scrollbar" / "value".
    float sensaSlider = 10;                     ///< Slider "sensa".
    std::string sensaText;                      ///< "sensa" / "value".
    float cameraSpeed = 1;                      ///< sensa ÷ 10, given to the sniper camera.
    int dropdownSlowLevel = 0;                  ///< Selection of "DropdownSlowLevel".
    std::vector<std::string> slowLevelOptions;  ///< Curve-bullet scene names of "DropdownSlowLevel".
    bool abConfigShown = false;                 ///< "AB Config Text window" is shown.
    std::string abConfigText;                   ///< Its "text".

    void Start() override;

    void openDevCons();
    void closeDevCons();
    /// Writes the toggle into "Debug_auto_win" (1 or −1).
    void AutoWin();
    /// Reads "Debug_auto_win" back into the toggle.
    void SetAutoWin();
    void DitheringUIMinus();
    void DitheringUIPlus();
    void UpdateTextDitheringUI();
    void changeBackTime();
    void changeSensa();
    void offJoystik();
    void adsOff();
    /// Opens the ad-mediation service's debugger screen (its units, load states and errors).
    void ShowDebugger();
    /// The same screen, from the console's second button.
    void ShowMediDebugger();
    /// Jumps to the selected level: CurrLevel := i + 1, money multiplier := i + 5.5, saved.
    void loadLevelDropDown();
    /// CurrLevel + 1, multiplier + 0.5, saved, then that level.
    void nextLevel();
    /// Deletes the save and every preference and starts again from build index 0.
    void ResetGame();
    void LoadGunLevel();
    void SetTypeAnimFilBox(int val);
    /// Rebuilds the enemy hit-point record as if every level before the current one had been won
    /// with growth; saved, then the scene reloads.
    void AdjustEnemyHP();
    /// The hero's damage as the upgrade windows of the levels before the current one would have
    /// made it (80 + 15 each); saved, then the scene reloads.
    void AdjustHeroDamage();
    /// Adds the first three curve-bullet missions when there are none, then loads the selected
    /// curve-bullet scene.
    void LoadLvlSlowBuller();
    /// Shows "AB Config Text window" with the loading result and every remote key's value.
    void ShowABConfig();
    void CloseABConfigWindow();
    /// Gold + 10, money + 10000 and 100 cards of each colour.
    void giveMeMoney();
    /// Closes the console and wins the level.
    void winDev();
    /// The league season ended a minute ago; closes the console.
    void LeaderboardTime();
    /// The player's league score + 50000; closes the console.
    void LeaderboardAddScore();
    /// Every calendar day claimed but the last, saved, then SetDebugDailyReward.
    void SetDebugDailyRewardLast();
    /// "LastClaimDate" := yesterday, the daily service re-reads it, the scene reloads.
    void SetDebugDailyReward();

    /// The console as controls.
    DevMenuModel::Panel Panel();

    static void Bind(engine::ClassInfo<DevelopConsole>& c);
};
