// The arcade quest chain: what each report counts, the find order, the repeat of the last quest,
// migration of a saved chain by index, and the chain's timing through a real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/arcade/core/Quest/QuestController.h"

namespace {
using Type = QuestData::QuestTypeEnum;
using R = ResursTypeEnum;

QuestDataSetting Entry(std::string code, Type type, int target, std::string item = "",
                       ResursDataSave need = ResursDataSave()) {
    QuestDataSetting s;
    s.Code = code;
    s.DescriptionText = "do " + code;
    s.QuestType = type;
    s.ValueToComplited = target;
    s.TextItemForComplited = item;
    s.NeedToComplited = need;
    s.ValueResursInner = ResursDataSave(need.Type, 0);
    s.Reward = ResursDataSave(R::mainMoney, 50);
    return s;
}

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
    const Case cases[] = {
        {"sell counts its own kind", Entry("s", Type::SELL_RESURS, 0, "", {R::wood, 5}), Type::SELL_RESURS, "", 2,
         R::wood, 1, 2, false},
        {"sell ignores another kind", Entry("s", Type::SELL_RESURS, 0, "", {R::arcadeMoney, 5}), Type::SELL_RESURS, "",
         2, R::wood, 1, 0, false},
        {"sell is capped", Entry("s", Type::SELL_RESURS, 0, "", {R::wood, 5}), Type::SELL_RESURS, "", 4, R::wood, 2, 5,
         true},
        {"extract counts any piece", Entry("e", Type::EXTRACT_RESURS, 0, "", {R::wood, 10}), Type::EXTRACT_RESURS, "",
         1, R::none, 10, 10, true},
        {"build by item, uncapped", Entry("b", Type::BUILD_BUILDING, 1, "Build_seriff"), Type::BUILD_BUILDING,
         "Build_seriff", 3, R::none, 1, 3, true},
        {"build ignores another item", Entry("b", Type::BUILD_BUILDING, 1, "Build_seriff"), Type::BUILD_BUILDING,
         "Build_lumber", 1, R::none, 1, 0, false},
        {"contract + 3 is capped", Entry("c", Type::COMPLITING_CONTRACT, 3), Type::COMPLITING_CONTRACT, "", 3, R::none,
         2, 3, true},
        {"contract + 1 from the console", Entry("c", Type::COMPLITING_CONTRACT, 3), Type::COMPLITING_CONTRACT, "", 1,
         R::none, 1, 1, false},
        {"go to point at once", Entry("g", Type::GO_TO_POINT, 4), Type::GO_TO_POINT, "", 1, R::none, 1, 4, true},
        {"buy any item", Entry("t", Type::BUY_SOMETHING, 1, "AXE"), Type::BUY_SOMETHING, "PICK", 1, R::none, 1, 1,
         true},
        {"upgrade by item", Entry("u", Type::UPGRADE_LEVEL, 2, "BackPack"), Type::UPGRADE_LEVEL, "BackPack", 1, R::none,
         3, 2, true},
        {"upgrade ignores another item", Entry("u", Type::UPGRADE_LEVEL, 2, "BackPack"), Type::UPGRADE_LEVEL, "Speed",
         1, R::none, 1, 0, false},
        {"another type counts nothing", Entry("u", Type::UPGRADE_LEVEL, 1, "wood"), Type::EXTRACT_RESURS, "", 1,
         R::none, 1, 0, false},
    };
    for (const Case& c : cases) {
        QuestData q = c.quest.Record();
        for (int i = 0; i < c.reports; ++i) {
            QuestController::CountProgress(q, c.report, c.item, c.val, c.kind);
        }
        EXPECT_EQ(QuestController::Progress(q).first, c.progress) << c.what;
        EXPECT_EQ(q.IsComplited, c.complete) << c.what;
    }
}

TEST(ArcadeQuest, ACompleteQuestCountsNoMore) {
    QuestData q = Entry("b", Type::BUILD_BUILDING, 1, "Build_blcksmth").Record();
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
    const std::vector<QuestDataSetting> editor{Entry("a", Type::GO_TO_POINT, 1), Entry("b", Type::GO_TO_POINT, 1)};
    EXPECT_EQ(QuestController::StepOf(editor[1].Record(), editor), 2);
    QuestData other = editor[1].Record();
    other.DescriptionText = "changed";
    EXPECT_EQ(QuestController::StepOf(other, editor), 0);
}

TEST(ArcadeQuest, MigrationByIndex) {
    const std::vector<QuestDataSetting> editor{Entry("a", Type::GO_TO_POINT, 1),
                                               Entry("b", Type::BUILD_BUILDING, 1, "Build_seriff")};
    struct Case {
        const char* what;
        std::vector<QuestData> saved;
        bool changed;
        std::vector<std::string> codes;
    };
    QuestData progressed = editor[0].Record();
    progressed.IsComplited = true;
    QuestData stale = Record("old", true, true, false);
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
    for (Case c : cases) {
        EXPECT_EQ(QuestController::Migrate(c.saved, editor), c.changed) << c.what;
        std::vector<std::string> codes;
        for (const QuestData& q : c.saved) {
            codes.push_back(q.Code.value_or(""));
        }
        EXPECT_EQ(codes, c.codes) << c.what;
        EXPECT_TRUE(c.saved[0].IsComplited) << c.what;
    }
    std::vector<QuestData> saved{progressed, stale};
    QuestController::Migrate(saved, editor);
    EXPECT_FALSE(saved[1].IsComplited) << "progress restarts from the editor's values";
    EXPECT_TRUE(saved[1].WaitTimeIsComplited) << "the start delay stays run";

    std::vector<QuestData> kept{progressed};
    EXPECT_FALSE(QuestController::Migrate(kept, {})) << "an empty editor list changes nothing";
    EXPECT_TRUE(QuestController::MakeChain({}).empty());
    QuestDataSetting waited = editor[0];
    waited.WaitTimeIsComplited = true;
    EXPECT_FALSE(QuestController::MakeChain({waited})[0].WaitTimeIsComplited);
}
