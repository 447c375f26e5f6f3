#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/BiomSettingScriptableObject.h"

/// The per-biome upgrade-window tables. Created from "prebaf/BiomSetting/BiomSetting" by the
/// first level scene that misses it; survives scene loads. Biomes are blocks of 15 levels.
class BiomSetting : public engine::Component {
public:
    /// The latest created instance (set in Awake).
    static inline engine::Ref<BiomSetting> Instanse;

    std::vector<engine::Ref<BiomSettingScriptableObject>> _settingBioms;  ///< One table per biome, in order.
    int _lvlInBiom = 15;                                                  ///< Levels per biome.

    void Awake() override;

    /// Whether the upgrade window opens after `level` (false in curve-bullet levels).
    bool NeedToShotUpgradeWindows(int level) const;
    /// The biome table of `level`: biomes 1 to 5 for levels 1 to 75, then 2 to 5 again; with fewer
    /// tables the higher biomes use the last one. Null when there are no tables.
    BiomSettingScriptableObject* GetCurrentBiomSetting(int level) const;
    /// "x5" when `level` is at position 12 of its 15-level block, else "x3".
    std::string ItsX3_Or_X5_revard(int level) const;

    static void Bind(engine::ClassInfo<BiomSetting>& c);

private:
    /// Position 1 … _lvlInBiom of `level` inside its block.
    int PositionInBlock(int level) const;
    int LevelsInBiom() const { return _lvlInBiom > 0 ? _lvlInBiom : 15; }
};
