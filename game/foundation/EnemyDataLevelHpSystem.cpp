#include "game/foundation/EnemyDataLevelHpSystem.h"

#include <cmath>
#include <cstdint>

#include <spdlog/spdlog.h>

namespace {
// Float to int as the runtime does it on our targets: toward zero, and the "integer indefinite"
// value for NaN and out-of-range input (a stored growth level is outside data).
std::int32_t Truncate(float v) {
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}
}  // namespace

int EnemyDataLevelHpSystem::GetHP() const {
    const auto hp = static_cast<std::uint32_t>(StartHp) +
                    static_cast<std::uint32_t>(AddHpForOneLevel) * static_cast<std::uint32_t>(Truncate(CurrLevel));
    return static_cast<std::int32_t>(hp);
}

void EnemyDataLevelHpSystem::SetWinLevel(float damage) {
    const int hp = GetHP();
    const float shots = std::ceil(static_cast<float>(hp) / damage);
    const bool grows = shots < static_cast<float>(MaxDamageToStopLevel);
    if (grows) CurrLevel += GlobalCoeficent;
    spdlog::debug("SetWinLevel damage {} hp {} shots {} < {}: {}", damage, hp, shots, MaxDamageToStopLevel, grows);
}
