// Rewards, grants, spends, upgrades, skins, the revive, the skip, the next level and the fades.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/math/DateTime.h"
#include "engine/math/Mathf.h"
#include "game/UI/FadeLoadScreen.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "platform/Services.h"

namespace {
/// Calls `method` on the upgrade window of the level canvas (by name: the window is optional
/// content); false when no component there answered.
bool CallUpgradeWindow(const engine::Ref<MainUI>& ui, std::string_view method) {
    const MainUI* canvas = ui.get();
    if (canvas == nullptr || !canvas->updateWindows) return false;
    bool answered = false;
    // The call stands left of the || on purpose. With the operands swapped, short-circuiting would
    // skip the remaining components once one had answered.
    for (engine::Component* c : canvas->updateWindows->GetComponents<engine::Component>())
        answered = c->CallMethod(method) || answered;
    return answered;
}
}  // namespace

using engine::io::Prefs;

// ----- the win window's reward -----

void GameController::setXXMoney(int x) {
    // Both sums are multiplied with saturation, so a large reward stops at the int limit instead
    // of wrapping to a negative amount. For example, 1,000,000,000 times 3 does not fit into an
    // int.
    _moneyForLevel = engine::Mathf::MulSaturating(_moneyForLevel, x);
    _tempMoney = engine::Mathf::MulSaturating(_tempMoney, x);
    if (_mainUI) _mainUI->claimOnX3Ads(_moneyForLevel, _tempMoney);
}

void GameController::SetAllCardToWinLevel(std::string_view category, std::string_view itemId) {
    // The win level's own card colour and count decide the grant. The two text arguments are
    // passed on, but SetCart leaves them unnamed and does not use them.
    SetCart(_cardToRewardLevelType, _cardToRewardLevelCount, category, itemId);
}

void GameController::SetCart(CardsData::CardTypeEnum colour, int count, std::string_view, std::string_view) {
    // The card record is optional in the save, so it is created on first use. No save follows
    // here, so the cards stay in memory until the next saveGame().
    if (!_saveGame.Cards) _saveGame.Cards.emplace();
    _saveGame.Cards->SetCart(colour, count);
}

void GameController::SetCollectebleGold(int value) {
    _collectebleGold = engine::Mathf::AddSaturating(_collectebleGold, value);
}

// ----- spends -----

void GameController::moneySpend(int amount, std::string_view category, std::string_view itemId) {
    // Callers check the price first; a spend that would still leave the balance below zero is a
    // fault of the caller and changes nothing.
    if (static_cast<long long>(_money) - amount < 0) {
        engine::Log::Error("moneySpend: " + std::to_string(amount) + " is more than the " + std::to_string(_money) +
                           " money held; nothing is spent (check the price before calling)");
        return;
    }
    // The balance is lowered and saved before the interface and the report hear of it. The report
    // gets the amount negated, which marks it as a spend.
    _money -= amount;
    saveGame();
    if (_mainUI) _mainUI->spendMoneyUI(amount);
    SendSoftCurency(-amount, category, itemId);
}

void GameController::SpendMoneyGold(int count, std::string_view, std::string_view) {
    // The subtraction is done in long long so that it cannot overflow. Spending exactly what is
    // held is allowed: 50 gold minus 50 leaves 0 and passes.
    if (static_cast<long long>(_moneyGold) - count < 0) {
        engine::Log::Error("SpendMoneyGold: " + std::to_string(count) + " is more than the " +
                           std::to_string(_moneyGold) +
                           " gold held; nothing is spent (check the price before calling)");
        return;
    }
    _moneyGold -= count;
    // Raised after the deduction, so listeners that read the gold see the new balance.
    OnGoldUpdateEvent.Invoke();
    if (_mainUI) _mainUI->setMoneyUI();
    // Saved like money, so a gold purchase is not undone by leaving the level before the next save.
    saveGame();
}

// ----- rewarded-ad grants -----

void GameController::setAdsMoney() {
    // The grant is saved at once and only its display waits half a second, so leaving during the
    // delay does not lose the money. The 300 must match the number shown by ShowMoneyGiftLater.
    _money = engine::Mathf::AddSaturating(_money, 300);
    saveGame();
    StartCoroutine(ShowMoneyGiftLater());
}

engine::Routine GameController::ShowMoneyGiftLater() {
    co_await engine::WaitForSeconds{0.5f};
    // The interface is tested after the wait, not before it, because it may have gone in the
    // meantime.
    if (_mainUI) _mainUI->setMoneyGiftAds(300);
}

void GameController::continueWithAds() {
    _continueThisLevel += 1;
    if (_mainUI) {
        if (_mainUI->loseWindows) _mainUI->loseWindows->SetActive(false);
        _mainUI->HideLoseWindowsEscape();
    }
    if (_hc)
        _hc->heroResuraction();
    else
        WarnAbsent("HeroController");
    if (engine::GameObject* zone = engine::GameObject::Find("Escape_Zone")) engine::Object::Destroy(zone);
    // Bonus levels are played through the first-person camera and the others through the campaign
    // camera, so just the one in use is restored.
    if (gameType == GameTypes::Bonus) {
        if (_camFPSContr)
            _camFPSContr->levelResuraction();
        else
            WarnAbsent("CameraControllFps");
    } else if (_camContr) {
        _camContr->levelResuraction();
    }
    // Enemies go back to shooting last, once the hero and the camera have been restored.
    for (Human* human : engine::Object::FindObjectsOfType<Human>()) human->continueShot();
}

void GameController::skipLevelRewards() {
    // Walks over a copy of the list, because the calls below can kill or release enemies and a
    // change to _allEnemy would otherwise break the loop. The entries are still tested for null.
    for (const engine::Ref<Human>& entry : std::vector(_allEnemy)) {
        Human* human = entry.get();
        if (human == nullptr || human->humanBanditType == Human::HumanBanditType::civil || human->ItIsGoodMan())
            continue;
        if (!human->isInit) {
            // Still held back by a wave: released first, so its death counts.
            human->stayWaitSecondBandit = 0;
            human->EnableEnemyFromWaveManager(true);
        }
        human->addDamageExplosuv(true, engine::Vector3::zero());
    }
}

void GameController::setBandleRevart() {
    if (_mainUI) _mainUI->FillAdsComplited();
}

void GameController::setHealOrDamageAdsComplite() {
    if (!CallUpgradeWindow(_mainUI, "AdsHealOrDamgeComplited")) WarnAbsent("UpdateUI");
}

void GameController::setReloadAdsComplite() {
    // The value is 0 because the reload and aim branches of setSkillUpdate ignore it and use their
    // own steps. The upgrade is saved before the window is told, so it counts even if no window
    // answers.
    setSkillUpdate("reload", 0);
    saveGame();
    if (!CallUpgradeWindow(_mainUI, "AdsReloadComplited")) WarnAbsent("UpdateUI");
}

void GameController::setAimAdsComplite() {
    setSkillUpdate("aim", 0);
    saveGame();
    if (!CallUpgradeWindow(_mainUI, "AdsAimComplited")) WarnAbsent("UpdateUI");
}

void GameController::setBulletComplite() {
    // The lower bound lifts small values: 0 plus 1 becomes 4, not 1. MaxBulletLevel must be at
    // least 4, since std::clamp requires ordered bounds.
    bulletRifl = std::clamp(bulletRifl + 1, 4, StaticSetting::MaxBulletLevel);
    saveGame();
    if (_mainUI) _mainUI->bulletAdsComplite();
}

// ----- upgrades -----

void GameController::setSkillUpdate(std::string_view name, float value) {
    // The names are matched exactly and an unknown one changes nothing. The fraction of value is
    // dropped, so 12.9 adds 12. This method does not save; that is left to the caller.
    if (name == "heal") {
        maxHPHero += static_cast<int>(value);
        heroHealthLevel += 1;
    } else if (name == "damage") {
        SetWeaponBoostUpgrade();
        damageHero += static_cast<int>(value);
        heroDamageLevel += 1;
        // Called once the new damage is stored. swichSkinRiffle makes the same call after a rifle
        // change.
        CheckAndSetEnemyNormalLevel();
    } else if (name == "reload") {
        // The step is chosen before the level rises, so level 10 still gets the large one. From
        // 1.0 at level 1, ten steps reach 1.96 at level 11 and ten smaller ones reach the 2.6
        // limit at level 21.
        const float step = reloadSpeedLevel <= 10 ? 0.096f : 0.064f;
        reloadSpeedLevel += 1;
        reloadSpeed = std::clamp(reloadSpeed + step, 1.0f, 2.6f);
    } else if (name == "aim") {
        // Aim improves downwards: from 30 at level 1, ten steps of 1.5 give 15 at level 11, and
        // ten of 0.5 reach the limit of 10 at level 21. The level keeps counting after that.
        const float step = aimSpeedLevel <= 10 ? -1.5f : -0.5f;
        aimSpeedLevel += 1;
        aimSpeed = std::clamp(aimSpeed + step, 10.0f, 30.0f);
    }
}

void GameController::SetWeaponBoostUpgrade() { Prefs::SetInt(std::string(StaticSetting::WEAPON_BOOST_KEY), 100); }

void GameController::saveShowAds(bool flag) {
    showAdsXX = flag;
    saveGame();
}

// ----- skins, rifles and faces -----

void GameController::SetSkinPers(int id) {
    currSkinPers = id;
    saveGame();
    swichHeroAndSkin();
}

void GameController::swichSkinPers(int id) { SetSkinPers(id); }

void GameController::SetSkinRiffle(int id) {
    currSkinRiffle = id;
    saveGame();
    swichHeroAndSkin();
}

void GameController::swichSkinRiffle(int id) {
    SetSkinRiffle(id);
    CheckAndSetEnemyNormalLevel();
}

void GameController::OpenFace(int id) {
    auto& faces = _saveGame.FaceOpenData;
    // Face ids are zero-based here. The check comes first, so a bad id changes neither the list
    // nor the current face.
    if (!faces || id < 0 || static_cast<std::size_t>(id) >= faces->size()) {
        engine::Log::Error("OpenFace: no face at index " + std::to_string(id) + "; nothing is opened");
        return;
    }
    (*faces)[static_cast<std::size_t>(id)].Open = true;
    currFace = id;
    saveGame();
}

void GameController::SwichFace(int id) {
    currFace = id;
    saveGame();
}

// ----- continue to the next level -----

void GameController::winBtn() {
    deleteLoseThisLevel();
    InterstitialThen("win_next_level", [this] {
        // When the rate window opens, the level change is left to it: rate() and rateClose() both
        // end in winAndLoadScreen(). Without an interface nobody could press those buttons, so the
        // level loads directly.
        if (RateWindowDue()) {
            if (_mainUI)
                _mainUI->showStartWindows();
            else
                winAndLoadScreen();
        } else {
            winAndLoadScreen();
        }
    });
}

std::optional<engine::DateTime> GameController::RateWindowClosedAt() const {
    if (!closeStar || !timeToCloseStar || timeToCloseStar->empty()) return std::nullopt;
    std::int64_t ticks = 0;
    const std::string& text = *timeToCloseStar;
    // from_chars stops at the first character that is not part of the number. Comparing end with
    // the end of the text therefore rejects "123abc", although 123 was read.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Unreadable text counts as never closed (instead of failing the whole continue).
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

bool GameController::RateWindowDue() const {
    if (doNotShowStar) return false;
    const std::optional<engine::DateTime> closed = RateWindowClosedAt();
    const bool dayPassed = closed && (engine::DateTime::UtcNow() - *closed).Days() > 0;
    // Above level 20 a window that was never closed is due at once. Up to level 20 it is due only
    // if it was closed before and at least a full day has passed.
    if (_currLevel > 20) return !closed || dayPassed;
    return closed && dayPassed;
}

void GameController::rate(int stars) {
    // Any rating, not just five stars, stops the window from coming back. This is saved before the
    // store page opens, and a failure to open it does not hold up the next level.
    doNotShowStar = true;
    saveGame();
    if (stars == 5)
        if (const engine::Result<void> opened = platform::Services::device().OpenStorePage(); !opened)
            engine::Log::Warning("rate: the store page did not open (" + opened.message() + ")");
    winAndLoadScreen();
}

void GameController::rateClose() {
    SendEvent("rate_us", {{"show_reason", "new_version"}, {"rate_result", "0"}});
    // Stored as UTC ticks in text, the form RateWindowClosedAt reads back. That method also needs
    // closeStar, so the two must be set together.
    timeToCloseStar = std::to_string(engine::DateTime::UtcNow().ticks());
    closeStar = true;
    saveGame();
    winAndLoadScreen();
}

void GameController::doNotStartTrue() {
    doNotShowStar = true;
    saveGame();
}

int GameController::SceneOfLevel(int level) {
    // Later levels reuse the last LevelLoop scenes. If MaxLevel were 100 and LevelLoop 40, level
    // 150 would go to 110 and then to scene 70. LevelLoop must be positive, or the loop would not
    // end.
    int n = level;
    while (n > StaticSetting::MaxLevel) n -= StaticSetting::LevelLoop;
    return n;
}

void GameController::winAndLoadScreen() {
    Prefs::SetString("levelStart", "false");
    LoadScreneFade(SceneOfLevel(_currLevel));
}

void GameController::ReturnOnExitSlowBulletMod() { winAndLoadScreen(); }

namespace {

// The fade and load of a scene named by text or by build index.
template <class Scene>
void FadeAndLoad(Scene scene) {
    const engine::Ref<engine::GameObject> prefab =
        engine::Resources::Load<engine::GameObject>(FadeLoadScreen::TemplatePath);
    engine::GameObject* copy = prefab ? engine::Object::Instantiate(prefab.get(), nullptr) : nullptr;
    // A prefab without the FadeLoadScreen component is treated like a missing one. When the
    // component is there it takes over the loading, so the method returns without loading the
    // scene itself.
    if (FadeLoadScreen* fade = copy ? copy->GetComponent<FadeLoadScreen>() : nullptr) {
        fade->LoadNewScrene(scene);
        return;
    }
    // Without the fade the level still changes, only without the fade.
    engine::Log::Warning("LoadScreneFade: no \"prebaf/Canvas_fade\" with a FadeLoadScreen; loading without the fade");
    // Written here as well because LoadScreneFade is also called directly by the challenge popups,
    // which do not set this value as winAndLoadScreen() does.
    Prefs::SetString("levelStart", "false");
    if (const engine::Result<void> loaded = engine::SceneManager::LoadScene(scene); !loaded)
        engine::Log::Error("LoadScreneFade: " + loaded.message());
}

}  // namespace

void GameController::LoadScreneFade(std::string_view name) { FadeAndLoad(name); }

void GameController::LoadScreneFade(int index) { FadeAndLoad(index); }

// ----- developer operations -----

void GameController::SetDebugHeroDamage(int damage, int level) {
    if (!StaticSetting::DevMenuEnable) return;
    damageHero = damage;
    heroDamageLevel = level;
    saveGame();
}

void GameController::developNexLevel() {
    _currLevel += 1;
    multiMoney += 0.5f;
    // The raised level is saved before winAndLoadScreen() picks the scene from it, so the file and
    // the loaded level agree.
    saveGame();
    winAndLoadScreen();
}

void GameController::delevelopWin() {
    // Set before win() is called, so the shorter wait is already in place when it starts.
    waitToWin = 0.3f;
    // The footer bar comes with the lobby's footer; without it there is nothing to hide.
    WarnAbsent("FooterBtnController");
    win();
}
