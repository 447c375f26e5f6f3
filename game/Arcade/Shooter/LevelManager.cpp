#include "game/Arcade/Shooter/LevelManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/Arcade/Shooter/LevelList.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(LevelManager)

struct LevelManager::InterstitialShow {};

void LevelManager::Awake() { Instance = this; }
void LevelManager::Start() {}
void LevelManager::Update() {}
void LevelManager::OnApplicationPause(bool) {}
void LevelManager::OnApplicationQuit() {}
void LevelManager::LoadData() {}
void LevelManager::SaveData() {}
engine::Routine LevelManager::LoadLevel(bool) { co_return; }
engine::Routine LevelManager::LevelStartCor() { co_return; }
engine::Routine LevelManager::LoadNext() { co_return; }
engine::Routine LevelManager::RestartContract() { co_return; }
void LevelManager::RestartConrtNoCorut() { StartCoroutine(RestartContract()); }
void LevelManager::LoadMainGame(bool, std::string) {}
void LevelManager::LoadMainGameAfrerAds() {}
bool LevelManager::IsInterstitialReady() { return false; }
void LevelManager::ShowInterstitialEndGame(std::string) {}
void LevelManager::ShowInterstitialBetweenSmallLevel() {}
int LevelManager::GetShooterBuildIndexToLoad() const {
    return saveMainGame.currentContract + StaticSetting::SkarrowBuildIndexStart;
}
int LevelManager::GetCurrentContractLevelsNumber() const { return 0; }
void LevelManager::AddMoney() { moneyLoot += 10; }

void LevelManager::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), nullptr);
}

void LevelManager::SendEventLevelStartShooter() {}
void LevelManager::SendEventLevelFinishShooter(std::string) {}
void LevelManager::PackForAnalitic() {}
std::string LevelManager::CutPath(std::string path) { return path; }
std::string LevelManager::CutPathForAnalytics(std::string path) { return path; }
int LevelManager::CampaignBuildIndex(int currLevel) { return currLevel; }
int LevelManager::ProgressPercent() const { return 0; }
void LevelManager::ShowInterstitial(std::shared_ptr<InterstitialShow>) {}
void LevelManager::StoreCloseReport() {}
EventParameters LevelManager::LevelParameters() const { return {}; }
std::string LevelManager::RoomPath() const { return {}; }

void LevelManager::Bind(engine::ClassInfo<LevelManager>& c) {
    c.Field("navBakeFolders", &LevelManager::navBakeFolders);
    c.Field("level", &LevelManager::level);
    c.Field("enterGates", &LevelManager::enterGates);
    c.Field("moneyLoot", &LevelManager::moneyLoot);
    c.Field("currentLevel", &LevelManager::currentLevel);
    c.Field("gameTimer", &LevelManager::gameTimer);
    c.Field("doNotLoad", &LevelManager::doNotLoad);
    c.Field("isInterShowing", &LevelManager::isInterShowing);
    c.Field("backMusic", &LevelManager::backMusic);
    c.Field("_skarrow_frequency", &LevelManager::_skarrow_frequency);
    c.Method("RestartConrtNoCorut", &LevelManager::RestartConrtNoCorut);
    c.Method("LoadMainGameAfrerAds", &LevelManager::LoadMainGameAfrerAds);
    c.Method("ShowInterstitialBetweenSmallLevel", &LevelManager::ShowInterstitialBetweenSmallLevel);
    c.Method("ShowInterstitialEndGame", &LevelManager::ShowInterstitialEndGame);
    c.Method("AddMoney", &LevelManager::AddMoney);
    c.Method("SendEventLevelStartShooter", &LevelManager::SendEventLevelStartShooter);
    c.Method("SendEventLevelFinishShooter", &LevelManager::SendEventLevelFinishShooter);
    c.Method("PackForAnalitic", &LevelManager::PackForAnalitic);
    c.Method("SaveData", &LevelManager::SaveData);
}
