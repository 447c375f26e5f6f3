// The lobby's offers: the challenge records, the daily reward, the bonus-level announcement, the
// challenge popups, the footer, the shop tutorial and the developer menu.
#include <algorithm>
#include <string>

#include "engine/content/BuildList.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonUtility.h"
#include "engine/io/Prefs.h"
#include "game/UI/MainUI.h"
#include "game/UI/PrefabWindowsUiConteyner.h"
#include "game/campaign/GameController.h"
#include "game/UI/FooterBtnController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/progression/dailyReward/DailyRewardManager.h"

using engine::io::Prefs;
using Type = ChalengeDataDescription::TypeChalange;

namespace {

// Zero under this key means that no level has been stored yet. TryShowPopapChalange replaces it
// with the current level and measures its repeat offers from there.
constexpr const char* kPopupLastLevelKey = "challenges_popup_last_level";

// The pointer leads into the save's own list, so a write through it changes the record that the
// next saveGame() stores. It is null when the list is absent or has no record of that type, and
// callers must test for both.
ChalengePopUpDescription* PopupOf(Save& save, Type type) {
    if (!save.ShowPopanChalengeData) return nullptr;
    for (ChalengePopUpDescription& popup : *save.ShowPopanChalengeData)
        if (popup.TypeChalenge() == type) return &popup;
    return nullptr;
}

PrefabWindowsUiConteyner* Registry() { return EntitiesLocator::Instance()->prefabWindowsUiConteyner.get(); }

}  // namespace

// ----- records -----

void GameController::LoadChalangePopUpData() {
    // These three levels must be set before the records below are built from them and before the
    // CheckFirstData methods run, since those pass them on into the missions. A negative start
    // level makes those methods do nothing.
    _curveLevelStart = 16;
    _skarrowLevelStart = 11;
    _deathMatchLevelStart = 20;
    auto& popups = _saveGame.ShowPopanChalengeData;
    if (!popups) {
        popups.emplace();
        popups->emplace_back(_curveLevelStart, Type::Curve_bullet);
        popups->emplace_back(_skarrowLevelStart, Type::Shooter);
        popups->emplace_back(_deathMatchLevelStart, Type::DeathMatch);
        // Finds the record with the highest start level. The comparison is strict, so on a tie the
        // earlier record wins. With 16, 11 and 20 the search moves from the curve-bullet record to
        // the death-match one, which gets the flag.
        ChalengePopUpDescription* older = &popups->front();
        for (ChalengePopUpDescription& popup : *popups)
            if (popup.ShowPopanInLevel() > older->ShowPopanInLevel()) older = &popup;
        older->OlderPopap = true;
        saveGame();
        return;
    }
    // A save that already has the list gets its missing shooter or death-match record here.
    // Nothing is written to disk at this point, so the addition lasts only once some later
    // saveGame() runs.
    if (PopupOf(_saveGame, Type::Shooter) == nullptr) popups->emplace_back(11, Type::Shooter);
    if (PopupOf(_saveGame, Type::DeathMatch) == nullptr) popups->emplace_back(20, Type::DeathMatch);
}

void GameController::CheckFirstDataCuveBullet() {
    if (_curveLevelStart < 0) return;
    auto& missions = _saveGame.CurveBulletDataChalange;
    if (!missions) missions.emplace();
    // The counter starts at one while the name lookup below starts at zero, hence the n - 1 there.
    // A counter of zero would ask for name -1.
    if (_saveGame.CurrentSlowBulletLevel <= 0) _saveGame.CurrentSlowBulletLevel = 1;
    // Missions that are still waiting end the method here. Without this return the counter would
    // move on by three at every call.
    if (!missions->empty()) return;
    const int c = _saveGame.CurrentSlowBulletLevel;
    // Adds three missions in a row. With a counter of 1 they are numbered 1, 2 and 3, use the
    // names at 0, 1 and 2, and leave the counter at 4 for the next batch.
    for (int n = c; n < c + 3; ++n)
        missions->emplace_back(n, _curveLevelStart, Type::Curve_bullet, StaticSetting::GetSlowBulletLevelName(n - 1));
    _saveGame.CurrentSlowBulletLevel = c + 3;
    saveGame();
}

namespace {

// The first mission of a mode that keeps its own progress: (counter, start level, type, "empty").
bool AddFirstMission(std::optional<engine::io::List<ChalengeDataDescription>>& missions, int counter, int startLevel,
                     Type type) {
    // True is returned only when a mission was really added, so the two callers write the save
    // file once and not at every call.
    if (startLevel < 0) return false;
    if (!missions) missions.emplace();
    if (!missions->empty()) return false;
    missions->emplace_back(counter, startLevel, type, std::string("empty"));
    return true;
}

}  // namespace

void GameController::CheckFirstDataShooting() {
    if (AddFirstMission(_saveGame.ShooterDataChalange, _saveGame.currentContractGlobal, _skarrowLevelStart,
                        Type::Shooter))
        saveGame();
}

void GameController::CheckFirstDataDeathMatch() {
    if (AddFirstMission(_saveGame.DeathMatchDataChalange, _saveGame.currentIOLevelGlobal, _deathMatchLevelStart,
                        Type::DeathMatch))
        saveGame();
}

// ----- lobby offers -----

namespace {
constexpr std::string_view kDailyWindow = "prebaf/UI/DAYLY_REW_Canvas";
}  // namespace

void GameController::TryToShowDailyReward() {
    DailyRewardManager* daily = DailyRewardManager::Instance();
    if (daily == nullptr) return WarnAbsent("DailyRewardManager");
    if (!daily->StartSystemLogic()) return;
    // Only the service's records come back from the file, so this scene's unsaved progress stays.
    if (!_saveGame.DailyRewardsDate || !_saveGame.DailyRewardsDate->Days) {
        // The service has to do its work before the file is read again, because ReloadSaveGame
        // takes over just DailyRewardsDate and QueueEquips from what is on disk at that moment.
        daily->CheckStartDailyLogic();
        ReloadSaveGame(SaveFile::Load());
    }
    if (!daily->CanClaimToday()) return;
    // The callback can run after this method has returned, so it holds a Ref and tests it before
    // use instead of relying on a bare this.
    engine::Ref<GameController> self(this);
    StaticSetting::WaitAndWindowsOpen(this, AnyWindowsIsOpenQueue, WindowsNameEnum::Name::daily_reward, [self] {
        DailyRewardManager* service = DailyRewardManager::Instance();
        if (!self || service == nullptr) return;
        service->CheckRebalansReward();
        self->ReloadSaveGame(SaveFile::Load());
        PrefabWindowsUiConteyner* windows = Registry();
        if (windows == nullptr || !engine::Resources::Load<engine::GameObject>(kDailyWindow)) {
            // No window to close it: the level must not stay paused with the queue held.
            auto& queue = self->AnyWindowsIsOpenQueue;
            if (auto it = std::find(queue.begin(), queue.end(), WindowsNameEnum::Name::daily_reward); it != queue.end())
                queue.erase(it);
            return self->WarnAbsent(windows == nullptr ? "PrefabWindowsUiConteyner" : kDailyWindow);
        }
        // The pause is set only after the registry and the window prefab have both been found,
        // because from here on it is the window that has to end it.
        self->pause = true;
        windows->ShowDailyReward();
    });
}

void GameController::TryShowPopupBonisLevel() {
    if (_currLevel > 12) return;
    PrefabWindowsUiConteyner* registry = Registry();
    // Sniper levels 2 to 12 get the small window inside the level canvas, with no pause and no
    // place in the window queue. Sniper level 1 falls through to the bonus-type test below.
    if (gameType == GameTypes::Sniper && _currLevel > 1) {
        if (registry == nullptr || !_mainUI) return WarnAbsent("PrefabWindowsUiConteyner");
        engine::Transform* wanted = _mainUI->transform()->Find("WANTED_window");
        // Both the prefab and the WANTED_window node are needed. If either is missing, nothing is
        // shown and the level goes on.
        if (engine::GameObject* prefab = registry->GetPrefab(PrefabTypeEnym::BONUS_LVL_SMALL_WINDOWS_POPUP);
            prefab && wanted)
            engine::Object::Instantiate(prefab, wanted);
        return;
    }
    if (!StaticSetting::AnyBonusLevelType(static_cast<int>(gameType))) return;
    engine::Ref<GameController> self(this);
    StaticSetting::WaitAndWindowsOpen(this, AnyWindowsIsOpenQueue, WindowsNameEnum::Name::bonus_level_pop_up, [self] {
        if (!self) return;
        self->pause = true;
        PrefabWindowsUiConteyner* windows = Registry();
        if (windows == nullptr || !self->_mainUI) return self->WarnAbsent("PrefabWindowsUiConteyner");
        if (engine::GameObject* prefab = windows->GetPrefab(PrefabTypeEnym::BONUS_LVL_MAIN_WINDOWS_POPAP))
            engine::Object::Instantiate(prefab, self->_mainUI->transform());
        self->_popupWindowsBonusLevelIsOpen = true;
    });
}

void GameController::TryShowPopapChalange() {
    if (_curveLevelStart < 0 && _skarrowLevelStart < 0 && _deathMatchLevelStart < 0) return;
    // All three tests must hold to leave, so one reached mode is enough to continue. With starts
    // of 16, 11 and 20, level 10 returns here and level 11 goes on.
    if (_currLevel < _curveLevelStart && _currLevel < _skarrowLevelStart && _currLevel < _deathMatchLevelStart) return;
    int last = Prefs::GetInt(kPopupLastLevelKey, 0);
    if (last == 0) {
        Prefs::SetInt(kPopupLastLevelKey, _currLevel);
        // Using the current level as the starting point keeps the repeat branch below closed on
        // this first run. If it first runs at level 11, repeats become possible from level 19.
        last = _currLevel;
    }
    std::vector<Type> open;
    // The order of this list matters twice: it decides which mode gets its first popup when
    // several are open, and which index each mode has in the random draw. Only the first mission
    // of each list is checked against the level.
    for (const auto* missions :
         {&_saveGame.CurveBulletDataChalange, &_saveGame.ShooterDataChalange, &_saveGame.DeathMatchDataChalange})
        if (*missions && !(*missions)->empty() && _currLevel >= (*missions)->front().OpenLevel)
            open.push_back((*missions)->front().TypeChalage);
    for (Type type : open) {
        ChalengePopUpDescription* popup = PopupOf(_saveGame, type);
        // At most one first-time popup is opened per call, and the return leaves other new modes
        // for later calls. The flag changes in _saveGame only and reaches the file with the next
        // save.
        if (popup != nullptr && !popup->ShowedFirst) {
            popup->ShowedFirst = true;
            if (_mainUI) _mainUI->OpenPopupChalange(type);
            return;
        }
    }
    if (!open.empty() && _currLevel >= last + 8) {
        // Kept as the game draws it: the last open mode (the remote-gated one) is never drawn here.
        const int count = static_cast<int>(open.size());
        // With three open modes the draw gives index 0 or 1, and with two it gives 0. A single
        // mode skips the draw, since its range would be empty.
        const int i = count > 1 ? engine::Random::Range(0, count - 1) : 0;
        if (_mainUI) _mainUI->OpenPopupChalange(open[static_cast<std::size_t>(i)]);
        return;
    }
    // Reached when every open mode has had its first popup and the repeat is not due yet, or when
    // no mode is open.
    if (_mainUI) _mainUI->ShowChalangeBtn();
}

void GameController::PopupClickLater(Type type) {
    if (ChalengePopUpDescription* popup = PopupOf(_saveGame, type)) {
        // The delay depends on whether the first popup has been shown: at level 12 the next one is
        // set to level 22 if it has, and to level 16 if not.
        popup->ShowPopanInLevel(_currLevel + (popup->ShowedFirst ? 10 : 4));
        saveGame();
    }
    // The unpausing and the queue release run even when no record was found. If they were tied to
    // the record, the level could stay paused and the queue entry would hold back other windows.
    pause = false;
    if (_mainUI) _mainUI->ShowChalangeBtn();
    std::erase(AnyWindowsIsOpenQueue, WindowsNameEnum::Name::chalange_pop_up);
}

void GameController::PopupSlowBullerTryNow() {
    if (ChalengePopUpDescription* popup = PopupOf(_saveGame, Type::Curve_bullet)) popup->ShowedFirst = true;
    // Saved before the scene load begins, so the flag is already on disk when this controller goes
    // away with its scene. The other two TryNow methods keep the same order.
    saveGame();
    const auto& missions = _saveGame.CurveBulletDataChalange;
    if (!missions || missions->empty() || !missions->front().NameScreen) {
        engine::Log::Error("PopupSlowBullerTryNow: no curve-bullet mission to play");
        return;
    }
    LoadScreneFade(*missions->front().NameScreen);
}

void GameController::PopupDeathMatchTryNow() {
    if (ChalengePopUpDescription* popup = PopupOf(_saveGame, Type::DeathMatch)) popup->ShowedFirst = true;
    saveGame();
    // This mode is entered by build index, so the int overload of LoadScreneFade is used. The
    // curve-bullet and shooter modes pass a scene name.
    LoadScreneFade(StaticSetting::IOBuildIndexStart);
}

void GameController::PopupShooterTryNow() {
    if (ChalengePopUpDescription* popup = PopupOf(_saveGame, Type::Shooter)) popup->ShowedFirst = true;
    saveGame();
    const std::optional<std::vector<LevelList::Contracts>> contracts = LoadContractsFromJson();
    const int index = _saveGame.currentContract;
    // currentContract is a zero-based index into the JSON list. The negative test must come before
    // the cast, because -1 as an unsigned size would become a huge number.
    if (!contracts || index < 0 || static_cast<std::size_t>(index) >= contracts->size()) {
        engine::Log::Error("PopupShooterTryNow: no arena contract " + std::to_string(index) +
                           " in \"json/contracts\"; the arena is not entered");
        return;
    }
    // The biome's enum value is an offset from the first arena scene: a value of 2 gives
    // SkarrowBuildIndexStart + 2. Reordering that enum or the build list would therefore open a
    // different arena.
    const int buildIndex = static_cast<int>((*contracts)[static_cast<std::size_t>(index)].biomType) +
                           StaticSetting::SkarrowBuildIndexStart;
    const std::string name =
        engine::BuildList::SceneNameFromPath(engine::SceneUtility::GetScenePathByBuildIndex(buildIndex));
    if (!name.empty()) LoadScreneFade(name);
}

// Tells two cases apart: nullopt means the asset is absent or could not be parsed, while an empty
// vector means it parsed but holds no contract list. PopupShooterTryNow's range check turns both
// into an error.
std::optional<std::vector<LevelList::Contracts>> GameController::LoadContractsFromJson() {
    const engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>("json/contracts");
    if (!asset) return std::nullopt;
    auto list = engine::io::JsonUtility::FromJson<LevelList::ContractsListWrapper>(asset->text());
    if (!list) {
        engine::Log::Error("LoadContractsFromJson: \"json/contracts\" is not a contract list (" + list.message() + ")");
        return std::nullopt;
    }
    if (!list->contracts) return std::vector<LevelList::Contracts>{};
    return std::vector<LevelList::Contracts>(list->contracts->begin(), list->contracts->end());
}

// ----- footer, tutorial and the developer menu -----

void GameController::InitFooterBnt() {
    PrefabWindowsUiConteyner* registry = Registry();
    if (registry == nullptr) return WarnAbsent("PrefabWindowsUiConteyner");
    engine::GameObject* prefab = registry->GetPrefab(PrefabTypeEnym::FOOTER_BTN);
    if (prefab == nullptr) return;
    engine::GameObject* footer = engine::Object::Instantiate(prefab, nullptr);
    // Up to level 3 the footer is created but inactive, rather than not created at all.
    if (_currLevel <= 3) footer->SetActive(false);
}

bool GameController::CanShowChalangeBnt() const {
    return _currLevel >= _curveLevelStart || _currLevel >= _skarrowLevelStart || _currLevel >= _deathMatchLevelStart;
}

// Stricter than CanShowChalangeBnt: besides a reached start level, at least one mode must have a
// waiting mission whose OpenLevel has been reached.
bool GameController::CanShowChalangeAttempt() const {
    if (_currLevel < _curveLevelStart && _currLevel < _skarrowLevelStart && _currLevel < _deathMatchLevelStart)
        return false;
    for (const auto* missions :
         {&_saveGame.CurveBulletDataChalange, &_saveGame.ShooterDataChalange, &_saveGame.DeathMatchDataChalange})
        if (*missions && !(*missions)->empty() && _currLevel >= (*missions)->front().OpenLevel) return true;
    return false;
}

void GameController::TryShowTutorNewShop() {
    // The tutorial can only show at level 5 for a player whose skins are all still at level 1.
    bool possible = CurrLevel() == 5;
    if (_saveGame.HeroSkinsData)
        for (const HeroSkinData& skin : *_saveGame.HeroSkinsData)
            if (skin.Open && skin.Level > 1) possible = false;
    // Without a footer there is no tutorial to show either; left possible, it would hold the
    // sniper camera still for the whole level.
    if (!EntitiesLocator::Instance()->footerController) {
        _canShowTutorForNewShop = false;
        return WarnAbsent("FooterBtnController");
    }
    FooterBtnController* footer = EntitiesLocator::Instance()->footerController.get();
    // A player who does not qualify has the tutorial object removed from the footer, so it cannot
    // appear later in this scene.
    if (!possible) {
        _canShowTutorForNewShop = false;
        if (footer->TutorShop) engine::Object::Destroy(footer->TutorShop.get());
        return;
    }
    if (!footer->TutorShop) {
        _canShowTutorForNewShop = false;
        return WarnAbsent("FooterBtnController.TutorShop");
    }
    footer->ShowTutorShop();
    NewShopTutorStart = true;
}

void GameController::CheckDevMenuCanOpen() {
    if (!StaticSetting::DevMenuEnable || gameType == GameTypes::SlowBullet) return;
    PrefabWindowsUiConteyner* registry = Registry();
    if (registry == nullptr) return WarnAbsent("PrefabWindowsUiConteyner");
    if (engine::GameObject* console = registry->GetPrefab(PrefabTypeEnym::DEVMENU))
        engine::Object::Instantiate(console, transform());
    // The notice and the aiming tester each have their own switch, and a missing prefab for one
    // does not stop the next. All of them become children of this controller and are destroyed
    // along with it.
    if (StaticSetting::EnabeDevMenuNotification)
        if (engine::GameObject* notify = registry->GetPrefab(PrefabTypeEnym::DEVMENUNOTYFY))
            engine::Object::Instantiate(notify, transform());
    if (StaticSetting::EnabeDevMenuPrical) {
        if (const auto tester = engine::Resources::Load<engine::GameObject>("prebaf/DevSuperPricel"))
            engine::Object::Instantiate(tester.get(), transform());
        else
            engine::Log::Warning("CheckDevMenuCanOpen: no \"prebaf/DevSuperPricel\"");
    }
}
