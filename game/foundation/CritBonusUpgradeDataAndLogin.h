#pragma once
#include <optional>
#include <vector>

#include "engine/io/Record.h"

/// The guaranteed-critical-hit cycle (saved in `Save.CritBonusUpgradeLogic`). Positions 0 and 1
/// are the ad and gold boosts; 2 to 7 are the cycle a won level steps through.
class CritBonusUpgradeDataAndLogin {
public:
    /// Guaranteed critical hits in the next level at each position.
    std::optional<std::vector<int>> _data = std::vector<int>{2, 1, 0, 1, 0, 0, 1, 1};
    int _currPositon = 2;  ///< The current position.

    /// Guaranteed critical hits at the current position; 0 when a damaged record has no entry there.
    [[nodiscard]] int GetCritCount() const {
        if (!_data || _currPositon < 0 || static_cast<std::size_t>(_currPositon) >= _data->size()) return 0;
        return (*_data)[static_cast<std::size_t>(_currPositon)];
    }
    /// Steps on; from 8 or more it goes back to 2.
    void NextPosition() {
        _currPositon = _currPositon >= 7 ? 2 : _currPositon + 1;  // no overflow from a stored maximum
    }
    /// The next level gives 2 (the rewarded-ad boost).
    void UpgadeForAds() { _currPositon = 0; }
    /// The next level gives 1 (the gold boost).
    void UpgadeForGold() { _currPositon = 1; }

    bool operator==(const CritBonusUpgradeDataAndLogin&) const = default;

    static void Describe(engine::io::RecordInfo<CritBonusUpgradeDataAndLogin>& r) {
        r.Name("CritBonusUpgradeDataAndLogin");
        r.Member("_data", &CritBonusUpgradeDataAndLogin::_data);
        r.Member("_currPositon", &CritBonusUpgradeDataAndLogin::_currPositon);
    }
};
