#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"

/// One biome's upgrade-window table: for each of the biome's 15 level positions, whether the
/// upgrade window opens after that level.
class BiomSettingScriptableObject : public engine::DataAsset {
public:
    bool Level_1_UpgradeOpen = false;  ///< Position 1 of the biome.
    bool Level_2_UpgradeOpen = false;
    bool Level_3_UpgradeOpen = false;
    bool Level_4_UpgradeOpen = false;
    bool Level_5_UpgradeOpen = false;
    bool Level_6_UpgradeOpen = false;
    bool Level_7_UpgradeOpen = false;
    bool Level_8_UpgradeOpen = false;
    bool Level_9_UpgradeOpen = false;
    bool Level_10_UpgradeOpen = false;
    bool Level_11_UpgradeOpen = false;
    bool Level_12_UpgradeOpen = false;
    bool Level_13_UpgradeOpen = false;
    bool Level_14_UpgradeOpen = false;
    bool Level_15_UpgradeOpen = false;  ///< Position 15 of the biome.

    /// The flag of `position` (1 to 15); false for any other position.
    bool IsUpgrageLvl(int position) const;

    static void Bind(engine::ClassInfo<BiomSettingScriptableObject>& c);
};
