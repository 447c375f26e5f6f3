#pragma once
#include "engine/io/Record.h"
#include "game/foundation/PerkTypeEnum.h"

/// The saved copy of one skin perk inside `HeroSkinData`.
class PerkDataSave {
public:
    int Level = 1;                               ///< Perk level.
    bool Open = false;                           ///< Owned; only owned perks count in the formulas.
    float StartValue = 0;                        ///< A percent for most kinds, a bullet count for EXSTRA_BULLET.
    int OnLevelOpening = 0;                      ///< Skin level at which the perk opens.
    int NeedGoldToUpgradeStart = 2;              ///< Gold price of the first perk upgrade.
    int NeedGoldToUpgradePerLevel = 2;           ///< Gold added to the price per perk level.
    PerkTypeEnum PerkType = PerkTypeEnum::NONE;  ///< What the perk changes.

    PerkDataSave() = default;
    /// A perk at level 1, owned from the start when it opens at skin level 1.
    PerkDataSave(PerkTypeEnum type, float startValue, int onLevelOpening)
        : Open(onLevelOpening == 1), StartValue(startValue), OnLevelOpening(onLevelOpening), PerkType(type) {}

    /// Opens the perk once the skin has reached its level of opening; true only on that call.
    bool LevelUp(int skinLevel) {
        if (Open || skinLevel < OnLevelOpening) return false;
        Open = true;
        return true;
    }

    bool operator==(const PerkDataSave&) const = default;

    static void Describe(engine::io::RecordInfo<PerkDataSave>& r) {
        r.Name("PerkDataSave");
        r.Member("Level", &PerkDataSave::Level);
        r.Member("Open", &PerkDataSave::Open);
        r.Member("StartValue", &PerkDataSave::StartValue);
        r.Member("OnLevelOpening", &PerkDataSave::OnLevelOpening);
        r.Member("NeedGoldToUpgradeStart", &PerkDataSave::NeedGoldToUpgradeStart);
        r.Member("NeedGoldToUpgradePerLevel", &PerkDataSave::NeedGoldToUpgradePerLevel);
        r.Member("PerkType", &PerkDataSave::PerkType);
    }
};
