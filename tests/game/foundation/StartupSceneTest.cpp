// The start-up scene from launch to the saved level, on the real content: technical steps, the
// consent outcome, remote configuration's 2-s bound, the level fold, the progress bar under the
// fade, and a damaged save.
#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/io/Storage.h"
#include "engine/math/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/FadeLoadGame.h"
#include "game/consent/UserConsentManager.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/FirebaseBoostrap.h"
#include "game/foundation/LoadScene.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/platform/PlatformFixture.h"

using engine::io::Prefs;

namespace {
constexpr const char* kAccept = "GDPRWindow(Clone)/Panel/AcceptButton";
constexpr const char* kOverlay = "Canvas_fade_preload(Clone)";
// The builder sends every value in lower case, the step names too.
const std::vector<std::string> kSteps = {"01_startgame", "02_startquillon", "03_startloadlevel", "04_endloadlevel"};

struct TechnicalStep {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
    float gameTime = 0;       ///< Time::time() of the frame that sent it.
    double realTime = 0;      ///< Time::realtimeSinceStartup() then.
    float overlayAlpha = -1;  ///< The fade overlay's alpha at the end of that frame (-1: none).
};
}  // namespace

class StartupSceneTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A fixed date and a known region: the consent flow needs no network in these tests.
        const auto now = engine::DateTime::FromParts(2026, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)->ticks();
        engine::DateTime::SetUtcClock([now] { return now; });
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
    }
    void TearDown() override {
        PlatformTest::TearDown();
        engine::DateTime::SetUtcClock({});
        engine::DateTime::SetLocalOffset({});
    }

    /// A launch of the game on the data folder as it is: a fresh world, the services, scene 0.
    /// `knownRegion`: today's region (de) and country list are cached, so no request is needed.
    void Launch(bool knownRegion = true) {
        harness_.emplace(temp_.path());
        Prefs::Reload();
        if (knownRegion) {
            Prefs::SetString("CMP_region_code", "de");
            Prefs::SetString("CMP_date_country_fetched", "2026-01-01");
            Prefs::SetString("CMP_CountryCodes", "at,de,fr");
            Prefs::SetString("CMP_CountryCodesDate", "2026-01-01");
        }
        Install();
        steps_.clear();
        seen_ = 0;
        maxFillUncovered_ = 0;
        ASSERT_TRUE(harness_->LoadScene(0));
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 0);
        loader_ = harness_->Find("Canvas/ProgressBarBack/ProgressBar")->GetComponent<LoadScene>();
        ASSERT_NE(loader_.get(), nullptr);
    }

    [[nodiscard]] float OverlayAlpha() const {
        engine::GameObject* o = harness_->Find(kOverlay);
        auto* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : -1;
    }

    /// One frame, noting new technical steps and the bar's fill while nothing covers it.
    void Frame() {
        harness_->StepFrames(1);
        auto& events = dynamic_cast<platform::RecordingAnalytics&>(platform::Services::analytics()).Events();
        for (std::size_t i = seen_; i < events.size(); ++i)
            if (events[i].name == "technical")
                steps_.push_back({std::get<std::string>(events[i].parameters[0].value), events[i].parameters,
                                  engine::Time::time(), engine::Time::realtimeSinceStartup(), OverlayAlpha()});
        seen_ = events.size();
        if (LoadScene* l = loader_.get(); l && l->scrolIm && OverlayAlpha() < 1)
            maxFillUncovered_ = std::max(maxFillUncovered_, l->scrolIm->fillAmount());
    }
    bool RunUntil(const std::function<bool()>& done, float seconds = 20) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// Runs until the level is active and the overlay is gone.
    bool RunToLevel() {
        return RunUntil([this] {
            return engine::SceneManager::GetActiveScene()->buildIndex() > 0 && harness_->Find(kOverlay) == nullptr;
        });
    }
    /// A whole first start whose player accepts the GDPR window after a second.
    void FirstStart(bool knownRegion = true) {
        Launch(knownRegion);
        RunUntil([this] { return harness_->Find(kAccept) != nullptr; });
        harness_->StepSeconds(1);
        ASSERT_TRUE(harness_->Click(kAccept));
        ASSERT_TRUE(RunToLevel());
    }
    [[nodiscard]] const TechnicalStep* Find(const std::string& name) const {
        for (const auto& s : steps_)
            if (s.name == name) return &s;
        return nullptr;
    }
    /// The first_start value of every technical step so far.
    [[nodiscard]] std::vector<std::string> FirstStartValues() const {
        std::vector<std::string> values;
        for (const auto& s : steps_) values.push_back(std::get<std::string>(s.parameters[1].value));
        return values;
    }
    /// The four consent signals analytics holds, as G (granted) or D (denied), "-" for none.
    static std::string Signals() {
        const auto& consent = dynamic_cast<platform::RecordingAnalytics&>(platform::Services::analytics()).Consent();
        std::string text;
        for (auto type : {platform::ConsentType::AnalyticsStorage, platform::ConsentType::AdStorage,
                          platform::ConsentType::AdUserData, platform::ConsentType::AdPersonalization}) {
            auto it = consent.find(type);
            text += it == consent.end() ? '-' : it->second == platform::ConsentStatus::Granted ? 'G' : 'D';
        }
        return text;
    }
    [[nodiscard]] std::vector<std::string> StepNames() const {
        std::vector<std::string> names;
        for (const auto& s : steps_) names.push_back(s.name);
        return names;
    }

    engine::Ref<LoadScene> loader_;
    std::vector<TechnicalStep> steps_;
    std::size_t seen_ = 0;
    float maxFillUncovered_ = 0;
};

TEST_F(StartupSceneTest, AFirstStartWaitsForTheGdprWindowThenLoadsTheSavedLevelAndTheNextStartIsNoFirst) {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return harness_->Find(kAccept) != nullptr; }));
    RunUntil([] { return false; }, 5);  // a phone would wait: nothing happens without the player
    EXPECT_EQ(StepNames(), std::vector<std::string>{"01_startgame"});
    EXPECT_FALSE(SaveFile::Exists()) << "nothing is written before consent";
    ASSERT_TRUE(harness_->Click(kAccept));
    ASSERT_TRUE(RunToLevel());

    EXPECT_EQ(StepNames(), kSteps);
    for (const TechnicalStep& s : steps_) {
        std::vector<std::string> names;
        for (const auto& p : s.parameters) names.push_back(p.name);
        EXPECT_EQ(names,
                  (std::vector<std::string>{"step_name", "first_start", "level_count", "soft_balance", "playtime"}))
            << s.name;
        EXPECT_EQ(std::get<std::string>(s.parameters[1].value), "1") << s.name;
        EXPECT_EQ(std::get<std::string>(s.parameters[3].value), "0") << s.name;
    }
    // "03" comes 0.5 s of game time after the callback, whose first act is "02".
    EXPECT_NEAR(Find("03_startloadlevel")->gameTime - Find("02_startquillon")->gameTime, 0.5f, 1.0f / 60 + 1e-4f);
    EXPECT_FLOAT_EQ(Find("04_endloadlevel")->overlayAlpha, 1.0f) << "sent under a fully opaque overlay";
    EXPECT_GT(maxFillUncovered_, 0.0f);
    EXPECT_LT(maxFillUncovered_, 1.0f) << "the bar never fills by itself";

    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_1");
    ASSERT_TRUE(SaveFile::Exists());
    const Save saved = SaveFile::Load();
    EXPECT_TRUE(saved.setGDPR);
    // The level's controller has since repaired and extended the record; its progress is a new player's.
    EXPECT_EQ(saved.currLevel, 1);
    EXPECT_EQ(saved.money, 0);
    EXPECT_EQ(saved.moneyGold, 0);
    EXPECT_EQ(saved.levelCountForAds, 1) << "the level scene started once";
    EXPECT_TRUE(platform::Services::ads().HasUserConsent());
    EXPECT_EQ(Prefs::GetString("system_language"), "en-us");
    harness_->StepSeconds(1.5f);
    EXPECT_TRUE(platform::Services::attribution().IsStarted()) << "2 s after the callback";
    EXPECT_NE(ABConfig::Instance.get(), nullptr) << "remote configuration survives the load";
    EXPECT_EQ(FirebaseBoostrap::Instance.get(), nullptr) << "the analytics start-up stays with its scene";

    Launch();  // the next start
    ASSERT_TRUE(RunToLevel());
    EXPECT_EQ(StepNames(), kSteps) << "no window this time";
    for (const TechnicalStep& s : steps_) EXPECT_EQ(std::get<std::string>(s.parameters[1].value), "0") << s.name;
}

TEST_F(StartupSceneTest, ARemoteFetchThatNeverAnswersDelaysTheLoadByTwoSecondsAndNoMore) {
    FirstStart();
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the fetch answers in 0.3 s" : "the fetch never answers");
        settings_.remoteConfig.fetchLatency = answers ? 0.3 : 1e9;
        Launch();
        ASSERT_TRUE(RunToLevel());
        ASSERT_EQ(StepNames(), kSteps);
        ASSERT_TRUE(ABConfig::Instance && ABConfig::Instance->LoadingResult);
        EXPECT_EQ(*ABConfig::Instance->LoadingResult, answers ? ABConfig::LoadingResultType::FetchedAndActivated
                                                              : ABConfig::LoadingResultType::DefaultsSet);
        // The load began three load frames and the 0.4-s fade before "04": right after "03" when
        // the configuration was there, else 2 s after the fetch request.
        const double loadStart = Find("04_endloadlevel")->realTime - 0.4 - 4.0 / 60;
        const double expected =
            answers ? Find("03_startloadlevel")->realTime : ABConfig::Instance->lastTimeFetchSent + 2;
        EXPECT_NEAR(loadStart, expected, 0.04);
        if (!answers) {
            EXPECT_GT(expected, Find("03_startloadlevel")->realTime + 0.5) << "the wait really delayed it";
        }
    }
}

TEST_F(StartupSceneTest, TheSavedLevelFoldsIntoTheCampaignScenes) {
    struct Case {
        int level, scene;
    };
    for (auto [level, scene] :
         {Case{1, 1}, Case{75, 75}, Case{76, 31}, Case{120, 75}, Case{121, 31}, Case{200, 65}, Case{0, 1}, Case{-3, 1}})
        EXPECT_EQ(LoadScene::SceneIndexOfLevel(level, StaticSetting::MaxLevel), scene) << level;

    FirstStart();
    for (auto [level, scene] : {Case{76, 31}, Case{200, 65}}) {
        Save save = SaveFile::Load();
        save.currLevel = level;
        ASSERT_TRUE(SaveFile::Write(save));
        Launch();
        ASSERT_TRUE(RunToLevel());
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), scene) << level;
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_" + std::to_string(scene));
    }
}

TEST_F(StartupSceneTest, TheAdConsentFlagAndTheSaveFollowTheFlowsRealOutcome) {
    struct Case {
        ConsentFlowOutcome outcome;
        bool termsAccepted;
        bool adConsent;
        bool recorded;
    };
    for (auto [outcome, termsAccepted, adConsent, recorded] :
         {Case{ConsentFlowOutcome::Obtained, true, true, true}, Case{ConsentFlowOutcome::NotRequired, true, true, true},
          Case{ConsentFlowOutcome::Denied, true, false, true}, Case{ConsentFlowOutcome::Failed, false, false, false},
          Case{ConsentFlowOutcome::Failed, true, false, true}}) {
        SCOPED_TRACE(std::string(ToString(outcome)) + (termsAccepted ? ", terms accepted" : ""));
        harness_.emplace(temp_.path());
        std::filesystem::remove(temp_.path() / StaticSetting::GameFileName);
        Prefs::Reload();
        if (termsAccepted)
            Prefs::SetString("constpver", "1.0");
        else
            Prefs::DeleteKey("constpver");
        Install();
        UserConsentManager::Instance();
        platform::Services::ads().SetHasUserConsent(!adConsent);
        auto* loader = harness_->Create("Loader")->AddComponent<LoadScene>();
        loader->SetGdbr(outcome);
        EXPECT_EQ(platform::Services::ads().HasUserConsent(), adConsent);
        EXPECT_EQ(SaveFile::Exists(), recorded);
        EXPECT_EQ(loader->_saveGame.setGDPR, recorded);
    }
}

// Accepted terms are the player's answer and are kept whatever the form did: the save records
// them, ads run without consent, and the next start asks only the form again.
TEST_F(StartupSceneTest, AFailedFormAfterAcceptedTermsAsksOnlyTheFormAgain) {
    settings_.consent.form = "load-fails";
    FirstStart();
    EXPECT_EQ(StepNames(), kSteps) << "the start goes on";
    EXPECT_EQ(FirstStartValues(), std::vector<std::string>(4, "1"));
    EXPECT_FALSE(platform::Services::ads().HasUserConsent());
    EXPECT_EQ(Signals(), "DDDD");
    ASSERT_TRUE(SaveFile::Exists());
    EXPECT_TRUE(SaveFile::Load().setGDPR);
    EXPECT_FALSE(Prefs::HasKey("conscmp"));

    settings_.consent.form = "granted";
    Launch();
    ASSERT_TRUE(RunToLevel()) << "no terms window this time";
    EXPECT_EQ(FirstStartValues(), std::vector<std::string>(4, "0"));
    EXPECT_TRUE(Prefs::HasKey("conscmp")) << "the form was asked and answered";
    EXPECT_TRUE(platform::Services::ads().HasUserConsent());
    EXPECT_EQ(Signals(), "GGGG");
}

// Offline, outside the consent regions, with no region cached: the form service needs no form,
// so the flow cannot get an answer; the terms are still the player's answer from the first start on.
TEST_F(StartupSceneTest, AnOfflineFirstStartWithTheRegionUnknownIsTheLastFirstStart) {
    settings_.device.network = "none";
    settings_.consent.region = "other";
    FirstStart(false);
    EXPECT_EQ(StepNames(), kSteps);
    EXPECT_EQ(FirstStartValues(), std::vector<std::string>(4, "1"));
    EXPECT_FALSE(platform::Services::ads().HasUserConsent());
    EXPECT_EQ(Signals(), "DDDD");
    ASSERT_TRUE(SaveFile::Exists());
    EXPECT_TRUE(SaveFile::Load().setGDPR);

    Launch(false);
    engine::LogCapture log;
    ASSERT_TRUE(RunToLevel()) << "no terms window the second time";
    EXPECT_EQ(StepNames(), kSteps);
    EXPECT_EQ(FirstStartValues(), std::vector<std::string>(4, "0"));
    EXPECT_TRUE(log.Contains("Found GDPR consent, skip the step."));
    EXPECT_TRUE(log.Contains("CMP step started.")) << "the form question is asked again";
    EXPECT_FALSE(platform::Services::ads().HasUserConsent());
    EXPECT_EQ(Signals(), "DDDD");
}

TEST_F(StartupSceneTest, ADamagedSaveIsMovedAsideAndTheGameStartsAsAFirstStart) {
    FirstStart();
    {
        std::ofstream damaged(temp_.path() / StaticSetting::GameFileName, std::ios::binary | std::ios::trunc);
        const char bytes[] = "\x00\x01\x00\x00\x00\xff\xff\xff\xff garbage";
        damaged.write(bytes, sizeof bytes - 1);  // every byte, the NULs too
    }
    Launch();
    RunUntil([this] { return !steps_.empty(); });
    ASSERT_FALSE(steps_.empty());
    EXPECT_EQ(std::get<std::string>(steps_[0].parameters[1].value), "1");
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / SaveFile::DamagedFileName()));
    ASSERT_TRUE(RunToLevel()) << "terms already accepted: no window, the start runs through";
    EXPECT_EQ(StepNames(), kSteps);
    EXPECT_TRUE(SaveFile::Load().setGDPR);
}

TEST_F(StartupSceneTest, TheStartFadeRunsWithoutAnActionAndDestroysItself) {
    auto fadeTemplate = engine::Resources::Load<engine::GameObject>("prebaf/Canvas_fade_preload");
    ASSERT_TRUE(fadeTemplate);
    engine::GameObject* overlay = engine::Object::Instantiate(fadeTemplate.get());
    auto* fade = overlay->GetComponent<FadeLoadGame>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(overlay->scene(), engine::World::persistentScene());
    engine::Ref<engine::GameObject> alive = overlay;
    fade->PlayStart({});
    harness_->StepFrames(12);  // 0.2 s in
    EXPECT_NEAR(fade->CanvasGroup->alpha, 0.5f, 0.3f);
    harness_->StepFrames(13);  // past 0.4 s: fading out again
    EXPECT_LT(fade->CanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(alive);
    harness_->StepFrames(26);
    EXPECT_FALSE(alive) << "gone after its 0.4-s fade-out";
}
