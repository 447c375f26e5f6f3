#include "game/foundation/BiomSetting.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/campaign/GameController.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(BiomSetting)

void BiomSetting::Awake() { Instanse = this; }

int BiomSetting::PositionInBlock(int level) const {
    const int n = LevelsInBiom();
    return level > n ? (level - 1) % n + 1 : level;
}

BiomSettingScriptableObject* BiomSetting::GetCurrentBiomSetting(int level) const {
    if (_settingBioms.empty()) {
        engine::Log::Error("BiomSetting: no biome tables");
        return nullptr;
    }
    // Past the campaign the biomes repeat by the whole campaign (75), not by its loop (45).
    const int maxLevel = StaticSetting::MaxLevel;
    int l = level > maxLevel ? (level - 1) % maxLevel + 1 : level;
    const int n = LevelsInBiom();
    int b = 1;
    if (l > n) {
        b += (l - 1) / n;
    }
    if (level > maxLevel && b < 2) b = 2;
    const int count = static_cast<int>(_settingBioms.size());
    const int index = b < 1 ? 0 : std::min(b, count) - 1;
    return _settingBioms[static_cast<std::size_t>(index)].get();
}

bool BiomSetting::NeedToShotUpgradeWindows(int level) const {
    if (auto gc = GameController::gameController; gc && gc->gameType == GameController::GameTypes::SlowBullet)
        return false;
    const BiomSettingScriptableObject* table = GetCurrentBiomSetting(level);
    return table != nullptr && table->IsUpgrageLvl(PositionInBlock(level));
}

std::string BiomSetting::ItsX3_Or_X5_revard(int level) const { return PositionInBlock(level) == 12 ? "x5" : "x3"; }

void BiomSetting::Bind(engine::ClassInfo<BiomSetting>& c) {
    c.Field("_settingBioms", &BiomSetting::_settingBioms);
    c.Field("_lvlInBiom", &BiomSetting::_lvlInBiom);
}
