#include "game/foundation/DevelopConsole.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Image.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/LoadScene.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/setting/StaticSetting.h"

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
    // Past the last level scene the level folds back, as the start-up scene loads it (76: 31).
    LoadLevel(LoadScene::SceneIndexOfLevel(gc->CurrLevel(), StaticSetting::MaxLevel));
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

void DevelopConsole::AdjustEnemyHP() {}
void DevelopConsole::AdjustHeroDamage() {}
void DevelopConsole::LoadLvlSlowBuller() {}
void DevelopConsole::ShowABConfig() {}
void DevelopConsole::CloseABConfigWindow() {}
void DevelopConsole::giveMeMoney() {}
void DevelopConsole::winDev() {}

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
}
