// The level's outcome: the per-frame test, the kill reports, win and loss, the half-speed second,
// the camera flight to the last dead friend, the restart with its interstitial and the marker.
#include <algorithm>
#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletFly/SlowmoBulletFlyController.h"
#include "game/UI/MainUI.h"
#include "game/campaign/CameraControll.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/SettingsTemplates/RiflesTemplates.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/SoundControll.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/progression/Leaderboard/LeagueController.h"
#include "platform/Services.h"

using engine::io::Prefs;

namespace {

// Decides when a campaign level is won or lost and carries the result into money, save data,
// events and the next scene. Enemy, target and civilian deaths arrive as reports; ordinary levels
// weigh them in a per-frame test, while curve levels test on each kill report and let the bullet
// rig finish first. _levelWIN lets a win through once and shuts out later losses. A restart leaves
// a named marker object that outlives the scene load, and the reloaded level looks for it before
// offering a skip.
constexpr const char* kRestartMarker = "loseThisLevel";

void PlayLevelSound(std::string_view path) {
    if (SoundControll* sound = SoundControll::sound.get()) sound->playSound(path, 1, 0, nullptr, 1, false);
}

}  // namespace

bool GameController::LevelEndedHere() const {
    // A missing camera reads as not ended, so a caller that can win without one must also look at
    // _levelWIN.
    if (gameType == GameTypes::Bonus) return _camFPSContr && _camFPSContr->LevelEnd();
    return _camContr && _camContr->LevelEnd();
}

// ----- the per-frame test and what the actors report -----

void GameController::chechWinAndLose() {
    if (gameType == GameTypes::SlowBullet) return;
    // A won level has ended too, also where no camera marks it (the half speed starts once).
    const bool ended = LevelEndedHere() || _levelWIN;
    // The win is tested before the civilian loss, so the last kill and a civilian's death in the
    // same frame give a win. All enemies dead with a living target is not enough.
    if (_targetDead && _countKillEnemy == _countEnemy && !ended) {
        slowTime();
        win();
        return;
    }
    // _civilDead stays set and lose() does not touch _levelWIN, so the camera's end mark is what
    // keeps this branch from running again next frame.
    if (_civilDead && !ended) {
        lose();
        return;
    }
    if (CheckLoseCivilAll()) lose();
}

void GameController::enemyIsDead() {
    _countKillEnemy += 1;
    if (_mainUI) _mainUI->setEnemyTextUI(_countEnemy, _countKillEnemy);
    // Whatever killed it (a kill box, a trap): the curve levels have no per-frame test.
    if (gameType == GameTypes::SlowBullet) ChechWinSlowBullet();
}

// The target and the last enemy can fall in either order, so both reports run the same test and
// the later one completes it.
void GameController::targetIsDead() {
    _targetDead = true;
    if (_mainUI) _mainUI->setTargetDeadUI();
    if (gameType == GameTypes::SlowBullet) ChechWinSlowBullet();
}

void GameController::civilIsDead() { _civilDead = true; }

void GameController::heroDead() {
    // The hero's own flag is set after lose() below, so with a hero present only the first report
    // counts.
    if (_hc && _hc->HeroDead()) return;
    lose();
    if (_hc) _hc->HeroDead() = true;
}

void GameController::saveZonaLose() {
    if (_levelWIN) return;
    _loseEscape = true;
    lose();
}

// Losing either whole group is enough, and a null entry counts as dead. The empty tests matter
// because all_of is true for an empty list, which would lose a level that has no civilians.
bool GameController::CheckLoseCivilAll() {
    if (LoseFriends) return false;
    const bool civilsDead =
        !_allCivil.empty() && std::all_of(_allCivil.begin(), _allCivil.end(),
                                          [](const engine::Ref<CivilHumans>& c) { return !c || c->_isDead; });
    const bool friendsDead =
        !_allFriends.empty() && std::all_of(_allFriends.begin(), _allFriends.end(),
                                            [](const engine::Ref<Human_v2>& f) { return !f || f->IsDeadF(); });
    if (!civilsDead && !friendsDead) return false;
    // This latch is set before the flight starts, so later frames return at the top and do not
    // start a second one.
    LoseFriends = true;
    slowTime();
    StartCoroutine(CameraToLastDead());
    return true;
}

// ----- half speed -----

void GameController::slowTime() {
    engine::Time::setTimeScale(0.5f);
    engine::Time::setFixedDeltaTime(kBasePhysicsStep * 0.5f);
    // Each call asks for one second of game time from now; overlapping calls end together, at the
    // later end, and always come back to the base step (not a step noted while already halved).
    _slowTimeEnd = std::max(_slowTimeEnd, engine::Time::time() + 1.0f);
    if (_slowTimeRunning) return;
    _slowTimeRunning = true;
    StartCoroutine(SlowTimeRoutine());
}

engine::Routine GameController::SlowTimeRoutine() {
    // The end is read again at each check, which is how a later call stretches the wait. The small
    // margin accepts a time that falls short by a rounding error.
    co_await engine::WaitUntil{[this] { return engine::Time::time() >= _slowTimeEnd - 1e-4f; }};
    engine::Time::setTimeScale(1);
    engine::Time::setFixedDeltaTime(kBasePhysicsStep);
    _slowTimeRunning = false;
    _slowTimeEnd = -1;
}

// ----- win and loss -----

void GameController::SetWeaponBoostWin() {
    int boost = Prefs::GetInt(std::string(StaticSetting::WEAPON_BOOST_KEY), 0);
    if (boost <= 0) return;
    // The cap comes before the subtraction: 150 becomes 120 and then 100, 50 becomes 30, and 15
    // stops at 0.
    boost = std::max(std::min(boost, 120) - 20, 0);
    Prefs::SetInt(std::string(StaticSetting::WEAPON_BOOST_KEY), boost);
}

void GameController::win() {
    if (_levelWIN) return;
    SetWeaponBoostWin();
    // The loop walks a copy, so a SetWin() that changes _allCivil cannot invalidate the iteration.
    for (const engine::Ref<CivilHumans>& civil : std::vector(_allCivil))
        if (civil) civil->SetWin();
    PlayLevelSound("sound/other/win");
    if (_mainUI) {
        if (_mainUI->lastChance) _mainUI->lastChance->SetActive(false);
        _mainUI->blockRestart();
    }
    _timeToDamageHeroHelp = 0;
    _levelWIN = true;

    // Enemy hit points grow with the win.
    if (LevelHpSystemEnemy* hp = LevelHpSystem()) {
        const int damage = StaticSetting::GetFullDamage();
        if (hp->AllTypes)
            for (EnemyDataLevelHpSystem& kind : *hp->AllTypes) kind.SetWinLevel(damage);
    }

    int mission = 0;
    if (gameType == GameTypes::SlowBullet) {
        if (_saveGame.ShowPopanChalengeData)
            for (ChalengePopUpDescription& popup : *_saveGame.ShowPopanChalengeData)
                if (popup.ShowedFirst) {
                    popup.ShowPopanInLevel(_currLevel + 10);
                    break;
                }
        auto& missions = _saveGame.CurveBulletDataChalange;
        if (missions && !missions->empty()) {
            // The number is taken before the entry is erased, as the finish event below needs it.
            // An emptied list gets a successor: winning mission 4 as the last entry on level 30
            // sets CurrentSlowBulletLevel to 5 and adds mission 5 with level 35.
            mission = missions->front().LevelChalange;
            missions->erase(missions->begin());
            if (missions->empty()) {
                _saveGame.CurrentSlowBulletLevel = mission + 1;
                missions->emplace_back(mission + 1, _currLevel + 5, ChalengeDataDescription::TypeChalange::Curve_bullet,
                                       StaticSetting::GetSlowBulletLevelName(mission));
            }
        }
        saveGame();
    } else {
        // From here _currLevel names the next level, so the events below use _currLevel - 1 for
        // the one just passed. Curve levels do not advance it.
        _currLevel += 1;
        if (_saveGame.CritBonusUpgradeLogic) _saveGame.CritBonusUpgradeLogic->NextPosition();
    }
    if (_currLevel > StaticSetting::LevelToOpenArcade) _saveGame.LevelWinArcadeCount += 1;
    if (gameType == GameTypes::Sniper) _saveGame.SlowBulletCinemaCountLevelShot -= 1;
    winLevelForQuest = true;

    // The reward: the level's money, the rifle's bonus, then the headshot share split off.
    int money = StaticSetting::getMoneyForLevel(_moneyForLevel, multiMoney);
    _moneyForLevel = money;
    if (gameType != GameTypes::Bonus) {
        money = engine::Mathf::RoundToInt(RifleBonusReward() * static_cast<float>(money));
        _moneyForLevel = money;
    }
    // The share is split off, not added: 100 money with a rifle bonus of 1.2 makes 120, and a
    // head-shot share of 30 leaves _moneyForLevel at 90.
    const int headShotMoney = StaticSetting::getMoneyHeadShotForLevel(money, _headShot, false);
    _tempMoney = headShotMoney;
    _moneyForLevel = money - headShotMoney;

    if (gameType == GameTypes::Bonus) {
        if (_camFPSContr)
            _camFPSContr->levelWin(_moneyForLevel, _tempMoney);
        else
            WarnAbsent("CameraControllFps");
    } else if (_camContr) {
        _camContr->gunGoToPlace();
        _camContr->levelWin(_moneyForLevel, _tempMoney);
    } else {
        WarnAbsent("CameraControll");
    }
    // Raised after the camera has received its amounts, so those were worked out with the old
    // multiplier.
    multiMoney += 0.5f;

    if (gameType == GameTypes::SlowBullet) {
        SendEventLevelFinishCurve(mission, "win");
    } else {
        SendEventLevelFinishWin();
        if (!_saveGame.AppFlyerSendEventLevelArchive) {
            _saveGame.AppFlyerSendEventLevelArchive.emplace();
            MarkPassedMilestones(*_saveGame.AppFlyerSendEventLevelArchive, _currLevel - 1);
        }
        if (_saveGame.AppFlyerSendEventLevelArchive->CheckCanSend(_currLevel - 1))
            StaticSetting::SendEventLevelArchivedAppFlyer(_currLevel - 1);
    }
    Prefs::SetString("levelStart", "false");
    if (LeagueController* league = LeagueController::Instance())
        league->UpdatePlayersScores(CurrLevelScoreLeaderBoard,
                                    StaticSetting::getMoneyForLevel(_moneyForLevel, multiMoney));
    else
        WarnAbsent("LeagueController");
    // Saved now, so the new level and the hit-point growth survive a quit in the win window; the
    // money itself reaches the file with the claim.
    saveGame();
}

float GameController::RifleBonusReward() const {
    // Without the rifle records (a scene without the hero rig) the rifle adds nothing.
    const RiflesTemplates* rifles = RiflesTemplates::Instance.get();
    // A skin without a record also yields 1, which leaves the money in win() unchanged.
    const RiflesTemplates::HeroRifles* rifle = rifles ? rifles->Rifle(currSkinRiffle) : nullptr;
    return rifle ? rifle->bonusReward : 1.0f;
}

void GameController::lose() {
    if (_levelWIN) return;
    if (_mainUI) {
        if (_mainUI->lastChance) _mainUI->lastChance->SetActive(false);
        _mainUI->blockRestart();
    }
    if (gameType == GameTypes::Bonus) {
        if (_camFPSContr)
            _camFPSContr->levelLose();
        else
            WarnAbsent("CameraControllFps");
    } else if (_camContr) {
        _camContr->gunGoToPlace();
        _camContr->levelLose();
    } else {
        WarnAbsent("CameraControll");
    }
    PlayLevelSound("sound/other/lose");
    _timeToDamageHeroHelp = 0.6f;
    saveGame();
}

// ----- the camera flight to the last dead civilian or ally -----

engine::Routine GameController::CameraToLastDead() {
    co_await engine::WaitForSeconds{0.2f};
    engine::Camera* camera = engine::Camera::main();
    // The camera's parent is moved and turned, so the camera keeps its own placement within it.
    engine::Transform* moved = camera ? camera->transform()->parent() : nullptr;
    engine::Transform* rig = LastDeadCivilOrFriends ? LastDeadCivilOrFriends->transform()->Find("metarig") : nullptr;
    engine::Ref<engine::Transform> bone = rig ? rig->GetChild(0) : nullptr;
    if (moved == nullptr || !bone) co_return;
    // Held as a Ref like the bone, because either object may be destroyed between frames; the loop
    // tests both after each wait.
    const engine::Ref<engine::Transform> movedRef = moved;
    constexpr float kDistance = 12, kPositionSpeed = 0.02f, kRotationSpeed = 0.03f;
    const engine::Vector3 offset{0, 5, 0}, lookOffset{0, -1, 0};
    engine::Vector3 goal = bone->position() + offset;
    // Each frame closes 2% of the gap to a point 12 units from the goal: at distance 62 the gap is
    // 50, so the step is 1. The steps keep shrinking, and the extra 0.3 lets the loop end without
    // reaching 12 exactly.
    while (movedRef && bone && engine::Vector3::Distance(movedRef->position(), goal) > kDistance + 0.3f) {
        goal = bone->position() + offset;
        const engine::Vector3 away = movedRef->position() - goal;
        // A vector of almost no length has no usable direction, so zero aims at the goal itself.
        const engine::Vector3 direction = away.magnitude() > 0.00001f ? away.normalized() : engine::Vector3::zero();
        movedRef->setPosition(
            engine::Vector3::Lerp(movedRef->position(), goal + direction * kDistance, kPositionSpeed));
        const engine::Quaternion look =
            engine::Quaternion::LookRotation(bone->position() + lookOffset - movedRef->position());
        movedRef->setRotation(engine::Quaternion::Slerp(movedRef->rotation(), look, kRotationSpeed));
        co_await engine::NextFrame{};
    }
}

// ----- curve-bullet outcome -----

void GameController::ChechWinSlowBullet() {
    if (!_targetDead || _countKillEnemy != _countEnemy) return;
    if (!_camContr || _camContr->LevelEnd()) return;
    // Marked before the rig is told to stop, so a further kill report during the end of the flight
    // returns above and starts no second win.
    _camContr->LevelEnd() = true;
    // The rig ends its flight as a win and then runs WinSlowBulletEnd (also when it is stopping or idle).
    if (SlowmoBulletFlyController* rig = SlowmoBulletFlyController::Instanse.get())
        rig->StopBullet(true);
    else
        WinSlowBulletEnd();
}

void GameController::WinSlowBulletEnd() {
    slowTime();
    win();
}

void GameController::CheckLoseSlowBullet() {
    // With the target dead and 3 of 3 enemies killed, or none to count, this is no loss; 2 of 3
    // goes on to lose().
    if (_targetDead && (_countEnemy <= 0 || _countKillEnemy == _countEnemy)) return;
    lose();
}

// ----- restart -----

void GameController::restart(bool, bool showInter, std::string_view placement) {
    if (gameType == GameTypes::SlowBullet) {
        if (SlowmoBulletFlyController* rig = SlowmoBulletFlyController::Instanse.get()) rig->StopRestart();
        SendEventLevelFinishCurve(CurveMission(), "restart");
    } else {
        SendEventLevelFinishRestart();
    }
    Prefs::SetString("levelStart", "false");
    // The callback may run long after this method returns, once the ad closes. InterstitialThen
    // checks that the controller still exists before calling it then.
    if (showInter)
        InterstitialThen(std::string(placement), [this] { RestartSceneChange(); });
    else
        RestartSceneChange();
}

void GameController::RestartSceneChange() {
    // DontDestroyOnLoad carries the marker into the reloaded scene, where checkLoseThisLevel finds
    // it by name. Looking first keeps repeated restarts from piling up markers.
    if (engine::GameObject::Find(kRestartMarker) == nullptr)
        engine::Object::DontDestroyOnLoad(engine::GameObject::Create(kRestartMarker));
    if (gameType != GameTypes::SlowBullet) {
        if (_saveGame.CritBonusUpgradeLogic) _saveGame.CritBonusUpgradeLogic->NextPosition();
        saveGame();
    }
    Prefs::SetString("levelStart", "false");
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    LoadScreneFade(scene ? scene->buildIndex() : 0);
}

void GameController::InterstitialThen(const std::string& placement, std::function<void()> then) {
    // Only above the first levels, after the pacing's cooldown, and when an ad is really shown.
    MaxAds* ads = _ads.get();
    if (ads == nullptr) WarnAbsent("MaxAds");
    // showInterstitial stands last, so an ad is requested only when level, cooldown and MaxAds
    // allow it. If none is shown, the continuation runs here at once.
    if (_currLevel <= StaticSetting::StartShowAdsInter || !TimerForAds::IsReadyToShow() || ads == nullptr ||
        !ads->showInterstitial(placement)) {
        then();
        return;
    }
    // Handlers left from an earlier ad are dropped, or they would answer for this one too.
    _interFlow.Reset();
    // Shared by the copies of watch, so one ad reports one result: after a click is sent as
    // clicked, the canceled from closing is dropped.
    auto sent = std::make_shared<bool>(false);
    auto done = std::make_shared<std::function<void()>>(std::move(then));
    engine::Ref<GameController> self(this);
    auto watch = [self, sent, placement](std::string_view result) {
        if (*sent || !self) return;
        *sent = true;
        self->SendInterstitialWatch(placement, result);
    };
    auto finish = [self, done] {
        if (!self) return;
        // The handlers go first: the scene change below destroys this controller.
        self->_interFlow.Reset();
        TimerForAds::showed(true);
        if (*done) (*done)();
    };
    using platform::AdCallbacks;
    using platform::AdFormat;
    // A click only reports; the game goes on when the ad is hidden or fails.
    _interFlow.Add(AdFormat::Interstitial, &AdCallbacks::onAdClicked,
                   [watch](const std::string&, const platform::AdInfo&) { watch("clicked"); });
    _interFlow.Add(AdFormat::Interstitial, &AdCallbacks::onAdHidden,
                   [watch, finish](const std::string&, const platform::AdInfo&) {
                       watch("canceled");
                       finish();
                   });
    _interFlow.Add(AdFormat::Interstitial, &AdCallbacks::onAdDisplayFailed,
                   [watch, finish](const std::string&, const platform::AdError&, const platform::AdInfo&) {
                       watch("failedToDisplay");
                       finish();
                   });
    // A failure has to continue as well, or the restart would never reach its scene change.
    _interFlow.Add(AdFormat::Interstitial, &AdCallbacks::onAdLoadFailed,
                   [watch, finish](const std::string&, const platform::AdError&) {
                       watch("failedToDisplay");
                       finish();
                   });
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", placement, "start");
}

// ----- the restart marker -----

void GameController::checkLoseThisLevel() {
    // The marker is looked up on each call, so deleting it also ends the retries below.
    if (gameType == GameTypes::SlowBullet || engine::GameObject::Find(kRestartMarker) == nullptr) return;
    if (!_ads) {
        WarnAbsent("MaxAds");
        return;
    }
    if (_ads->getIsLoadRevard()) {
        if (_mainUI) _mainUI->showSkipBtn();
        return;
    }
    // With no rewarded ad loaded, the check repeats every two seconds until one is ready, the
    // marker is gone or MaxAds is missing.
    StartCoroutine(CheckLoseThisLevelLater());
}

engine::Routine GameController::CheckLoseThisLevelLater() {
    co_await engine::WaitForSeconds{2};
    checkLoseThisLevel();
}

void GameController::deleteLoseThisLevel() {
    if (engine::GameObject* marker = engine::GameObject::Find(kRestartMarker)) engine::Object::Destroy(marker);
}
