#pragma once
#include <string>
#include <vector>

#include "game/scripts/arcade/core/FreeAdsBtnDataSave.h"
#include "game/scripts/arcade/core/ResursData.h"
#include "game/scripts/arcade/core/ResursTypeEnum.h"

/// What the HUD's building-upgrade popup asks of a producer or converter. Upgrade price entry
/// level - 1 prices the step to the next level, so the last level is the list's length + 1.
class IUpgradeBuild {
public:
    virtual ~IUpgradeBuild() = default;
    /// Buys the next level when CanUpgrade(): pays, raises level and capacities, saves.
    virtual void UpgradeBuildData() = 0;
    /// The building's rewarded-ad offer.
    virtual FreeAdsBtnDataSave GetResursAdsInfo() = 0;
    /// The price entry of the next level (only while IsMaxLevel()).
    virtual ResursData GetResursUpdateInfo() = 0;
    /// One of the building's resource kinds, chosen by `main`.
    virtual ResursTypeEnum GetMainResurs(bool main) = 0;
    /// The editor's upgrade text.
    virtual std::string GetDescription() = 0;
    /// Current level, from 1.
    virtual int GetCurrLevel() = 0;
    /// Store growth per level.
    virtual int GetCapacityInLevel(bool main) = 0;
    /// Seconds per produced unit.
    virtual float GetTotalTimeToGetResurs(int nextLevel) = 0;
    /// Store capacity at level current + `nextLevel`.
    virtual int GetMaxCapacityResurs(int nextLevel, bool main) = 0;
    /// Whether the popup offers its upgrade button.
    virtual bool CanShowBtnUpgrade() = 0;
    /// A price entry exists for the current level and the inventory holds its count.
    virtual bool CanUpgrade() = 0;
    /// True while a further level can still be bought.
    virtual bool IsMaxLevel() = 0;
    /// Count of the price entry for the current level (only while IsMaxLevel()).
    virtual int GetCostUpgrade() = 0;
};

/// The price of the step from `level` in an upgrade list (entry level - 1), or null at the last level.
inline const ResursData* UpgradePrice(const std::vector<ResursData>& prices, int level) {
    return level >= 1 && static_cast<size_t>(level - 1) < prices.size() ? &prices[static_cast<size_t>(level - 1)]
                                                                        : nullptr;
}
