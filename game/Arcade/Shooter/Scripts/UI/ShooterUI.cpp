/*
 * Shows and hides the layers of the arena canvas and keeps its header and counters up to date on
 * request. Start builds the row of room markers once, and UpdateMissionsStates later swaps their
 * sprites using the two looks taken from that row. The pause windows stop game time when they
 * open. Most layer references are checked before use, so a canvas without one of them simply skips
 * that step.
 */
#include "game/Arcade/Fighters/ModeSettings.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Shooter/LevelManager.h"

ENGINE_REGISTER_CLASS(ShooterUI)

namespace {
engine::Image* ImageOf(engine::Transform* t) { return t ? t->GetComponent<engine::Image>() : nullptr; }
}  // namespace

void ShooterUI::Awake() { Instance = this; }

void ShooterUI::Start() { InitHeader(); }

void ShooterUI::InitHeader() {
    engine::GameObject* header = headerLayer.get();
    // The strip is child 1, so a header with fewer than two children has none; the strip in turn
    // needs its first two markers as samples of the two looks.
    if (header == nullptr || header->transform()->childCount() < 2) return;
    engine::Transform* strip = header->transform()->GetChild(1);
    if (strip->childCount() < 2) return;
    engine::Image* passed = ImageOf(strip->GetChild(0));
    engine::Image* notPassed = ImageOf(strip->GetChild(1));
    // The looks are read from the scene's own markers before UpdateMissionsStates can overwrite
    // their sprites.
    if (passed) missionPassed = passed->sprite;
    if (notPassed) missionNotPassed = notPassed->sprite;
    missionPrefab = strip->GetChild(0)->gameObject();
    const LevelManager* manager = LevelManager::Instance.get();
    // The two scene markers count as rooms 0 and 1, and copies make up the rest: with n 5 the loop
    // runs for 2, 3 and 4 and adds three. Without a manager n is 2 and no copy is made.
    const int n = manager ? manager->GetCurrentContractLevelsNumber() : 2;
    missionImages.clear();
    missionImages.emplace_back(passed);
    missionImages.emplace_back(notPassed);
    for (int i = 2; i < n; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(missionPrefab.get(), strip);
        missionImages.emplace_back(copy->GetComponent<engine::Image>());
    }
    // The stored contract number starts at 0 and the label at 1, so 4 reads "MISSION 5"; without a
    // manager it reads "MISSION 1".
    if (engine::Text* label = missionText.get())
        label->text = "MISSION " + std::to_string((manager ? manager->saveMainGame.currentContractGlobal : 0) + 1);
}

void ShooterUI::Fade(float fadeValue, float from, float time) {
    fighters::FadeLayer(fadeLayer.get(), fadeValue, from, time);
}

void ShooterUI::UpdateMoneyText() {
    const LevelManager* manager = LevelManager::Instance.get();
    // Shows the loot of this run, not the saved money; WinUI later puts the saved total into the
    // same label.
    if (engine::Text* text = moneyCount.get(); text && manager) text->text = std::to_string(manager->MoneyLoot());
}

void ShooterUI::UpdateMissionsStates(int currentLevel) {
    // currentLevel counts the finished rooms: with 2, markers 0 and 1 get the passed look and
    // marker 2 onwards the other. A value of 0 resets the whole strip.
    for (std::size_t i = 0; i < missionImages.size(); ++i)
        if (engine::Image* image = missionImages[i].get())
            image->sprite = static_cast<int>(i) < currentLevel ? missionPassed : missionNotPassed;
}

void ShooterUI::WinGame() {
    if (winLayer) winLayer->SetActive(true);
}

// The delayed call finds its method by name, so this string has to stay equal to the one
// registered in Bind.
void ShooterUI::ShowLose() { Invoke("ShowLoseDelay", 1); }

void ShooterUI::ShowLoseDelay() {
    engine::Transform* lose = loseLayer.get();
    if (lose == nullptr) return;
    lose->gameObject()->SetActive(true);
    if (auto* group = lose->GetComponent<engine::CanvasGroup>()) {
        // Alpha starts at 0 so that the window fades in over a quarter of a second. Without a
        // canvas group it just appears.
        group->alpha = 0;
        engine::Tweens::Fade(group, 1, 0.25f);
    }
}

void ShooterUI::SetLastHPLayer(bool state) {
    if (lastHpLayer) lastHpLayer->gameObject()->SetActive(state);
}

void ShooterUI::SetHelperState(bool state) {
    if (helperLayer) helperLayer->SetActive(state);
}

void ShooterUI::Restart() {
    if (loseLayer) loseLayer->gameObject()->SetActive(false);
}

// The lose window is hidden first, and that happens even when there is no manager to load the
// campaign.
void ShooterUI::DefeatQuit() {
    Restart();
    if (LevelManager* manager = LevelManager::Instance.get()) manager->LoadMainGame(true, "DefeatQuit");
}

void ShooterUI::LoadMainGame() {
    LevelManager* manager = LevelManager::Instance.get();
    if (manager == nullptr) return;
    // The finish event is sent before the load, while the level it reports on is still the current
    // one.
    manager->SendEventLevelFinishShooter("leave");
    manager->LoadMainGame(true, "leave");
}

void ShooterUI::ShowSettingUI() {
    if (settingWindows) settingWindows->SetActive(true);
    // Nothing in this class sets the time scale back for the settings window; OptionsUI::OnDisable
    // does that when the window closes.
    engine::Time::setTimeScale(0);
}

void ShooterUI::OpenExitWindow() {
    if (exitLayer) exitLayer->gameObject()->SetActive(true);
    // Here the matching resume is in CloseExitWindow, which the back key also reaches through
    // ExitWindowsUi.
    engine::Time::setTimeScale(0);
}

void ShooterUI::CloseExitWindow() {
    if (exitLayer) exitLayer->gameObject()->SetActive(false);
    engine::Time::setTimeScale(1);
}

// The names are the contract with whatever refers to these members by string, such as the delayed
// ShowLoseDelay, so renaming one here breaks that link.
void ShooterUI::Bind(engine::ClassInfo<ShooterUI>& c) {
    c.Field("loseLayer", &ShooterUI::loseLayer);
    c.Field("lastHpLayer", &ShooterUI::lastHpLayer);
    c.Field("exitLayer", &ShooterUI::exitLayer);
    c.Field("fadeLayer", &ShooterUI::fadeLayer);
    c.Field("helperLayer", &ShooterUI::helperLayer);
    c.Field("winLayer", &ShooterUI::winLayer);
    c.Field("headerLayer", &ShooterUI::headerLayer);
    c.Field("settingWindows", &ShooterUI::settingWindows);
    c.Field("moneyCount", &ShooterUI::moneyCount);
    c.Field("missionText", &ShooterUI::missionText);
    c.Field("missionPassed", &ShooterUI::missionPassed);
    c.Field("missionNotPassed", &ShooterUI::missionNotPassed);
    c.Field("missionPrefab", &ShooterUI::missionPrefab);
    c.Method("UpdateMoneyText", &ShooterUI::UpdateMoneyText);
    c.Method("UpdateMissionsStates", &ShooterUI::UpdateMissionsStates);
    c.Method("WinGame", &ShooterUI::WinGame);
    c.Method("ShowLose", &ShooterUI::ShowLose);
    c.Method("ShowLoseDelay", &ShooterUI::ShowLoseDelay);
    c.Method("SetLastHPLayer", &ShooterUI::SetLastHPLayer);
    c.Method("SetHelperState", &ShooterUI::SetHelperState);
    c.Method("Restart", &ShooterUI::Restart);
    c.Method("DefeatQuit", &ShooterUI::DefeatQuit);
    c.Method("LoadMainGame", &ShooterUI::LoadMainGame);
    c.Method("ShowSettingUI", &ShooterUI::ShowSettingUI);
    c.Method("OpenExitWindow", &ShooterUI::OpenExitWindow);
    c.Method("CloseExitWindow", &ShooterUI::CloseExitWindow);
}
