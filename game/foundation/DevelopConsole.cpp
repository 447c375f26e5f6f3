#include "game/foundation/DevelopConsole.h"

#include "engine/content/SceneManager.h"
#include <locale>
#include <sstream>
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/math/DateTime.h"
#include "game/progression/Leaderboard/LeagueController.h"
#include "game/progression/dailyReward/DailyRewardManager.h"
#include "engine/io/Storage.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/math/Mathf.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/BiomSetting.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/HpLevelSystemSetting.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "platform/Services.h"

ENGINE_REGISTER_CLASS(DevelopConsole)

using engine::io::Prefs;

namespace {

constexpr int kGunTestBuildIndex = 76;

GameController* Controller() {
    GameController* gc = GameController::gameController.get();
    if (gc == nullptr) engine::Log::Error("developer console: no level controller in this scene");
    return gc;
}

void LoadLevel(int buildIndex) {
    Prefs::SetString("levelStart", "false");
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    // A developer button: a failed load is logged and the current scene plays on.
    (void)engine::SceneManager::LoadScene(buildIndex);
}

}  // namespace

bool DevelopConsole::DebugAutoWin() { return StaticSetting::DevMenuEnable && Prefs::GetInt(AUTOWIN_KEY, 0) > 0; }

float DevelopConsole::DitheringTime(float own) {
    return StaticSetting::DevMenuEnable ? Prefs::GetFloat(DITHERING_KEY, own) : own;
}

int DevelopConsole::TypeAnimFillBox() { return StaticSetting::DevMenuEnable ? Prefs::GetInt(FILL_BOX_KEY, 0) : 0; }

void DevelopConsole::Start() {
    levelOptions.clear();
    for (int level = 1; level <= StaticSetting::MaxLevel; ++level)
        levelOptions.push_back("Level_" + std::to_string(level));
    if (const GameController* gc = GameController::gameController.get()) offAdsToggle = gc->adsOff;
    // The curve-bullet scenes the game knows, unless the template lists its own.
    if (slowLevelOptions.empty())
        if (const SlowBulletLevelSetting* slow = SlowBulletLevelSetting::Instance.get())
            slowLevelOptions = slow->AllLevel;
    fpsShown = StaticSetting::DevMenuEnable && StaticSetting::EnabeFPS;
    SetAutoWin();
    UpdateTextDitheringUI();
    backTimeSlider = StaticSetting::WaitToBack;
    backTimeText = engine::FormatNumber(backTimeSlider, "0.00");
}

void DevelopConsole::openDevCons() {
    windowsOpen = true;
    if (windows) windows->SetActive(true);
}

void DevelopConsole::closeDevCons() {
    windowsOpen = false;
    if (windows) windows->SetActive(false);
}

void DevelopConsole::AutoWin() {
    Prefs::SetInt(AUTOWIN_KEY, autowin ? 1 : -1);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
}

void DevelopConsole::SetAutoWin() { autowin = Prefs::GetInt(AUTOWIN_KEY, 0) > 0; }

void DevelopConsole::DitheringUIMinus() {
    const float time = Prefs::GetFloat(DITHERING_KEY, 0);
    if (time > 0.1f) Prefs::SetFloat(DITHERING_KEY, time - 0.01f);
    UpdateTextDitheringUI();
}

void DevelopConsole::DitheringUIPlus() {
    Prefs::SetFloat(DITHERING_KEY, Prefs::GetFloat(DITHERING_KEY, 0) + 0.01f);
    UpdateTextDitheringUI();
}

void DevelopConsole::UpdateTextDitheringUI() {
    if (Prefs::GetFloat(DITHERING_KEY, 0) == 0) Prefs::SetFloat(DITHERING_KEY, 0.25f);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    ditheringText = engine::FormatNumber(Prefs::GetFloat(DITHERING_KEY, 0), "0.00");
}

void DevelopConsole::changeBackTime() {
    StaticSetting::WaitToBack = backTimeSlider;
    backTimeText = engine::FormatNumber(backTimeSlider, "0.00");
}

void DevelopConsole::changeSensa() {
    cameraSpeed = sensaSlider / 10;
    sensaText = engine::FormatNumber(cameraSpeed, "0.00");
    if (CameraControll* rig = EntitiesLocator::Instance()->cameraControll.get()) rig->cameraSpeed = cameraSpeed;
}

void DevelopConsole::offJoystik() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (canvas == nullptr) return;
    for (const char* path : {"HELPER/Cross", "HELPER/Hand"})
        if (engine::Transform* hint = canvas->transform()->Find(path))
            if (auto* image = hint->gameObject()->GetComponent<engine::Image>()) image->setEnabled(!offJostik);
}

void DevelopConsole::adsOff() {
    if (MaxAds* ads = EntitiesLocator::Instance()->maxAds.get()) ads->setOff(offAdsToggle);
}

void DevelopConsole::ShowDebugger() { platform::Services::ads().ShowMediationDebugger(); }

void DevelopConsole::ShowMediDebugger() { ShowDebugger(); }

void DevelopConsole::loadLevelDropDown() {
    GameController* gc = Controller();
    if (gc == nullptr) return;
    gc->CurrLevel() = dropdownLevel + 1;
    gc->MultiMoney() = static_cast<float>(dropdownLevel) + 5.5f;
    gc->saveGame();
    LoadLevel(dropdownLevel + 1);
}

void DevelopConsole::nextLevel() {
    GameController* gc = Controller();
    if (gc == nullptr) return;
    gc->CurrLevel() += 1;
    gc->MultiMoney() += 0.5f;
    gc->saveGame();
    gc->winAndLoadScreen();
}

void DevelopConsole::ResetGame() {
    // "levelStart" first, so deleting every preference leaves none behind.
    Prefs::SetString("levelStart", "false");
    // Best effort: storage logs a failure, and the reset goes on with the preferences either way.
    (void)engine::io::Storage::Delete(StaticSetting::GameFileName);
    Prefs::DeleteAll();
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    (void)engine::SceneManager::LoadScene(0);  // a failure is logged; the reset data stays either way
}

void DevelopConsole::LoadGunLevel() { LoadLevel(kGunTestBuildIndex); }

void DevelopConsole::SetTypeAnimFilBox(int val) {
    Prefs::SetInt(FILL_BOX_KEY, val);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
}

namespace {

void ReloadScene() {
    Prefs::SetString("levelStart", "false");
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
    (void)engine::SceneManager::ReloadActiveScene();  // a failure is logged; the level plays on
}

std::string ValueText(const ABConfigValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const std::string* t = std::get_if<std::string>(&value)) return *t;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::get<float>(value);
    return text.str();
}

}  // namespace

void DevelopConsole::AdjustEnemyHP() {
    GameController* gc = Controller();
    const HpLevelSystemSetting* settings = HpLevelSystemSetting::Instance.get();
    if (gc == nullptr || settings == nullptr) return;
    // As if every level before the current one had been won with growth.
    LevelHpSystemEnemy record;
    record.InitSystem(settings->AllSettingSystem);
    if (record.AllTypes)
        for (int level = 1; level < gc->CurrLevel(); ++level)
            for (EnemyDataLevelHpSystem& kind : *record.AllTypes) kind.CurrLevel += kind.GlobalCoeficent;
    gc->GetSave().LevelHpSystem = std::move(record);
    gc->saveGame();
    ReloadScene();
}

void DevelopConsole::AdjustHeroDamage() {
    GameController* gc = Controller();
    const BiomSetting* bioms = BiomSetting::Instanse.get();
    if (gc == nullptr || bioms == nullptr) return;
    int upgrades = 0;
    for (int level = 1; level < gc->CurrLevel(); ++level)
        if (bioms->NeedToShotUpgradeWindows(level)) ++upgrades;
    gc->SetDebugHeroDamage(80 + 15 * upgrades, 1 + upgrades);
    ReloadScene();
}

void DevelopConsole::LoadLvlSlowBuller() {
    GameController* gc = Controller();
    if (gc == nullptr) return;
    Save& save = gc->GetSave();
    if (!save.CurveBulletDataChalange) save.CurveBulletDataChalange.emplace();
    if (save.CurveBulletDataChalange->empty()) {
        const int n = save.CurrentSlowBulletLevel;
        for (int level = n; level < n + 3; ++level)
            save.CurveBulletDataChalange->emplace_back(level, 0, ChalengeDataDescription::TypeChalange::Curve_bullet,
                                                       StaticSetting::GetSlowBulletLevelName(level - 1));
        save.CurrentSlowBulletLevel = 4;
    }
    gc->saveGame();
    if (dropdownSlowLevel < 0 || static_cast<std::size_t>(dropdownSlowLevel) >= slowLevelOptions.size()) {
        engine::Log::Error("developer console: no curve-bullet scene selected in \"DropdownSlowLevel\"");
        return;
    }
    Prefs::SetString("levelStart", "false");
    (void)engine::SceneManager::LoadScene(slowLevelOptions[static_cast<std::size_t>(dropdownSlowLevel)]);
}

void DevelopConsole::ShowABConfig() {
    abConfigShown = true;
    const ABConfig* config = ABConfig::Instance.get();
    std::string text = "LoadingResult: ";
    if (config != nullptr && config->LoadingResult)
        text += *config->LoadingResult == ABConfig::LoadingResultType::FetchedAndActivated ? "FetchedAndActivated"
                                                                                           : "DefaultsSet";
    text += "\n";
    for (ABConfigKeys key : AllABConfigKeys) {
        const ABConfigValue fallback = ABConfigDefaults::DefaultOf(key);
        ABConfigValue current = fallback;
        if (std::holds_alternative<int>(fallback))
            current = ABConfig::IntOrDefault(key);
        else if (std::holds_alternative<float>(fallback))
            current = ABConfig::FloatOrDefault(key);
        else if (std::holds_alternative<bool>(fallback))
            current = ABConfig::BoolOrDefault(key);
        else if (ABConfig::Instance)
            current = ABConfig::Instance->GetString(key);
        text += std::string(ToString(key)) + " = " + ValueText(current) + " (default:" + ValueText(fallback) + ")\n";
    }
    abConfigText = text;
    if (windows)
        if (engine::Transform* window = windows->transform()->Find("AB Config Text window"))
            window->gameObject()->SetActive(true);
}

void DevelopConsole::CloseABConfigWindow() {
    abConfigShown = false;
    if (windows)
        if (engine::Transform* window = windows->transform()->Find("AB Config Text window"))
            window->gameObject()->SetActive(false);
}

void DevelopConsole::giveMeMoney() {
    GameController* gc = Controller();
    if (gc == nullptr) return;
    gc->MoneyGold() = engine::Mathf::AddSaturating(gc->MoneyGold(), 10);
    gc->moneySpend(-10000, "buy", "dev_console");
    for (auto colour : {CardsData::CardTypeEnum::blue, CardsData::CardTypeEnum::yellow, CardsData::CardTypeEnum::pink})
        gc->SetCart(colour, 100, "buy", "dev_console");
}

void DevelopConsole::winDev() {
    closeDevCons();
    if (GameController* gc = Controller()) gc->delevelopWin();
}

void DevelopConsole::LeaderboardTime() {
    if (LeagueController* league = LeagueController::Instance()) league->SetDebugSeasonEndTime();
    closeDevCons();
}

void DevelopConsole::LeaderboardAddScore() {
    if (LeagueController* league = LeagueController::Instance()) league->UpdatePlayersScores(50000, -1);
    closeDevCons();
}

void DevelopConsole::SetDebugDailyRewardLast() {
    if (GameController* gc = Controller()) {
        Save& save = gc->GetSave();
        if (save.DailyRewardsDate && save.DailyRewardsDate->Days) {
            auto& days = *save.DailyRewardsDate->Days;
            for (std::size_t i = 0; i + 1 < days.size(); ++i) days[i].IsClaimed = true;
            gc->saveGame();
        }
    }
    SetDebugDailyReward();
}

void DevelopConsole::SetDebugDailyReward() {
    // Stored in the one form the service reads back.
    Prefs::SetString(StaticSetting::LAST_CLAIM_DATE_KEY, engine::DateTime::Today().AddDays(-1).ToString("o"));
    (void)Prefs::Save();  // best effort: storage logs a failure
    if (DailyRewardManager* daily = DailyRewardManager::Instance()) daily->DebugNext();
    (void)engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex());
}

DevMenuModel::Panel DevelopConsole::Panel() {
    using M = DevMenuModel;
    engine::Ref<DevelopConsole> self(this);
    // Every control acts through the live console; once it is gone they do nothing.
    auto act = [self](void (DevelopConsole::*op)()) {
        return [self, op] {
            if (self) (self.get()->*op)();
        };
    };
    M::Panel p{"Developer console", {}};
    p.controls.push_back(M::Toggle(
        "autowin", [self] { return self && self->autowin; },
        [self](bool on) {
            if (self) {
                self->autowin = on;
                self->AutoWin();
            }
        }));
    p.controls.push_back(M::Label("TimeTest/val", [self] { return self ? self->ditheringText : std::string(); }));
    p.controls.push_back(M::Button("DitheringUIMinus", act(&DevelopConsole::DitheringUIMinus)));
    p.controls.push_back(M::Button("DitheringUIPlus", act(&DevelopConsole::DitheringUIPlus)));
    p.controls.push_back(M::Slider(
        "Scrollbar", 0, 1, [self] { return self ? self->backTimeSlider : 0.0f; },
        [self](float v) {
            if (self) {
                self->backTimeSlider = v;
                self->changeBackTime();
            }
        }));
    p.controls.push_back(M::Slider(
        "sensa", 1, 100, [self] { return self ? self->sensaSlider : 0.0f; },
        [self](float v) {
            if (self) {
                self->sensaSlider = v;
                self->changeSensa();
            }
        }));
    p.controls.push_back(M::Toggle(
        "offJostik", [self] { return self && self->offJostik; },
        [self](bool on) {
            if (self) {
                self->offJostik = on;
                self->offJoystik();
            }
        }));
    p.controls.push_back(M::Toggle(
        "offAds", [self] { return self && self->offAdsToggle; },
        [self](bool on) {
            if (self) {
                self->offAdsToggle = on;
                self->adsOff();
            }
        }));
    p.controls.push_back(M::Button("ShowDebugger", act(&DevelopConsole::ShowDebugger)));
    p.controls.push_back(M::Button("ShowMediDebugger", act(&DevelopConsole::ShowMediDebugger)));
    p.controls.push_back(M::Dropdown(
        "DropdownLevel", levelOptions, [self] { return self ? self->dropdownLevel : 0; },
        [self](int i) {
            if (self) self->dropdownLevel = i;
        }));
    p.controls.push_back(M::Button("loadLevelDropDown", act(&DevelopConsole::loadLevelDropDown)));
    p.controls.push_back(M::Button("nextLevel", act(&DevelopConsole::nextLevel)));
    p.controls.push_back(M::Button("LoadGunLevel", act(&DevelopConsole::LoadGunLevel)));
    p.controls.push_back(M::Dropdown(
        "typeAnimFillBox", {"own", "hide", "fire", "last chance"}, [] { return Prefs::GetInt(FILL_BOX_KEY, 0); },
        [self](int i) {
            if (self) self->SetTypeAnimFilBox(i);
        }));
    p.controls.push_back(M::Button("AdjustEnemyHP", act(&DevelopConsole::AdjustEnemyHP)));
    p.controls.push_back(M::Button("AdjustHeroDamage", act(&DevelopConsole::AdjustHeroDamage)));
    p.controls.push_back(M::Dropdown(
        "DropdownSlowLevel", slowLevelOptions, [self] { return self ? self->dropdownSlowLevel : 0; },
        [self](int i) {
            if (self) self->dropdownSlowLevel = i;
        }));
    p.controls.push_back(M::Button("LoadLvlSlowBuller", act(&DevelopConsole::LoadLvlSlowBuller)));
    p.controls.push_back(M::Button("giveMeMoney", act(&DevelopConsole::giveMeMoney)));
    p.controls.push_back(M::Button("winDev", act(&DevelopConsole::winDev)));
    p.controls.push_back(M::Button("ShowABConfig", act(&DevelopConsole::ShowABConfig)));
    p.controls.push_back(
        M::Label("AB Config Text window/text", [self] { return self ? self->abConfigText : std::string(); }));
    p.controls.push_back(M::Button("CloseABConfigWindow", act(&DevelopConsole::CloseABConfigWindow)));
    p.controls.push_back(M::Button("ResetGame", act(&DevelopConsole::ResetGame)));
    return p;
}

void DevelopConsole::Bind(engine::ClassInfo<DevelopConsole>& c) {
    c.Field("windows", &DevelopConsole::windows);
    c.Method("openDevCons", &DevelopConsole::openDevCons);
    c.Method("closeDevCons", &DevelopConsole::closeDevCons);
    c.Method("AutoWin", &DevelopConsole::AutoWin);
    c.Method("SetAutoWin", &DevelopConsole::SetAutoWin);
    c.Method("DitheringUIMinus", &DevelopConsole::DitheringUIMinus);
    c.Method("DitheringUIPlus", &DevelopConsole::DitheringUIPlus);
    c.Method("UpdateTextDitheringUI", &DevelopConsole::UpdateTextDitheringUI);
    c.Method("changeBackTime", &DevelopConsole::changeBackTime);
    c.Method("changeSensa", &DevelopConsole::changeSensa);
    c.Method("offJoystik", &DevelopConsole::offJoystik);
    c.Method("adsOff", &DevelopConsole::adsOff);
    c.Method("ShowDebugger", &DevelopConsole::ShowDebugger);
    c.Method("ShowMediDebugger", &DevelopConsole::ShowMediDebugger);
    c.Method("loadLevelDropDown", &DevelopConsole::loadLevelDropDown);
    c.Method("nextLevel", &DevelopConsole::nextLevel);
    c.Method("ResetGame", &DevelopConsole::ResetGame);
    c.Method("LoadGunLevel", &DevelopConsole::LoadGunLevel);
    c.Method("SetTypeAnimFilBox", &DevelopConsole::SetTypeAnimFilBox);
    c.Method("AdjustEnemyHP", &DevelopConsole::AdjustEnemyHP);
    c.Method("AdjustHeroDamage", &DevelopConsole::AdjustHeroDamage);
    c.Method("LoadLvlSlowBuller", &DevelopConsole::LoadLvlSlowBuller);
    c.Method("ShowABConfig", &DevelopConsole::ShowABConfig);
    c.Method("CloseABConfigWindow", &DevelopConsole::CloseABConfigWindow);
    c.Method("giveMeMoney", &DevelopConsole::giveMeMoney);
    c.Method("winDev", &DevelopConsole::winDev);
    c.Method("LeaderboardTime", &DevelopConsole::LeaderboardTime);
    c.Method("LeaderboardAddScore", &DevelopConsole::LeaderboardAddScore);
    c.Method("SetDebugDailyRewardLast", &DevelopConsole::SetDebugDailyRewardLast);
    c.Method("SetDebugDailyReward", &DevelopConsole::SetDebugDailyReward);
}
