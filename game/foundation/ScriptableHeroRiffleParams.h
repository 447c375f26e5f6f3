#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

/// Parameter asset of one rifle ("ScriptableObjects/riffle/HeroRiffle_" + id). Holds the base
/// statistics; rifles past the twelve base models (cycle index 13 and up) follow fixed formulas.
/// Formulas run in single precision and round half to even.
class ScriptableHeroRiffleParams : public engine::DataAsset {
public:
    int Id = 0;                           ///< The rifle id, from 1.
    engine::Ref<engine::Sprite> Icon;     ///< Shop icon.
    engine::Ref<engine::GameObject> Gun;  ///< Template of the rifle model.
    int StartDamage = 80;                 ///< Damage of a base rifle.
    int Bullet = 3;                       ///< Magazine size of a base rifle.
    int StartCrit = 30;                   ///< Critical chance of a base rifle, in percent.
    float StartStability = 1;             ///< Stability of a base rifle, 0.25 (least) to 1 (most).

    /// Damage at cycle index `c`: StartDamage below 13, else 20 × c + 65.
    int GetDamage(int c) const;
    /// Critical chance in percent at cycle index `c`: StartCrit below 13, else swings from 1 to 10.
    int GetCrit(int c) const;
    /// Magazine size at cycle index `c`: Bullet below 13, else swings from 4 to 6.
    int GetBullet(int c) const;
    /// Stability at cycle index `c`: StartStability below 13, else 1.
    float GetStability(int c) const;
    /// Stability mapped to 0 … 1 (0.25 → 0, 1 → 1) below cycle index 13, else 1.
    float GetStabilityInvers(int c) const;

    static void Bind(engine::ClassInfo<ScriptableHeroRiffleParams>& c);
};
