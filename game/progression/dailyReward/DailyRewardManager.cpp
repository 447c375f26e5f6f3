/*
 * Decides when a daily reward may be claimed and installs the calendar that the claims run
 * through. Awake registers the surviving object and loads the schedules; Start then reads the
 * save, installs a calendar if none exists and works out whether a claim is due. The calendar
 * lives in the save file, the last claim date in the preferences. ReadSave replaces the whole
 * _saveGame copy, so changes to it must be written with SaveDataGame before the next read.
 */
#include "game/progression/dailyReward/DailyRewardManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "engine/core/World.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Prefs.h"
#include "engine/math/Mathf.h"
#include "game/campaign/GameController.h"
#include "game/foundation/ObjectCopier.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(DailyRewardManager)

using engine::DateTime;
using engine::io::Prefs;

namespace {
// The initialiser registers the hook while statics are set up. Without it the static _instance
// would keep its old value across a world reset.
const bool kHooks = [] {
    engine::World::AddResetHook([] { DailyRewardManager::ResetStatics(); });
    return true;
}();

// Halves to even, as the calendar's amounts are rounded.
int RoundEven(double v) { return engine::Mathf::RoundToInt(v); }
}  // namespace

void RewardIkon::Bind(engine::ClassInfo<RewardIkon>& c) {
    c.Field("Ikom", &RewardIkon::Ikom);
    c.Field("Type", &RewardIkon::Type);
}

engine::Ref<engine::Sprite> DailyRewardManager::IconOf(RewardType type) const {
    for (const RewardIkon& icon : _rewardIkonSettings)
        if (icon.Type == type) return icon.Ikom;
    return {};
}

void DailyRewardManager::Awake() {
    // A later object returns before _surviving is set, so its Start does nothing even if it still
    // runs.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _canClaimOnStartGame = true;
    _instance = this;
    _surviving = true;
    engine::Object::DontDestroyOnLoad(gameObject());
    LoadSchedules();
}

void DailyRewardManager::Start() {
    if (_surviving) CheckStartDailyLogic();
}

void DailyRewardManager::OnDestroy() {
    if (_instance.get() == this) _instance = {};
}

void DailyRewardManager::LoadSchedules() {
    // A list that is already filled is kept. After a failure below it stays empty, and ResetReward
    // then logs an error and installs an empty calendar.
    if (!_rewardSettings.empty()) return;
    const engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(_rewardSettingsResource);
    if (!asset) {
        engine::Log::Warning("DailyRewardManager: no schedules at \"" + _rewardSettingsResource + "\"");
        return;
    }
    engine::Result<DailyRewardSchedules> parsed =
        engine::io::JsonUtility::FromJson<DailyRewardSchedules>(asset->text());
    if (!parsed) {
        engine::Log::Error("DailyRewardManager: the schedules do not parse (" + parsed.error().message + ")");
        return;
    }
    if (parsed.value().Schedules)
        _rewardSettings.assign(parsed.value().Schedules->begin(), parsed.value().Schedules->end());
}

void DailyRewardManager::ReadSave() { _saveGame = SaveFile::Load(); }

// Replaces _saveGame as a side effect, also when reached through CanShowBtnLobby. With a start
// level of 7, a saved level of 7 gives true and 6 gives false.
bool DailyRewardManager::StartSystemLogic() {
    ReadSave();
    return _saveGame.currLevel > StaticSetting::START_DAILY_LOGIC - 1;
}

std::optional<DateTime> DailyRewardManager::ReadLastClaimDate() {
    const std::string text = Prefs::GetString(StaticSetting::LAST_CLAIM_DATE_KEY);
    if (text.empty()) return std::nullopt;
    // A date that carries a zone is converted, because callers compare the result with the local
    // Today and Now; one without a zone is taken as local already.
    if (std::optional<DateTime> parsed = DateTime::Parse(text))
        return parsed->kind() == engine::DateTimeKind::Unspecified ? *parsed : parsed->ToLocalTime();
    // An unreadable date counts as no claim yet; the next claim writes it again.
    engine::Log::Warning("DailyRewardManager: \"LastClaimDate\" is unreadable; counted as no claim yet");
    return DateTime::MinValue();
}

void DailyRewardManager::CheckStartDailyLogic() {
    if (!StartSystemLogic()) return;
    if (!_saveGame.DailyRewardsDate || !_saveGame.DailyRewardsDate->Days) {
        ResetReward();
        SaveDataGame();
    }
    // A missing date and an unreadable one both end as MinValue, which CheckDailyReward treats as
    // due at once. Only the missing one is written back here.
    if (std::optional<DateTime> last = ReadLastClaimDate()) {
        _lastClaimDate = *last;
    } else {
        _lastClaimDate = DateTime::MinValue();
        SaveDataPrefs();
    }
    if (RemoveOnQueueRotationOneHero()) SaveDataGame();
    CheckDailyReward();
}

bool DailyRewardManager::CanShowBtnLobby(int) {
    return StartSystemLogic() && _saveGame.DailyRewardsDate && _saveGame.DailyRewardsDate->Days;
}

bool DailyRewardManager::CanShowAttention() const {
    const std::optional<DateTime> last = ReadLastClaimDate();
    const DateTime stored = last ? *last : DateTime::MinValue();
    return stored.AddDays(1) <= DateTime::Now();
}

// Counts calendar days, not 24-hour spans: a claim on Monday at 23:50 is followed by a difference
// of 1 on Tuesday at 00:00. The same day gives 0 and a clock set back gives a negative number, so
// neither opens a claim.
void DailyRewardManager::CheckDailyReward() {
    if (_lastClaimDate == DateTime::MinValue())
        _canClaimToday = true;
    else
        _canClaimToday = _canClaimOnStartGame && (DateTime::Today() - _lastClaimDate.Date()).Days() > 0;
}

// Works in whole thousands. Level money of 3700 doubles to 7400 and floors to 7000; 400 doubles to
// 800, floors to 0 and is raised to 1000.
int DailyRewardManager::RebalanceUnit(float multiMoney) {
    const float money = static_cast<float>(StaticSetting::getMoneyForLevel(100, multiMoney));
    const float r = std::floor(2.0f * money / 1000.0f) * 1000.0f;
    return std::max(engine::Mathf::TruncToInt(r), 1000);
}

void DailyRewardManager::Rebalance(DailyRewardsDate& calendar, float multiMoney) {
    if (!calendar.Days) return;
    const int r = RebalanceUnit(multiMoney);
    const struct {
        std::size_t day;
        double factor;
    } kDays[] = {{0, 1.0}, {5, 2.5}, {6, 3.0}};
    for (auto [day, factor] : kDays) {
        if (day >= calendar.Days->size()) continue;
        auto& rewards = (*calendar.Days)[day].Rewards;
        // Only an amount of 0 is filled, so configured amounts stay and a second run changes
        // nothing. With a unit of 7000 the three days get 7000, 17500 and 21000.
        if (!rewards || rewards->empty() || rewards->front().Amount != 0) continue;
        rewards->front().Amount = RoundEven(factor * r);
    }
}

void DailyRewardManager::CheckRebalansReward() {
    ReadSave();
    if (_saveGame.DailyRewardsDate) Rebalance(*_saveGame.DailyRewardsDate, _saveGame.multiMoney);
    SaveDataGame();
}

void DailyRewardManager::ResetReward() {
    // Reading the file again picks up what the controller saved just before SetClaimDay; other
    // unsaved changes to the copy are dropped.
    ReadSave();
    bool skinOwned = false;
    if (_saveGame.HeroSkinsData && !_saveGame.HeroSkinsData->empty())
        for (const HeroSkinData& skin : *_saveGame.HeroSkinsData)
            if (skin.Id == 5) skinOwned = skin.Open;
    const std::size_t schedule = skinOwned ? 1 : 0;
    if (schedule >= _rewardSettings.size()) {
        engine::Log::Error("DailyRewardManager: schedule " + std::to_string(schedule) +
                           " is not configured; the calendar stays empty");
        _saveGame.DailyRewardsDate = DailyRewardsDate{};
        return;
    }
    // The deep copy keeps changes to this calendar out of the configured schedule, which a later
    // reset uses again.
    _saveGame.DailyRewardsDate = ObjectCopier::DeepCopy(_rewardSettings[schedule]);
    if (skinOwned) {
        Rebalance(*_saveGame.DailyRewardsDate, _saveGame.multiMoney);
        SaveDataGame();
    }
}

// The payment must already be in the save file, since a final day reads that file again. Date and
// flag change before CheckDailyReward, so it closes the claim for today.
void DailyRewardManager::SetClaimDay(const OneDayRewards& day) {
    if (day.IsFinalReward) {
        ResetReward();
        SaveDataGame();
    }
    _canClaimOnStartGame = false;
    _lastClaimDate = DateTime::Today();
    SaveDataPrefs();
    CheckDailyReward();
}

void DailyRewardManager::SaveDataGame() {
    (void)SaveFile::Write(_saveGame);  // a failure is logged there; the previous file stays
    if (GameController* gc = GameController::gameController.get()) gc->ReloadSaveGame(_saveGame);
}

void DailyRewardManager::SaveDataPrefs() {
    Prefs::SetString(StaticSetting::LAST_CLAIM_DATE_KEY, _lastClaimDate.ToString("o"));
    (void)Prefs::Save();  // best effort: storage logs a failure
}

bool DailyRewardManager::RemoveOnQueueRotationOneHero() {
    if (!_saveGame.QueueEquips || !_saveGame.QueueEquips->Queue) return false;
    auto& queue = *_saveGame.QueueEquips->Queue;
    const auto it = std::find_if(queue.begin(), queue.end(), [](const EquipForQueue& e) {
        return e.EquipType == EquipForQueue::EquipTypeEnum::SKIN && e.Id == 5;
    });
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
}

// Leaves _canClaimOnStartGame alone, so after a claim the result stays false until that flag is
// set again, unless the stored date is MinValue.
void DailyRewardManager::DebugNext() {
    ReadSave();
    std::optional<DateTime> last = ReadLastClaimDate();
    _lastClaimDate = last ? *last : DateTime::MinValue();
    CheckDailyReward();
}

// Holds only until the next CheckDailyReward, which computes the flag afresh.
void DailyRewardManager::SetCanClaimInBtnLobby() { _canClaimToday = true; }

void DailyRewardManager::SaveAllData() {
    SaveDataGame();
    SaveDataPrefs();
}

void DailyRewardManager::Bind(engine::ClassInfo<DailyRewardManager>& c) {
    c.Field("_rewardIkonSettings", &DailyRewardManager::_rewardIkonSettings);
    c.Field("_rewardSettingsResource", &DailyRewardManager::_rewardSettingsResource);
    c.Method("CheckStartDailyLogic", &DailyRewardManager::CheckStartDailyLogic);
    c.Method("CheckRebalansReward", &DailyRewardManager::CheckRebalansReward);
    c.Method("DebugNext", &DailyRewardManager::DebugNext);
    c.Method("SetCanClaimInBtnLobby", &DailyRewardManager::SetCanClaimInBtnLobby);
    c.Method("SaveAllData", &DailyRewardManager::SaveAllData);
}
