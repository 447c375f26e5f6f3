// The level controller's save mirror: what saveGame writes, and that every Save member is mirrored
// or deliberately left to the code that changes it in the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SaveFile.h"
#include "tests/harness/TempFolder.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class GameControllerSave : public ::testing::Test {
protected:
    void SetUp() override {
        engine::io::Storage::SetDataFolder(temp_.path());
        gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    }

    // A level in progress: every copy differs from the record's default, and a few members that
    // only live in the record are changed there.
    void PlayALittle() {
        GameController& gc = *gc_;
        gc._money = 1234;
        gc._moneyGold = 56;
        gc._currLevel = 17;
        gc._musicEnable = false;
        gc._vibroEnable = false;
        gc._timeToDamageHeroHelp = 0.6f;
        gc.timeToCloseStar = std::string("639000000000000000");
        gc.timeToShowPopUp = std::nullopt;
        gc.closeStar = true;
        gc.doNotShowStar = true;
        gc.setGDPR = true;
        gc.adsOff = true;
        gc.bulletRifl = 7;
        gc.queueBandle = engine::io::ArrayList{"skin,5", "gun,3"};
        gc.isHealUpdateBundle = true;
        gc.isReloadUpdateBundle = true;
        gc.isHealUpdateInUpdateWindows = true;
        gc.openSkinPers = std::vector<bool>{true, false, true};
        gc.openSkinRiffle = std::vector<bool>{true, true};
        gc.openSkinPersThreeSlot = std::vector<bool>{false, true};
        gc.openSkinRiffleThreeSlot = std::nullopt;
        gc.openSkinFace = std::vector<bool>{false, false, true, false};
        gc.currSkinPers = 3;
        gc.currSkinRiffle = 2;
        gc.currFace = 4;
        gc.maxHPHero = 140;
        gc.damageHero = 95;
        gc.heroHealthLevel = 5;
        gc.heroDamageLevel = 6;
        gc.aimSpeed = 24.5f;
        gc.reloadSpeed = 1.288f;
        gc.aimSpeedLevel = 5;
        gc.reloadSpeedLevel = 4;
        gc.damageLevelExp = 2, gc.damageLevelExpMax = 3, gc.damageLevelExpInner = 1;
        gc.healLevelExp = 3, gc.healLevelExpMax = 4, gc.healLevelExpInner = 2;
        gc.reloadSpeedLevelExp = 4, gc.reloadSpeedLevelExpMax = 5, gc.reloadSpeedLevelExpInner = 3;
        gc.aimSpeedLevelExp = 5, gc.aimSpeedLevelExpMax = 6, gc.aimSpeedLevelExpInner = 4;
        gc.multiMoney = 7.5f;
        gc.CurrCostUpdate = std::string("2400");
        gc.LastCostUpdate = std::string("1800");
        gc.levelCountForAds = 21;
        gc.showAdsXX = true;
        gc.canShowRateIs = true;
        gc.winLevelForQuest = true;

        Save& record = gc._saveGame;
        record.CountCurveLevelPlay = 2;
        record.timeToPlayAllTime = 3600;
        record.Cards->SetCart(CardsData::CardTypeEnum::pink, 3);
    }

    harness::TempFolder temp_{"sniper-save-mirror"};
    GameController* gc_ = nullptr;
};

TEST_F(GameControllerSave, WritesTheSameBytesForTheSameState) {
    PlayALittle();
    gc_->saveGame();
    const auto written = ReadBytes(temp_.path() / std::string(SaveFile::FileName));
    const std::filesystem::path golden =
        std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/data/campaign/save_mirror.bin";
    if (std::getenv("SNIPER_UPDATE_GOLDEN") != nullptr)
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written, ReadBytes(golden)) << "re-pin with SNIPER_UPDATE_GOLDEN=1 only when the file format changed";
}

}  // namespace
