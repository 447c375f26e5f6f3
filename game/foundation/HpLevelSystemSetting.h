#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/EnemyDataLevelHpSystem.h"

/// The editor's hit-point growth setting of one enemy kind.
struct EnemyHpLevelSystemSetting {
    EnemyDataLevelHpSystem::EnemyType EnemyType = EnemyDataLevelHpSystem::EnemyType::standart_v1;  ///< The kind.
    int StartHp = 0;               ///< Hit points at growth level 0.
    int AddHpForOneLevel = 0;      ///< Hit points added per whole growth level.
    float GlobalCoeficent = 0;     ///< Growth per won level (also the starting growth level).
    int MaxDamageToStopLevel = 0;  ///< Growth stops while the hero needs this many shots or more.

    static void Bind(engine::ClassInfo<EnemyHpLevelSystemSetting>& c);
};

/// The enemy hit-point growth settings. Created from "prebaf/HPSystem/HpLevelSystem" by the first
/// level scene that misses it; survives scene loads.
class HpLevelSystemSetting : public engine::Component {
public:
    /// The latest created instance (set in Awake).
    static inline engine::Ref<HpLevelSystemSetting> Instance;

    int ProcentRandrom = 30;       ///< Percent of a sniper level's enemies that get the second kind.
    float GrowthRate = 0.264045f;  ///< Rate for raising too-low growth levels to the hero's damage.
    std::vector<EnemyHpLevelSystemSetting> AllSettingSystem;  ///< One setting per enemy kind.

    void Awake() override;

    static void Bind(engine::ClassInfo<HpLevelSystemSetting>& c);
};
