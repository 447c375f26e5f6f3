// The level controller's save: the load with its repairs, the write, the arcade save.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/campaign/GameController.h"
#include "game/campaign/SaveMirror.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/TimeToPlayAllTimeInner.h"
#include "game/foundation/setting/StaticSetting.h"
#include "game/scripts/arcade/core/ArcadeSaveBridge.h"

namespace {

// Repairs of the record itself, before the controller takes its copies. Each returns whether it
// changed something that needs the file written back.
bool RepairOwnedLists(Save& save) {
    bool repaired = false;
    if (!save.openSkinPers) {
        save.openSkinPers = std::vector<bool>(12, false);
        (*save.openSkinPers)[0] = true;
        repaired = true;
    }
    if (!save.openSkinRiffle) {
        save.openSkinRiffle = std::vector<bool>(12, false);
        (*save.openSkinRiffle)[0] = true;
        repaired = true;
    }
    if (!save.openSkinPersThreeSlot) {
        save.openSkinPersThreeSlot = std::vector<bool>(6, false);
        repaired = true;
    }
    if (!save.openSkinFace) {
        save.openSkinFace = std::vector<bool>(6, false);
        save.currFace = -1;
        repaired = true;
    }
    // Skin 1 and rifle 1 are always owned; an old file that says otherwise is corrected quietly.
    if (save.openSkinPers->empty()) save.openSkinPers->push_back(true);
    if (save.openSkinRiffle->empty()) save.openSkinRiffle->push_back(true);
    (*save.openSkinPers)[0] = true;
    (*save.openSkinRiffle)[0] = true;
    return repaired;
}

bool RepairHeroValues(Save& save) {
    bool repaired = false;
    if (save.bulletRifl <= 0) {
        save.bulletRifl = 4;
        repaired = true;
    }
    if (save.heroHealth <= 0) {
        save.heroHealth = 100;
        save.heroHealthLevel = 1;
        save.healLevelExp = 1, save.healLevelExpMax = 1, save.healLevelExpInner = 0;
        repaired = true;
    }
    if (save.heroDamage <= 0) {
        save.heroDamage = 80;
        save.heroDamageLevel = 1;
        save.damageLevelExp = 1, save.damageLevelExpMax = 1, save.damageLevelExpInner = 0;
        repaired = true;
    }
    if (save.reloadSpeed < 1) {
        save.reloadSpeed = 1;
        save.reloadSpeedLevel = 1;
        save.reloadSpeedLevelExp = 1, save.reloadSpeedLevelExpMax = 1, save.reloadSpeedLevelExpInner = 0;
        repaired = true;
    }
    if (save.aimSpeed < 1) {
        save.aimSpeed = 30;
        save.aimSpeedLevel = 1;
        save.aimSpeedLevelExp = 1, save.aimSpeedLevelExpMax = 1, save.aimSpeedLevelExpInner = 0;
        repaired = true;
    }
    // NaN and infinity fail every comparison a reward makes; they are no multiplier a player earns.
    if (!std::isfinite(save.multiMoney) || save.multiMoney < 1) {
        save.multiMoney = 5;
        repaired = true;
    }
    // Level 1 is what such a record plays; the lobby's contract number says so too.
    if (save.currLevel < 1) {
        save.currLevel = 1;
        repaired = true;
    }
    return repaired;
}

// A missing or empty list of owned things: ids 1 … count, owned as the older flag array says.
template <class T, class Make>
bool FillOwnedList(std::optional<engine::io::List<T>>& list, int count, const std::vector<bool>& owned, Make make) {
    if (list && !list->empty()) return false;
    list.emplace();
    for (int id = 1; id <= count; ++id) list->push_back(make(id));
    for (std::size_t i = 0; i < owned.size() && i < list->size(); ++i) (*list)[i].Open = owned[i];
    return true;
}

bool RepairCollections(Save& save) {
    bool repaired = false;
    if (!save.AppFlyerSendEventLevelArchive) {
        save.AppFlyerSendEventLevelArchive.emplace();
        GameController::MarkPassedMilestones(*save.AppFlyerSendEventLevelArchive, save.currLevel);
        repaired = true;
    }
    repaired |=
        FillOwnedList(save.FaceOpenData, 8, *save.openSkinFace, [](int id) { return FaceOpenedData(id, false); });
    repaired |= FillOwnedList(save.HeroSkinsData, 12, *save.openSkinPers, [](int id) { return HeroSkinData(id); });
    repaired |=
        FillOwnedList(save.HeroRifflesData, 12, *save.openSkinRiffle, [](int id) { return HeroRiffleData(id); });
    if (save.queueBandle && save.queueBandle->empty()) save.queueBandle.reset();
    if (!save.QueueEquips || save.QueueEquips->IsEmpty()) {
        if (!StaticSetting::AllHeroAndRiffleOpen(*save.HeroSkinsData, *save.HeroRifflesData)) {
            save.QueueEquips = StaticSetting::GetNewQueueBandle(*save.HeroSkinsData, *save.HeroRifflesData);
            repaired = true;
        }
    }
    if (!save.Cards) {
        save.Cards.emplace();
        repaired = true;
    }
    return repaired;
}

// These two always write the file when they repair (an upgrade record must exist on disk).
bool RepairUpgrades(Save& save) {
    bool repaired = false;
    if (!save.UpgradeSystemSaveData || save.UpgradeSystemSaveData->empty()) {
        save.UpgradeSystemSaveData.emplace();
        save.UpgradeSystemSaveData->emplace_back(TypeUpgradeEnum::rewBonus, 1);
        save.UpgradeSystemSaveData->emplace_back(TypeUpgradeEnum::fortuneCrit, 1);
        repaired = true;
    }
    if (!save.CritBonusUpgradeLogic) {
        save.CritBonusUpgradeLogic.emplace();
        repaired = true;
    }
    return repaired;
}

}  // namespace

void GameController::MarkPassedMilestones(AppFlyerSendEventLevelArchiveSave& record, int currLevel) {
    if (!record.LevelArchiveSendAndrois) return;
    for (auto& [level, sent] : *record.LevelArchiveSendAndrois)
        if (level < currLevel) sent = true;
}

void GameController::loadGame() {
    _saveGame = SaveFile::Load();
    Save& save = _saveGame;

    bool repaired = !save.timeToShowPopUp.has_value();
    if (!save.timeToShowPopUp) save.timeToShowPopUp = std::string();
    repaired |= RepairOwnedLists(save);
    repaired |= RepairHeroValues(save);
    repaired |= RepairCollections(save);
    const bool upgradesRepaired = RepairUpgrades(save);

    SaveMirror::FromSave(save, *this);

    // Repairs of the controller's own copies; the record takes them at the next save.
    if (!openSkinRiffleThreeSlot || openSkinRiffleThreeSlot->empty()) {
        openSkinRiffleThreeSlot = std::vector<bool>(6, false);
        repaired = true;
    }
    if (!StaticSetting::DevMenuEnable) adsOff = false;
    if (currSkinPers == 0) {
        currSkinPers = 1;
        repaired = true;
    }
    if (currSkinRiffle == 0) {
        currSkinRiffle = 1;
        repaired = true;
    }

    if (repaired || upgradesRepaired) saveGame();
}

void GameController::saveGame() {
    SaveMirror::ToSave(*this, _saveGame);
    // Play time only grows; the counter's live total is the newest (the copy read at load is not).
    _saveGame.timeToPlayAllTime = std::max(_saveGame.timeToPlayAllTime, TimeToPlayAllTimeInner::_timeToPlayAllTime);
    if (const engine::Result<void> written = SaveFile::Write(_saveGame); !written)
        engine::Log::Error("saveGame: the save file was not written (" + written.message() +
                           "); the previous file stays, and this level's progress lives only in memory until a "
                           "later save succeeds");
}

void GameController::LoadArcadeSave() { _saveArcade = ArcadeSaveBridge::Load(); }

void GameController::ReloadSaveGame(const Save& s) {
    _saveGame.DailyRewardsDate = s.DailyRewardsDate;
    // The daily reward also takes skin 5 out of the equipment queue; keep that too.
    _saveGame.QueueEquips = s.QueueEquips;
}

LevelHpSystemEnemy* GameController::LevelHpSystem() {
    return _saveGame.LevelHpSystem ? &*_saveGame.LevelHpSystem : nullptr;
}
