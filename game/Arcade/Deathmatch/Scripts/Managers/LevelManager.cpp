/*
 * Owns the mode's working copy of the save and runs the scene from loading to the return to the
 * campaign. Awake loads the copy and derives the difficulty, from which the hunter's lead, zone
 * radius and power-up interval are looked up; Start sets the music and runs the timed loading
 * steps. After a match, UpdateNextLevelData advances the counters in memory and SaveData writes
 * them. LoadMainGame leaves either directly or through an interstitial, whose closing callbacks
 * lead to the same exit.
 */
#include "game/Arcade/Deathmatch/Scripts/Managers/LevelManager.h"

#include <array>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/audio/AudioSource.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/Arcade/Deathmatch/Scripts/Hero/HeroController.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/FolderList.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/ParticleManager.h"
#include "game/Arcade/Deathmatch/Scripts/UI/MainUI.h"
#include "game/Arcade/Shooter/LevelManager.h"
#include "game/foundation/AdSubscription.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/MaxAds.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimerForAds.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"

ENGINE_REGISTER_CLASS_AS(Deathmatch::LevelManager, "Deathmatch.LevelManager")

namespace Deathmatch {

namespace {

constexpr std::string_view kAnalyticsErrorPrefix = "Analytics error: ";
constexpr std::string_view kPlacement = "death_match";

// difficultyIO by currentIOLevel: the first pass plays 0..12, every later pass 2..12.
constexpr std::array<int, 13> kDifficulty{1, 1, 2, 3, 3, 4, 4, 3, 2, 3, 4, 5, 4};

std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

const std::string& InterstitialUnit() {
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    EntitiesLocator* locator = EntitiesLocator::Instance();
    const MaxAds* ads = locator ? locator->maxAds.get() : nullptr;
    return ads ? ads->InterstitialAdUnitId() : none;
}

// Searched by object name on each call; null when the object or its audio source is missing, which
// both callers check.
engine::AudioSource* SoundBack() {
    engine::GameObject* music = engine::GameObject::Find("soundBack");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

/// One interstitial show: its handlers go together on the first closing callback, and the
/// once-flag keeps it to one "video_ads_watch".
struct LevelManager::InterstitialShow {
    bool once = false;
    std::string placement;
    AdSubscription handlers;
};

// ----- scene lifecycle -----

void LevelManager::Awake() {
    Instance = this;
    LoadData();
}

void LevelManager::Start() {
    backMusic = SoundBack();
    if (engine::AudioSource* music = backMusic.get()) {
        if (saveMainGame.musucEnable) {
            music->UnPause();
            // Quieter during the match; LoadMainGameAfrerAds puts the volume back to 1 on leaving.
            music->volume = 0.25f;
        } else {
            music->Pause();
        }
    }
    if (MainUI* ui = MainUI::Instance.get()) ui->Fade(1, 1, 0);
    StartCoroutine(LoadLevel());
}

void LevelManager::OnDestroy() {
    // Drops the handlers of a show still open, so that its callbacks do not outlast this scene.
    if (show_) show_->handlers.Reset();
}

engine::Routine LevelManager::LoadLevel() {
    // The mesh is baked before the first wait, so it is in place when the hero is set up half a
    // second later. Each step is skipped when its object is absent, but the waits still run.
    if (FolderList* baker = engine::Object::FindObjectOfType<FolderList>()) baker->BakeNavMesh();
    co_await engine::WaitForSeconds{0.5f};
    if (HeroController* hero = HeroController::instance.get()) hero->InitHero();
    if (ParticleManager* coins = ParticleManager::instance.get()) coins->ResetAllSystems();
    co_await engine::WaitForSeconds{0.1f};
    if (MainUI* ui = MainUI::Instance.get()) ui->Fade(0, 1, 0.25f);
    co_await engine::WaitForSeconds{0.1f};
}

// ----- the save copy and the difficulty -----

void LevelManager::LoadData() {
    // SaveFile's rules: a new record when missing, a damaged file moved aside, an unreadable
    // one kept (and this run does not write over it).
    saveMainGame = SaveFile::Load();
    // Must be set before the next call: SetDifficultyLevel calls LoadData while this is false, and
    // the two would recurse without end.
    loaded_ = true;
    SetDifficultyLevel();
}

void LevelManager::SaveData() { (void)SaveFile::Write(saveMainGame); }

// Loads on first use, so a caller that comes before Awake still gets real data. The reference is
// to the shared copy: changes are seen by other users at once but reach the file only through
// SaveData.
Save& LevelManager::GetSaveMainGame() {
    if (!loaded_) LoadData();
    return saveMainGame;
}

int LevelManager::DifficultyAt(int currentIOLevel) {
    // -1 marks a level outside the table's 0 to 12. Level 11, for example, gives 5.
    if (currentIOLevel < 0 || currentIOLevel >= static_cast<int>(kDifficulty.size())) return -1;
    return kDifficulty[static_cast<std::size_t>(currentIOLevel)];
}

void LevelManager::SetDifficultyLevel() {
    if (!loaded_) {
        LoadData();  // sets the difficulty itself
        return;
    }
    // For a level outside the table the difficulty already in the save is kept.
    if (const int difficulty = DifficultyAt(saveMainGame.currentIOLevel); difficulty > 0)
        saveMainGame.difficultyIO = difficulty;
}

// -1 means no hunter, and EnemyManager tests for exactly that value; the 0 of difficulty 3 is a
// real lead. Level 11 has difficulty 5, hence a lead of 4, a radius of 15 and an interval of 10.
int LevelManager::HunterLeadFor(int difficulty) {
    switch (difficulty) {
        case 3:
            return 0;
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return -1;
    }
}

float LevelManager::FightRadiusFor(int difficulty) {
    switch (difficulty) {
        case 2:
            return 30;
        case 3:
        case 4:
            return 25;
        case 5:
            return 15;
        // Covers difficulty 1 and values outside 2 to 5.
        default:
            return 35;
    }
}

float LevelManager::EnemyPowerUpIntervalFor(int difficulty) {
    switch (difficulty) {
        case 1:
            return 20;
        case 2:
            return 15;
        default:
            // Difficulties from 3 up share 10 s; 0 or a negative value falls back to the 20 s of
            // difficulty 1.
            return difficulty >= 3 ? 10.0f : 20.0f;
    }
}

int LevelManager::GetHunterLead() { return HunterLeadFor(GetSaveMainGame().difficultyIO); }
float LevelManager::GetFightRadiusSize() { return FightRadiusFor(GetSaveMainGame().difficultyIO); }
float LevelManager::GetEnemyPowerUpInterval() { return EnemyPowerUpIntervalFor(GetSaveMainGame().difficultyIO); }

// ----- the next match -----

void LevelManager::UpdateNextLevelData() {
    Save& s = GetSaveMainGame();
    s.currentIOLevel += 1;
    s.currentIOLevelGlobal += 1;
    // After level 12 the counter would be 13, so it restarts at 2 and the loop count rises by one.
    // currentIOLevelGlobal is not wrapped and goes on counting matches. difficultyIO is not
    // recomputed here; that takes SetDifficultyLevel.
    if (s.currentIOLevel > 12) {
        s.currentIOLevel = 2;
        s.currentIOLoop += 1;
    }
    SaveNextLevelDeathMatch();
}

void LevelManager::SaveNextLevelDeathMatch() {
    Save& s = saveMainGame;
    // The list is optional in the save, so it has to exist before it is cleared. Clearing first
    // leaves exactly one entry: with currLevel 10 and a frequency of 5 it is set for level 15.
    if (!s.DeathMatchDataChalange) s.DeathMatchDataChalange.emplace();
    s.DeathMatchDataChalange->clear();
    s.DeathMatchDataChalange->emplace_back(s.currentIOLevelGlobal, s.currLevel + _deathMatch_frequency,
                                           ChalengeDataDescription::TypeChalange::DeathMatch, "empty");
}

// ----- the return to the campaign -----

void LevelManager::LoadMainGame(bool showInter) {
    // Time scale goes back to normal before either exit, including the one that waits for an ad.
    engine::Time::setTimeScale(1);
    // Tested in this order: a ready pacing timer sends "video_ads_available" even at low levels.
    if (showInter && TimerForAds::IsReadyToShow() && IsInterstitialReady() &&
        StaticSetting::StartShowAdsInter < saveMainGame.currLevel) {
        // The campaign is not loaded here: the show's closing callback does that.
        ShowInterstitialEndGame(std::string(kPlacement));
        return;
    }
    LoadMainGameAfrerAds();
}

void LevelManager::LoadMainGameAfrerAds() {
    if (engine::AudioSource* music = SoundBack()) music->volume = 1;
    engine::Time::setTimeScale(1);
    ::LevelManager::LoadCampaignScene(saveMainGame.currLevel, "Deathmatch::LevelManager");
}

// Each call also sends an availability event, so it is more than a plain query.
bool LevelManager::IsInterstitialReady() {
    const bool ready = platform::Services::ads().IsInterstitialReady(InterstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", kPlacement, ready ? "success" : "not_available");
    return ready;
}

void LevelManager::ShowInterstitialEndGame(std::string placement) {
    using platform::AdCallbacks;
    using platform::AdFormat;
    // An earlier show may still have handlers attached; they go before show_ is replaced, or both
    // sets would answer the next callback.
    if (show_) show_->handlers.Reset();
    auto show = std::make_shared<InterstitialShow>();
    show->placement = std::move(placement);
    show_ = show;
    // Callbacks can arrive after this object is destroyed, so they hold a checked reference
    // instead of a bare this.
    engine::Ref<LevelManager> self(this);
    InterstitialShow* s = show.get();
    // Reports the first outcome only. A click followed by closing sends "clicked"; the later
    // "canceled" is dropped by the flag, while close still runs.
    auto watch = [self, show](std::string_view result, bool levelKeys) {
        if (show->once || !self) return;
        show->once = true;
        EventParameters p{{"ad_type", "interstitial"},
                          {"placement", show->placement},
                          {"result", std::string(result)},
                          {"connection", "1"}};
        // The level keys go with clicked and canceled shows; a failed one is sent without them.
        if (levelKeys) {
            const Save& save = self->saveMainGame;
            p.Set("level_number", save.currentIOLevelGlobal);
            p.Set("level_name", ActiveSceneName());
            p.Set("level_count", 0);
            p.Set("level_loop", save.currentIOLoop);
            p.Set("level_type", "normal");
        }
        self->SendEvent("video_ads_watch", p);
    };
    auto close = [self, show] {
        // Handlers first: the return below destroys this scene.
        show->handlers.Reset();
        TimerForAds::showed(true);
        // Without a live manager the pacing timer is still told of the show, but no scene is
        // loaded.
        if (self) self->LoadMainGameAfrerAds();
    };
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdClicked,
                    [watch](const std::string&, const platform::AdInfo&) { watch("clicked", true); });
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdHidden,
                    [watch, close](const std::string&, const platform::AdInfo&) {
                        watch("canceled", true);
                        close();
                    });
    // A failure to load or to display takes the same way out as a closed ad, so the player still
    // gets back to the campaign.
    auto failed = [watch, close] {
        watch("failedToDisplay", false);
        close();
    };
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdDisplayFailed,
                    [failed](const std::string&, const platform::AdError&, const platform::AdInfo&) { failed(); });
    s->handlers.Add(AdFormat::Interstitial, &AdCallbacks::onAdLoadFailed,
                    [failed](const std::string&, const platform::AdError&) { failed(); });
    // Called after the handlers are attached, so that a prompt callback is not missed.
    platform::Services::ads().ShowInterstitial(InterstitialUnit());
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", show_->placement, "start");
}

// ----- analytics -----

void LevelManager::SendEvent(std::string_view eventName, const EventParameters* parameters) {
    // A standard exception from building or sending the event is logged and stops here, so
    // analytics cannot break off the caller, such as the ad callbacks that still have to load the
    // campaign.
    try {
        std::vector<platform::AnalyticsParameter> sent;
        if (parameters != nullptr) {
            sent.reserve(parameters->size());
            for (const auto& [key, value] : *parameters) {
                // The service takes text values: strings pass unchanged, numbers are converted, so
                // a level of 3 is sent as "3". Null parameters send the event with an empty list.
                std::string text = std::visit(
                    [](const auto& v) -> std::string {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            return v;
                        else
                            return std::to_string(v);
                    },
                    value);
                sent.push_back({key, std::move(text)});
            }
        }
        platform::Analytics::Service().LogEvent(eventName, sent);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kAnalyticsErrorPrefix) + e.what());
    }
}

// The save copy, its loaded flag and the current ad show are not bound; they are filled at run
// time.
void LevelManager::Bind(engine::ClassInfo<LevelManager>& c) {
    c.Field("navBakeFolders", &LevelManager::navBakeFolders);
    c.Field("backMusic", &LevelManager::backMusic);
    c.Field("_deathMatch_frequency", &LevelManager::_deathMatch_frequency);
    c.Method("SaveData", &LevelManager::SaveData);
    c.Method("UpdateNextLevelData", &LevelManager::UpdateNextLevelData);
    c.Method("LoadMainGame", &LevelManager::LoadMainGame);
    c.Method("LoadMainGameAfrerAds", &LevelManager::LoadMainGameAfrerAds);
    c.Method("ShowInterstitialEndGame", &LevelManager::ShowInterstitialEndGame);
}

}  // namespace Deathmatch
