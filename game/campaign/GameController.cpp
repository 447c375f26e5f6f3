#include "game/campaign/GameController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/campaign/SaveMirror.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(GameController)

void GameController::Awake() { gameController = this; }

LevelHpSystemEnemy* GameController::LevelHpSystem() {
    return _saveGame.LevelHpSystem ? &*_saveGame.LevelHpSystem : nullptr;
}

void GameController::saveGame() {
    SaveMirror::ToSave(*this, _saveGame);
    if (const engine::Result<void> written = SaveFile::Write(_saveGame); !written)
        engine::Log::Error("saveGame: the save file was not written (" + written.message() +
                           "); the previous file stays, and this level's progress lives only in memory until a "
                           "later save succeeds");
}

void GameController::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), &_saveGame);
}

void GameController::Start() {}
void GameController::Update() {}
void GameController::OnDestroy() {}
void GameController::OnApplicationPause(bool) {}
void GameController::OnApplicationQuit() {}
void GameController::loadGame() {}
void GameController::LoadArcadeSave() {}
void GameController::ReloadSaveGame(const Save&) {}
void GameController::AttamptEnemy() {}
void GameController::SentNextWaveStart() {}
void GameController::ShelterOrPiuPiuAttaking() {}
void GameController::ShelterNextPhase() {}
void GameController::sheadShot(engine::Vector3, bool) {}
void GameController::HeadShotSlowCachePlay() {}
void GameController::CritEffectPlay(engine::Vector3) {}
void GameController::SuperCritEffectPlay(engine::Vector3) {}
void GameController::MoneyEffectKill(engine::Vector3) {}
void GameController::ShowEmodjiAllCivil(int) {}
void GameController::TryDeleteHelper() {}
int GameController::getWorldId() const { return 0; }
bool GameController::LevelEnd() const { return false; }
void GameController::swichHeroAndSkin() {}
void GameController::setCountEnemyInLevel() {}
void GameController::chechWinAndLose() {}
void GameController::enemyIsDead() {}
void GameController::targetIsDead() {}
void GameController::civilIsDead() {}
void GameController::heroDead() {}
void GameController::saveZonaLose() {}
bool GameController::CheckLoseCivilAll() { return false; }
void GameController::slowTime() {}
void GameController::win() {}
void GameController::lose() {}
void GameController::ChechWinSlowBullet() {}
void GameController::WinSlowBulletEnd() {}
void GameController::CheckLoseSlowBullet() {}
void GameController::checkLoseThisLevel() {}
void GameController::deleteLoseThisLevel() {}
void GameController::SetAllCardToWinLevel(std::string_view, std::string_view) {}
void GameController::SetCart(CardsData::CardTypeEnum, int, std::string_view, std::string_view) {}
void GameController::moneySpend(int, std::string_view, std::string_view) {}
void GameController::SpendMoneyGold(int, std::string_view, std::string_view) {}
void GameController::SetCollectebleGold(int) {}
void GameController::SetWeaponBoostUpgrade() {}
void GameController::saveShowAds(bool) {}
void GameController::SetSkinPers(int) {}
void GameController::swichSkinPers(int) {}
void GameController::SetSkinRiffle(int) {}
void GameController::swichSkinRiffle(int) {}
void GameController::OpenFace(int) {}
void GameController::SwichFace(int) {}
void GameController::winBtn() {}
void GameController::rate(int) {}
void GameController::rateClose() {}
void GameController::doNotStartTrue() {}
void GameController::winAndLoadScreen() {}
void GameController::ReturnOnExitSlowBulletMod() {}
void GameController::LoadScreneFade(std::string_view) {}
void GameController::LoadScreneFade(int) {}
void GameController::SetDebugHeroDamage(int, int) {}
void GameController::delevelopWin() {}
void GameController::developNexLevel() {}
void GameController::CheckLevelHpSystem() {}
void GameController::CheckAndSetEnemyNormalLevel() {}
void GameController::RandomizeEnemyHPSystem() {}
void GameController::InitEnemyVisibleManager() {}
void GameController::InitLootSystem() {}
void GameController::DistributionGold() {}
void GameController::DistributionCard() {}
bool GameController::IslastEnemy() const { return false; }
void GameController::SuperPricelLogicCheck() {}
void GameController::CheckSlowCinemaStart(int) {}
int GameController::GetSlowBulletCinemaCountLevelShot() const { return 0; }
void GameController::TurnOnSlowMo() {}
void GameController::SetSlowMoValue(float) {}
void GameController::LoadChalangePopUpData() {}
void GameController::CheckFirstDataCuveBullet() {}
void GameController::CheckFirstDataShooting() {}
void GameController::CheckFirstDataDeathMatch() {}
void GameController::TryToShowDailyReward() {}
void GameController::TryShowPopupBonisLevel() {}
void GameController::TryShowPopapChalange() {}
void GameController::InitFooterBnt() {}
void GameController::TryShowTutorNewShop() {}
void GameController::CheckDevMenuCanOpen() {}
void GameController::PopupClickLater(ChalengeDataDescription::TypeChalange) {}
void GameController::PopupSlowBullerTryNow() {}
void GameController::PopupShooterTryNow() {}
void GameController::PopupDeathMatchTryNow() {}
bool GameController::CanShowChalangeBnt() const { return false; }
bool GameController::CanShowChalangeAttempt() const { return false; }
std::optional<std::vector<LevelList::Contracts>> GameController::LoadContractsFromJson() { return {}; }
void GameController::SendEventLevelStart() {}
void GameController::SendEventLevelStartCurve() {}
void GameController::SendEventLevelFinishCurve(int, std::string_view) {}
void GameController::SendEventLevelFinishRestart() {}
void GameController::PackForAnaliticCurve() {}
void GameController::CheckClosedGameBefore() {}
void GameController::SendSoftCurency(int, std::string_view, std::string_view) {}

namespace {

// Appends a live entry once: actors may register again after a reactivation.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, const engine::Ref<T>& entry) {
    if (entry && std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

}  // namespace

void GameController::Register(const engine::Ref<WaveManager>& manager) { AddOnce(enemiesPacks, manager); }

void GameController::Register(const engine::Ref<Human>& human) {
    if (!human) return;
    if (human->ItIsGoodMan())
        AddOnce(_allFriends, human.As<Human_v2>());
    else
        AddOnce(_allEnemy, human);
}

void GameController::Register(const engine::Ref<CivilHumans>& civilian) { AddOnce(_allCivil, civilian); }

void GameController::Register(const engine::Ref<Shelters>& shelter) {
    if (!shelter) return;
    if (!_allShelters) _allShelters.emplace();
    AddOnce(*_allShelters, shelter);
}

void GameController::stopMusic() {
    if (backGraundMusic && backGraundMusic->isPlaying()) backGraundMusic->Pause();
}

void GameController::playMusic() {
    if (!backGraundMusic) return;
    backGraundMusic->volume = engine::AudioListener::volume();
    if (!backGraundMusic->isPlaying()) backGraundMusic->UnPause();
}

void GameController::setXXMoney(int x) {
    _moneyForLevel *= x;
    _tempMoney *= x;
}

void GameController::setAdsMoney() {
    _money += 300;
    saveGame();
}

void GameController::setBulletComplite() {
    bulletRifl = std::clamp(bulletRifl + 1, 4, StaticSetting::MaxBulletLevel);
    saveGame();
}

void GameController::setReloadAdsComplite() {
    setSkillUpdate("reload", 0);
    saveGame();
}

void GameController::setAimAdsComplite() {
    setSkillUpdate("aim", 0);
    saveGame();
}

void GameController::setSkillUpdate(std::string_view name, float value) {
    if (name == "heal") {
        maxHPHero += static_cast<int>(value);
        heroHealthLevel += 1;
    } else if (name == "damage") {
        engine::io::Prefs::SetInt(std::string(StaticSetting::WEAPON_BOOST_KEY), 100);
        damageHero += static_cast<int>(value);
        heroDamageLevel += 1;
    } else if (name == "reload") {
        const float step = reloadSpeedLevel <= 10 ? 0.096f : 0.064f;
        reloadSpeedLevel += 1;
        reloadSpeed = std::clamp(reloadSpeed + step, 1.0f, 2.6f);
    } else if (name == "aim") {
        const float step = aimSpeedLevel <= 10 ? -1.5f : -0.5f;
        aimSpeedLevel += 1;
        aimSpeed = std::clamp(aimSpeed + step, 10.0f, 30.0f);
    }
}

// The windows and actors these grants reach (the lose window, the hero, the cameras, the bandits,
// the bundle and upgrade windows, the scene reload) come with the level's interface and actors;
// until then the controller's own part runs and the rest is logged.
void GameController::continueWithAds() {
    _continueThisLevel += 1;
    if (engine::GameObject* zone = engine::GameObject::Find("Escape_Zone")) engine::Object::Destroy(zone);
    engine::Log::Info("continueWithAds: revive " + std::to_string(_continueThisLevel));
}

void GameController::skipLevelRewards() { engine::Log::Info("skipLevelRewards"); }

void GameController::setBandleRevart() { engine::Log::Info("setBandleRevart"); }

void GameController::setHealOrDamageAdsComplite() { engine::Log::Info("setHealOrDamageAdsComplite"); }

void GameController::restart(bool, bool showInter, std::string_view placement) {
    engine::Log::Info("restart: interstitial " + std::string(showInter ? "allowed" : "not allowed") + " at " +
                      std::string(placement));
}

void GameController::Bind(engine::ClassInfo<GameController>& c) {
    c.Field("gameType", &GameController::gameType);
    c.Field("phiziks", &GameController::phiziks);
    c.Field("waitToWin", &GameController::waitToWin);
    c.Field("waitToLose", &GameController::waitToLose);
    c.Field("maxHPHero", &GameController::maxHPHero);
    c.Field("damageHero", &GameController::damageHero);
    c.Field("timeToDamage", &GameController::timeToDamage);
    c.Field("maxHPEnemy", &GameController::maxHPEnemy);
    c.Field("damageEnemy", &GameController::damageEnemy);
    c.Field("BossMaxHPEnemy", &GameController::BossMaxHPEnemy);
    c.Field("Is3DWalking", &GameController::Is3DWalking);
    c.Field("_moneyForLevel", &GameController::_moneyForLevel);
    c.Field("enemyMidleDistance", &GameController::enemyMidleDistance);
    c.Field("isEscapeLevel", &GameController::isEscapeLevel);
    c.Field("hero", &GameController::hero);
    c.Field("sheadShotEff", &GameController::sheadShotEff);
    c.Field("CritEffect", &GameController::CritEffect);
    c.Field("SuperCritEffect", &GameController::SuperCritEffect);
    c.Field("TargetForWindows", &GameController::TargetForWindows);
    c.Field("HatConteiner", &GameController::HatConteiner);
    // The loot bursts are bound with the loot system, whose class they name.
    c.Method("AttamptEnemy", &GameController::AttamptEnemy);
    c.Method("SentNextWaveStart", &GameController::SentNextWaveStart);
    c.Method("ShelterOrPiuPiuAttaking", &GameController::ShelterOrPiuPiuAttaking);
    c.Method("ShelterNextPhase", &GameController::ShelterNextPhase);
    c.Method("HeadShotSlowCachePlay", &GameController::HeadShotSlowCachePlay);
    c.Method("TryDeleteHelper", &GameController::TryDeleteHelper);
    c.Method("swichHeroAndSkin", &GameController::swichHeroAndSkin);
    c.Method("enemyIsDead", &GameController::enemyIsDead);
    c.Method("targetIsDead", &GameController::targetIsDead);
    c.Method("civilIsDead", &GameController::civilIsDead);
    c.Method("heroDead", &GameController::heroDead);
    c.Method("saveZonaLose", &GameController::saveZonaLose);
    c.Method("slowTime", &GameController::slowTime);
    c.Method("win", &GameController::win);
    c.Method("lose", &GameController::lose);
    c.Method("ChechWinSlowBullet", &GameController::ChechWinSlowBullet);
    c.Method("WinSlowBulletEnd", &GameController::WinSlowBulletEnd);
    c.Method("CheckLoseSlowBullet", &GameController::CheckLoseSlowBullet);
    c.Method("checkLoseThisLevel", &GameController::checkLoseThisLevel);
    c.Method("setAdsMoney", &GameController::setAdsMoney);
    c.Method("continueWithAds", &GameController::continueWithAds);
    c.Method("skipLevelRewards", &GameController::skipLevelRewards);
    c.Method("setBandleRevart", &GameController::setBandleRevart);
    c.Method("setHealOrDamageAdsComplite", &GameController::setHealOrDamageAdsComplite);
    c.Method("setReloadAdsComplite", &GameController::setReloadAdsComplite);
    c.Method("setAimAdsComplite", &GameController::setAimAdsComplite);
    c.Method("setBulletComplite", &GameController::setBulletComplite);
    c.Method("winBtn", &GameController::winBtn);
    c.Method("rateClose", &GameController::rateClose);
    c.Method("doNotStartTrue", &GameController::doNotStartTrue);
    c.Method("winAndLoadScreen", &GameController::winAndLoadScreen);
    c.Method("ReturnOnExitSlowBulletMod", &GameController::ReturnOnExitSlowBulletMod);
    c.Method("delevelopWin", &GameController::delevelopWin);
    c.Method("developNexLevel", &GameController::developNexLevel);
    c.Method("TurnOnSlowMo", &GameController::TurnOnSlowMo);
    c.Method("PopupSlowBullerTryNow", &GameController::PopupSlowBullerTryNow);
    c.Method("PopupShooterTryNow", &GameController::PopupShooterTryNow);
    c.Method("PopupDeathMatchTryNow", &GameController::PopupDeathMatchTryNow);
    c.Method("SendEventLevelStart", &GameController::SendEventLevelStart);
    c.Method("saveGame", &GameController::saveGame);
    c.Method("loadGame", &GameController::loadGame);
    c.Method("playMusic", &GameController::playMusic);
    c.Method("stopMusic", &GameController::stopMusic);
    c.Method("setXXMoney", &GameController::setXXMoney);
    c.Method("SetCollectebleGold", &GameController::SetCollectebleGold);
    c.Method("saveShowAds", &GameController::saveShowAds);
    c.Method("SetSkinPers", &GameController::SetSkinPers);
    c.Method("swichSkinPers", &GameController::swichSkinPers);
    c.Method("SetSkinRiffle", &GameController::SetSkinRiffle);
    c.Method("swichSkinRiffle", &GameController::swichSkinRiffle);
    c.Method("OpenFace", &GameController::OpenFace);
    c.Method("SwichFace", &GameController::SwichFace);
    c.Method("rate", &GameController::rate);
    c.Method("CheckSlowCinemaStart", &GameController::CheckSlowCinemaStart);
    c.Method("ShowEmodjiAllCivil", &GameController::ShowEmodjiAllCivil);
}
