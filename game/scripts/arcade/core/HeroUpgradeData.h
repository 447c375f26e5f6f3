/*
 * Pairs an upgrade with its level as a plain value that can be compared and described to the
 * record system.
 */
#pragma once
#include "engine/io/Record.h"
#include "game/scripts/arcade/core/UpgrateType.h"

/// One saved arcade hero upgrade and its level.
class HeroUpgradeData {
public:
    UpgrateType Type = UpgrateType::Tools;  ///< The upgrade.
    int Level = 0;                          ///< Its level.

    HeroUpgradeData() = default;
    HeroUpgradeData(UpgrateType type, int level) : Type(type), Level(level) {}

    // Compares both members, so the same upgrade at levels 1 and 2 is unequal.
    bool operator==(const HeroUpgradeData&) const = default;

    static void Describe(engine::io::RecordInfo<HeroUpgradeData>& r) {
        r.Name("HeroUpgradeData");
        r.Member("Type", &HeroUpgradeData::Type);
        r.Member("Level", &HeroUpgradeData::Level);
    }
};
