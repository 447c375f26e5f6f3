// The props fixture's end-to-end inputs (tests/data/props/*.input) replayed in the harness on the
// scene the runner loads with --scene, looking at what the runner's logs cannot show: when the
// escape's lose window opens, and what each shot of the chicken run reached.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/UI/MainUI.h"
#include "game/campaign/GameController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "game/weapons/collectebles/CollectebleObject.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

namespace {

std::filesystem::path Data(const std::string& name) {
    return engine::Resources::contentRoot().parent_path() / "tests/data/props" / name;
}

class PropsRuns : public ::testing::Test {
protected:
    /// The fixture scene on a save at `level`, with `input` fed from the load on, as the runner feeds it.
    void Start(const std::string& input, int level = 1) {
        if (level != 1) {
            Save save;
            save.currLevel = level;
            ASSERT_TRUE(SaveFile::Write(save));
        }
        ASSERT_TRUE(h_.LoadSceneFile(Data("props_test.scene.json")));
        gc_ = GameController::gameController.get();
        ASSERT_NE(gc_, nullptr);
        // A player at level 5 who has levelled his agent once: the shop's tutorial is behind him.
        if (level == 5 && gc_->_saveGame.HeroSkinsData && !gc_->_saveGame.HeroSkinsData->empty())
            (*gc_->_saveGame.HeroSkinsData)[0].Level = 2;
        engine::ScriptedInput script;
        ASSERT_TRUE(script.LoadFile(Data(input).string()));
        h_.Feed(std::move(script));
    }
    Human* Person(const std::string& name) const {
        engine::GameObject* go = h_.Find("Level_stuff/human/" + name);
        return go != nullptr ? go->GetComponent<Human>() : nullptr;
    }
    [[nodiscard]] double Now() const { return h_.framesRun() / 60.0; }

    harness::TempFolder folder_;
    harness::Harness h_{folder_.path()};
    GameController* gc_ = nullptr;
};

TEST_F(PropsRuns, ChainAndEscapeTheLoseWindowOpensAFifthOfASecondAfterTheEscape) {
    Start("chain-and-escape.input");
    std::optional<double> lost, window;
    MainUI* ui = nullptr;
    while (Now() < 12 && !window) {
        h_.StepFrames(1);
        if (!lost && gc_->LoseEscape()) lost = Now();
        if (ui == nullptr) ui = engine::Object::FindObjectOfType<MainUI>();
        if (lost && ui != nullptr && ui->_loseWindowsEscape) window = Now();
    }
    ASSERT_TRUE(lost) << "the target never escaped";
    ASSERT_TRUE(window) << "no escape lose window";
    EXPECT_NEAR(*window - *lost, 0.2, 1.5 / 60);
    EXPECT_TRUE(ui->_loseWindowsEscape->activeInHierarchy());
}

TEST_F(PropsRuns, ChickenAndWinEachShotReachesItsMarkAndTheChickenPaysIntoTheLevelsGold) {
    Start("chicken-and-win.input", 5);
    auto* chicken = h_.Find("Level_stuff/props/chicken_gold")->GetComponent<CollectebleObject>();
    h_.StepFrames(1);  // the level's start
    int marks = 0;
    for (const char* name : {"target", "bandit_barrel_1", "bandit_barrel_2", "bandit_barrel_3", "bandit_trap"})
        marks += Person(name)->_superPricel ? 1 : 0;
    EXPECT_EQ(marks, 1) << "level 5: one Idle mark";

    auto until = [&](double t) {
        while (Now() < t) h_.StepFrames(1);
    };
    until(1.9);  // the first release
    EXPECT_TRUE(chicken->_isHit);
    EXPECT_FALSE(Person("target")->IsDead());
    EXPECT_EQ(gc_->MoneyGoldForLevel(), 5 + 5) << "one gold a person, five the chicken's";
    until(3.8);  // the head shot
    EXPECT_TRUE(Person("target")->IsDead());
    EXPECT_FALSE(Person("bandit_barrel_1")->IsDead());
    until(6.8);  // the barrel, its chain and the trap
    for (const char* name : {"bandit_barrel_1", "bandit_barrel_2", "bandit_barrel_3", "bandit_trap"})
        EXPECT_TRUE(Person(name)->IsDead()) << name;
    EXPECT_TRUE(gc_->LevelWIN());
    EXPECT_FALSE(gc_->LoseEscape());
    EXPECT_EQ(gc_->MoneyGoldForLevel(), 10);
}

}  // namespace
