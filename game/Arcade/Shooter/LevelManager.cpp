/*
 * Runs an arena contract room by room: loads a room, bakes its navigation mesh, walks the hero in,
 * and after a win either clears the room for the next one or advances the contract and shows the
 * win screen. Start and LoadNext both enter rooms through LoadLevel, which runs LevelStartCor
 * beside itself. Progress is kept in saveMainGame, a copy read in Awake that reaches the file only
 * through SaveData. Interstitials are asynchronous: their closing callback either releases the
 * waiting LoadLevel or continues the return to the campaign.
 */
#include "game/Arcade/Shooter/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/BuildList.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/Arcade/Shooter/FolderList.h"
#include "game/Arcade/Shooter/LevelList.h"
#include "game/Arcade/Shooter/Scripts/Hero/CameraFollowShooter.h"
#include "game/Arcade/Shooter/Scripts/Hero/HeroControllerShooter.h"
#include "game/Arcade/Shooter/Scripts/Managers/TargetController.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/Arcade/Shooter/Scripts/World/Chest.h"
#include "game/campaign/GameController.h"
#include "game/foundation/AdSubscription.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/EventParametersJson.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"
#include "platform/ads/AdMediation.h"

ENGINE_REGISTER_CLASS(LevelManager)

using engine::io::Prefs;

namespace {

constexpr std::string_view kResourceFolder = "Assets/Arcade/Shooter/Prefabs/Resources/";
constexpr std::string_view kLevelsFolder = "Assets/Arcade/Shooter/Prefabs/Resources/Levels/";

// The search resumes at the same index because the erase has moved the following text there, so
// "a.prefab.prefab" becomes "a". `part` must not be empty, or the loop would never end.
void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

std::string TimeText(float seconds) { return std::to_string(engine::Mathf::RoundToInt(seconds)); }

// The static fallback outlives the call, which keeps the returned reference valid when the locator
// or its ads object is missing.
const std::string& InterstitialUnit() {
    static const std::string none;
    EntitiesLocator* locator = EntitiesLocator::Instance();
    const MaxAds* ads = locator ? locator->maxAds.get() : nullptr;
    return ads ? ads->InterstitialAdUnitId() : none;
}

}  // namespace

/// One interstitial show's handlers: removed together on the first closing callback, and the
/// once-flag lets the show send at most one "video_ads_watch".
struct LevelManager::InterstitialShow {
    bool once = false;
    bool endGame = false;   // the return to the campaign follows the close
    std::string placement;  // the closing placement
    AdSubscription handlers;
};

// ----- scene lifecycle -----

void LevelManager::Awake() {
    engine::Time::setTargetFrameRate(60);
    Instance = this;
    // Must come before the music block, which reads its on/off setting from the loaded copy.
    LoadData();
    if (engine::GameObject* music = engine::GameObject::Find("soundBack"))
        backMusic = music->GetComponent<engine::AudioSource>();
    if (engine::AudioSource* music = backMusic.get()) {
        if (saveMainGame.musucEnable) {
            music->UnPause();
            music->volume = 1;
        } else {
            music->Pause();
        }
    }
    // LoadNext adds this to the campaign level for the next challenge entry: at level 12 the entry
    // is made for level 17.
    _skarrow_frequency = 5;
}

void LevelManager::Start() {
    if (ShooterUI* ui = ShooterUI::Instance.get()) ui->Fade(1, 1, 0);
    // Zeroed before LoadLevel starts, because PackForAnalitic there saves the copy and reports
    // this count as "continue".
    saveMainGame.countLevelForAds = 0;
    StartCoroutine(LoadLevel(false));
    StaticSetting::SendMainWindowsEvent(saveMainGame.currentContractGlobal, ActiveSceneName(),
                                        saveMainGame.levelCountForAds, "shooter");
}

// Also runs while a room loads; LevelStartCor zeroes it once the hero has walked in.
void LevelManager::Update() { gameTimer += engine::Time::deltaTime(); }

void LevelManager::OnApplicationPause(bool paused) {
    StoreCloseReport();
    // A paused app may be killed without a quit notice: the note must already be on disk.
    if (paused) (void)Prefs::Save();  // best effort: storage logs a failure
}

void LevelManager::OnApplicationQuit() { StoreCloseReport(); }

// A show may still be open when the scene goes, so its callbacks are removed here.
void LevelManager::OnDestroy() {
    if (show_) show_->handlers.Reset();
}

// ----- the save copy -----

void LevelManager::LoadData() { saveMainGame = SaveFile::Load(); }

void LevelManager::SaveData() {
    // SaveFile refuses (and logs) a write over a file it could not read in this run.
    (void)SaveFile::Write(saveMainGame);
}

// ----- rooms -----

engine::Routine LevelManager::LoadLevel(bool tryToShowInter) {
    // Comes first, so the close report for this room is stored before an ad or the loading can be
    // cut short.
    PackForAnalitic();
    // No interstitial is tried while currentContractGlobal is 0, whatever the caller asked for.
    if (saveMainGame.currentContractGlobal != 0) {
        // Tested in this order: a ready pacing timer sends "video_ads_available" even at low levels.
        if (tryToShowInter && TimerForAds::IsReadyToShow() && IsInterstitialReady() &&
            saveMainGame.currLevel > StaticSetting::StartShowAdsInter) {
            // Raised before the show is requested: a callback arriving during that call would
            // otherwise clear it too early, and the loop below would wait with nothing left to end
            // it.
            isInterShowing = true;
            ShowInterstitialBetweenSmallLevel();
            while (isInterShowing) co_await engine::WaitForSeconds{0.1f};
        }
    }
    // With doNotLoad no template is created, and the steps below work on `level` if it is set or
    // search the scene. A template that fails to load is logged and the routine still goes on.
    if (!doNotLoad) {
        const std::string path = RoomPath();
        const engine::Ref<engine::GameObject> room = engine::Resources::Load<engine::GameObject>(CutPath(path));
        if (room) {
            level = engine::Object::Instantiate(room.get(), engine::Vector3::zero(), engine::Quaternion::identity(),
                                                transform());
        } else {
            engine::Log::Error("LevelManager: no room template \"" + CutPath(path) + "\" for contract " +
                               std::to_string(saveMainGame.currentContract) + " room " + std::to_string(currentLevel));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    FolderList* folders =
        level ? level->GetComponentInChildren<FolderList>() : engine::Object::FindObjectOfType<FolderList>();
    // The bake precedes the walk-in because LevelStartCor samples the navigation mesh for the
    // floor height under the hero.
    if (folders) folders->BakeNavMesh();
    HeroControllerShooter* hero = HeroControllerShooter::instance.get();
    if (hero) hero->InitHero();
    co_await engine::WaitForSeconds{0.5f};
    // Started, not awaited, so both routines overlap. Counted from here, this one changes the fade
    // after 0.1 s and lists the enemies after 0.2 s, while the other turns the gate wings at 0.1
    // s, starts the walk at 0.2 s and ends it at about 1.1 s.
    StartCoroutine(LevelStartCor());
    co_await engine::WaitForSeconds{0.1f};
    if (ShooterUI* ui = ShooterUI::Instance.get()) {
        ui->UpdateMissionsStates(currentLevel);
        ui->Fade(0, 1, 0.25f);
    }
    co_await engine::WaitForSeconds{0.1f};
    if (TargetController* targets = TargetController::Instance.get()) targets->AddEnemysToList();
    co_await engine::NextFrame{};
}

// Puts the hero at the gates, walks him to the room's start point and hands him over for play. He
// is read from the instance again after each wait, since he may have gone in the meantime. Missing
// gates, camera or UI only skip their own steps.
engine::Routine LevelManager::LevelStartCor() {
    CameraFollowShooter* rig = CameraFollowShooter::Instance.get();
    HeroControllerShooter* hero = HeroControllerShooter::instance.get();
    engine::Transform* gates = enterGates.get();
    if (rig && gates) rig->gatesZPos = gates->position().z;
    engine::Transform* wing1 = nullptr;
    engine::Transform* wing2 = nullptr;
    // Expects the gates' first child to hold the two wings as its first two children. With any
    // other layout the wings stay still and the walk runs all the same.
    if (gates && gates->childCount() > 0 && gates->GetChild(0)->childCount() > 1) {
        wing1 = gates->GetChild(0)->GetChild(0);
        wing2 = gates->GetChild(0)->GetChild(1);
        wing1->setLocalEulerAngles({-90, 0, -120});
        wing2->setLocalEulerAngles({-90, 0, 120});
    }
    engine::Transform* startPoint = nullptr;
    // A loaded room must have its start point as first child. The search by name is used only when
    // there is no room object; if neither gives a point, the hero walks to the world origin.
    if (level) {
        if (level->transform()->childCount() > 0) startPoint = level->transform()->GetChild(0);
    } else if (engine::GameObject* point = engine::GameObject::Find("HeroStartPoint")) {
        startPoint = point->transform();
    }
    engine::Vector3 walkTarget = startPoint ? startPoint->position() : engine::Vector3::zero();
    if (hero) {
        engine::Transform* body = hero->transform();
        // The target serves as the fallback position: without a "StartPoint" under the gates the
        // hero begins there and the walk covers no distance.
        body->setPosition(walkTarget);
        body->setLocalRotation(engine::Quaternion::identity());
        if (engine::Transform* gateStart = gates ? gates->Find("StartPoint") : nullptr)
            body->setPosition(gateStart->position());
        // He comes from below the world (parked there between rooms): the walk in moves him like an
        // animated figure, and he stands on the floor when it hands him back to physics.
        if (auto* rb = hero->GetComponent<engine::Rigidbody>()) {
            // Clears any speed gathered while he was parked at y -100, so it is not carried into
            // the room.
            rb->setVelocity(engine::Vector3::zero());
            rb->setIsKinematic(true);
        }
    }
    if (ShooterUI* ui = ShooterUI::Instance.get()) {
        ui->UpdateMoneyText();
        ui->UpdateMissionsStates(currentLevel);
        if (ui->helperLayer) ui->helperLayer->SetActive(true);
    }
    if (rig) {
        rig->isCameraFollow = true;
        rig->SetCameraPosition();
    }
    co_await engine::WaitForSeconds{0.1f};
    // The wings turn from 120 degrees either way to 0 over one second, which overlaps the walk.
    if (wing1) engine::Tweens::LocalRotate(wing1, {-90, 0, 0}, 1);
    if (wing2) engine::Tweens::LocalRotate(wing2, {-90, 0, 0}, 1);
    hero = HeroControllerShooter::instance.get();
    if (hero) hero->SetIntroWalk(true);
    co_await engine::WaitForSeconds{0.1f};
    hero = HeroControllerShooter::instance.get();
    engine::Tween::Ptr walk;
    if (hero) walk = engine::Tweens::Move(hero->transform(), walkTarget, 1);
    co_await engine::WaitForSeconds{0.9f};
    hero = HeroControllerShooter::instance.get();
    if (hero) {
        // The walk's last tenth is not left to write over a body that physics moves again.
        if (walk) walk->Kill(true);
        // Read only after the tween has ended. A floor point found within range sets the height
        // with a small lift, so ground at y 0.2 puts him at 0.25; with no point found he keeps his
        // height.
        engine::Vector3 at = hero->transform()->position();
        engine::NavMeshHit ground;
        if (engine::NavMesh::SamplePosition(at, ground, 1)) at.y = ground.position.y + 0.05f;
        hero->transform()->setPosition(at);
        hero->SetIntroWalk(false);
        hero->InitHero();
    }
    // The reported room time starts here, so loading and the walk-in are not counted in it.
    gameTimer = 0;
    SendEventLevelStartShooter();
}

engine::Routine LevelManager::LoadNext() {
    // Sent before the index moves on, so the report names the room just won.
    SendEventLevelFinishShooter("win");
    currentLevel += 1;
    // With 10 rooms, winning index 9 makes it 10 and ends the contract. A contract without a
    // usable room list counts 0 rooms and so ends here as well.
    if (currentLevel >= GetCurrentContractLevelsNumber()) {
        Save& s = saveMainGame;
        // currentLevel now equals the number of rooms played, which keeps the reported numbers
        // continuous. From 20 with 10 rooms, the last room was 20 + 9 + 1 = 30 and the next
        // contract opens with 30 + 0 + 1 = 31. It must be added before the index is zeroed.
        s.currentLevelGlobal += currentLevel;
        currentLevel = 0;
        const int finished = s.currentContract;
        s.currentContract += 1;
        s.currentContractGlobal += 1;
        // With 3 scenes, finishing contract 1 gives 3 > 3, false, and leads to contract 2;
        // finishing 2 gives 4 > 3 and wraps to 1 with the loop count raised. The wrap goes to 1,
        // so contract 0 is not part of the later loops.
        if (finished + 2 > StaticSetting::SkarrowScenesNumber) {
            s.currentContract = 1;
            s.currentContractLoop += 1;
        }
        if (!s.ShooterDataChalange) s.ShooterDataChalange.emplace();
        // The front entry makes way for the new one at the back, so a list that already has
        // entries keeps its length.
        if (!s.ShooterDataChalange->empty()) s.ShooterDataChalange->erase(s.ShooterDataChalange->begin());
        s.ShooterDataChalange->emplace_back(s.currentContractGlobal, s.currLevel + _skarrow_frequency,
                                            ChalengeDataDescription::TypeChalange::Shooter, "empty");
        // Written before the win screen appears, so leaving the app there does not lose the
        // finished contract.
        SaveData();
        if (ShooterUI* ui = ShooterUI::Instance.get()) ui->WinGame();
        co_return;
    }
    // The wait below matches the fade's 0.25 s, so the room is removed only when the fade is over.
    if (ShooterUI* ui = ShooterUI::Instance.get()) ui->Fade(1, 0, 0.25f);
    co_await engine::WaitForSeconds{0.25f};
    if (level) engine::Object::Destroy(level.get());
    // Everything the room spawned hangs under this object; a destruction lands at the frame's end.
    while (transform()->childCount() > 0) {
        // Children already marked for destruction still count until the frame ends, so they are
        // skipped here and the outer loop checks again. Anything spawned under this object during
        // the waits is caught by the next pass.
        for (engine::Transform* child : transform()->children())
            if (!child->gameObject()->destroyPending()) engine::Object::Destroy(child->gameObject());
        co_await engine::WaitForEndOfFrame{};
        co_await engine::NextFrame{};
    }
    chests.clear();
    if (TargetController* targets = TargetController::Instance.get()) targets->ClearEnemy();
    // The hero is not a child of this object's room and survives the clearing; he is parked out of
    // sight until LevelStartCor places him at the gates.
    if (HeroControllerShooter* hero = HeroControllerShooter::instance.get())
        hero->transform()->setPosition({0, -100, 0});
    // Passing true lets an interstitial run between rooms; the first room, entered from Start,
    // passes false.
    StartCoroutine(LoadLevel(true));
}

// The save's contract is left alone, so the same arena scene loads again. The room index belongs
// to this manager and not to the save, so the contract starts over rather than resuming at the
// lost room.
engine::Routine LevelManager::RestartContract() {
    SendEventLevelFinishShooter("lose_kill");
    if (ShooterUI* ui = ShooterUI::Instance.get()) ui->Fade(1, 0, 0.25f);
    co_await engine::WaitForSeconds{0.25f};
    Prefs::SetString("levelStart", "false");
    if (const auto loaded = engine::SceneManager::LoadScene(GetShooterBuildIndexToLoad()); !loaded)
        engine::Log::Error("LevelManager: the restart found no arena scene (" + loaded.message() + ")");
}

void LevelManager::RestartConrtNoCorut() { StartCoroutine(RestartContract()); }

// ----- the return to the campaign -----

void LevelManager::LoadMainGame(bool showInter, std::string placement) {
    // The time scale is global and would otherwise follow the player into the campaign if the game
    // had been slowed or paused.
    engine::Time::setTimeScale(1);
    // When an ad is shown this call ends without loading anything; the ad's closing callback
    // performs the return. The pacing timer is tested first because the readiness check sends an
    // event.
    if (showInter && TimerForAds::IsReadyToShow() && IsInterstitialReady() &&
        saveMainGame.currLevel > StaticSetting::StartShowAdsInter) {
        ShowInterstitialEndGame(std::move(placement));
        return;
    }
    LoadMainGameAfrerAds();
}

int LevelManager::CampaignBuildIndex(int currLevel) { return StaticSetting::CampaignSceneOfLevel(currLevel); }

void LevelManager::LoadCampaignScene(int currLevel, std::string_view who) {
    const int index = CampaignBuildIndex(currLevel);
    // The fade loader takes a scene name, so the build index is resolved through its path. If no
    // name comes out, the error is logged and the current scene stays.
    const std::string name =
        engine::BuildList::SceneNameFromPath(engine::SceneUtility::GetScenePathByBuildIndex(index));
    if (name.empty()) {
        engine::Log::Error(std::string(who) + ": no campaign scene at build index " + std::to_string(index));
        return;
    }
    GameController::LoadScreneFade(name);
}

void LevelManager::LoadMainGameAfrerAds() { LoadCampaignScene(saveMainGame.currLevel, "LevelManager"); }

// ----- interstitials -----

bool LevelManager::IsInterstitialReady() {
    // Each call sends an event, so this is not a plain query: call it only where a show is
    // actually being considered.
    const bool ready = platform::Services::ads().IsInterstitialReady(InterstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", "skarrow", ready ? "success" : "not_available");
    return ready;
}

void LevelManager::ShowInterstitialEndGame(std::string placement) {
    auto show = std::make_shared<InterstitialShow>();
    show->endGame = true;
    show->placement = std::move(placement);
    ShowInterstitial(std::move(show));
}

void LevelManager::ShowInterstitialBetweenSmallLevel() {
    auto show = std::make_shared<InterstitialShow>();
    show->placement = "win_next_level";
    ShowInterstitial(std::move(show));
}

// Shared by both kinds of show, which differ only in `endGame` and `placement`. A click is merely
// reported, while hiding or failing also closes the show and lets the game go on.
void LevelManager::ShowInterstitial(std::shared_ptr<InterstitialShow> show) {
    using platform::AdCallbacks;
    using platform::AdFormat;
    // The callbacks may run after this manager is destroyed, so they hold a reference they can
    // test instead of `this`.
    engine::Ref<LevelManager> self(this);
    InterstitialShow* s = show.get();
    // Only the newest show listens; otherwise an earlier one would answer the same ad callbacks
    // too.
    if (show_) show_->handlers.Reset();
    show_ = show;
    // The first result wins: after "clicked", hiding the ad adds no "canceled". Failures pass
    // false for `fullKeys` and so leave out the level details.
    auto watch = [self, show](std::string_view placement, std::string_view result, bool fullKeys) {
        if (show->once || !self) return;
        show->once = true;
        EventParameters p{{"ad_type", "interstitial"},
                          {"placement", std::string(placement)},
                          {"result", std::string(result)},
                          {"connection", "1"}};
        if (fullKeys) {
            const Save& save = self->saveMainGame;
            p.Set("level_number", save.currentContractGlobal);
            p.Set("level_name", ActiveSceneName());
            p.Set("level_count", save.CountSkarrowLevelPlay);
            p.Set("level_loop", save.currentContractLoop);
            p.Set("level_type", "shooter");
        }
        self->SendEvent("video_ads_watch", std::move(p));
    };
    auto close = [self, show] {
        // Handlers first: the return below destroys this scene.
        show->handlers.Reset();
        // Placed before the test of `self`, so the pacing timer is told even when the manager is
        // gone.
        TimerForAds::showed(true);
        if (!self) return;
        // Releases the loop in LoadLevel that waits between rooms.
        self->isInterShowing = false;
        if (show->endGame) self->LoadMainGameAfrerAds();
    };
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdClicked,
                    [watch](const std::string&, const platform::AdInfo&) { watch("skarrow", "clicked", true); });
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdHidden,
                    [watch, close, s](const std::string&, const platform::AdInfo&) {
                        const std::string placement = s->placement;
                        s->handlers.Reset();
                        watch(placement, "canceled", true);
                        close();
                    });
    // A failure must close the show just as hiding does, or LoadLevel would wait on and the return
    // to the campaign would never happen.
    auto failed = [watch, close, s] {
        watch(s->placement, "failedToDisplay", false);
        close();
    };
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdDisplayFailed,
                    [failed](const std::string&, const platform::AdError&, const platform::AdInfo&) { failed(); });
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdLoadFailed,
                    [failed](const std::string&, const platform::AdError&) { failed(); });
    // Requested only after all handlers are in place, so a callback during this very call is not
    // missed.
    platform::Services::ads().ShowInterstitial(InterstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", "skarrow", "start");
}

// ----- counts -----

int LevelManager::GetShooterBuildIndexToLoad() const {
    return saveMainGame.currentContract + StaticSetting::SkarrowBuildIndexStart;
}

// Returns 0 for a missing list, an index out of range or a contract with null levels. LoadNext
// then takes the contract as finished and ProgressPercent gives 0.
int LevelManager::GetCurrentContractLevelsNumber() const {
    const LevelList* list = LevelList::Instance.get();
    const int index = saveMainGame.currentContract;
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->contractsList.size()) return 0;
    const auto& levels = list->contractsList[static_cast<std::size_t>(index)].levels;
    return levels ? static_cast<int>(levels->size()) : 0;
}

std::string LevelManager::RoomPath() const {
    const LevelList* list = LevelList::Instance.get();
    const int index = saveMainGame.currentContract;
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->contractsList.size()) return {};
    const auto& levels = list->contractsList[static_cast<std::size_t>(index)].levels;
    if (!levels || currentLevel < 0 || static_cast<std::size_t>(currentLevel) >= levels->size()) return {};
    return (*levels)[static_cast<std::size_t>(currentLevel)];
}

void LevelManager::AddMoney() {
    // The addition saturates, so the loot stays at the limit instead of wrapping to a negative
    // sum.
    moneyLoot = engine::Mathf::AddSaturating(moneyLoot, 10);
    if (ShooterUI* ui = ShooterUI::Instance.get()) ui->UpdateMoneyText();
}

// Counts the rooms before the current one: with 3 rooms, index 1 gives 33.3, rounded to 33. The
// early return avoids dividing by zero.
int LevelManager::ProgressPercent() const {
    const int n = GetCurrentContractLevelsNumber();
    if (n <= 0) return 0;
    return engine::Mathf::RoundToInt(100.0f / static_cast<float>(n) * static_cast<float>(currentLevel));
}

// ----- analytics and the unfinished-level report -----

void LevelManager::SendEvent(std::string_view name, EventParameters parameters) {
    StaticSetting::SendEvent(name, std::move(parameters), nullptr);
}

EventParameters LevelManager::LevelParameters() const {
    return {{"level_number", saveMainGame.currentLevelGlobal + currentLevel + 1},
            {"level_name", CutPathForAnalytics(RoomPath())}};
}

void LevelManager::SendEventLevelStartShooter() {
    EventParameters p = LevelParameters();
    p.Set("level_type", "shooter");
    p.Set("level_count", saveMainGame.CountSkarrowLevelPlay);
    p.Set("level_loop", saveMainGame.currentContractLoop);
    SendEvent("shooter_start", std::move(p));
}

void LevelManager::SendEventLevelFinishShooter(std::string result) {
    const HeroControllerShooter* hero = HeroControllerShooter::instance.get();
    EventParameters p = LevelParameters();
    // Taken before `result` is moved into the parameters, because the text may no longer be read
    // afterwards.
    const bool win = result == "win";
    p.Set("result", std::move(result));
    p.Set("time", TimeText(gameTimer));
    p.Set("level_count", saveMainGame.CountSkarrowLevelPlay);
    p.Set("level_loop", saveMainGame.currentContractLoop);
    // A win is set to 100 outright: the index still points at the room just played, so the
    // computed share would be lower.
    p.Set("progress", win ? std::string("100") : std::to_string(ProgressPercent()));
    p.Set("continue", saveMainGame.countLevelForAds);
    p.Set("level_type", "shooter");
    p.Set("hero_health", hero ? hero->GetCurrHp() : 100);
    SendEvent("shooter_finish", std::move(p));
    // Marks the room as closed; PackForAnalitic sets the same key to "skarrow" when the next one
    // begins.
    Prefs::SetString("levelStart", "false");
}

void LevelManager::PackForAnalitic() {
    // Raised before the save and the report, so the file and all events of this room carry the
    // same count.
    saveMainGame.CountSkarrowLevelPlay += 1;
    SaveData();
    Prefs::SetString("levelStart", "skarrow");
    // A finish report prepared in advance, in case the app ends during the room. Progress and
    // health are only starting values here; StoreCloseReport keeps the current ones under keys of
    // their own.
    EventParameters closing = LevelParameters();
    closing.Set("result", "game_closed");
    closing.Set("time", TimeText(gameTimer));
    closing.Set("level_count", saveMainGame.CountSkarrowLevelPlay);
    closing.Set("level_loop", saveMainGame.currentContractLoop);
    closing.Set("progress", "0");
    closing.Set("continue", saveMainGame.countLevelForAds);
    closing.Set("hero_health", 100);
    closing.Set("level_type", "shooter");
    Prefs::SetString("skarrow_json", EventParametersToJson(closing));
    if (const engine::Result<void> saved = Prefs::Save(); !saved)
        engine::Log::Warning("LevelManager: the preferences were not written (" + saved.message() + ")");
}

void LevelManager::StoreCloseReport() {
    const HeroControllerShooter* hero = HeroControllerShooter::instance.get();
    // The clamp makes the first room, whose share is 0, read as "1".
    Prefs::SetString("progress", std::to_string(std::clamp(ProgressPercent(), 1, 100)));
    Prefs::SetString("hp_for_close", std::to_string(hero ? hero->GetCurrHp() : 100));
}

// Keeps the path below the resources folder, the form the loader is given:
// ".../Resources/Levels/Room1.prefab" becomes "Levels/Room1".
std::string LevelManager::CutPath(std::string path) {
    EraseAll(path, kResourceFolder);
    EraseAll(path, ".prefab");
    EraseAll(path, ".anim");
    return path;
}

// Cuts one folder deeper than CutPath, so the same room is reported as "Room1".
std::string LevelManager::CutPathForAnalytics(std::string path) {
    EraseAll(path, kLevelsFolder);
    EraseAll(path, ".prefab");
    EraseAll(path, ".anim");
    return path;
}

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
