#include "game/campaign/GameController.h"

#include <utility>

#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(GameController)

void GameController::Awake() { gameController = this; }

LevelHpSystemEnemy* GameController::LevelHpSystem() {
    return _saveGame.LevelHpSystem ? &*_saveGame.LevelHpSystem : nullptr;
}

void GameController::saveGame() {
    Save& s = _saveGame;
    s.money = _money;
    s.moneyGold = _moneyGold;
    s.currLevel = _currLevel;
    s.musucEnable = _musicEnable;
    s.vibroEnable = _vibroEnable;
    s.timeToDamageHeroHelp = _timeToDamageHeroHelp;
    s.timeToCloseStar = timeToCloseStar;
    s.timeToShowPopUp = timeToShowPopUp;
    s.closeStar = closeStar;
    s.doNotShowStar = doNotShowStar;
    s.setGDPR = setGDPR;
    s.adsOff = adsOff;
    s.bulletRifl = bulletRifl;
    s.queueBandle = queueBandle;
    s.isHealUpdateBundle = isHealUpdateBundle;
    s.isReloadUpdateBundle = isReloadUpdateBundle;
    s.isHealUpdateInUpdateWindows = isHealUpdateInUpdateWindows;
    s.openSkinPers = openSkinPers;
    s.openSkinRiffle = openSkinRiffle;
    s.openSkinPersThreeSlot = openSkinPersThreeSlot;
    s.openSkinRiffleThreeSlot = openSkinRiffleThreeSlot;
    s.openSkinFace = openSkinFace;
    s.currSkinPers = currSkinPers;
    s.currSkinRiffle = currSkinRiffle;
    s.currFace = currFace;
    s.heroHealth = maxHPHero;
    s.heroDamage = damageHero;
    s.heroHealthLevel = heroHealthLevel;
    s.heroDamageLevel = heroDamageLevel;
    s.aimSpeed = aimSpeed;
    s.reloadSpeed = reloadSpeed;
    s.aimSpeedLevel = aimSpeedLevel;
    s.reloadSpeedLevel = reloadSpeedLevel;
    s.damageLevelExp = damageLevelExp;
    s.damageLevelExpMax = damageLevelExpMax;
    s.damageLevelExpInner = damageLevelExpInner;
    s.healLevelExp = healLevelExp;
    s.healLevelExpMax = healLevelExpMax;
    s.healLevelExpInner = healLevelExpInner;
    s.reloadSpeedLevelExp = reloadSpeedLevelExp;
    s.reloadSpeedLevelExpMax = reloadSpeedLevelExpMax;
    s.reloadSpeedLevelExpInner = reloadSpeedLevelExpInner;
    s.aimSpeedLevelExp = aimSpeedLevelExp;
    s.aimSpeedLevelExpMax = aimSpeedLevelExpMax;
    s.aimSpeedLevelExpInner = aimSpeedLevelExpInner;
    s.multiMoney = multiMoney;
    s.currCostUpdata = CurrCostUpdate;
    s.lastCostUpdata = LastCostUpdate;
    s.levelCountForAds = levelCountForAds;
    s.showAdsXX = showAdsXX;
    s.canShowRateIs = canShowRateIs;
    s.winLevelForQuest = winLevelForQuest;
    SaveFile::Write(s);
}

void GameController::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), nullptr);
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
