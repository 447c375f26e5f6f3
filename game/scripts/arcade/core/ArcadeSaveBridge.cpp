/*
 * Carries the rewards of a won campaign level into the arcade's save file while the arcade scene
 * is not running. Booking a win is a read-modify-write of the whole record: load it, add to its
 * list of waiting rewards, write it back. The arcade money is worked out from the level controller
 * before the file is touched.
 */
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"

#include "engine/core/Log.h"
#include "engine/io/nrbf/RecordFile.h"
#include "engine/math/Mathf.h"
#include "game/campaign/GameController.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"

SaveArcade ArcadeSaveBridge::Load() {
    if (auto save = TryLoad()) return std::move(*save);
    return SaveArcade{};
}

std::optional<SaveArcade> ArcadeSaveBridge::TryLoad() {
    return engine::io::nrbf::ReadRecordFile<SaveArcade>(StaticSetting::ArcadeGameFileName, SaveFile::ReadOptions())
        .record;
}

engine::Result<void> ArcadeSaveBridge::Write(const SaveArcade& save) {
    return engine::io::nrbf::WriteRecordFile(StaticSetting::ArcadeGameFileName, save, SaveFile::WriteOptions());
}

// Level 3 pays 3 whatever the head shots; level 5 pays 7 for seven head shots and still 1 for
// none.
int ArcadeSaveBridge::ArcadeMoneyForWin(int level, int headShots) {
    if (level <= 1) return 1;
    if (level <= 3) return 3;
    if (level == 4) return 4;
    return headShots > 0 ? headShots : 1;
}

void ArcadeSaveBridge::SetArcadeCointWin() {
    const GameController* gc = GameController::gameController.get();
    if (gc == nullptr) {
        engine::Log::Warning("ArcadeSaveBridge: no level controller; the win is not booked for the arcade");
        return;
    }
    const int arcadeMoney = ArcadeMoneyForWin(gc->_currLevel, gc->HeadShotCount());
    SaveArcade save = Load();
    if (!save.SaveResursToWin) save.SaveResursToWin.emplace();
    auto& waiting = *save.SaveResursToWin;
    // Seeds zero entries because the add step below only raises entries that exist; a type missing
    // from a non-empty list gains nothing.
    if (waiting.empty()) {
        waiting.emplace_back(ResursTypeEnum::arcadeMoney, 0);
        waiting.emplace_back(ResursTypeEnum::mainMoney, 0);
        waiting.emplace_back(ResursTypeEnum::MoneyCoin, 0);
    }
    // Three wins already wait: this one's share is dropped and the file stays as it is.
    if (save.CountWinLevelmain > 2) return;
    // Runs from 0, 1 or 2, so the stored count ends at 3 at most.
    save.CountWinLevelmain += 1;
    auto add = [&waiting](ResursTypeEnum type, int value) {
        for (ResursDataSave& entry : waiting)
            if (entry.Type == type) {
                // Saturates, so a huge stored amount stays at the limit instead of wrapping to a
                // negative one.
                entry.Val = engine::Mathf::AddSaturating(entry.Val, value);
                return;
            }
    };
    add(ResursTypeEnum::arcadeMoney, arcadeMoney);
    add(ResursTypeEnum::mainMoney, 50);
    add(ResursTypeEnum::MoneyCoin, 1);
    if (const engine::Result<void> written = Write(save); !written)
        engine::Log::Error("ArcadeSaveBridge: the arcade save was not written (" + written.message() +
                           "); this win's arcade rewards are lost");
}
