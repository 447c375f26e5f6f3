#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_CLASS(ShooterUI)

void ShooterUI::Awake() { Instance = this; }
void ShooterUI::Start() { InitHeader(); }
void ShooterUI::InitHeader() {}
void ShooterUI::Fade(float, float, float) {}
void ShooterUI::UpdateMoneyText() {}
void ShooterUI::UpdateMissionsStates(int) {}
void ShooterUI::WinGame() {
    if (winLayer) winLayer->SetActive(true);
}
void ShooterUI::ShowLose() { Invoke("ShowLoseDelay", 1); }
void ShooterUI::ShowLoseDelay() {}
void ShooterUI::SetLastHPLayer(bool state) {
    if (lastHpLayer) lastHpLayer->gameObject()->SetActive(state);
}
void ShooterUI::SetHelperState(bool state) {
    if (helperLayer) helperLayer->SetActive(state);
}
void ShooterUI::Restart() {
    if (loseLayer) loseLayer->gameObject()->SetActive(false);
}
void ShooterUI::DefeatQuit() {}
void ShooterUI::LoadMainGame() {}
void ShooterUI::ShowSettingUI() {}
void ShooterUI::OpenExitWindow() {}
void ShooterUI::CloseExitWindow() {}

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
