#pragma once
#include <cstdint>
#include <string_view>

#include "engine/io/Record.h"

/// Hit-point growth state of one enemy kind (inside `LevelHpSystemEnemy`).
class EnemyDataLevelHpSystem {
public:
    /// The enemy kinds that grow.
    enum class EnemyType : std::int32_t {
        standart_v1 = 0,
        standart_v2 = 1,
        pitBoss = 2,
        miniBoss = 3,
        escape = 4,
        boss = 5
    };
    friend constexpr std::string_view RecordTypeName(EnemyType) { return "EnemyDataLevelHpSystem+EnemyType"; }

    EnemyType TypeEnemy = EnemyType::standart_v1;  ///< Which kind.
    float CurrLevel = 0;                           ///< Growth level; whole steps add hit points.
    int StartHp = 0;                               ///< Hit points at growth level 0.
    int AddHpForOneLevel = 0;                      ///< Hit points per whole growth level.
    float GlobalCoeficent = 0;                     ///< Growth per won level.
    int MaxDamageToStopLevel = 0;                  ///< Shots to kill at which growth stops.

    /// `StartHp` + `AddHpForOneLevel` × truncate(`CurrLevel`), with 32-bit wrap-around.
    [[nodiscard]] int GetHP() const;
    /// After a won level: grows by `GlobalCoeficent` while the hero needs fewer than
    /// `MaxDamageToStopLevel` shots of `damage` to kill this kind. Writes a debug line.
    void SetWinLevel(float damage);

    bool operator==(const EnemyDataLevelHpSystem&) const = default;

    static void Describe(engine::io::RecordInfo<EnemyDataLevelHpSystem>& r) {
        r.Name("EnemyDataLevelHpSystem");
        r.Member("TypeEnemy", &EnemyDataLevelHpSystem::TypeEnemy);
        r.Member("CurrLevel", &EnemyDataLevelHpSystem::CurrLevel);
        r.Member("StartHp", &EnemyDataLevelHpSystem::StartHp);
        r.Member("AddHpForOneLevel", &EnemyDataLevelHpSystem::AddHpForOneLevel);
        r.Member("GlobalCoeficent", &EnemyDataLevelHpSystem::GlobalCoeficent);
        r.Member("MaxDamageToStopLevel", &EnemyDataLevelHpSystem::MaxDamageToStopLevel);
    }
};
