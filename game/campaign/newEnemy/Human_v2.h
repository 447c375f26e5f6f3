#pragma once
#include <cstdint>

#include "game/campaign/newEnemy/Human.h"

/// The extended soldier: a Human with a kind.
class Human_v2 : public Human {
public:
    enum class TypeNewEnemy : std::int32_t {
        old_v2 = 0,
        grenade = 1,
        sniper = 2,
        horseMan = 3,
        machinegun = 4,
        cannon = 5
    };

    TypeNewEnemy typeNewEnemy = TypeNewEnemy::old_v2;  ///< The soldier's kind.

    static void Bind(engine::ClassInfo<Human_v2>& c);
};
