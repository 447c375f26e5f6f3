#include "game/foundation/ScriptableHeroRiffleParams.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

ENGINE_REGISTER_CLASS(ScriptableHeroRiffleParams)

namespace {
constexpr int FirstLaterCycle = 13;

// sin in single precision the way the game computes it: float argument, double sine, float result.
float SinF(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
}  // namespace

int ScriptableHeroRiffleParams::GetDamage(int c) const { return c < FirstLaterCycle ? StartDamage : 20 * c + 65; }

int ScriptableHeroRiffleParams::GetCrit(int c) const {
    if (c < FirstLaterCycle) return StartCrit;
    const float swing = SinF(static_cast<float>(c - FirstLaterCycle) * 1.2f);
    return engine::Mathf::RoundToInt(swing * 4.5f + 5.5f);
}

int ScriptableHeroRiffleParams::GetBullet(int c) const {
    if (c < FirstLaterCycle) return Bullet;
    const float swing = SinF(static_cast<float>(c - FirstLaterCycle) * 1.2f + engine::Mathf::PI);
    return engine::Mathf::RoundToInt(swing + 5.0f);
}

float ScriptableHeroRiffleParams::GetStability(int c) const { return c < FirstLaterCycle ? StartStability : 1.0f; }

float ScriptableHeroRiffleParams::GetStabilityInvers(int c) const {
    if (c >= FirstLaterCycle) return 1.0f;
    return std::clamp((StartStability - 0.25f) / 0.75f, 0.0f, 1.0f);
}

void ScriptableHeroRiffleParams::Bind(engine::ClassInfo<ScriptableHeroRiffleParams>& c) {
    c.Field("Id", &ScriptableHeroRiffleParams::Id);
    c.Field("Icon", &ScriptableHeroRiffleParams::Icon);
    c.Field("Gun", &ScriptableHeroRiffleParams::Gun);
    c.Field("StartDamage", &ScriptableHeroRiffleParams::StartDamage);
    c.Field("Bullet", &ScriptableHeroRiffleParams::Bullet);
    c.Field("StartCrit", &ScriptableHeroRiffleParams::StartCrit);
    c.Field("StartStability", &ScriptableHeroRiffleParams::StartStability);
}
