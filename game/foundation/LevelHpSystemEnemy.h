#pragma once
#include <optional>

#include "engine/io/Record.h"
#include "game/foundation/ABConfig.h"
#include "game/foundation/EnemyDataLevelHpSystem.h"

/// Enemy hit-point growth, one record per enemy kind (saved in `Save.LevelHpSystem`).
class LevelHpSystemEnemy {
public:
    bool Init = false;  ///< Set once the records are built.
    std::optional<engine::io::List<EnemyDataLevelHpSystem>> AllTypes = engine::io::List<EnemyDataLevelHpSystem>{};

    /// Builds the growth records once, one per setting in order. `settings` is any range of
    /// records with `EnemyType`, `StartHp`, `AddHpForOneLevel`, `GlobalCoeficent` and
    /// `MaxDamageToStopLevel`; the pit boss grows by `pitBossGrowthRate` (the remote value), yet
    /// every kind starts at its setting's coefficient.
    template <class Settings>
    void InitSystem(const Settings& settings, float pitBossGrowthRate) {
        if (Init) return;
        if (!AllTypes) AllTypes.emplace();
        for (const auto& s : settings) {
            EnemyDataLevelHpSystem e;
            e.TypeEnemy = static_cast<EnemyDataLevelHpSystem::EnemyType>(s.EnemyType);
            e.StartHp = s.StartHp;
            e.AddHpForOneLevel = s.AddHpForOneLevel;
            e.MaxDamageToStopLevel = s.MaxDamageToStopLevel;
            e.GlobalCoeficent =
                e.TypeEnemy == EnemyDataLevelHpSystem::EnemyType::pitBoss ? pitBossGrowthRate : s.GlobalCoeficent;
            e.CurrLevel = s.GlobalCoeficent;
            AllTypes->push_back(e);
        }
        Init = true;
    }

    /// The same with the pit boss's growth rate from remote configuration ("pit_boss_growth_rate",
    /// the built-in 0.56 while it loads or when there is none), as the level controller builds them.
    template <class Settings>
    void InitSystem(const Settings& settings) {
        InitSystem(settings, ABConfig::FloatOrDefault(ABConfigKeys::pit_boss_growth_rate));
    }

    bool operator==(const LevelHpSystemEnemy&) const = default;

    static void Describe(engine::io::RecordInfo<LevelHpSystemEnemy>& r) {
        r.Name("LevelHpSystemEnemy");
        r.Member("Init", &LevelHpSystemEnemy::Init);
        r.Member("AllTypes", &LevelHpSystemEnemy::AllTypes);
    }
};
