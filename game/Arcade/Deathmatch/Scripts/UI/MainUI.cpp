/*
 * Runs the match clock and switches the layers of the deathmatch screen. StartCount shows the full
 * length and starts the header's count; the callback of that count arms the timer and starts the
 * game, and from then on Update counts down and ends the game at zero. The timer fields carry this
 * state between the two methods. The remaining methods are short entry points that show or hide a
 * layer, set the coin text, or pass a kill on to the feed and the leader list.
 */
#include "game/Arcade/Fighters/ModeSettings.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/AudioManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/GameManager.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/EnemyListUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/LeadBoardUI.h"
#include "game/Arcade/Deathmatch/Scripts/UI/TopVeiwHeader.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::MainUI, "Deathmatch.MainUI")

namespace Deathmatch {

namespace {
// The two overloads exist because some layers are held as objects and others as transforms. A null
// layer is ignored, so callers pass get() unchecked.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void MainUI::Awake() { Instance = this; }

void MainUI::Update() {
    const GameManager* game = GameManager::Instance.get();
    // Both conditions are needed: the timer is armed by the start count, and it holds whenever the
    // game is not in play.
    if (!isTimerOn || game == nullptr || !game->InGame()) return;
    timer -= engine::Time::deltaTime();
    if (timer <= 0) {
        // Clamped before the text is written further down, so the last value shown is 00:00.
        timer = 0;
        if (GameManager* g = GameManager::Instance.get()) g->EndGame();
    }
    const int shown = engine::Mathf::RoundToInt(timer);
    // The text changes only when the rounded second does, so most frames stop here.
    if (shown == oldTimer) return;
    if (engine::Text* text = timerText.get()) text->text = TimerText(timer);
    // Tests for 5 or less, not exactly 5, so a long frame that jumps past 5 still starts the final
    // count. The flag keeps it from starting again on the following seconds.
    if (shown <= 5 && !isEndTimerOn) {
        if (TopVeiwHeader* top = header.get()) top->StartCountDown(nullptr, 1, 0, false);
        isEndTimerOn = true;
    }
    oldTimer = shown;
}

std::string MainUI::TimerText(float seconds) {
    // For example, 125.4 rounds to 125 and gives "02:05"; negative input shows as "00:00". The
    // remainder by 100 keeps the minutes to two digits, so 6000 seconds also reads "00:00".
    const int s = std::max(engine::Mathf::RoundToInt(seconds), 0);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", (s / 60) % 100, s % 60);
    return buffer;
}

void MainUI::StartCount() {
    const GameManager* game = GameManager::Instance.get();
    const float length = game ? game->GameTime() : 60.0f;
    if (engine::Text* text = timerText.get()) text->text = TimerText(length);
    // Matches the text just written, so Update does not write the same second again once the clock
    // starts.
    oldTimer = engine::Mathf::RoundToInt(length);
    TopVeiwHeader* top = header.get();
    // Without a header there is no count, so the timer is not armed and StartGame is not called
    // from here.
    if (top == nullptr) return;
    top->gameObject()->SetActive(true);
    // The callback runs later, when this canvas may be gone, so it holds a Ref and checks it
    // instead of capturing this. The length is captured by value, so the clock starts from the
    // number already on screen.
    engine::Ref<MainUI> self(this);
    top->StartCountDown(
        [self, length] {
            MainUI* ui = self.get();
            if (ui == nullptr) return;
            ui->isTimerOn = true;
            ui->timer = length;
            if (GameManager* g = GameManager::Instance.get()) g->StartGame();
        },
        0.5f, 1, true);
}

void MainUI::ShowEndGame() {
    if (TopVeiwHeader* top = header.get()) top->gameObject()->SetActive(false);
    if (EnemyManager* roster = EnemyManager::Instance.get()) roster->HideHealthBars();
    Show(winLayer.get(), true);
    // The sound is attached to the hero's object, so it needs both the audio manager and a live
    // hero.
    if (AudioManager* sounds = AudioManager::Instance.get())
        if (HeroController* hero = HeroController::instance.get())
            sounds->AddAudioSourceByType(SoundTypesDeathmatch::Win, hero->gameObject(), true, -1);
}

void MainUI::Fade(float fadeValue, float from, float time) {
    fighters::FadeLayer(fadeLayer.get(), fadeValue, from, time);
}

void MainUI::SetLastHPLayer(bool state) { Show(lastHpLayer.get(), state); }
void MainUI::SetHelperState(bool state) { Show(helper.get(), state); }

int MainUI::CoinsPerKill(float multiMoney) {
    const int m = StaticSetting::getMoneyForLevel(100, multiMoney);
    // A level money of 700 gives 5 and so 50 coins per kill. Halves round to even in the default
    // rounding mode: 350 gives 2.5, which becomes 2 and 20 coins. A small amount such as 50 rounds
    // to 0, and the lower bound lifts the result to 10.
    const float r = static_cast<float>(m) * 0.5f / 7.0f / 10.0f;
    return std::max(10, 10 * static_cast<int>(std::nearbyint(r)));
}

void MainUI::UpdateMoneyText() {
    const EnemyManager* roster = EnemyManager::Instance.get();
    LevelManager* level = LevelManager::Instance.get();
    // Counts as 0 kills until the roster has a main player, so the counter then reads "0".
    const int kills = roster && roster->mainPlayer ? roster->mainPlayer->coutnKills : 0;
    const int k = CoinsPerKill(level ? level->GetSaveMainGame().multiMoney : 5);
    if (engine::Text* text = moneyText.get()) text->text = std::to_string(kills * k);
}

void MainUI::UpdateMoneyTextValue(std::string text) {
    // Replaces the text only; the next UpdateMoneyText computes the number afresh and overwrites
    // it.
    if (engine::Text* t = moneyText.get()) t->text = std::move(text);
}

void MainUI::AddEnemyName(std::string enemyName, std::string killedEnemyName, float displayTime) {
    if (::EnemyListUI* feed = enemyListUI.get())
        feed->AddEnemyName(std::move(enemyName), std::move(killedEnemyName), displayTime);
    // The list is sorted by the roster's kill counts, so the kill must be counted before this
    // method is called.
    if (::LeadBoardUI* leaders = leadBoardUI.get()) leaders->UpdateLeadersBoard();
}

void MainUI::OpenExitWindow() {
    Show(exitLayer.get(), true);
    // The match timer advances by deltaTime, so stopping time also holds the clock while the
    // window is open.
    engine::Time::setTimeScale(0);
}

void MainUI::CloseExitWindow() {
    Show(exitLayer.get(), false);
    engine::Time::setTimeScale(1);
}

void MainUI::LoadMainGame() {
    if (LevelManager* level = LevelManager::Instance.get()) level->LoadMainGame(false);
}

void MainUI::ShowSettingUI() { Show(settingWindows.get(), true); }

void MainUI::ShowLose() { Invoke("ShowLoseDelay", 1); }

void MainUI::ShowLoseDelay() { Show(loseLayer.get(), true); }

void MainUI::Bind(engine::ClassInfo<MainUI>& c) {
    c.Field("loseLayer", &MainUI::loseLayer);
    c.Field("winLayer", &MainUI::winLayer);
    c.Field("lastHpLayer", &MainUI::lastHpLayer);
    c.Field("fadeLayer", &MainUI::fadeLayer);
    c.Field("healthBars", &MainUI::healthBars);
    c.Field("header", &MainUI::header);
    c.Field("timerText", &MainUI::timerText);
    c.Field("helper", &MainUI::helper);
    c.Field("settingWindows", &MainUI::settingWindows);
    c.Field("exitLayer", &MainUI::exitLayer);
    c.Field("moneyText", &MainUI::moneyText);
    c.Field("oldTimer", &MainUI::oldTimer);
    c.Field("isTimerOn", &MainUI::isTimerOn);
    c.Field("timer", &MainUI::timer);
    c.Field("isEndTimerOn", &MainUI::isEndTimerOn);
    c.Field("enemyListUI", &MainUI::enemyListUI);
    c.Field("leadBoardUI", &MainUI::leadBoardUI);
    c.Method("OpenExitWindow", &MainUI::OpenExitWindow);
    c.Method("CloseExitWindow", &MainUI::CloseExitWindow);
    c.Method("LoadMainGame", &MainUI::LoadMainGame);
    c.Method("ShowSettingUI", &MainUI::ShowSettingUI);
    c.Method("ShowLose", &MainUI::ShowLose);
    // ShowLose invokes this method by name, so the string here and the one there must stay the
    // same.
    c.Method("ShowLoseDelay", &MainUI::ShowLoseDelay);
}

}  // namespace Deathmatch
