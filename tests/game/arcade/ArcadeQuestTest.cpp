// The arcade quest chain: what each report counts, the find order, the repeat of the last quest,
// migration of a saved chain by index, and the chain's timing through a real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/arcade/core/Quest/QuestController.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace {
using Type = QuestData::QuestTypeEnum;
using R = ResursTypeEnum;

// A bare record for tests that look only at the code and the three state flags; the remaining
// fields keep their defaults.
QuestData Record(std::string code, bool starting, bool complete, bool taken) {
    QuestData q;
    q.Code = code;
    q.IsStarting = starting;
    q.IsComplited = complete;
    q.isRewardTaked = taken;
    return q;
}
}  // namespace

TEST(ArcadeQuest, ReportsCountByTheTypeTable) {
    struct Case {
        const char* what;
        QuestDataSetting quest;
        Type report;
        const char* item;
        int val;
        R kind;
        int reports;  // the same report, this many times
        int progress;
        bool complete;
    };
    // Resource quests carry their target in the kind and amount pair, the others in the plain
    // count. Two sales of 4 against a target of 5 stop at 5, while one report of 3 buildings
    // against a target of 1 stays at 3. Reaching a point fills the whole target of 4 from a single
    // report of 1. An extract quest counts pieces reported without a kind, and a purchase counts
    // whatever item was bought.
    const Case cases[] = {
        {"sell counts its own kind", ArcadeQuestEntry("s", Type::SELL_RESURS, 0, "", {R::wood, 5}), Type::SELL_RESURS,
         "", 2, R::wood, 1, 2, false},
        {"sell ignores another kind", ArcadeQuestEntry("s", Type::SELL_RESURS, 0, "", {R::arcadeMoney, 5}),
         Type::SELL_RESURS, "", 2, R::wood, 1, 0, false},
        {"sell is capped", ArcadeQuestEntry("s", Type::SELL_RESURS, 0, "", {R::wood, 5}), Type::SELL_RESURS, "", 4,
         R::wood, 2, 5, true},
        {"extract counts any piece", ArcadeQuestEntry("e", Type::EXTRACT_RESURS, 0, "", {R::wood, 10}),
         Type::EXTRACT_RESURS, "", 1, R::none, 10, 10, true},
        {"build by item, uncapped", ArcadeQuestEntry("b", Type::BUILD_BUILDING, 1, "Build_seriff"),
         Type::BUILD_BUILDING, "Build_seriff", 3, R::none, 1, 3, true},
        {"build ignores another item", ArcadeQuestEntry("b", Type::BUILD_BUILDING, 1, "Build_seriff"),
         Type::BUILD_BUILDING, "Build_lumber", 1, R::none, 1, 0, false},
        {"contract + 3 is capped", ArcadeQuestEntry("c", Type::COMPLITING_CONTRACT, 3), Type::COMPLITING_CONTRACT, "",
         3, R::none, 2, 3, true},
        {"contract + 1 from the console", ArcadeQuestEntry("c", Type::COMPLITING_CONTRACT, 3),
         Type::COMPLITING_CONTRACT, "", 1, R::none, 1, 1, false},
        {"go to point at once", ArcadeQuestEntry("g", Type::GO_TO_POINT, 4), Type::GO_TO_POINT, "", 1, R::none, 1, 4,
         true},
        {"buy any item", ArcadeQuestEntry("t", Type::BUY_SOMETHING, 1, "AXE"), Type::BUY_SOMETHING, "PICK", 1, R::none,
         1, 1, true},
        {"upgrade by item", ArcadeQuestEntry("u", Type::UPGRADE_LEVEL, 2, "BackPack"), Type::UPGRADE_LEVEL, "BackPack",
         1, R::none, 3, 2, true},
        {"upgrade ignores another item", ArcadeQuestEntry("u", Type::UPGRADE_LEVEL, 2, "BackPack"), Type::UPGRADE_LEVEL,
         "Speed", 1, R::none, 1, 0, false},
        {"another type counts nothing", ArcadeQuestEntry("u", Type::UPGRADE_LEVEL, 1, "wood"), Type::EXTRACT_RESURS, "",
         1, R::none, 1, 0, false},
    };
    for (const Case& c : cases) {
        // Made anew for each row, since counting changes the record.
        QuestData q = c.quest.Record();
        for (int i = 0; i < c.reports; ++i) {
            QuestController::CountProgress(q, c.report, c.item, c.val, c.kind);
        }
        EXPECT_EQ(QuestController::Progress(q).first, c.progress) << c.what;
        EXPECT_EQ(q.IsComplited, c.complete) << c.what;
    }
}

TEST(ArcadeQuest, ACompleteQuestCountsNoMore) {
    QuestData q = ArcadeQuestEntry("b", Type::BUILD_BUILDING, 1, "Build_blcksmth").Record();
    // The return value tells whether the report counted. Once the quest is complete, a repeat
    // returns false and leaves the progress as it was.
    EXPECT_TRUE(QuestController::CountProgress(q, Type::BUILD_BUILDING, "Build_blcksmth", 1, R::none));
    EXPECT_FALSE(QuestController::CountProgress(q, Type::BUILD_BUILDING, "Build_blcksmth", 1, R::none));
    EXPECT_EQ(q.ValueInner, 1);
}

TEST(ArcadeQuest, FindOrderAndTheRepeatOfTheLastQuest) {
    struct Case {
        const char* what;
        std::vector<QuestData> chain;
        std::optional<std::size_t> found;
    };
    // A finished quest whose reward is still waiting wins even over a started one that comes
    // earlier in the chain; after that comes a started quest, then the first one not complete. In
    // the first row this picks index 2 although index 1 is started.
    const Case cases[] = {
        {"complete untaken first",
         {Record("a", false, false, false), Record("b", true, false, false), Record("c", true, true, false)},
         2},
        {"then started",
         {Record("a", false, false, false), Record("b", true, false, false), Record("c", true, true, true)},
         1},
        {"then not complete", {Record("a", true, true, true), Record("b", false, false, false)}, 1},
        {"none when all done", {Record("a", true, true, true), Record("b", true, true, true)}, std::nullopt},
        {"none in an empty chain", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestController::FindStart(c.chain), c.found) << c.what;
    }

    // Only when every reward is taken does the chain reopen, and then just its last quest: it
    // loses its progress and is started again while the earlier ones stay done. Calling it again
    // changes nothing, as the chain now has an open quest.
    std::vector<QuestData> chain{Record("a", true, true, true), Record("b", true, true, true)};
    chain[1].ValueInner = 3;
    ASSERT_TRUE(QuestController::ResetWhenAllDone(chain));
    EXPECT_EQ(QuestController::FindStart(chain), 1u);
    EXPECT_TRUE(chain[1].IsStarting);
    EXPECT_EQ(chain[1].ValueInner, 0);
    EXPECT_TRUE(chain[0].IsComplited);
    EXPECT_FALSE(QuestController::ResetWhenAllDone(chain)) << "the repeat is open again";
    std::vector<QuestData> empty;
    EXPECT_FALSE(QuestController::ResetWhenAllDone(empty)) << "an empty chain has no last quest";
}

TEST(ArcadeQuest, StepIsThePositionOfTheEditorEntry) {
    const std::vector<QuestDataSetting> editor{ArcadeQuestEntry("a", Type::GO_TO_POINT, 1),
                                               ArcadeQuestEntry("b", Type::GO_TO_POINT, 1)};
    // Steps count from 1, so the second entry is step 2 and 0 is free to mean that no entry
    // matches.
    EXPECT_EQ(QuestController::StepOf(editor[1].Record(), editor), 2);
    // The code alone is not enough: a changed description already makes the record a different
    // quest.
    QuestData other = editor[1].Record();
    other.DescriptionText = "changed";
    EXPECT_EQ(QuestController::StepOf(other, editor), 0);
}

TEST(ArcadeQuest, MigrationByIndex) {
    const std::vector<QuestDataSetting> editor{ArcadeQuestEntry("a", Type::GO_TO_POINT, 1),
                                               ArcadeQuestEntry("b", Type::BUILD_BUILDING, 1, "Build_seriff")};
    // saved is what the file holds, changed is what Migrate must return, and codes is the chain
    // expected afterwards.
    struct Case {
        const char* what;
        std::vector<QuestData> saved;
        bool changed;
        std::vector<std::string> codes;
    };
    QuestData progressed = editor[0].Record();
    progressed.IsComplited = true;
    // Holds the position of editor entry "b" under a code the editor no longer has, with progress
    // that must not carry over to the new quest.
    QuestData stale = Record("old", true, true, false);
    // Set to show that the run start delay is the one thing a reset record keeps.
    stale.WaitTimeIsComplited = true;
    QuestData extra = Record("extra", true, false, false);
    const Case cases[] = {
        {"same codes keep their progress", {progressed, editor[1].Record()}, false, {"a", "b"}},
        {"a code mismatch resets that record", {progressed, stale}, true, {"a", "b"}},
        {"a longer saved chain keeps its extra records",
         {progressed, editor[1].Record(), extra},
         false,
         {"a", "b", "extra"}},
        {"a shorter saved chain is not lengthened", {progressed}, false, {"a"}},
    };
    // Taken by value because Migrate edits the saved chain in place, and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(QuestController::Migrate(c.saved, editor), c.changed) << c.what;
        std::vector<std::string> codes;
        for (const QuestData& q : c.saved) {
            codes.push_back(q.Code.value_or(""));
        }
        EXPECT_EQ(codes, c.codes) << c.what;
        // The first record matches in every row, so its progress must survive whatever happens to
        // the others.
        EXPECT_TRUE(c.saved[0].IsComplited) << c.what;
    }
    // The mismatch row again, this time looking inside the reset record and not only at its code.
    std::vector<QuestData> saved{progressed, stale};
    QuestController::Migrate(saved, editor);
    EXPECT_FALSE(saved[1].IsComplited) << "progress restarts from the editor's values";
    EXPECT_TRUE(saved[1].WaitTimeIsComplited) << "the start delay stays run";

    std::vector<QuestData> kept{progressed};
    // Without an editor list there is nothing to compare against, so the saved progress is left
    // alone instead of being wiped.
    EXPECT_FALSE(QuestController::Migrate(kept, {})) << "an empty editor list changes nothing";
    EXPECT_TRUE(QuestController::MakeChain({}).empty());
    QuestDataSetting waited = editor[0];
    // An editor entry with this flag set by mistake must not skip the delay: a new chain always
    // starts with it cleared.
    waited.WaitTimeIsComplited = true;
    EXPECT_FALSE(QuestController::MakeChain({waited})[0].WaitTimeIsComplited);
}

#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveFile.h"
#include "game/scripts/arcade/core/ArcadeGameController.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "game/scripts/arcade/core/Quest/ArrowQuestCollider.h"
#include "game/scripts/arcade/ui/ArcadeMainUi.h"
#include "platform/analytics/Analytics.h"
#include "tests/platform/PlatformFixture.h"

namespace {
// The quest panel and chain (the shared objects), the HUD with its contract button, and a marker
// trigger away from the hero.
const std::string kQuestScene = std::string(R"({ "objects": [
  { "name": "ArcadeGameController", "components": [ { "type": "ArcadeGameController" } ] },
  { "name": "ArcadeSetting", "components": [ { "type": "ArcadeSetting" } ] },
  { "name": "builds" },
  { "name": "HUD", "components": [ { "type": "ArcadeMainUi", "fields": { "_toContractBtn": {"ref": "HUD/Contract"} } } ],
    "children": [ { "name": "LootStartWindows", "active": false },
                  { "name": "Contract", "active": false, "children": [ { "name": "Finger", "active": false } ] } ] },
  { "name": "Hero", "tag": "Hero", "components": [ { "type": "SphereCollider", "fields": { "radius": 0.5 } } ] },
  { "name": "Cart", "components": [ { "type": "SphereCollider", "fields": { "radius": 0.5 } } ] },
  { "name": "Marker", "position": [100, 0, 0], "components": [
      { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 1 } },
      { "type": "ArrowQuestCollider", "fields": { "_arrow": {"ref": "Marker/Arrow"} } } ],
    "children": [ { "name": "Arrow" } ] },
  )") + kArcadeQuestObjects + " ] }";

// Runs the quest chain in a loaded scene, with analytics recorded in memory. A test prepares a
// save and an editor list, enters, then moves time on and reads the panel objects. The wait times
// are checked from both sides, once shortly before and once shortly after they end.
class ArcadeQuestScene : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Install();
        // Put in place after Install and before any scene loads, so the events of the whole test
        // end up in this recorder.
        analytics_ = std::make_shared<platform::RecordingAnalytics>(platform::RecordingAnalyticsSettings{false});
        platform::Analytics::SetService(analytics_);
        Save save;
        save.currLevel = 16;
        // The campaign save is separate from the arcade one. Tests that need other campaign values
        // write it again before they enter.
        ASSERT_TRUE(SaveFile::Write(save));
    }
    /// Writes `arcade`, then loads the scene on it.
    void Enter(std::vector<QuestDataSetting> editor, const SaveArcade& arcade) {
        ASSERT_TRUE(ArcadeSaveBridge::Write(arcade));
        Load(std::move(editor));
    }
    /// Loads the scene on the arcade file as it stands.
    void Load(std::vector<QuestDataSetting> editor) {
        ASSERT_TRUE(harness_->LoadSceneText(kQuestScene, "level_arcade_1"));
        // Has to happen between the load and the first step: the chain is built from this list
        // when it starts.
        Chain().Instance->_questsDataSettingStart = std::move(editor);
        // Hidden until the chain shows them, as on the shipped canvas.
        Ui("Quests")->SetActive(false);
        Ui("Finger")->SetActive(false);
        // This second counts: every later wait in a test begins 1 s after the load.
        Step(1);
    }
    static QuestController& Chain() { return *QuestController::Instance; }
    // Looks below the quest panel by path and finds hidden objects as well. The path has to exist,
    // because nothing is checked for null.
    engine::GameObject* Ui(std::string_view path) const {
        return QuestController::Instance->_questUiObject->transform()->Find(path)->gameObject();
    }
    // Counts the step events sent since the test began, across all scenes it loaded.
    int Steps() const {
        int n = 0;
        for (const auto& e : analytics_->Events()) {
            n += e.name == "arcade_step";
        }
        return n;
    }
    static std::vector<QuestDataSetting> TwoQuests() {
        return {ArcadeQuestEntry("go", Type::GO_TO_POINT, 1),
                ArcadeQuestEntry("build", Type::BUILD_BUILDING, 1, "Build_lumber")};
    }
    std::shared_ptr<platform::RecordingAnalytics> analytics_;
};
}  // namespace

TEST_F(ArcadeQuestScene, CompletionRewardAndNextQuestTiming) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    Enter(TwoQuests(), arcade);
    ASSERT_TRUE(Chain().CurrentQuest());
    EXPECT_EQ(Chain().GetCurrentTypeQuest(), Type::GO_TO_POINT);
    // Must be there before anything is indexed or counted, and it shows that the chain does not
    // wait for the first progress to be saved.
    ASSERT_TRUE(ArcadeGameController::Instance->_save.Quests) << "a new chain is saved at once";
    EXPECT_EQ(ArcadeGameController::Instance->_save.Quests->size(), 2u);

    Chain().TrySetValue(Type::BUILD_BUILDING, "Build_lumber", 1, R::none);
    EXPECT_FALSE(Chain().GetCurrentQuestIsComplited()) << "another type is ignored";
    Chain().TrySetValue(Type::GO_TO_POINT, "", 1, R::none);
    EXPECT_TRUE(Chain().GetCurrentQuestIsComplited());
    EXPECT_EQ(Steps(), 1);
    // The two steps stop at 0.8 s and 1.2 s, either side of the 1 s wait.
    StepSeconds(0.8f);
    EXPECT_FALSE(Ui("Revard")->activeSelf()) << "the reward panel waits 1 s";
    StepSeconds(0.4f);
    EXPECT_TRUE(Ui("Revard")->activeSelf());
    EXPECT_EQ(Ui("Revard/Text")->GetComponent<engine::Text>()->text, "+50");

    const int money = ArcadeGameController::Instance->GetResurse(R::mainMoney);
    Chain().RewardTaking();
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(R::mainMoney), money + 50);
    // The reward stays on screen for a moment after it is taken, so a quick second tap is possible
    // and must not pay again.
    Chain().RewardTaking();
    EXPECT_EQ(ArcadeGameController::Instance->GetResurse(R::mainMoney), money + 50) << "a second tap pays nothing";
    // Stops at 1.8 s and then 2.2 s after the reward, either side of the 2 s wait.
    StepSeconds(1.8f);
    EXPECT_EQ(Chain().GetCurrentTypeQuest(), Type::GO_TO_POINT) << "the next quest waits 2 s";
    StepSeconds(0.4f);
    EXPECT_EQ(Chain().GetCurrentTypeQuest(), Type::BUILD_BUILDING);
    EXPECT_TRUE(Chain().QuestIsComplited("", true));
}

TEST_F(ArcadeQuestScene, TheLastQuestRepeatsWithTheSameStep) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    Enter({ArcadeQuestEntry("go", Type::GO_TO_POINT, 1)}, arcade);
    // With one quest in the list, the first round finishes the chain and the second can only run
    // if that quest was reset.
    for (int round = 0; round < 2; ++round) {
        Chain().TrySetValue(Type::GO_TO_POINT, "", 1, R::none);
        StepSeconds(1.2f);
        Chain().RewardTaking();
        StepSeconds(4.f);  // 2 s to the next quest, then the poll finds the reset one
        ASSERT_TRUE(Chain().CurrentQuest()) << round;
        EXPECT_FALSE(Chain().GetCurrentQuestIsComplited()) << round;
    }
    // One event for each completion, so the repeat is reported as well.
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ArcadeQuestScene, EmptyEditorListAndLongerSavedChainRun) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    // An absent list means a new chain, so the list is created here to make the scene take the
    // saved one.
    arcade.Quests.emplace();
    QuestData done = TwoQuests()[0].Record();
    // The first quest is fully finished, so the search has to move on to the extra record.
    done.IsComplited = done.isRewardTaked = done.IsStarting = true;
    arcade.Quests->push_back(done);
    QuestData extra = ArcadeQuestEntry("extra", Type::GO_TO_POINT, 1).Record();
    extra.ShowArrow = true;  // its marker is looked up by code at once
    arcade.Quests->push_back(extra);

    // Even the open extra record may not come up without an editor list.
    Enter({}, arcade);
    StepSeconds(3.f);
    EXPECT_FALSE(Chain().CurrentQuest()) << "no editor list, no quest";
    EXPECT_TRUE(Chain()._questsDataSave[0].IsComplited) << "and no reset";

    // The same save is written again, now with one editor entry against two saved records.
    Enter({TwoQuests()[0]}, arcade);
    ASSERT_TRUE(Chain().CurrentQuest());
    EXPECT_EQ(Chain().CurrentQuest()->Code, "extra") << "the extra saved record stays and shows";
    // The arrow is asked for because of ShowArrow, but the marker is found through the editor
    // entry, which this record lacks. That has to end in a logged error and not stop the quest.
    EXPECT_GE(log_->Count(engine::LogType::Error, "GetArrow error code=extra"), 1) << "no editor entry for its marker";
    Chain().TrySetValue(Type::GO_TO_POINT, "", 1, R::none);
    EXPECT_TRUE(Chain().GetCurrentQuestIsComplited());
}

TEST_F(ArcadeQuestScene, NoQuestWhileCampaignRewardsWait) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    arcade.SaveResursToWin = engine::io::List<ResursDataSave>();
    // Rewards still waiting from the campaign open the loot window first, and the chain holds back
    // for as long as it is up.
    arcade.SaveResursToWin->assign({{R::arcadeMoney, 3}, {R::mainMoney, 50}, {R::MoneyCoin, 1}});
    Enter(TwoQuests(), arcade);
    StepSeconds(3);
    EXPECT_FALSE(Chain().CurrentQuest());
    EXPECT_TRUE(ArcadeMainUi::Instanse->transform()->Find("LootStartWindows")->gameObject()->activeSelf());
    // Closing the window starts the first quest within this call, with no step needed.
    Chain().RewardLevlWinWindowsClose();
    EXPECT_EQ(Chain().GetCurrentTypeQuest(), Type::GO_TO_POINT);
}

TEST_F(ArcadeQuestScene, FingerAfterTheRewardPanelShortWithTheFlag) {
    struct Case {
        bool flag;
        float hiddenAt, shownAt;  // seconds after the reward panel opens
    };
    // Without the flag the finger comes about 3 s after the reward panel, with it somewhere
    // between 0.5 s and 0.9 s. Each row gives one moment before and one after.
    for (const Case& c : {Case{false, 2.8f, 3.2f}, Case{true, 0.5f, 0.9f}}) {
        SCOPED_TRACE(c.flag);
        SaveArcade arcade;
        arcade.FirstLoad = false;
        std::vector<QuestDataSetting> editor = TwoQuests();
        editor[0].ShowFingerComplitedQuest = c.flag;
        Enter(editor, arcade);
        Chain().TrySetValue(Type::GO_TO_POINT, "", 1, R::none);
        // Just past the 1 s wait for the panel, so the times in the table count from about when it
        // opens.
        StepSeconds(1.05f);
        ASSERT_TRUE(Ui("Revard")->activeSelf());
        StepSeconds(c.hiddenAt);
        EXPECT_FALSE(Ui("Finger")->activeSelf());
        // Only the difference is stepped, since the first moment has already passed: 0.4 s in both
        // rows.
        StepSeconds(c.shownAt - c.hiddenAt);
        EXPECT_TRUE(Ui("Finger")->activeSelf());
        Chain().RewardTaking();
        EXPECT_FALSE(Ui("Finger")->activeSelf()) << "the tap takes the finger away";
    }
}

TEST_F(ArcadeQuestScene, StartDelayRunsOnlyTheFirstTime) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    std::vector<QuestDataSetting> editor = TwoQuests();
    editor[0].WaitTimeToStart = 2;
    Enter(editor, arcade);
    // With the second spent in Enter() this is 2.5 s after the load, and the panel is still hidden
    // because the 2 s delay does not begin right at the load. One more second takes it past the
    // end.
    StepSeconds(1.5f);
    EXPECT_FALSE(Ui("Quests")->activeSelf()) << "waiting its start delay";
    StepSeconds(1.f);
    EXPECT_TRUE(Ui("Quests")->activeSelf());

    // Load and not Enter: writing the arcade save again would erase the note that the delay has
    // run. The check comes 1.2 s after this load, sooner than a 2 s delay could have ended.
    Load(editor);  // the scene again, on the saved chain
    StepSeconds(0.2f);
    EXPECT_TRUE(Ui("Quests")->activeSelf()) << "shown at once after a restart";
}

TEST_F(ArcadeQuestScene, ContractFingerOnlyForAContractQuest) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    Enter({ArcadeQuestEntry("contract", Type::COMPLITING_CONTRACT, 3), ArcadeQuestEntry("go", Type::GO_TO_POINT, 1)},
          arcade);
    ArcadeMainUi& hud = *ArcadeMainUi::Instanse;
    engine::GameObject* finger = hud._toContractBtn->transform()->Find("Finger")->gameObject();
    // The finger is decided when the button is shown, from the type of the quest then running.
    hud.ShowBtnContract();
    EXPECT_TRUE(finger->activeSelf());
    hud.HideBtnContract();
    EXPECT_FALSE(finger->activeSelf());

    // One report of 3 fills the target, so a single call is enough to reach the next quest.
    Chain().TrySetValue(Type::COMPLITING_CONTRACT, "", 3, R::none);
    StepSeconds(1.2f);
    Chain().RewardTaking();
    StepSeconds(2.2f);
    // Stops the test if the chain has not moved on, since the checks below would then say nothing
    // about the second quest.
    ASSERT_EQ(Chain().GetCurrentTypeQuest(), Type::GO_TO_POINT);
    hud.ShowBtnContract();
    EXPECT_TRUE(hud._toContractBtn->activeSelf());
    EXPECT_FALSE(finger->activeSelf()) << "the quest at the moment of entering decides";
}

TEST_F(ArcadeQuestScene, ACampaignWinCountsOnceAndAnyDisplayUsesItUp) {
    struct Case {
        const char* what;
        Type first;
        bool completes;
    };
    // Both rows have a contract quest in the chain, but only in the first is it the one on show.
    // The win counts only there, while the flag is used up in both.
    for (const Case& c : {Case{"a contract quest takes the win whole", Type::COMPLITING_CONTRACT, true},
                          Case{"another quest uses it up all the same", Type::GO_TO_POINT, false}}) {
        SCOPED_TRACE(c.what);
        Save save;
        save.currLevel = 16;
        save.winLevelForQuest = true;  // however many wins since the last visit
        ASSERT_TRUE(SaveFile::Write(save));
        SaveArcade arcade;
        arcade.FirstLoad = false;
        // The target is 3 and the single flag fills it completely, so a win is worth the whole
        // contract and not one step of it.
        Enter({ArcadeQuestEntry("first", c.first, 3), ArcadeQuestEntry("contract", Type::COMPLITING_CONTRACT, 3)},
              arcade);
        StepSeconds(1.7f);
        EXPECT_EQ(Chain().GetCurrentQuestIsComplited(), c.completes);
        // Loaded from the file again, because a flag cleared only in memory would count once more
        // on the next visit.
        EXPECT_FALSE(SaveFile::Load().winLevelForQuest) << "the flag is cleared";
    }
}

TEST_F(ArcadeQuestScene, ABuiltBlacksmithCompletesItsQuest) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    BuildSave smith;
    smith.NameBuild = "Build_blcksmth";
    smith.BuildType = BuildSave::BuildTypeEnum::buildingConstrictor;
    smith.IsBuilded = true;
    // The building exists in the save before the quest does, so no build report will ever arrive
    // during play.
    arcade.Builds->push_back(smith);
    Enter({ArcadeQuestEntry("smith", Type::BUILD_BUILDING, 1, "Build_blcksmth"),
           ArcadeQuestEntry("go", Type::GO_TO_POINT, 1)},
          arcade);
    // Still open 1 s after the load: the check for an existing building comes a little after the
    // quest does, and the step below gives it time.
    EXPECT_FALSE(Chain().GetCurrentQuestIsComplited());
    StepSeconds(1.7f);
    EXPECT_TRUE(Chain().GetCurrentQuestIsComplited()) << "built before the quest came up";
}

TEST_F(ArcadeQuestScene, StandingAtTheMarkerCompletesAGoToPointQuest) {
    SaveArcade arcade;
    arcade.FirstLoad = false;
    Enter({ArcadeQuestEntry("wagon", Type::GO_TO_POINT, 1), ArcadeQuestEntry("go", Type::GO_TO_POINT, 1)}, arcade);
    // The marker stands 100 units away from the hero, so physics never triggers it and the
    // handlers can be called by hand.
    auto* marker = engine::GameObject::Find("Marker")->GetComponent<ArrowQuestCollider>();
    auto body = [](const char* name) -> engine::Collider& {
        return *engine::GameObject::Find(name)->GetComponent<engine::Collider>();
    };
    // The cart has the same kind of collider as the hero, so it is the object and not its shape
    // that has to be told apart.
    marker->OnTriggerStay(body("Cart"));
    EXPECT_FALSE(Chain().GetCurrentQuestIsComplited()) << "only the hero counts";
    EXPECT_TRUE(marker->_arrow->activeSelf());
    marker->OnTriggerStay(body("Hero"));
    EXPECT_TRUE(Chain().GetCurrentQuestIsComplited());
    EXPECT_FALSE(marker->_arrow->activeSelf());
    marker->OnTriggerExit(body("Hero"));
    // The arrow goes by the hero's presence: hidden while he stands there and back when he leaves,
    // even with the quest complete.
    EXPECT_TRUE(marker->_arrow->activeSelf());
}

TEST_F(ArcadeQuestScene, AnEditedRewardNeverTakesMoneyAndHoldsAtTheLimit) {
    constexpr int max = std::numeric_limits<int>::max();
    struct Case {
        int held, reward, left, warnings;
    };
    // A reward of -500 leaves the 1000 alone and logs one warning. At 10 below the largest int, a
    // reward of 50 would overflow, so the sum is held at the largest value, without a warning.
    for (auto [held, reward, left, warnings] : {Case{1000, -500, 1000, 1}, Case{max - 10, 50, max, 0}}) {
        Save save;
        save.currLevel = 16;
        save.money = held;
        ASSERT_TRUE(SaveFile::Write(save));
        std::vector<QuestDataSetting> editor{ArcadeQuestEntry("go", Type::GO_TO_POINT, 1)};
        // Set before the record is made from this entry, so the saved chain and the editor list
        // carry the same reward.
        editor[0].Reward = ResursDataSave(R::mainMoney, reward);
        SaveArcade arcade;
        arcade.FirstLoad = false;
        arcade.Quests.emplace();
        arcade.Quests->push_back(editor[0].Record());
        Enter(editor, arcade);
        Chain().TrySetValue(Type::GO_TO_POINT, "", 1, R::none);
        StepSeconds(1.2f);
        // Created right before the reward is taken, so only messages from that call are counted.
        engine::LogCapture log;
        Chain().RewardTaking();
        EXPECT_EQ(ArcadeGameController::Instance->GetResurse(R::mainMoney), left) << reward;
        EXPECT_EQ(log.Count(engine::LogType::Warning, "quest \"go\" has a reward of -500"), warnings) << reward;
    }
}
