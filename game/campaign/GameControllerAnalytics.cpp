// Level analytics and the unfinished-level report ("levelStart" and its notes in the preferences).
#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Prefs.h"
#include "engine/math/Mathf.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/foundation/EventParametersJson.h"
#include "game/foundation/setting/StaticSetting.h"

using engine::io::Prefs;

namespace {

// Marker naming the unfinished level a later run still has to report: "false" means none, while
// "standart", "curve" and "skarrow" each choose a branch in CheckClosedGameBefore. The match is on
// exact text, so a spelling changed only where it is written would reach no branch there, and the
// marker would be cleared with nothing sent.
constexpr const char* kLevelStart = "levelStart";

// Whole seconds as text, so 12.6 is sent as the string "13" rather than as a number.
std::string TimeText(float seconds) { return std::to_string(engine::Mathf::RoundToInt(seconds)); }

std::string ToJsonText(const EventParameters& parameters) { return EventParametersToJson(parameters); }
// The result is empty when the text yields no parameters, so callers must test it before
// dereferencing.
std::optional<EventParameters> FromJsonText(const std::string& text) { return EventParametersFromJson(text); }

}  // namespace

// The senders in this file pass through here, except the "standart" close report, so the save data
// is attached in one place.
void GameController::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), &_saveGame);
}

// Share of enemies killed, cut down to a whole percent: 2 of 3 gives 66, not 67. The early return
// keeps a level without enemies from dividing by zero and converting the outcome to int.
int GameController::ProgressPercent() const {
    if (_countEnemy <= 0) return 0;
    return static_cast<int>(static_cast<float>(_countKillEnemy) / static_cast<float>(_countEnemy) * 100.0f);
}

// Bonus is tested first, so a bonus level with _isBoss set is still reported as "bonus".
std::string GameController::LevelTypeForEvents() const {
    if (gameType == GameTypes::Bonus) return "bonus";
    return _isBoss ? "boss" : "normal";
}

// Only the first entry counts. A missing or empty list gives 0, and the presence test has to come
// before empty().
int GameController::CurveMission() const {
    const auto& missions = _saveGame.CurveBulletDataChalange;
    return missions && !missions->empty() ? missions->front().LevelChalange : 0;
}

// With no hero controller the health is reported as a full 100.
int GameController::HeroHealthPercent() const { return _hc ? _hc->GetCurrHPprocent() : 100; }

// SlowBullet levels leave early, so they never write the "standart" marker; their "curve" marker
// comes from PackForAnaliticCurve.
void GameController::SendEventLevelStart() {
    if (gameType == GameTypes::SlowBullet) {
        SendEventLevelStartCurve();
        return;
    }
    SendEvent("level_start", {{"level_number", _currLevel},
                              {"level_name", StaticSetting::LevelNameForEvents()},
                              {"level_type", LevelTypeForEvents()},
                              {"level_count", levelCountForAds},
                              {"level_loop", StaticSetting::getLoopCount()}});
    Prefs::SetString(kLevelStart, "standart");
}

void GameController::SendEventLevelStartCurve() {
    const int n = CurveMission();
    SendEvent("curve_bullet_start", {{"level_number", n},
                                     {"level_name", StaticSetting::LevelNameForEvents()},
                                     {"level_type", "curve"},
                                     {"level_count", _saveGame.CountCurveLevelPlay},
                                     {"level_loop", StaticSetting::GetLoopCountCurve(n)}});
}

// Reports _currLevel - 1, so it must run once _currLevel has moved past the level just won: with
// _currLevel at 8, the event says 7. Progress is a fixed "100", not the kill count.
void GameController::SendEventLevelFinishWin() {
    SendEvent("level_finish", {{"level_number", _currLevel - 1},
                               {"level_name", StaticSetting::LevelNameForEvents()},
                               {"result", "win"},
                               {"time", TimeText(_timerLevelPlay)},
                               {"level_count", levelCountForAds},
                               {"level_loop", StaticSetting::getLoopCount()},
                               {"progress", "100"},
                               {"continue", _continueThisLevel},
                               {"level_type", LevelTypeForEvents()},
                               {"hero_health", HeroHealthPercent()}});
}

std::string GameController::RestartResult() const {
    // Every civilian or ally dead outranks how the hero fared.
    if (LoseFriends) return "lose_civil";
    // The first match wins: if an enemy escape is flagged and the hero is dead too, the result is
    // "lose_escape".
    if (_loseEscape) return "lose_escape";
    if (_hc && _hc->HeroDead()) return "lose_kill";
    return "restart";
}

// Unlike the win report, this uses _currLevel unchanged and the real kill share, so 3 of 12
// enemies gives "25".
void GameController::SendEventLevelFinishRestart() {
    SendEvent("level_finish", {{"level_number", _currLevel},
                               {"level_name", StaticSetting::LevelNameForEvents()},
                               {"result", RestartResult()},
                               {"time", TimeText(_timerLevelPlay)},
                               {"level_count", levelCountForAds},
                               {"level_loop", StaticSetting::getLoopCount()},
                               {"progress", std::to_string(ProgressPercent())},
                               {"continue", _continueThisLevel},
                               {"level_type", LevelTypeForEvents()},
                               {"hero_health", HeroHealthPercent()}});
}

// The caller supplies the mission number, which is also used for the loop count; CurveMission is
// not consulted. A result of exactly "win" forces progress to "100", and any other text sends the
// kill share.
void GameController::SendEventLevelFinishCurve(int n, std::string_view result) {
    SendEvent("curve_bullet_finish",
              {{"level_number", n},
               {"level_name", StaticSetting::LevelNameForEvents()},
               {"result", std::string(result)},
               {"time", TimeText(_timerLevelPlay)},
               {"level_count", _saveGame.CountCurveLevelPlay},
               {"level_loop", StaticSetting::GetLoopCountCurve(n)},
               {"progress", result == "win" ? std::string("100") : std::to_string(ProgressPercent())},
               {"continue", _continueThisLevel},
               {"level_type", "curve"},
               {"hero_health", HeroHealthPercent()}});
}

void GameController::SendSoftCurency(int amount, std::string_view category, std::string_view itemId) {
    SendEvent("soft_currency",
              {{"category", std::string(category)}, {"item_id", std::string(itemId)}, {"value", amount}});
}

void GameController::SendInterstitialWatch(std::string_view placement, std::string_view result) {
    EventParameters parameters{{"ad_type", "interstitial"},
                               {"placement", std::string(placement)},
                               {"result", std::string(result)},
                               {"connection", "1"}};
    // The level fields depend on the mode, so they are added after the shared ones.
    if (gameType == GameTypes::SlowBullet) {
        // After a win the current mission is taken to be the next one, so 5 is reported as 4. The
        // loop count below uses the same n, to stay in step with the reported number.
        const int n = _levelWIN ? CurveMission() - 1 : CurveMission();
        parameters.Set("level_number", n);
        parameters.Set("level_name", StaticSetting::LevelNameForEvents());
        parameters.Set("level_count", _saveGame.CountCurveLevelPlay);
        parameters.Set("level_loop", StaticSetting::GetLoopCountCurve(n));
        parameters.Set("level_type", "curve");
    } else {
        // Same step back as for curve missions: after a win, _currLevel 8 is sent as 7.
        parameters.Set("level_number", _levelWIN ? _currLevel - 1 : _currLevel);
        parameters.Set("level_name", StaticSetting::LevelNameForEvents());
        parameters.Set("level_count", levelCountForAds);
        parameters.Set("level_loop", StaticSetting::getLoopCount());
        parameters.Set("level_type", LevelTypeForEvents());
    }
    SendEvent("video_ads_watch", std::move(parameters));
}

// ----- the unfinished-level report -----

void GameController::PackForAnaliticCurve() {
    // The closing report is prepared while the level is still known, because a killed run cannot
    // send it. Time is frozen at this call, and progress "0" and health 100 are fixed values that
    // CheckClosedGameBefore sends on unchanged.
    Prefs::SetString(kLevelStart, "curve");
    const int n = CurveMission();
    const EventParameters closing{{"level_number", n},
                                  {"level_name", StaticSetting::LevelNameForEvents()},
                                  {"result", "game_closed"},
                                  {"time", TimeText(_timerLevelPlay)},
                                  {"level_count", _saveGame.CountCurveLevelPlay},
                                  {"level_loop", StaticSetting::GetLoopCountCurve(n)},
                                  {"progress", "0"},
                                  {"continue", _continueThisLevel},
                                  {"hero_health", 100},
                                  {"level_type", "curve"}};
    Prefs::SetString("curve_json", ToJsonText(closing));
    // Saving comes after both writes, so the marker and its JSON are stored together. A failure is
    // only logged and play goes on.
    if (const engine::Result<void> saved = Prefs::Save(); !saved)
        engine::Log::Warning("PackForAnaliticCurve: the preferences were not written (" + saved.message() + ")");
}

void GameController::NoteProgressForClose() {
    Prefs::SetString("progress", std::to_string(ProgressPercent()));
    // Without the _hc test, a missing hero would be noted as 100 percent health.
    if (gameType == GameTypes::Sniper && _hc) Prefs::SetString("hp_for_close", std::to_string(HeroHealthPercent()));
}

// The notes are refreshed on resuming as well as on pausing, but only pausing forces a save.
void GameController::OnApplicationPause(bool paused) {
    NoteProgressForClose();
    // A paused app may be killed without a quit notice: the note must already be on disk.
    if (paused) (void)Prefs::Save();  // best effort: storage logs a failure
}

void GameController::OnApplicationQuit() { NoteProgressForClose(); }

// Reports the level an earlier run left open. It must run before this run starts a level or notes
// progress, since both overwrite the values read here. With no marker stored, the default "false"
// ends it at once.
void GameController::CheckClosedGameBefore() {
    const std::string state = Prefs::GetString(kLevelStart, "false");
    if (state == "false") return;
    // Cleared before the report is built, so a report that cannot be read is dropped with a
    // warning and not retried on the next start.
    Prefs::SetString(kLevelStart, "false");
    // Written at once: a run killed again before its quit must not report the same level twice.
    (void)Prefs::Save();  // best effort: storage logs a failure
    const std::string progress = Prefs::GetString("progress", "0");
    if (state == "standart") {
        // Only this branch uses the noted progress; the other two send a stored set of parameters.
        StaticSetting::SendEventCloseGame("level_finish", 0, progress, 0, levelCountForAds - 1);
    } else if (state == "curve") {
        if (auto closing = FromJsonText(Prefs::GetString("curve_json", "")))
            SendEvent("curve_bullet_finish", std::move(*closing));
        else
            engine::Log::Warning("CheckClosedGameBefore: no readable \"curve_json\"; the closed level is not reported");
    } else if (state == "skarrow") {
        if (auto closing = FromJsonText(Prefs::GetString("skarrow_json", ""))) {
            // The stored health is replaced by the last noted one, sent as text, or "100" if none
            // was noted.
            closing->Set("hero_health", Prefs::GetString("hp_for_close", "100"));
            SendEvent("shooter_finish", std::move(*closing));
        } else {
            engine::Log::Warning(
                "CheckClosedGameBefore: no readable \"skarrow_json\"; the closed level is not reported");
        }
    }
}
