#pragma once
#include "engine/io/Record.h"
#include "game/foundation/TypeUpgradeEnum.h"

/// The level of one lobby upgrade (saved in `Save.UpgradeSystemSaveData`).
class UpgradeSystemDescription {
public:
    TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::none;  ///< Which upgrade.
    int CurrLevel = 0;                                    ///< Its level.

    UpgradeSystemDescription() = default;
    UpgradeSystemDescription(TypeUpgradeEnum type, int level) : TypeUpgrade(type), CurrLevel(level) {}

    bool operator==(const UpgradeSystemDescription&) const = default;

    static void Describe(engine::io::RecordInfo<UpgradeSystemDescription>& r) {
        r.Name("UpgradeSystemDescription");
        r.Member("TypeUpgrade", &UpgradeSystemDescription::TypeUpgrade);
        r.Member("CurrLevel", &UpgradeSystemDescription::CurrLevel);
    }
};
