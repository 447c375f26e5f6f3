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
}
