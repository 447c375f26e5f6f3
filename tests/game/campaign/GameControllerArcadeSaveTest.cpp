// The arcade save as the campaign sees it: read at the level's creation and never written by it,
// and the wins the claim books for the arcade through ArcadeSaveBridge.
#include <gtest/gtest.h>

#include "engine/io/Storage.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"
#include "tests/game/campaign/GameControllerFixture.h"

namespace {

// Follows the arcade save through the bridge that books wins into it, the level controller that
// reads it and the binary file that holds it. A win has to go through the controller before the
// bridge books it, because the arcade share depends on the level reached. Waiting() returns the
// amount of the first entry of a kind, or -1 if there is none, so a missing entry cannot pass for
// an amount of zero.
int Waiting(const SaveArcade& save, ResursTypeEnum type) {
    for (const ResursDataSave& entry : *save.SaveResursToWin)
        if (entry.Type == type) return entry.Val;
    return -1;
}

}  // namespace

TEST_F(LevelTest, AWinsArcadeShareFollowsTheLevelReached) {
    struct Case {
        int level, headShots, arcadeMoney;
    };
    // Head shots make the difference in the level 12 rows, where 5 give 5 and 0 give 1; at level 3
    // nine of them still give 3.
    for (auto [level, headShots, arcadeMoney] :
         {Case{1, 0, 1}, Case{2, 0, 3}, Case{3, 9, 3}, Case{4, 0, 4}, Case{12, 5, 5}, Case{12, 0, 1}})
        EXPECT_EQ(ArcadeSaveBridge::ArcadeMoneyForWin(level, headShots), arcadeMoney) << level << " " << headShots;
}

TEST_F(LevelTest, AtMostThreeWinsWaitForTheArcade) {
    Person(Role::target);
    Controller();
    EXPECT_FALSE(engine::io::Storage::Exists(StaticSetting::ArcadeGameFileName)) << "the level only reads it";
    EXPECT_TRUE(gc_->GetSaveArcade().FirstLoad);

    gc_->win();  // level 1 won: the bridge sees level 2
    for (int win = 1; win <= 3; ++win) ArcadeSaveBridge::SetArcadeCointWin();
    const SaveArcade three = ArcadeSaveBridge::Load();
    EXPECT_TRUE(three.FirstLoad) << "made before the arcade was ever visited";
    EXPECT_EQ(three.CountWinLevelmain, 3);
    ASSERT_EQ(three.SaveResursToWin->size(), 3u);
    EXPECT_EQ((*three.SaveResursToWin)[0].Type, ResursTypeEnum::arcadeMoney);
    // Repeated wins add to the same entry: three wins at level 2 bring 3 * 3 arcade money, 3 * 50
    // main money and 3 * 1 coins.
    EXPECT_EQ(Waiting(three, ResursTypeEnum::arcadeMoney), 9);
    EXPECT_EQ(Waiting(three, ResursTypeEnum::mainMoney), 150);
    EXPECT_EQ(Waiting(three, ResursTypeEnum::MoneyCoin), 3);

    ArcadeSaveBridge::SetArcadeCointWin();
    // Compares the whole record, so neither the win count nor a waiting amount may have moved.
    EXPECT_EQ(ArcadeSaveBridge::Load(), three) << "a fourth waiting win changes nothing";

    // The next level reads what the bridge wrote.
    Fresh();
    Person(Role::target);
    // Controller() writes file_ back with the level set; without this it would start from a blank
    // Save.
    file_ = SaveFile::Load();
    Controller(Types::Sniper, 2);
    EXPECT_EQ(gc_->GetSaveArcade(), three);
}

TEST(SaveArcadeFile, TheWholeGraphGoesThroughTheBinaryFile) {
    harness::Harness harness;
    SaveArcade save;
    save.ArcadeMoney = 12;
    // A new save has true here, so false can only come back from the file.
    save.FirstLoad = false;
    save.ToolsOpen->push_back(BlackSmitDataSave::ToolsTypeEnum::AXE);
    save.Builds->emplace_back("house(Clone)", true, false, "site", "house",
                              engine::io::List<ResursDataSave>{{ResursTypeEnum::wood, 4}},
                              BuildSave::BuildTypeEnum::buildingConstrictor);
    save.Builds->back().BlackSmitData =
        BlackSmitDataSave(BlackSmitDataSave::ToolsTypeEnum::PICK, ResursTypeEnum::rock, 7);
    save.HeroUpgrade->emplace_back(UpgrateType::BackPack, 2);
    // The quest list does not exist until emplace() makes it, so this must come before the first
    // quest is added.
    save.Quests.emplace();
    save.Quests->emplace_back();
    save.Quests->back().Reward = ResursDataSave(ResursTypeEnum::MoneyCoin, 1);
    save.TempSeller = TemporarySeller("market", BlackSmitDataSave::ToolsTypeEnum::AXE);
    save.TempSeller->SetBlackSmitData(
        BlackSmitDataSave(BlackSmitDataSave::ToolsTypeEnum::AXE, ResursTypeEnum::wood, 3));
    ASSERT_TRUE(ArcadeSaveBridge::Write(save));
    const std::optional<SaveArcade> read = ArcadeSaveBridge::TryLoad();
    // TryLoad() returns an optional, which keeps a failed read apart from a save that merely
    // differs.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, save) << "private members included";
}
