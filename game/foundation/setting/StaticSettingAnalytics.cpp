// The analytics event builder and the event helpers of StaticSetting.
#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/math/Mathf.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/campaign/GameController.h"
#include "game/foundation/MyDebug.h"
#include "game/foundation/Save.h"
#include "game/foundation/TimeToPlayAllTimeInner.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"

namespace {

// Returns null after logging the caller's name, so each caller decides what a missing controller
// means. Most helpers drop the event, while CrossPromoEventClick still sends it with level 0.
GameController* Controller(std::string_view builder) {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) engine::Log::Error(std::string(builder) + ": no level controller");
    return gc;
}

// "bonus", "boss" or "normal": the level kind the campaign events report.
std::string LevelType(const GameController& gc) {
    // The bonus test comes first, so a bonus level for which IsBoss() also holds is reported as
    // "bonus".
    if (gc.gameType == GameController::GameTypes::Bonus) return "bonus";
    return gc.IsBoss() ? "boss" : "normal";
}

// The part must not be empty: find would match it at the same place again and again while erase
// removed nothing, and the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    // The search resumes where the text was cut, not at the start. A match that forms across the
    // cut is therefore left alone: removing "(b)" from "((b)b)" leaves "(b)".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

// Turns either kind of value into event text: the int 7 becomes "7" and "Gold Rifle" becomes
// "gold_rifle". Only spaces are replaced, so other punctuation goes through as it is.
std::string StaticSetting::NormalizeEventValue(const EventParameters::Value& value) {
    std::string text =
        std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    for (char& c : text) {
        if (c == ' ')
            c = '_';
        else
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The markers are matched by exact case, before SendEvent lowers the text. "City 3(boss)" gives
// "City 3" here and "city_3" in the event. With no active scene the name is empty.
std::string StaticSetting::LevelNameForEvents() {
    const engine::Scene* scene = engine::World::activeScene();
    std::string name = scene ? scene->name() : std::string();
    RemoveAll(name, "(b)");
    RemoveAll(name, "(boss)");
    return name;
}

// Adds the save's figures to the caller's parameters, logs the event and passes it on as text. The
// parameters are taken by value, so additions never reach the caller's own copy.
void StaticSetting::SendEvent(std::string_view name, EventParameters parameters, const Save* save) {
    // A caller that holds the right save passes it. Otherwise the first live owner supplies one,
    // in the order campaign, arcade, arena. If none is live, save stays null and the event goes
    // out without the figures added below.
    if (save == nullptr) {
        if (auto* gc = GameController::gameController.get())
            save = &gc->GetSave();
        else if (auto* arcade = ArcadeGameController::Instance.get())
            save = &arcade->saveMainGame;
        else if (auto* arena = LevelManager::Instance.get())
            save = &arena->saveMainGame;
    }
    if (save != nullptr) {
        // A level_count given by the caller is kept, unlike the two values set after it.
        // SendAdsEventInter relies on this to report its own count and not the one in the save.
        if (!parameters.Contains("level_count")) parameters.Set("level_count", std::to_string(save->levelCountForAds));
        // A caller's own "soft_balance" or "playtime" is overwritten: the builder's values win.
        parameters.Set("soft_balance", std::to_string(save->money));
        // The play time comes from a static counter, not from the save, yet it is added only when
        // a save was found.
        parameters.Set("playtime", std::to_string(TimeToPlayAllTimeInner::_timeToPlayAllTime));
    }

    MyDebug::Log("SendEvent " + std::string(name));
    std::vector<platform::AnalyticsParameter> sent;
    sent.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // Only values are normalised. The event name and the keys are sent exactly as written, so
        // callers must spell them in their final form.
        std::string text = NormalizeEventValue(value);
        MyDebug::Log("  " + key + " = " + text);
        // The text is moved away here, so the log line has to come before this step.
        sent.push_back({key, std::move(text)});
    }
    platform::Analytics::Service().LogEvent(name, sent);
}

// The connection flag is asked for at the moment of sending and reaches the service as the text
// "1" or "0". The null save lets SendEvent choose the save of the running mode.
void StaticSetting::SendAdsEvent(std::string_view eventName, std::string_view adType, std::string_view placement,
                                 std::string_view result) {
    SendEvent(eventName,
              {{"ad_type", std::string(adType)},
               {"placement", std::string(placement)},
               {"result", std::string(result)},
               {"connection", InternetUp() ? 1 : 0}},
              nullptr);
}

// Reports the level before the one passed in: level 5 is sent as "4". The connection is a fixed
// "1" here, whereas SendAdsEvent checks it.
void StaticSetting::SendAdsEventInter(std::string_view eventName, std::string_view placement, std::string_view result,
                                      int level, int count) {
    SendEvent(eventName,
              {{"ad_type", "interstitial"},
               {"placement", std::string(placement)},
               {"result", std::string(result)},
               {"connection", "1"},
               {"level_number", level - 1},
               {"level_name", "level_arcade"},
               {"level_count", count},
               {"level_loop", GetLoopCountArcade()},
               {"level_type", "acrade"}},
              nullptr);
}

// Level number, name, loop and type come from the caller, so this works without a campaign
// controller. SendEvent adds level_count if it finds a save.
void StaticSetting::SendMainWindowsEvent(int number, std::string_view name, int loop, std::string_view type) {
    SendEvent("main_window",
              {{"level_number", number},
               {"level_name", std::string(name)},
               {"level_loop", loop},
               {"level_type", std::string(type)}},
              nullptr);
}

// Type and name pass through SendEvent and are lowered there, so "Gun" and "gun" count as the same
// value.
void StaticSetting::SendEventSkinUse(std::string_view skinType, std::string_view skinName) {
    SendEvent("skin_use", {{"skin_type", std::string(skinType)}, {"skin_name", std::string(skinName)}}, nullptr);
}

// The unlock type tells the source of the item; the bundle window passes "bundle" or
// "dailyReward".
void StaticSetting::SendEventSkinUnlock(std::string_view skinType, std::string_view skinName,
                                        std::string_view unlockType) {
    SendEvent("skin_unlock",
              {{"skin_type", std::string(skinType)},
               {"skin_name", std::string(skinName)},
               {"unlock_type", std::string(unlockType)}},
              nullptr);
}

// Reports the given entry, or the head of the save's queue when the entry is null. A caller that
// has already taken the item off the queue must pass its own copy, or the next item would be
// reported.
void StaticSetting::SendEventFreeBundleWindows(std::string_view result, const EquipForQueue* entry) {
    GameController* gc = Controller("SendEventFreeBundleWindows");
    if (gc == nullptr) return;
    if (entry == nullptr) {
        // Bound by reference so that entry points into the save's own queue and stays valid while
        // the event is built. Both optional layers are tested before the queue is read.
        const auto& queue = gc->GetSave().QueueEquips;
        if (queue && queue->Queue && !queue->Queue->empty()) entry = &queue->Queue->front();
    }
    if (entry == nullptr) {
        engine::Log::Error("SendEventFreeBundleWindows: the equipment queue is empty");
        return;
    }
    // Every type other than GUN is reported as "skin".
    const bool gun = entry->EquipType == EquipForQueue::EquipTypeEnum::GUN;
    // The level number is one less than CurrLevel(), so 7 is sent as 6. The upgrade name follows
    // isReloadUpdateBundle, so that flag must not be flipped before this call.
    gc->SendEvent("free_bundle_window", {{"level_number", gc->CurrLevel() - 1},
                                         {"level_name", LevelNameForEvents()},
                                         {"level_type", LevelType(*gc)},
                                         {"skin_type", gun ? "gun" : "skin"},
                                         {"skin_name", entry->Id},
                                         {"level_count", gc->LevelCountForAds()},
                                         {"level_loop", getLoopCount()},
                                         {"upgrade_name", gc->isReloadUpdateBundle ? "reload_12" : "aim_12"},
                                         {"result", std::string(result)}});
}

// The time is rounded to whole seconds, so 12.6 is sent as "13". Hero health is read from the
// preferences and counts as "100" if nothing was stored.
void StaticSetting::SendEventCloseGame(std::string_view name, float time, std::string_view progress, int continueCount,
                                       int count) {
    GameController* gc = Controller("SendEventCloseGame");
    if (gc == nullptr) return;
    SendEvent(name,
              {{"level_number", gc->CurrLevel()},
               {"level_name", LevelNameForEvents()},
               {"result", "game_closed"},
               {"time", std::to_string(engine::Mathf::RoundToInt(time))},
               {"level_count", count},
               {"level_loop", getLoopCount()},
               {"progress", std::string(progress)},
               {"continue", continueCount},
               {"hero_health", engine::io::Prefs::GetString("hp_for_close", "100")},
               {"level_type", LevelType(*gc)}},
              &gc->GetSave());
}

// While LevelWIN() holds, the number is one less than CurrLevel(): 8 is sent as 7 after a win and
// as 8 otherwise.
void StaticSetting::SendEventVideoAdsWatch(std::string_view adType, std::string_view placement,
                                           std::string_view result) {
    GameController* gc = Controller("SendEventVideoAdsWatch");
    if (gc == nullptr) return;
    SendEvent("video_ads_watch",
              {{"ad_type", std::string(adType)},
               {"placement", std::string(placement)},
               {"result", std::string(result)},
               {"connection", "1"},
               {"level_number", gc->LevelWIN() ? gc->CurrLevel() - 1 : gc->CurrLevel()},
               {"level_name", LevelNameForEvents()},
               {"level_count", gc->LevelCountForAds()},
               {"level_loop", getLoopCount()},
               {"level_type", LevelType(*gc)}},
              &gc->GetSave());
}

// Sends the current level without subtracting one, as ChallaneEventClose does, so the two events
// of one visit can be matched by number.
void StaticSetting::ChallaneEventOpen(std::string_view type) {
    GameController* gc = Controller("ChallaneEventOpen");
    if (gc == nullptr) return;
    SendEvent("challenges_window_open", {{"level_number", gc->CurrLevel()}, {"type", std::string(type)}},
              &gc->GetSave());
}

// Differs from the open event by the click value, which says how the window was left.
void StaticSetting::ChallaneEventClose(std::string_view click, std::string_view type) {
    GameController* gc = Controller("ChallaneEventClose");
    if (gc == nullptr) return;
    SendEvent("challenges_window_close",
              {{"level_number", gc->CurrLevel()}, {"click", std::string(click)}, {"type", std::string(type)}},
              &gc->GetSave());
}

// Goes straight to the service and skips SendEvent, so the game name keeps its case and spaces and
// no balance or play time is added. A missing controller is logged but does not stop the event.
void StaticSetting::CrossPromoEventClick(std::string_view game) {
    GameController* gc = Controller("CrossPromoEventClick");
    // The level is widened to a 64-bit integer and sent as a number, whereas SendEvent turns its
    // numbers into text.
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"level_number", std::int64_t{gc ? gc->CurrLevel() : 0}}, {"game", std::string(game)}};
    platform::Analytics::Service().LogEvent("crosspromo_click", parameters);
}

// Also bypasses SendEvent: step and level stay numbers, the step name is unchanged, and neither a
// controller nor a save is needed.
void StaticSetting::SendArcadeStep(int step, std::string_view stepName, int level) {
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"step", std::int64_t{step}}, {"step_name", std::string(stepName)}, {"level", std::int64_t{level}}};
    platform::Analytics::Service().LogEvent("arcade_step", parameters);
}

// The level is part of the event name, so level 5 sends "level_5_achieved" with no parameters. It
// goes to the attribution service, not to analytics.
void StaticSetting::SendEventLevelArchivedAppFlyer(int level) {
    const std::string name = "level_" + std::to_string(level) + "_achieved";
    MyDebug::Log("SendEventLevelArchivedAppFlyer " + name);
    platform::Attribution::Service().SendCustomEvent(name, {});
}
