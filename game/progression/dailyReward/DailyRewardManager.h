#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Record.h"
#include "engine/math/DateTime.h"
#include "game/foundation/DailyRewardsDate.h"
#include "game/foundation/RewardType.h"
#include "game/foundation/Save.h"

namespace engine {
class Sprite;
}

/// The sprite shown for one kind of daily reward.
struct RewardIkon {
    engine::Ref<engine::Sprite> Ikom;     ///< The icon.
    RewardType Type = RewardType::Money;  ///< The reward kind it shows.
    static void Bind(engine::ClassInfo<RewardIkon>& c);
};

/// The two configured calendars, as the content file "json/dailyRewardSchedules" holds them.
class DailyRewardSchedules {
public:
    std::optional<engine::io::List<DailyRewardsDate>> Schedules;  ///< 0 until skin 5 is owned, 1 afterwards.

    static void Describe(engine::io::RecordInfo<DailyRewardSchedules>& r) {
        r.Name("DailyRewardSchedules");
        r.Member("Schedules", &DailyRewardSchedules::Schedules);
    }
};

/// The seven-day login calendar. One object survives scene loads (a later one destroys itself);
/// it keeps its own copy of the save, re-read from the file before each change and written back
/// whole, and hands the calendar (and the equipment queue) to the running level controller after
/// each write. Active from saved campaign level 7 (StaticSetting::START_DAILY_LOGIC). Dates are
/// local calendar days of the injected clock (engine::DateTime::Now).
class DailyRewardManager : public engine::Component {
public:
    /// The surviving service, or none.
    static DailyRewardManager* Instance() { return _instance.get(); }

    Save _saveGame;                                                  ///< The service's own copy of the save.
    engine::DateTime _lastClaimDate = engine::DateTime::MinValue();  ///< Local midnight of the last claim; min: none.
    bool _canClaimToday = false;                                     ///< A claim is due now.
    bool _canClaimOnStartGame = false;                               ///< A new calendar day may open a claim.
    bool ShowPopapRewardHero = false;  ///< The bundle window is to grant the final-day skin; cleared by it.
    std::vector<DailyRewardsDate> _rewardSettings;  ///< 0: until skin 5 is owned; 1: afterwards (from content).
    std::vector<RewardIkon> _rewardIkonSettings;    ///< One sprite per reward kind (editor).
    std::string _rewardSettingsResource = "json/dailyRewardSchedules";  ///< Where the schedules are read from.

    bool CanClaimToday() const { return _canClaimToday; }
    const std::vector<RewardIkon>& RewardIkonSettings() const { return _rewardIkonSettings; }
    /// The icon of the first entry of that kind, or none.
    engine::Ref<engine::Sprite> IconOf(RewardType type) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Activates the calendar when the saved level allows it (installs one, reads the claim
    /// date, takes skin 5 out of the equipment queue, recomputes the claim).
    void CheckStartDailyLogic();
    /// Re-reads the save file into the copy; true when its `currLevel` > 6.
    bool StartSystemLogic();
    /// Active, and the copy has a calendar with a day list; the level is not used.
    bool CanShowBtnLobby(int level);
    /// The stored claim date + 1 day is not later than now (from the next local midnight on).
    bool CanShowAttention() const;
    /// Recomputes `_canClaimToday`.
    void CheckDailyReward();
    /// Re-reads the save file, fills the 0 placeholders of days 1, 6 and 7, saves.
    void CheckRebalansReward();
    /// Installs a fresh calendar (schedule 1, rebalanced and saved, once skin 5 is owned; else 0).
    void ResetReward();
    /// Records a paid claim of `day` (a fresh calendar after the final day).
    void SetClaimDay(const OneDayRewards& day);
    /// Writes the copy whole and hands its calendar and queue to the level controller.
    void SaveDataGame();
    /// Writes "LastClaimDate" (round-trip form) and flushes the preferences.
    void SaveDataPrefs();
    /// Removes the first SKIN 5 entry of the copy's equipment queue; true when one went.
    bool RemoveOnQueueRotationOneHero();
    /// Developer: reloads the calendar and the claim date, recomputes the claim.
    void DebugNext();
    /// A claim is due now.
    void SetCanClaimInBtnLobby();
    /// Saves both stores.
    void SaveAllData();

    /// R of the rebalance: max(floor(2 × getMoneyForLevel(100, multiMoney) / 1000) × 1000, 1000).
    static int RebalanceUnit(float multiMoney);
    /// Fills the first rewards of days 1, 6 and 7 that hold 0 with R, 2.5 R and 3 R.
    static void Rebalance(DailyRewardsDate& calendar, float multiMoney);
    /// "LastClaimDate" read back: none when empty, the minimum date (with a warning) when unreadable.
    static std::optional<engine::DateTime> ReadLastClaimDate();

    /// Forgets the instance (World::Reset).
    static void ResetStatics() { _instance = {}; }

    static void Bind(engine::ClassInfo<DailyRewardManager>& c);

private:
    static inline engine::Ref<DailyRewardManager> _instance;
    bool _surviving = false;
    void LoadSchedules();
    void ReadSave();
};
