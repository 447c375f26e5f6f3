// The end-to-end inputs of tests/data/level*.input replayed against their level scenes through the
// harness, looking at what the runner's logs cannot show: the HUD's texts, which people are out,
// where the civilians stand, the boss's shots, the windows. The runner tests (tests/app/
// campaign_runs.py) play the same files through the real program from its start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/progression/dailyReward/DailyRewardManager.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/UI/AndroidBackButton.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/ChalengePopUpDescription.h"
#include "game/foundation/HeroSkinData.h"
#include "game/foundation/PerkDataSave.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "game/weapons/SlowmoBulletEffect/SlowBulletLevelSetting.h"
#include "tests/platform/PlatformFixture.h"

namespace {

// The level scene becomes active in the real program's frame 258 after a first start (the
// first-start steps end there); the inputs' level parts are timed from then.
constexpr int kLevelFrameInTheProgram = 258;

std::string Data(const std::string& name) { return std::string(SNIPER_SOURCE_DIR) + "/tests/data/" + name; }

// A player at level 5 who has already levelled skin 1 to 2 (its health perk open), as the shop
// tutorial leaves him: the tutorial does not come again and the sniper camera is free.
void ShopTutorialDone(Save& save) {
    save.HeroSkinsData.emplace();
    for (int id = 1; id <= 12; ++id) save.HeroSkinsData->push_back(HeroSkinData(id));
    HeroSkinData& agent = save.HeroSkinsData->front();
    agent.Open = true;
    agent.Level = 2;
    agent.Perks = engine::io::List<PerkDataSave>{};
    agent.Perks->push_back(PerkDataSave(PerkTypeEnum::EXSTRA_HP, 5, 2));
    agent.Perks->front().Open = true;
}

}  // namespace

class CampaignRuns : public PlatformTest {
protected:
    /// The level of `build index` with the save a player at that point has, and the level part of
    /// `input` fed as the program feeds it.
    void Start(int buildIndex, const std::string& input, int currLevel = 1, float multiMoney = 5,
               const std::function<void(Save&)>& edit = {}) {
        if (currLevel != 1 || multiMoney != 5 || edit) {
            Save save;
            save.currLevel = currLevel;
            save.multiMoney = multiMoney;
            // Coming up the campaign, the arena's challenge popup (open from 11) was shown on the way.
            if (currLevel >= 11) {
                using Type = ChalengeDataDescription::TypeChalange;
                save.ShowPopanChalengeData.emplace();
                save.ShowPopanChalengeData->emplace_back(16, Type::Curve_bullet);
                save.ShowPopanChalengeData->emplace_back(11, Type::Shooter).ShowedFirst = true;
                save.ShowPopanChalengeData->emplace_back(20, Type::DeathMatch).OlderPopap = true;
            }
            if (edit) edit(save);
            ASSERT_TRUE(SaveFile::Write(save));
        }
        Install();
        // What the start-up scene keeps across loads.
        auto* curve = harness_->Create("SlowBulletLevelSetting")->AddComponent<SlowBulletLevelSetting>();
        for (int i = 1; i <= 12; ++i) curve->AllLevel.push_back("level_curve_" + std::to_string(i));
        harness_->Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
        // From level 7 its daily reward window opens with the lobby (the inputs close it).
        harness_->Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
        ASSERT_TRUE(harness_->LoadScene(buildIndex));
        for (engine::Transform* t : harness_->Find("Level_stuff/human")->transform()->children())
            (void)Person(t->gameObject()->name());
        engine::ScriptedInput file;
        ASSERT_TRUE(file.LoadFile(Data(input)));
        // Program frame n is harness frame n - shift.
        const int shift = kLevelFrameInTheProgram - harness_->framesRun();
        engine::ScriptedInput level;
        for (engine::ScriptedInput::Event e : file.events()) {
            if (e.time * 60 < kLevelFrameInTheProgram) continue;  // the start-up's part
            e.time -= shift / 60.0;
            level.Add(e);
        }
        harness_->Feed(std::move(level));
    }
    /// Runs until the program's second `seconds` of its input's timeline.
    void RunTo(double seconds) {
        const int frame = static_cast<int>(std::lround(seconds * 60)) - kLevelFrameInTheProgram + levelFrame_;
        while (harness_->framesRun() < frame) harness_->StepFrames(1);
    }
    /// Runs to `seconds`, calling `each` after every frame.
    void RunTo(double seconds, const std::function<void()>& each) {
        const int frame = static_cast<int>(std::lround(seconds * 60)) - kLevelFrameInTheProgram + levelFrame_;
        while (harness_->framesRun() < frame) {
            harness_->StepFrames(1);
            each();
        }
    }
    [[nodiscard]] std::string TextAt(const std::string& path) const {
        engine::GameObject* go = harness_->Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    [[nodiscard]] bool Active(const std::string& path) const {
        engine::GameObject* go = harness_->Find(path);
        return go != nullptr && go->activeInHierarchy();
    }
    /// The person as the scene has it at the level's start (kept: a removed body reads as dead).
    [[nodiscard]] Human* Person(const std::string& name) {
        auto [it, added] = people_.try_emplace(name);
        if (added)
            if (engine::GameObject* go = harness_->Find("Level_stuff/human/" + name))
                it->second = go->GetComponent<Human>();
        return it->second.get();
    }
    [[nodiscard]] bool Dead(const std::string& name) {
        Human* h = Person(name);
        return h == nullptr || h->IsDead();
    }
    [[nodiscard]] CivilHumans* Civilian(const std::string& name) const {
        engine::GameObject* go = harness_->Find("Level_stuff/human/" + name);
        return go ? go->GetComponent<CivilHumans>() : nullptr;
    }
    [[nodiscard]] engine::Vector3 Where(const std::string& path) const {
        engine::GameObject* go = harness_->Find(path);
        return go ? go->transform()->position() : engine::Vector3{};
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    void SetUp() override {
        PlatformTest::SetUp();
        levelFrame_ = 1;  // LoadScene runs the activation frame
    }
    int levelFrame_ = 1;
    std::map<std::string, engine::Ref<Human>> people_;
    static constexpr const char* kCounter = "Canvas/shotWindows/Targets_icons/Bandits_icon/Bandits_num";
};

TEST_F(CampaignRuns, Level1AimShowsTheCounterThroughTheScopeAndCountsTheKill) {
    Start(1, "level1-aim.input");
    RunTo(5.70);  // the scope is up, the finger still down on the bandit
    EXPECT_EQ(TextAt(kCounter), "0/2");
    EXPECT_EQ(engine::io::Prefs::GetString("levelStart"), "standart");
    RunTo(7.0);
    EXPECT_TRUE(Dead("bandit_1"));
    EXPECT_EQ(TextAt(kCounter), "1/2");
}

TEST_F(CampaignRuns, Level1LoseRestartsIntoALobbyOfferingTheSkip) {
    Start(1, "level1-lose.input");
    RunTo(39.0);
    EXPECT_TRUE(Active("Canvas/LOSE_window"));
    RunTo(46.0);
    EXPECT_EQ(GameController::gameController->LevelCountForAds(), 2);  // the reloaded level 1
    EXPECT_TRUE(Active("Canvas/SkipLevel"));
}

TEST_F(CampaignRuns, Level5ReleasesTheSecondPackOnlyOnceTheFirstIsDeadAndCountsTheMoneyTo140) {
    Start(5, "level5-wave.input", 5, 5, ShopTutorialDone);
    bool secondOutEarly = false, secondOut = false;
    RunTo(30.0, [&] {
        const bool firstDead = Dead("bandit_3") && Dead("bandit_4");
        const bool out = Active("Level_stuff/human/bandit_5") || Active("Level_stuff/human/bandit_6");
        secondOutEarly |= out && !firstDead;
        secondOut |= out;
    });
    EXPECT_TRUE(secondOut);
    EXPECT_FALSE(secondOutEarly) << "the second pack came out before the first was dead";
    EXPECT_TRUE(GameController::gameController->LevelWIN());
    EXPECT_EQ(TextAt("Canvas/LootMoneyUI/CounterPanel/Label"), "+140");
}

TEST_F(CampaignRuns, Level15TheBossFiresThreeShotsAtEachPointHeStopsAt) {
    Start(15, "level15-boss.input", 15);
    engine::Ref<Human> boss = Person("boss");
    ASSERT_TRUE(boss);
    // The bandit points he stood at in turn, and the most shots counted at each stay.
    std::vector<std::pair<int, int>> stays;
    RunTo(20.0, [&] {
        if (!boss || boss->IsDead()) return;
        if (stays.empty() || stays.back().first != boss->wayPointBanditInner)
            stays.emplace_back(boss->wayPointBanditInner, 0);
        stays.back().second = std::max(stays.back().second, boss->_bossShotCount);
    });
    EXPECT_TRUE(Dead("boss"));
    EXPECT_TRUE(GameController::gameController->LevelWIN());
    // He moved on at least twice, each time after his three shots; the last stay ended with his death.
    ASSERT_GE(stays.size(), 3u);
    for (std::size_t i = 1; i + 1 < stays.size(); ++i)
        EXPECT_GE(stays[i].second, 3) << "stay " << i << " at point " << stays[i].first;
}

TEST_F(CampaignRuns, Level2TheCivilianShotTwiceDiesAndTheFriendlyFireWindowOpens) {
    Start(2, "level2-civil.input", 2);
    RunTo(13.2);
    ASSERT_NE(Civilian("civil_1"), nullptr);
    EXPECT_FALSE(Civilian("civil_1")->IsDeadF());  // one hit left it standing
    const engine::Vector3 civilian = Where("Level_stuff/human/civil_1");
    auto distance = [&] {
        engine::Camera* camera = engine::Camera::main();
        return camera ? engine::Vector3::Distance(camera->transform()->position(), civilian) : 1e9f;
    };
    const float before = distance();
    RunTo(13.5);
    EXPECT_TRUE(Civilian("civil_1")->IsDeadF());
    EXPECT_FALSE(Active("Canvas/LOSE_WINDOWS_FREADLY(Clone)"));
    float nearest = before;
    RunTo(17.4, [&] { nearest = std::min(nearest, distance()); });
    EXPECT_LT(nearest, before - 1.0f) << "the camera did not fly to the dead civilian";
    EXPECT_TRUE(Active("Canvas/LOSE_WINDOWS_FREADLY(Clone)"));
}

TEST_F(CampaignRuns, Level10TheDefenceCiviliansWaitAtOneShelterPerWave) {
    Start(10, "level10-defence.input", 10);
    const engine::Vector3 shelter1 = Where("Level_stuff/human/shelters/shelter_1");
    const engine::Vector3 shelter2 = Where("Level_stuff/human/shelters/shelter_2");
    bool atFirstDuringFirstPack = false, atSecondDuringSecondPack = false, atSecondEarly = false;
    RunTo(19.0, [&] {
        const bool firstPackAlive = !Dead("hunter_1") || !Dead("hunter_2");
        const bool secondPackOut = (Active("Level_stuff/human/hunter_3") && !Dead("hunter_3")) ||
                                   (Active("Level_stuff/human/hunter_4") && !Dead("hunter_4"));
        for (const char* name : {"civil_1", "civil_2"}) {
            const engine::Vector3 at = Where(std::string("Level_stuff/human/") + name);
            if (firstPackAlive && Flat(at, shelter1) < 1.2f) atFirstDuringFirstPack = true;
            if (firstPackAlive && Flat(at, shelter2) < 1.2f) atSecondEarly = true;
            if (secondPackOut && Flat(at, shelter2) < 1.2f) atSecondDuringSecondPack = true;
        }
    });
    EXPECT_TRUE(atFirstDuringFirstPack);
    EXPECT_FALSE(atSecondEarly);
    EXPECT_TRUE(atSecondDuringSecondPack);
    EXPECT_TRUE(GameController::gameController->LevelWIN());
    EXPECT_FALSE(Civilian("civil_1")->IsDeadF());
}

TEST_F(CampaignRuns, Level1ShellTheBackKeyTogglesTheExitWindowAndClosesTheSettings) {
    Start(1, "level1-shell.input");
    RunTo(5.5);
    EXPECT_NE(harness_->Find("EXIT_window_new(Clone)"), nullptr);
    RunTo(6.5);
    EXPECT_FALSE(Active("EXIT_window_new(Clone)"));
    RunTo(7.5);
    EXPECT_TRUE(Active("Canvas/OPTIONS_window_new(Clone)"));
    RunTo(9.5);
    EXPECT_FALSE(Active("Canvas/OPTIONS_window_new(Clone)"));
    EXPECT_FALSE(GameController::gameController->MusicEnable());
}

TEST_F(CampaignRuns, Level3TheWinFillsTheBundleBarFrom66To100AndBurstsIntoTheBundleWindow) {
    Start(3, "level3-bundle.input", 3);
    const std::string percent = "Canvas/WIN_window/Top/Fill_box_bar/PERCENT_Text";
    bool at66 = false, at100 = false, windowBefore100 = false, window = false;
    RunTo(29.0, [&] {
        const bool open = harness_->Find("FILLBOX_window_new(Clone)") != nullptr;
        if (Active(percent)) {
            at66 |= TextAt(percent) == "66%";
            at100 |= TextAt(percent) == "100%";
        }
        windowBefore100 |= open && !at100;
        window |= open;
    });
    EXPECT_TRUE(GameController::gameController->LevelWIN());
    EXPECT_TRUE(at66) << "the bar did not start at 66%";
    EXPECT_TRUE(at100) << "the bar did not reach 100%";
    EXPECT_TRUE(window) << "no bundle window";
    EXPECT_FALSE(windowBefore100) << "the bundle window opened before the bar was full";
}
